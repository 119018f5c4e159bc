#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Cenas.h"
#include "DesenhoConferencia.h"
#include "QuadroEmLinha.h"

namespace {

// A board drawn for "Conferir…", checked or not, written down as a scene.
struct Conferido {
    QuadroAConferir quadro;
    SceneRecorder gravador;
    DesenhoConferencia desenho{gravador};

    explicit Conferido(QuadroAConferir q, bool conferir = true, std::optional<Celula> cursor = {})
        : quadro(std::move(q))
    {
        std::optional<Conferencia> c;
        if (conferir)
            c = Confere(quadro);
        desenho.Desenha(quadro, cursor, c);
    }
    const Scene& Cena() const { return gravador.Recorded(); }
};

std::set<std::pair<int, int>> Celulas(const Scene& cena, Shows what)
{
    std::set<std::pair<int, int>> celulas;
    for (const Meaning& m : cena.Showing(what))
        celulas.insert({m.row, m.column});
    return celulas;
}

// Every line's sum as "R1 15" for row 1, "C2 14", "D 15", "A 15", "*" after a reached one.
std::vector<std::string> Somas(const Scene& cena)
{
    std::vector<std::string> somas;
    const std::pair<Shows, const char*> tipos[] = {
        {Shows::RowSum, "R"}, {Shows::ColumnSum, "C"}, {Shows::DiagonalSum, "D"}, {Shows::AntidiagonalSum, "A"}};
    for (const auto& [tipo, letra] : tipos)
        for (const Meaning& m : cena.Showing(tipo))
            somas.push_back(letra + (m.row + m.column ? std::to_string(m.row + m.column) : "") + " " +
                            std::to_string(m.value) + (m.reached ? "*" : ""));
    return somas;
}

// A line, or a box's four sides, each from its top-left to its bottom-right end.
std::vector<Box> Segmentos(const SceneItem& item)
{
    const Box& a = item.at;
    const Box b{std::min(a.x1, a.x2), std::min(a.y1, a.y2), std::max(a.x1, a.x2), std::max(a.y1, a.y2)};
    if (item.kind != SceneItem::Kind::Box)
        return {b};
    return {{b.x1, b.y1, b.x2, b.y1}, {b.x1, b.y2, b.x2, b.y2}, {b.x1, b.y1, b.x1, b.y2}, {b.x2, b.y1, b.x2, b.y2}};
}

struct Caso {
    const char* quadro;
    std::set<std::pair<int, int>> fora, repetidas, vazias;
    std::vector<std::string> somas;
};

TEST(CenaDaConferencia, MarksEveryCellAtFaultByKindAndEveryLineThatReachesTheMagicSum)
{
    const Caso casos[] = {
        {"8 1 6 / 3 5 7 / 4 9 2", {}, {}, {},
         {"R1 15*", "R2 15*", "R3 15*", "C1 15*", "C2 15*", "C3 15*", "D 15*", "A 15*"}},
        // Semi-magic: the diagonals miss.
        {"1 5 9 / 6 7 2 / 8 3 4", {}, {}, {},
         {"R1 15*", "R2 15*", "R3 15*", "C1 15*", "C2 15*", "C3 15*", "D 12", "A 24"}},
        {"8 1 6 / 3 5 7 / 4 9 8", {}, {{1, 1}, {3, 3}}, {},
         {"R1 15*", "R2 15*", "R3 21", "C1 15*", "C2 15*", "C3 21", "D 21", "A 15*"}},
        {"0 1 6 / 3 5 7 / 4 9 1000", {{1, 1}, {3, 3}}, {}, {},
         {"R1 7", "R2 15*", "R3 1013", "C1 7", "C2 15*", "C3 1013", "D 1005", "A 15*"}},
        // A line not complete shows what its cells hold, and never reaches.
        {"8 . 6 / 3 5 7 / 4 9 .", {}, {}, {{1, 2}, {3, 3}},
         {"R1 14", "R2 15*", "R3 13", "C1 15*", "C2 14", "C3 13", "D 13", "A 15*"}},
        {"-3 . 2 / 2 2 2 / . . .", {{1, 1}}, {{1, 3}, {2, 1}, {2, 2}, {2, 3}}, {{1, 2}, {3, 1}, {3, 2}, {3, 3}},
         {"R1 -1", "R2 6", "R3 0", "C1 -1", "C2 2", "C3 4", "D -1", "A 4"}},
    };
    for (const Caso& caso : casos) {
        const Conferido c(QuadroDe(caso.quadro));
        EXPECT_EQ(Celulas(c.Cena(), Shows::OutOfRange), caso.fora) << caso.quadro;
        EXPECT_EQ(Celulas(c.Cena(), Shows::Repeated), caso.repetidas) << caso.quadro;
        EXPECT_EQ(Celulas(c.Cena(), Shows::Empty), caso.vazias) << caso.quadro;
        EXPECT_EQ(Somas(c.Cena()), caso.somas) << caso.quadro;
        EXPECT_EQ(c.Cena().Showing(Shows::MagicSum), (std::vector<Meaning>{{Shows::MagicSum, 0, 0, 15}}));
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j)
                EXPECT_EQ(c.Cena().NumberAt({i, j}), c.quadro.Em({i, j})) << caso.quadro << " cell " << i << "," << j;
    }
}

