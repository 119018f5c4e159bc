#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "Cenas.h"
#include "ConstroiQuadrado.h"

namespace {

// Each LUX block's letter on the empty board, as rows of blocks. Every letter is drawn about
// the point where its block's four cells meet, each letter in a colour of its own.
std::string Letras(int n)
{
    Desenho d(n, true);
    const Scene cena = d.NoPasso(0);
    const GeometriaDoQuadro g = CelulasDaCena(cena, n);
    const int m = n / 2;
    std::vector<std::string> linhas(static_cast<std::size_t>(m), std::string(static_cast<std::size_t>(m), '.'));
    std::map<int, std::set<Cor>> cores;
    for (const SceneItem& traco : Itens(cena, Shows::Pattern)) {
        const Meaning& letra = traco.meaning;
        const Box meio = g.CaixaDaCelula({2 * letra.row, 2 * letra.column});
        EXPECT_TRUE(Contem(Alarga({meio.x1, meio.y1, meio.x1, meio.y1}, g.Lado / 2.0), traco.at))
            << static_cast<char>(letra.value) << " of block " << letra.row << "," << letra.column;
        char& casa = linhas[static_cast<std::size_t>(letra.row - 1)][static_cast<std::size_t>(letra.column - 1)];
        EXPECT_TRUE(casa == '.' || casa == letra.value) << "two letters in one block";
        casa = static_cast<char>(letra.value);
        cores[letra.value].insert(traco.colour);
    }
    std::set<Cor> todas;
    for (const auto& [letra, deLetra] : cores) {
        EXPECT_EQ(deLetra.size(), 1u) << static_cast<char>(letra);
        todas.insert(deLetra.begin(), deLetra.end());
    }
    EXPECT_EQ(todas.size(), cores.size()) << "letters told apart by their colours too";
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

// The order-8 board's cells that show the pattern: shaded (a box of their own, filled in
// another colour than the board's) and ticked (a stroke inside), as rows of cells.
std::string Sombreadas(const Scene& cena, std::map<std::pair<int, int>, Cor>& sombras)
{
    const GeometriaDoQuadro g = CelulasDaCena(cena, 8);
    std::set<std::pair<int, int>> riscadas;
    for (const SceneItem& item : Itens(cena, Shows::Pattern)) {
        const Box celula = g.CaixaDaCelula({item.meaning.row, item.meaning.column});
        const std::pair casa{item.meaning.row, item.meaning.column};
        if (item.kind == SceneItem::Kind::Box && item.at == celula && item.fill && *item.fill != CorDoQuadro)
            sombras[casa] = *item.fill;
        else if (item.kind == SceneItem::Kind::Line && Contem(celula, item.at))
            riscadas.insert(casa);
        else
            ADD_FAILURE() << "a mark of the pattern off cell " << casa.first << "," << casa.second;
    }
    std::string texto;
    for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 8; ++j) {
            const bool sombra = sombras.count({i, j}) > 0, risco = riscadas.count({i, j}) > 0;
            texto += sombra && risco ? 'X' : sombra ? 's' : risco ? 't' : '.';
        }
        texto += '\n';
    }
    return texto;
}

TEST(CenaDaExplicacao, ShadesAndTicksTheDiagonalCellsOfEveryFourByFourBlockFromTheEmptyBoardOn)
{
    const std::string diagonais = "X..XX..X\n"
                                  ".XX..XX.\n"
                                  ".XX..XX.\n"
                                  "X..XX..X\n"
                                  "X..XX..X\n"
                                  ".XX..XX.\n"
                                  ".XX..XX.\n"
                                  "X..XX..X\n";
    Desenho d(8, true);
    std::map<std::pair<int, int>, Cor> sombras;
    EXPECT_EQ(Sombreadas(d.NoPasso(0), sombras), diagonais);
    sombras.clear();
    const Scene fim = d.NoPasso(d.etapas.Total());
    EXPECT_EQ(Sombreadas(fim, sombras), diagonais);
    // A number written in a shaded cell stands on its shade.
    for (const SceneItem& caixa : Itens(fim, Shows::Celula))
        if (caixa.kind == SceneItem::Kind::Box) {
            const auto sombra = sombras.find({caixa.meaning.row, caixa.meaning.column});
            EXPECT_EQ(caixa.fill, sombra == sombras.end() ? CorDoQuadro : sombra->second)
                << caixa.meaning.row << "," << caixa.meaning.column;
        }
}

