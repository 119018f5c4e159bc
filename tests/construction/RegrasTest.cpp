/*
 * Checks the rule helpers against what the construction itself reports. Construida records each
 * placement's cell and Motivo. CelulaDiagonal is compared with the cells the exchanges write, and
 * LetraDoBloco with the letter each finished block shows. MovimentoDoPasseio, AcimaADireita and
 * Abaixo are compared with the steps of the odd walk and of the block walk.
 */
#include "Regras.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ConstroiQuadrado.h"

namespace {

struct Colocada {
    Casa casa;
    Motivo motivo;
};

// Every placement of the order's construction on an empty grid, and the finished grid.
struct Construida : Colocador {
    Grade matriz;
    std::vector<Colocada> colocadas;
    // The constructor runs the whole construction into an empty grid with itself as the Colocador,
    // so the record is complete as soon as the object exists.
    explicit Construida(int n) { ConstroiQuadrado(static_cast<std::int16_t>(n), matriz, *this); }
    void Coloca(std::int16_t i, std::int16_t j, const Motivo& motivo) override { colocadas.push_back({{i, j}, motivo}); }
};

Casa BlocoDe(const Motivo& motivo) { return {motivo.blocoLinha, motivo.blocoColuna}; }

TEST(CelulaDiagonal, IsExactlyTheCellsTheExchangesWriteInEveryOrderDivisibleByFour)
{
    for (int n = 4; n <= 28; n += 4) {
        std::set<std::pair<int, int>> trocadas, diagonais;
        for (const Colocada& c : Construida(n).colocadas)
            if (c.motivo.regra == Regra::Troca || c.motivo.regra == Regra::TrocaEspelho)
                trocadas.insert({c.casa.linha, c.casa.coluna});
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (CelulaDiagonal(i, j))
                    diagonais.insert({i, j});
        EXPECT_EQ(trocadas, diagonais) << "order " << n;
    }
}

// The letter a block's four numbers show on the finished board: where its first number stands
// and whether the second is on the same side, as the letter's order puts them.
char LetraNoQuadro(const Grade& matriz, Casa bloco)
{
    // Block (u, v) covers rows 2u-1..2u and columns 2v-1..2v, so block (1,2) starts at (1,3).
    const int i = 2 * bloco.linha - 1, j = 2 * bloco.coluna - 1;
    const int menor = std::min({matriz(i, j), matriz(i, j + 1), matriz(i + 1, j), matriz(i + 1, j + 1)});
    // An L writes its top right first. U and X both start top left and differ in the second
    // number: U puts it below, X on the opposite corner. In order 6, block (3,3) has 5 at (5,5)
    // and 6 at (6,5), so it is a U.
    if (matriz(i, j + 1) == menor)
        return 'L';  // top right first
    return matriz(i + 1, j) == menor + 1 ? 'U' : 'X';  // down the left side, or across
}

TEST(LetraDoBloco, IsTheLetterEveryLuxBlockShowsOnTheFinishedBoard)
{
    for (int n = 6; n <= 30; n += 4) {
        const Construida c(n);
        std::string letras, noQuadro;
        for (int u = 1; u <= n / 2; ++u) {
            for (int v = 1; v <= n / 2; ++v) {
                letras += LetraDoBloco(n, u, v);
                noQuadro += LetraNoQuadro(c.matriz, {u, v});
            }
            letras += ' ';
            noQuadro += ' ';
        }
        EXPECT_EQ(letras, noQuadro) << "order " << n;
        // The rule of each placement must carry the same letter as the block it lands in.
        for (const Colocada& p : c.colocadas)
            EXPECT_EQ(LetraDoBloco(p.motivo.regra), LetraDoBloco(n, p.motivo.blocoLinha, p.motivo.blocoColuna));
    }
}

// Block rows of the letters, top to bottom.
std::string Letras(int n)
{
    std::string letras;
    for (int u = 1; u <= n / 2; ++u) {
        for (int c = 1; c <= n / 2; ++c)
            letras += LetraDoBloco(n, u, c);
        // Block rows are joined by blanks, with none after the last.
        letras += u < n / 2 ? " " : "";
    }
    return letras;
}

TEST(LetraDoBloco, PutsLRowsDownToTheMiddleThenURowThenXWithTheMiddleLAndUTraded)
{
    EXPECT_EQ(Letras(6), "LLL LUL ULU");
    // For m = 5: L rows down to middle row 3, whose middle block is a U; then a U row whose middle
    // block is an L; the remaining rows are X.
    EXPECT_EQ(Letras(10), "LLLLL LLLLL LLULL UULUU XXXXX");
    EXPECT_EQ(Letras(14), "LLLLLLL LLLLLLL LLLLLLL LLLULLL UUULUUU XXXXXXX XXXXXXX");
}

TEST(MovimentoDoPasseio, NamesEveryMoveOfTheOddWalkAsTheConstructionRecordsIt)
{
    for (int n = 3; n <= 29; n += 2) {
        const auto colocadas = Construida(n).colocadas;
        for (std::size_t k = 1; k < colocadas.size(); ++k) {
            const Casa antes = colocadas[k - 1].casa, agora = colocadas[k].casa;
            const Motivo& motivo = colocadas[k].motivo;
            if (motivo.regra == Regra::CantoDesce)
                continue;
            EXPECT_EQ(MovimentoDoPasseio(n, antes, agora), motivo.regra) << "order " << n << ", number " << k + 1;
            // When the walk goes down, the recorded other cell is the up-right cell that was
            // tried, and the new cell is directly below the old one.
            if (motivo.regra == Regra::OcupadaDesce) {
                EXPECT_EQ(AcimaADireita(n, antes), (Casa{motivo.outraLinha, motivo.outraColuna}));
                EXPECT_EQ(Abaixo(n, antes), agora);
            }
        }
    }
}

TEST(MovimentoDoPasseio, GoesDownInTheBlockWalkExactlyWhenTheBlockUpAndRightIsFilled)
{
    for (int n = 6; n <= 30; n += 4) {
        const int m = n / 2;
        const auto colocadas = Construida(n).colocadas;
        std::set<std::pair<int, int>> preenchidos;
        // Each block takes four placements, so k lands on the first placement of every block after
        // the first. The block just finished joins the filled set before its up-right neighbour is
        // checked.
        for (std::size_t k = 4; k < colocadas.size(); k += 4) {
            const Casa antes = BlocoDe(colocadas[k - 1].motivo), agora = BlocoDe(colocadas[k].motivo);
            preenchidos.insert({antes.linha, antes.coluna});
            const Casa tentado = AcimaADireita(m, antes);
            const bool cheio = preenchidos.count({tentado.linha, tentado.coluna}) > 0;
            const Regra movimento = MovimentoDoPasseio(m, antes, agora);
            EXPECT_EQ(movimento == Regra::OcupadaDesce, cheio) << "order " << n << ", block " << k / 4 + 1;
            EXPECT_EQ(agora, cheio ? Abaixo(m, antes) : tentado);
            // The name says where the block is, as the sentence and the arrows tell it.
            switch (movimento) {
            // Crossing the top goes from block row 1 to row m; crossing the right side goes from
            // column m to column 1.
            case Regra::AtravessaTopo: EXPECT_EQ(std::pair(antes.linha, agora.linha), std::pair(1, m)); break;
            case Regra::AtravessaDireita: EXPECT_EQ(std::pair(antes.coluna, agora.coluna), std::pair(m, 1)); break;
            case Regra::AcimaDireita: EXPECT_EQ(agora, (Casa{antes.linha - 1, antes.coluna + 1})); break;
            default: break;
            }
        }
    }
}

}  // namespace