// Colour aside, a reached sum is boxed, a complete line's missed one zigzagged under, an
// incomplete line's left plain; the cells' marks differ by their strokes too.
TEST(CenaDaConferencia, TellsEveryKindOfMarkByItsShape)
{
    const Conferido c(QuadroDe("0 1 6 / 3 5 7 / 4 . 6"));
    // How many lines and boxes stand for this, a diagonal's leading line aside.
    auto tracos = [&](const Meaning& m) {
        std::pair<int, int> linhasECaixas;
        for (const SceneItem& item : c.Cena().items)
            if (item.meaning == m && item.colour != Rgb(150, 150, 150)) {
                linhasECaixas.first += item.kind == SceneItem::Kind::Line;
                linhasECaixas.second += item.kind == SceneItem::Kind::Box;
            }
        return linhasECaixas;
    };
    auto forma = [&](const Meaning& m) -> std::string {
        const auto [linhas, caixas] = tracos(m);
        if (linhas + caixas == 0)
            return "plain";
        return linhas == 0 && caixas == 1 ? "box" : linhas >= 3 && caixas == 0 ? "zigzag" : "?";
    };
    EXPECT_EQ(forma({Shows::RowSum, 1, 0, 7}), "zigzag");
    EXPECT_EQ(forma({Shows::RowSum, 2, 0, 15, true}), "box");
    EXPECT_EQ(forma({Shows::RowSum, 3, 0, 10}), "plain");
    EXPECT_EQ(forma({Shows::ColumnSum, 0, 1, 7}), "zigzag");
    EXPECT_EQ(forma({Shows::ColumnSum, 0, 2, 6}), "plain");
    EXPECT_EQ(forma({Shows::ColumnSum, 0, 3, 19}), "zigzag");
    EXPECT_EQ(forma({Shows::DiagonalSum, 0, 0, 11}), "zigzag");
    EXPECT_EQ(forma({Shows::AntidiagonalSum, 0, 0, 15, true}), "box");
    // Two lines under an out-of-range number, four corners of two strokes round a repeated one,
    // a square of dashes in an empty cell.
    EXPECT_EQ(tracos({Shows::OutOfRange, 1, 1, 0}), std::make_pair(2, 0));
    EXPECT_EQ(tracos({Shows::Repeated, 1, 3, 6}), std::make_pair(8, 0));
    EXPECT_EQ(tracos({Shows::Repeated, 3, 3, 6}), std::make_pair(8, 0));
    EXPECT_GE(tracos({Shows::Empty, 3, 2}).first, 12);
    EXPECT_EQ(tracos({Shows::Empty, 3, 2}).second, 0);
}

