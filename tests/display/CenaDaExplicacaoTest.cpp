/*
 * Draws the explanation of a construction at a chosen step into a SceneRecorder and checks the
 * recorded scene by its meanings. These cover the pattern (block letters or diagonal cells), the
 * cells each step wrote, the tried cell or block, the crossing arrows, and every line's sum
 * against the magic sum. Explicado draws once per step with a fixed geometry, and only the Meaning
 * entries are compared, never positions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConstroiQuadrado.h"
#include "Construcao.h"
#include "DesenhoExplicacao.h"
#include "Explicacao.h"
#include "SceneRecorder.h"
#include "Somas.h"

namespace {

// The explanation of a board at a step, written down as a scene and read back by what its
// parts show: the places are those of a board of 40-unit cells, which the meaning never needs.
struct Explicado {
    Etapas etapas;
    Scene cena;

    // The step is chosen before drawing, so the scene shows the board as that step leaves it; step
    // 0 is the empty board.
    Explicado(int n, int passo) : etapas(Grava(n))
    {
        etapas.VaiPara(passo);
        SceneRecorder gravador;
        DesenhoExplicacao desenho(gravador);
        GeometriaExplicada g;
        g.n = n;
        g.esquerda = 100;
        g.topo = 100;
        g.lado = 40;
        g.margem = 16;
        g.alturaDaLinha = 20;
        g.larguraDaSoma = 40;
        g.pontos = 12;
        desenho.Desenha(g, etapas);
        cena = gravador.Recorded();
    }

    static Construcao Grava(int n)
    {
        Grade grade;
        // Only the recorded Construcao is kept; the grid it was built on is dropped on return.
        return *GravaConstrucao(static_cast<std::int16_t>(n), grade);
    }
};

std::string Letras(int n)
{
    const Explicado e(n, 0);
    const int m = n / 2;
    std::vector<std::string> linhas(static_cast<std::size_t>(m), std::string(static_cast<std::size_t>(m), '.'));
    // Pattern meanings carry the block row and column, 1..m, and the letter in value; a block that
    // shows no letter stays '.'.
    for (const Meaning& letra : e.cena.Showing(Shows::Pattern))
        linhas[static_cast<std::size_t>(letra.row - 1)][static_cast<std::size_t>(letra.column - 1)] =
            static_cast<char>(letra.value);
    std::string texto;
    for (const auto& l : linhas)
        texto += l + "\n";
    return texto;
}

TEST(CenaDaExplicacao, ShowsEveryLuxBlocksLetterFromTheEmptyBoardOn)
{
    EXPECT_EQ(Letras(6), "LLL\nLUL\nULU\n");
    EXPECT_EQ(Letras(10), "LLLLL\nLLLLL\nLLULL\nUULUU\nXXXXX\n");
}

TEST(CenaDaExplicacao, ShowsTheFourByFourDiagonalsAsThePatternOfAnOrderDivisibleByFour)
{
    const Explicado e(8, 0);
    const std::vector<Meaning> celulas = e.cena.Showing(Shows::Pattern);
    // Order 8 has 8 * 8 / 2 = 32 such cells, and CelulaDiagonal must accept every one shown.
    EXPECT_EQ(celulas.size(), 32u);
    for (const Meaning& c : celulas)
        EXPECT_TRUE(CelulaDiagonal(c.row, c.column)) << c.row << ", " << c.column;
}

// At every step: the cells written by it outlined with their numbers, the cell or block tried
// bracketed exactly when the walk went down, the crossing arrows exactly when it left the board.
TEST(CenaDaExplicacao, MarksWhatEveryStepWroteTriedAndCrossed)
{
    for (int n : {5, 8, 10}) {
        const int total = Explicado::Grava(n).Total();
        for (int k = 1; k <= total; ++k) {
            const Explicado e(n, k);
            const Passo& p = *e.etapas.Ultimo();
            std::vector<Meaning> escritas;
            p.ParaCadaEscrita([&](const Escrita& w) { escritas.push_back({Shows::Written, w.linha, w.coluna, w.valor}); });
            // The written meanings must list exactly the step's writes, in the order
            // ParaCadaEscrita gives them.
            ASSERT_EQ(e.cena.Showing(Shows::Written), escritas) << "order " << n << ", step " << k;

            const bool bloco = LetraDoBloco(p.motivo.regra) != '\0';
            // In a block construction, a block's first cell carries the move between blocks from
            // MovimentoDoBloco when the step's value is above 1. A block's other cells count as
            // AcimaDireita, so they show no bracket and no arrow. A cell walk uses the step's own
            // rule.
            const Regra movimento = bloco && p.motivo.celulaDoBloco == 0 && p.valor > 1 ? MovimentoDoBloco(e.etapas)
                                    : bloco                                             ? Regra::AcimaDireita
                                                                                        : p.motivo.regra;
            EXPECT_EQ(e.cena.Showing(Shows::Tried).size(), movimento == Regra::OcupadaDesce ? 1u : 0u)
                << "order " << n << ", step " << k;
            const bool atravessa = movimento == Regra::AtravessaTopo || movimento == Regra::AtravessaDireita;
            EXPECT_EQ(e.cena.Showing(Shows::Crossing).size(), atravessa ? 1u : 0u) << "order " << n << ", step " << k;
            // In a cell walk, the single bracket must sit on the cell the Motivo names as tried.
            if (!bloco && movimento == Regra::OcupadaDesce) {
                EXPECT_EQ(e.cena.Showing(Shows::Tried)[0],
                          (Meaning{Shows::Tried, p.motivo.outraLinha, p.motivo.outraColuna}));
            }
        }
    }
}

// Every line's sum as the board stands, and each marked as reaching the magic sum exactly when
// it does.
TEST(CenaDaExplicacao, ShowsEveryLinesSumAndWhichReachTheMagicSum)
{
    // The sums come from the board as it stands at each step through SomasDoQuadro, so the
    // expected values need no knowledge of what the step wrote.
    for (auto [n, k] : {std::pair{3, 5}, {4, 16}, {4, 20}, {6, 36}, {7, 30}}) {
        const Explicado e(n, k);
        const Somas s = SomasDoQuadro(e.etapas.Quadro(), n);
        const int alvo = CalculaSoma(static_cast<std::int16_t>(n));
        std::vector<Meaning> linhas, colunas;
        for (int i = 1; i <= n; ++i) {
            const int l = s.linhas[static_cast<std::size_t>(i - 1)], c = s.colunas[static_cast<std::size_t>(i - 1)];
            // Row sums sit in column 0 and column sums in row 0, each flagged exactly when it
            // equals the magic sum.
            linhas.push_back({Shows::RowSum, i, 0, l, l == alvo});
            colunas.push_back({Shows::ColumnSum, 0, i, c, c == alvo});
        }
        EXPECT_EQ(e.cena.Showing(Shows::RowSum), linhas) << n << " at " << k;
        EXPECT_EQ(e.cena.Showing(Shows::ColumnSum), colunas) << n << " at " << k;
        EXPECT_EQ(e.cena.Showing(Shows::DiagonalSum),
                  (std::vector<Meaning>{{Shows::DiagonalSum, 0, 0, s.diagonal, s.diagonal == alvo}}));
        EXPECT_EQ(e.cena.Showing(Shows::AntidiagonalSum),
                  (std::vector<Meaning>{{Shows::AntidiagonalSum, 0, 0, s.antidiagonal, s.antidiagonal == alvo}}));
        EXPECT_EQ(e.cena.Showing(Shows::MagicSum), (std::vector<Meaning>{{Shows::MagicSum, 0, 0, alvo}}));
    }
}

}  // namespace
