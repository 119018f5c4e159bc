/*
 * Checks the explained drawing of a board at chosen steps of its replay. That covers the line sums
 * printed around it, the boxes marking magic lines, the outlines and brackets for cells written or
 * tried, arrows for walks off the edge, and the method's block letters and diagonal tints.
 * Explicado starts a Quadro with the explanation on and moves its replay to a step. DesdeOFundo
 * reads the recorded calls back into lines, boxes and texts after the last background. Shapes are
 * told apart by colour and placed on cells through Celula.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>
#include <sstream>

#include "ConstroiQuadrado.h"
#include "Quadro.h"

namespace {

// Colours are matched against recorded arguments through Nome, so each constant has to equal the
// value the drawing passes for that mark.
constexpr Cor CorAtual = Rgb(0, 70, 200), CorOutra = Rgb(200, 20, 20), CorMagica = Rgb(0, 115, 55);
constexpr Cor CorDiagonal = Rgb(214, 226, 255);
constexpr Cor CorL = Rgb(0, 120, 60), CorU = Rgb(185, 95, 0), CorX = Rgb(130, 30, 150);

// The drawing calls since the board's background was last drawn, read back as shapes.
struct Traco {
    // The corners as recorded, and the fifth argument: the colour's decimal string or "-".
    float x1, y1, x2, y2;
    std::string cor;
};
struct Texto {
    float x, y;
    std::string texto;
};
struct Figura {
    std::vector<Traco> linhas, caixas;
    std::vector<Texto> textos;
};

// Splits the text between the first '(' and the call's last character on commas:
// "DrawLine(1,2,3,4,-)" gives {"1","2","3","4","-"}. The call is taken to end with ')'.
std::vector<std::string> Argumentos(const std::string& chamada)
{
    std::vector<std::string> partes;
    std::stringstream corpo(chamada.substr(chamada.find('(') + 1, chamada.size() - chamada.find('(') - 2));
    for (std::string parte; std::getline(corpo, parte, ',');)
        partes.push_back(parte);
    return partes;
}

// The background is recognised by its exact string, a box of n·lado units whose last argument is
// 0. Each one found empties the figure, so only what followed the latest background is returned.
Figura DesdeOFundo(const Quadro& q)
{
    const int n = q.Tabuleiro().Ordem, lado = q.Tabuleiro().Lado, x0 = q.Tabuleiro().Esquerda, y0 = q.Tabuleiro().Topo;
    const std::string fundo = "DrawBox(" + std::to_string(x0) + "," + std::to_string(y0) + "," +
                              std::to_string(x0 + n * lado) + "," + std::to_string(y0 + n * lado) + ",0)";
    Figura f;
    // The text cursor carries across calls, so each printed text takes the last X and Y set before
    // it.
    float x = 0, y = 0;
    for (const std::string& c : q.superficie.chamadas) {
        if (c == fundo) {
            f = {};
        } else if (c.rfind("SetTextX(", 0) == 0) {
            x = std::stof(c.substr(9));
        } else if (c.rfind("SetTextY(", 0) == 0) {
            y = std::stof(c.substr(9));
        } else if (c.rfind("PrintLine(\"", 0) == 0) {
            // Only quoted prints are kept, with the 11 characters of PrintLine(" and the closing
            // ") cut off; unquoted prints such as the final sum are skipped.
            f.textos.push_back({x, y, c.substr(11, c.size() - 13)});
        } else if (c.rfind("DrawLine(", 0) == 0 || c.rfind("DrawBox(", 0) == 0) {
            const auto a = Argumentos(c);
            // Index 4 of the call is 'L' in DrawLine and 'B' in DrawBox, which picks the list.
            Traco t{std::stof(a[0]), std::stof(a[1]), std::stof(a[2]), std::stof(a[3]), a[4]};
            (c[4] == 'L' ? f.linhas : f.caixas).push_back(t);
        }
    }
    return f;
}

// The decimal form the surface records for a colour argument.
std::string Nome(Cor cor) { return std::to_string(cor); }

struct Explicado : Quadro {
    // The explanation is switched on before Inicia runs, and only afterwards is the replay moved
    // to the step under test.
    Explicado(int ordem, int passo)
    {
        desenho.DefineExplicacao(true);
        Inicia(ordem, true);
        reproducao.VaiPara(passo);
    }
    bool Dentro(float x, float y) const
    {
        const GeometriaDoTabuleiro& estado = Tabuleiro();
        const float x0 = static_cast<float>(estado.Esquerda), y0 = static_cast<float>(estado.Topo);
        const float lado = static_cast<float>(estado.Ordem * estado.Lado);
        // Strict comparisons put the board's own border outside, so a stroke with an end on the
        // edge counts as leaving the board.
        return x > x0 && y > y0 && x < x0 + lado && y < y0 + lado;
    }
    // The cell holding the point, or (0, 0) outside the board.
    std::pair<int, int> Celula(float x, float y) const
    {
        const GeometriaDoTabuleiro& estado = Tabuleiro();
        // Example: left 520, side 120 and x = 650 give cx ≈ 1.08, column 2; a point exactly on the
        // right or bottom edge gives cx = ordem and falls outside.
        const float cx = (x - static_cast<float>(estado.Esquerda)) / static_cast<float>(estado.Lado);
        const float cy = (y - static_cast<float>(estado.Topo)) / static_cast<float>(estado.Lado);
        if (cx < 0 || cy < 0 || cx >= static_cast<float>(estado.Ordem) || cy >= static_cast<float>(estado.Ordem))
            return {0, 0};
        // Returned as (row, column), both counted from 1.
        return {static_cast<int>(cy) + 1, static_cast<int>(cx) + 1};
    }
};

struct PassoAVer {
    int ordem, passo;
    friend void PrintTo(const PassoAVer& p, std::ostream* saida) { *saida << "order " << p.ordem << " step " << p.passo; }
};

class SomasNoPasso : public testing::TestWithParam<PassoAVer> {};

TEST_P(SomasNoPasso, AreTheSumsOfTheNumbersOnTheBoardAndOnlyTheMagicOnesAreBoxed)
{
    const auto [n, passo] = GetParam();
    Explicado q(n, passo);
    // Expected sums come from the cells drawn at this step, so partial boards are checked as well
    // as finished ones.
    const Grade celulas = q.Desenhado().celulas;
    const Figura f = DesdeOFundo(q);
    const float direita = static_cast<float>(q.Tabuleiro().Esquerda + n * q.Tabuleiro().Lado);
    const float base = static_cast<float>(q.Tabuleiro().Topo + n * q.Tabuleiro().Lado);

    std::map<std::string, int> esperadas, mostradas;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            esperadas["row " + std::to_string(i)] += celulas(i, j);
            esperadas["column " + std::to_string(j)] += celulas(i, j);
        }
        esperadas["diagonal"] += celulas(i, i);
        // Cell (i, n + 1 − i) runs from the top-right corner down to the bottom-left.
        esperadas["antidiagonal"] += celulas(i, n + 1 - i);
    }
    // The target is printed as its own text; finding it sets alvoMostrado instead of counting as a
    // line's sum.
    const int alvo = CalculaSoma(static_cast<std::int16_t>(n));
    bool alvoMostrado = false;
    // Position picks the line. Right of the board and above its top is the antidiagonal; at or
    // below its base, the diagonal; in between, the row at that height. Anything else is a column,
    // found from x. Sampling one unit in from the right edge and the base keeps Celula inside the
    // last column and row.
    for (const Texto& t : f.textos) {
        if (t.texto == "soma mágica: " + std::to_string(alvo)) {
            alvoMostrado = true;
            continue;
        }
        // The caption beside a finished board is no sum.
        if (t.texto.empty() || t.texto.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int v = std::stoi(t.texto);
        std::string linha;
        if (t.x > direita)
            linha = t.y < static_cast<float>(q.Tabuleiro().Topo) ? "antidiagonal"
                    : t.y >= base                           ? "diagonal"
                                                            : "row " + std::to_string(q.Celula(direita - 1, t.y).first);
        else
            linha = "column " + std::to_string(q.Celula(t.x, base - 1).second);
        // A line printed twice fails here instead of its second value silently replacing the
        // first.
        EXPECT_EQ(mostradas.count(linha), 0u) << linha << " shown twice";
        mostradas[linha] = v;
    }
    EXPECT_EQ(mostradas, esperadas);
    EXPECT_TRUE(alvoMostrado);
    // Boxes in CorMagica must number exactly the lines whose sum equals the target, so each such
    // box marks a magic line.
    const auto magicas = std::count_if(esperadas.begin(), esperadas.end(), [&](auto& e) { return e.second == alvo; });
    const auto caixas = std::count_if(f.caixas.begin(), f.caixas.end(), [](auto& c) { return c.cor == Nome(CorMagica); });
    EXPECT_EQ(caixas, magicas);
    // At the last step all n rows, n columns and both diagonals are magic: 2n + 2, which is 8 for
    // order 3.
    if (passo == q.reproducao.Modelo()->Total()) {
        EXPECT_EQ(magicas, 2 * n + 2);
    }
}

std::vector<PassoAVer> PassosDasOrdens()
{
    std::vector<PassoAVer> passos;
    for (int n : {3, 4, 5, 6, 8, 10, 12, 16, 29, 30}) {
        // A replay has n² steps, plus n²/4 for an order divisible by 4. Order 8 gives 80 and the
        // steps 0, 1, 26, 40, 79 and 80; order 3 gives 9 and 0, 1, 3, 4, 8, 9.
        const int t = n * n + (n % 4 == 0 ? n * n / 4 : 0);
        for (int k : {0, 1, t / 3, t / 2, t - 1, t})
            passos.push_back({n, k});
    }
    return passos;
}

INSTANTIATE_TEST_SUITE_P(Ordens, SomasNoPasso, testing::ValuesIn(PassosDasOrdens()));

// The fill of an order divisible by 4 is not magic yet: its rows show it.
TEST(SomasNoPasso, TheFillAloneOfAnOrderDivisibleByFourLeavesTheRowsUnequal)
{
    // Step 64 ends order 8's fill; only its two diagonals already reach the target.
    Explicado q(8, 64);
    const Figura f = DesdeOFundo(q);
    const auto caixas = std::count_if(f.caixas.begin(), f.caixas.end(), [](auto& c) { return c.cor == Nome(CorMagica); });
    EXPECT_EQ(caixas, 2) << "only the two diagonals";
}

struct Marcas {
    int ordem, passo;
    // atuais are the cells outlined in CorAtual, in drawing order; outra is the one cell bracketed
    // in CorOutra, (0, 0) for none; setas says whether the step draws arrows off the board.
    std::vector<std::pair<int, int>> atuais;
    std::pair<int, int> outra;
    bool setas;
    friend void PrintTo(const Marcas& m, std::ostream* saida) { *saida << "order " << m.ordem << " step " << m.passo; }
};

class MarcasDoPasso : public testing::TestWithParam<Marcas> {};

TEST_P(MarcasDoPasso, OutlineTheCellsWrittenBracketTheOneTriedAndArrowAWalkOffTheBoard)
{
    const Marcas& m = GetParam();
    Explicado q(m.ordem, m.passo);
    const Figura f = DesdeOFundo(q);

    std::vector<std::pair<int, int>> contornadas;
    for (const Traco& c : f.caixas)
        if (c.cor == Nome(CorAtual)) {
            // Both corners of an outline must fall in one cell, which keeps the outline within
            // that cell.
            const auto celula = q.Celula(c.x1, c.y1);
            EXPECT_EQ(q.Celula(c.x2, c.y2), celula) << "an outline inside one cell";
            contornadas.push_back(celula);
        }
    std::map<std::pair<int, int>, int> tracos;
    int fora = 0;
    for (const Traco& l : f.linhas)
        if (l.cor == Nome(CorOutra)) {
            // A red stroke with either end outside the strict interior belongs to an arrow; a
            // stroke wholly inside must stay in one cell and counts towards that cell's brackets.
            const auto a = q.Celula(l.x1, l.y1), b = q.Celula(l.x2, l.y2);
            // An arrow starts or ends on the board's edge and runs outside it.
            if (!q.Dentro(l.x1, l.y1) || !q.Dentro(l.x2, l.y2))
                ++fora;
            else if (a == b)
                ++tracos[a];
            else
                ADD_FAILURE() << "a red stroke runs from a cell into another or off the board";
        }

    EXPECT_EQ(contornadas, m.atuais);
    // (0, 0) is what Celula gives outside the board, so it stands for no bracketed cell; otherwise
    // 8 strokes are the four corner brackets of two strokes each.
    if (m.outra == std::pair{0, 0})
        EXPECT_TRUE(tracos.empty());
    else
        EXPECT_EQ(tracos, (std::map<std::pair<int, int>, int>{{m.outra, 8}})) << "four corner brackets";
    // 6 strokes: two arrows, each one shaft plus a head of two strokes.
    EXPECT_EQ(fora, m.setas ? 6 : 0) << "two arrows of a stroke and a head of two";
}

INSTANTIATE_TEST_SUITE_P(Regras, MarcasDoPasso, testing::Values(
    Marcas{5, 0, {}, {0, 0}, false},
    Marcas{5, 1, {{1, 3}}, {0, 0}, false},
    Marcas{5, 2, {{5, 4}}, {0, 0}, true},   // over the top into the bottom row
    Marcas{5, 4, {{3, 1}}, {0, 0}, true},   // off the right edge into the first column
    Marcas{5, 6, {{3, 2}}, {1, 3}, false},  // up and right was taken by 1
    Marcas{5, 16, {{2, 5}}, {0, 0}, false}, // the corner: straight down
    Marcas{8, 64, {{8, 8}}, {0, 0}, false}, // the end of the fill
    Marcas{8, 65, {{1, 1}, {8, 8}}, {0, 0}, false}, // 1 and 64 exchanged: both cells written
    Marcas{8, 66, {{1, 4}, {8, 5}}, {0, 0}, false},
    Marcas{4, 20, {{2, 3}, {3, 2}}, {0, 0}, false}, // the last exchange, two cells meeting at a corner
    Marcas{6, 3, {{2, 4}}, {0, 0}, false},
    Marcas{6, 5, {{5, 5}}, {0, 0}, true},   // the block walk over the top
    Marcas{6, 9, {{3, 2}}, {0, 0}, true})); // and past the right edge

// The block walk found the block up and right filled: brackets round that whole block.
TEST(MarcasDoPasso, ABlockFoundFilledIsBracketedWhole)
{
    // Step 13 of order 6 must put exactly two bracket strokes in each of the four cells of the
    // filled block.
    Explicado q(6, 13);
    const Figura f = DesdeOFundo(q);
    std::map<std::pair<int, int>, int> tracos;
    for (const Traco& l : f.linhas)
        if (l.cor == Nome(CorOutra)) {
            const auto a = q.Celula(l.x1, l.y1);
            EXPECT_EQ(q.Celula(l.x2, l.y2), a);
            ++tracos[a];
        }
    // The walk was at block (2, 1); up and right is block (1, 2), rows 1-2 and columns 3-4.
    EXPECT_EQ(tracos, (std::map<std::pair<int, int>, int>{{{1, 3}, 2}, {{1, 4}, 2}, {{2, 3}, 2}, {{2, 4}, 2}}));
}

// Each block's letter, as the lines drawn about the point where its four cells meet show it.
std::string LetrasDesenhadas(int n)
{
    Explicado q(n, 0);
    const Figura f = DesdeOFundo(q);
    // Blocks are 2×2, so an order n board has n/2 blocks a side; order 6 gives a 3×3 map.
    const int m = n / 2;
    std::vector<std::string> linhas(static_cast<std::size_t>(m), std::string(static_cast<std::size_t>(m), '.'));
    for (const Traco& l : f.linhas) {
        const char letra = l.cor == Nome(CorL) ? 'L' : l.cor == Nome(CorU) ? 'U' : l.cor == Nome(CorX) ? 'X' : 0;
        if (!letra)
            continue;
        // The stroke's midpoint gives its cell, and halving the cell index less one gives the
        // block: cell (3, 4) lies in block row 1, column 1, counted from 0.
        const auto [i, j] = q.Celula((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
        char& casa = linhas[static_cast<std::size_t>((i - 1) / 2)][static_cast<std::size_t>((j - 1) / 2)];
        // A block may be drawn with several strokes, but all of them in one letter's colour.
        EXPECT_TRUE(casa == '.' || casa == letra) << "two letters in one block";
        casa = letra;
    }
    std::string texto;
    for (const auto& l : linhas)
        texto += l + "\n";
    return texto;
}

TEST(PadraoDoMetodo, EveryLuxBlockShowsItsLetterFromTheEmptyBoardOn)
{
    // Each text line is a row of blocks, top first.
    EXPECT_EQ(LetrasDesenhadas(6), "LLL\nLUL\nULU\n");
    EXPECT_EQ(LetrasDesenhadas(10), "LLLLL\n"
                                    "LLLLL\n"
                                    "LLULL\n"
                                    "UULUU\n"
                                    "XXXXX\n");
}

TEST(PadraoDoMetodo, TheDiagonalCellsOfEveryFourByFourBlockAreFilledApartFromTheEmptyBoardOn)
{
    Explicado q(8, 0);
    std::string marcadas;
    for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 8; ++j) {
            // A tinted box lies on the grid lines round its cell, as a written cell's does.
            const float x = static_cast<float>(q.Tabuleiro().Esquerda + (j - 1) * q.Tabuleiro().Lado);
            const float y = static_cast<float>(q.Tabuleiro().Topo + (i - 1) * q.Tabuleiro().Lado);
            const Figura f = DesdeOFundo(q);
            // A tint counts when a box's top-left corner coincides with the cell's grid corner,
            // (Esquerda + (j − 1)·Lado, Topo + (i − 1)·Lado).
            const bool tingida = std::any_of(f.caixas.begin(), f.caixas.end(), [&](const Traco& c) {
                return c.x1 == x && c.y1 == y;
            });
            marcadas += tingida ? 'X' : '.';
        }
        marcadas += '\n';
    }
    // Within each 4×4 block both diagonals are tinted: 'X' at (1,1), (2,2), (3,3), (4,4) and at
    // (1,4), (2,3), (3,2), (4,1).
    EXPECT_EQ(marcadas, "X..XX..X\n"
                        ".XX..XX.\n"
                        ".XX..XX.\n"
                        "X..XX..X\n"
                        "X..XX..X\n"
                        ".XX..XX.\n"
                        ".XX..XX.\n"
                        "X..XX..X\n");
    // Box positions alone are not enough: the diagonal tint has to have been set as a fill colour
    // at least once.
    EXPECT_TRUE(std::count(q.superficie.chamadas.begin(), q.superficie.chamadas.end(),
                           "SetFillColor(" + Nome(CorDiagonal) + ")") > 0);
}

}  // namespace