// A board of every order class where an explained board of its order stands, each mark within
// its cell and clear of the digits (taken as wide as the estimate the layout uses and as high
// as the type), the cursor over its cell, and the sums clear of the board.
TEST(CenaDaConferencia, KeepsTheMarksInTheirCellsClearOfTheNumbersAndTheSumsOffTheBoard)
{
    for (int n : {3, 4, 12, 25, 30}) {
        QuadroAConferir q{n, {}};
        for (int k = 1; k <= n * n; ++k)
            q.numeros.emplace_back(k);
        q.numeros[0] = 9999;      // out of range, four digits
        q.numeros[1] = n * n;     // repeated with the last cell
        q.numeros[2].reset();     // empty
        const Conferido c(q, true, Celula{2, 2});

        SceneRecorder explicado;
        DesenhoQuadro referencia(explicado);
        referencia.DefineExplicacao(true);
        referencia.DefineMetricas(std::int16_t(n));
        const GeometriaDoQuadro& g = c.desenho.Geometria();
        ASSERT_EQ(g, referencia.Geometria()) << "order " << n;
        EXPECT_EQ(CelulasDaCena(c.Cena(), n), g) << "order " << n;

        std::vector<SceneItem> numeros;
        for (const SceneItem& item : Itens(c.Cena(), Shows::Celula))
            if (item.kind == SceneItem::Kind::Number)
                numeros.push_back(item);
        ASSERT_EQ(numeros.size(), std::size_t(n * n - 1)) << "order " << n;
        for (Shows marca : {Shows::OutOfRange, Shows::Repeated, Shows::Empty, Shows::Cursor}) {
            const std::vector<SceneItem> tracos = Itens(c.Cena(), marca);
            ASSERT_FALSE(tracos.empty()) << "order " << n;
            for (const SceneItem& traco : tracos) {
                const Celula celula{traco.meaning.row, traco.meaning.column};
                const Box caixa = g.CaixaDaCelula(celula);
                EXPECT_TRUE(Contem(caixa, traco.at)) << "order " << n << " " << testing::PrintToString(celula);
                for (const SceneItem& numero : numeros) {
                    if (numero.meaning.row != celula.row || numero.meaning.column != celula.column)
                        continue;
                    const double em = numero.points * UnidadesPorPonto;
                    const double meiaLargura = double(numero.text.size()) * LarguraDoAlgarismo * em / 2;
                    const double meiaAltura = 0.72 * em / 2;
                    const double cx = (caixa.x1 + caixa.x2) / 2, cy = (caixa.y1 + caixa.y2) / 2;
                    const Box tinta{cx - meiaLargura, cy - meiaAltura, cx + meiaLargura, cy + meiaAltura};
                    for (const Box& t : Segmentos(traco))
                        EXPECT_FALSE(t.x1 < tinta.x2 && t.x2 > tinta.x1 && t.y1 < tinta.y2 && t.y2 > tinta.y1)
                            << "order " << n << " " << testing::PrintToString(celula) << " "
                            << testing::PrintToString(t);
                }
            }
        }
        // Every sum off the board and inside what the drawing wipes, which the boards' area holds;
        // row 1 holds 9999, so that its sums are wider than any square's.
        const double lado = n * g.Lado;
        const Box quadro{double(g.Esquerda), double(g.Topo), g.Esquerda + lado, g.Topo + lado};
        const DesenhoQuadro::Retangulo r = c.desenho.Extensao();
        const Box extensao{r.x1, r.y1, r.x2, r.y2};
        EXPECT_TRUE(Contem(Box{180, 80, 1100, 1000}, extensao))
            << "order " << n << " " << testing::PrintToString(extensao);
        for (Shows soma : {Shows::RowSum, Shows::ColumnSum, Shows::DiagonalSum, Shows::AntidiagonalSum})
            for (const SceneItem& item : Itens(c.Cena(), soma)) {
                Box at = item.at;
                if (item.kind == SceneItem::Kind::Text)
                    at.x2 = at.x1 + double(item.text.size()) * LarguraDoAlgarismo * item.points * UnidadesPorPonto;
                const bool noQuadro = at.x1 > quadro.x1 && at.x1 < quadro.x2 && at.y1 > quadro.y1 && at.y1 < quadro.y2;
                EXPECT_FALSE(noQuadro) << "order " << n;
                EXPECT_TRUE(Contem(extensao, at)) << "order " << n << " " << testing::PrintToString(at);
            }
        // The cells' numbers and the cursor: nothing else of the board but the check's marks.
        EXPECT_EQ(c.Cena().Showing(Shows::Cursor), (std::vector<Meaning>{{Shows::Cursor, 2, 2}}));
        EXPECT_TRUE(c.Cena().Showing(Shows::Pattern).empty()) << "order " << n;
    }
}

// Before a check only the board, its numbers and the cursor: no mark and no sum.
TEST(CenaDaConferencia, ShowsNoMarkAndNoSumBeforeTheCheck)
{
    const Conferido c(QuadroDe("0 . 6 / 3 5 7 / 4 9 6"), false, Celula{1, 2});
    for (Shows nada : {Shows::OutOfRange, Shows::Repeated, Shows::Empty, Shows::RowSum, Shows::ColumnSum,
                       Shows::DiagonalSum, Shows::AntidiagonalSum, Shows::MagicSum})
        EXPECT_TRUE(c.Cena().Showing(nada).empty());
    EXPECT_EQ(c.Cena().Showing(Shows::Cursor).size(), 1u);
    EXPECT_EQ(c.Cena().NumberAt({1, 1}), 0);
    EXPECT_EQ(c.Cena().NumberAt({1, 2}), std::nullopt);
}

}  // namespace