// A line's sum by the name of its line, as the explanation shows it.
std::string Linha(const Meaning& m)
{
    switch (m.what) {
    case Shows::RowSum: return "row " + std::to_string(m.row);
    case Shows::ColumnSum: return "column " + std::to_string(m.column);
    case Shows::DiagonalSum: return "diagonal";
    default: return "antidiagonal";
    }
}
constexpr Shows Somas[] = {Shows::RowSum, Shows::ColumnSum, Shows::DiagonalSum, Shows::AntidiagonalSum};

struct PassoAVer {
    int ordem, passo;
    friend void PrintTo(const PassoAVer& p, std::ostream* saida)
    {
        *saida << "order " << p.ordem << " step " << p.passo;
    }
};

class SomasNoPasso : public testing::TestWithParam<PassoAVer> {};

// Every line's sum printed once beside it, the sum of the numbers the board shows, and boxed
// exactly when it reaches the magic sum, which stands above the board.
TEST_P(SomasNoPasso, AreTheSumsOfTheNumbersOnTheBoardAndOnlyTheMagicOnesAreBoxed)
{
    const auto [n, passo] = GetParam();
    Desenho d(n, true);
    const Scene cena = d.NoPasso(passo);
    const int alvo = CalculaSoma(static_cast<std::int16_t>(n));

    std::map<std::string, int> esperadas, mostradas, caixas;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const int v = cena.NumberAt({i, j}).value_or(0);
            esperadas["row " + std::to_string(i)] += v;
            esperadas["column " + std::to_string(j)] += v;
        }
        esperadas["diagonal"] += cena.NumberAt({i, i}).value_or(0);
        esperadas["antidiagonal"] += cena.NumberAt({i, n + 1 - i}).value_or(0);
    }
    for (Shows tipo : Somas)
        for (const SceneItem& item : Itens(cena, tipo)) {
            const std::string linha = Linha(item.meaning);
            if (item.kind == SceneItem::Kind::Box)
                ++caixas[linha];
            if (item.kind != SceneItem::Kind::Text)
                continue;
            EXPECT_EQ(mostradas.count(linha), 0u) << linha << " shown twice";
            mostradas[linha] = std::stoi(item.text);
            EXPECT_EQ(item.text, std::to_string(item.meaning.value)) << linha;
            EXPECT_EQ(item.meaning.reached, item.meaning.value == alvo) << linha;
        }
    EXPECT_EQ(mostradas, esperadas);
    int magicas = 0;
    for (const auto& [linha, soma] : esperadas) {
        magicas += soma == alvo;
        EXPECT_EQ(caixas[linha], soma == alvo ? 1 : 0) << linha;
    }
    if (passo == d.etapas.Total()) {
        EXPECT_EQ(magicas, 2 * n + 2);
    }

    std::vector<std::string> alvos;
    for (const SceneItem& item : Itens(cena, Shows::MagicSum))
        alvos.push_back(item.text);
    EXPECT_EQ(alvos, std::vector<std::string>{"soma mágica: " + std::to_string(alvo)});
}

std::vector<PassoAVer> PassosDasOrdens()
{
    std::vector<PassoAVer> passos;
    for (int n : {3, 4, 5, 6, 7, 8, 10, 12, 16, 29, 30}) {
        const int t = Gravada(n).Total();
        for (int k : {0, 1, t / 3, t / 2, t - 1, t})
            passos.push_back({n, k});
    }
    // And a few steps between, the end of the fill of order 4 among them.
    passos.insert(passos.end(), {{3, 5}, {4, 16}, {7, 30}});
    return passos;
}

INSTANTIATE_TEST_SUITE_P(Ordens, SomasNoPasso, testing::ValuesIn(PassosDasOrdens()));

// The fill of an order divisible by 4 is not magic yet: its rows and columns show it.
TEST(SomasNoPasso, TheFillAloneOfAnOrderDivisibleByFourReachesTheMagicSumOnTheDiagonalsOnly)
{
    Desenho d(8, true);
    const Scene cena = d.NoPasso(64);
    std::vector<std::string> alcancadas;
    for (Shows tipo : Somas)
        for (const Meaning& soma : cena.Showing(tipo))
            if (soma.reached)
                alcancadas.push_back(Linha(soma));
    EXPECT_EQ(alcancadas, (std::vector<std::string>{"diagonal", "antidiagonal"}));
}

}  // namespace
