#include <gtest/gtest.h>

#include "Cenas.h"

namespace {

// Where two scenes part, for a failure's message: the first item that differs.
std::string Diferenca(const Scene& a, const Scene& b)
{
    for (std::size_t i = 0; i < std::max(a.items.size(), b.items.size()); ++i) {
        if (i >= a.items.size() || i >= b.items.size())
            return "one scene ends at item " + std::to_string(i);
        const SceneItem &x = a.items[i], &y = b.items[i];
        if (!(x == y))
            return "item " + std::to_string(i) + " showing " + std::to_string(int(x.meaning.what)) + ": width " +
                   std::to_string(x.lineWidth) + "/" + std::to_string(y.lineWidth) + ", colour " +
                   std::to_string(x.colour) + "/" + std::to_string(y.colour) + ", type " + x.font + " " +
                   std::to_string(x.points) + "/" + y.font + " " + std::to_string(y.points) + ", fill " +
                   std::to_string(x.fill.value_or(1u << 30)) + "/" + std::to_string(y.fill.value_or(1u << 30));
    }
    return "";
}

// Every cell of the scene shows the number the board holds at that step, and an empty cell
// none, with and without the explanation.
TEST(CenaDoQuadro, EveryCellShowsTheNumberTheBoardHoldsAtEveryStep)
{
    for (bool explicar : {false, true})
        for (int n : {3, 4, 6, 8, 10}) {
            Desenho d(n, explicar);
            for (int k = 0; k <= d.etapas.Total(); ++k) {
                const Scene cena = d.NoPasso(k);
                for (int i = 1; i <= n; ++i)
                    for (int j = 1; j <= n; ++j) {
                        const int v = d.etapas.Matriz()(i, j);
                        ASSERT_EQ(cena.NumberAt({i, j}), v ? std::optional(v) : std::nullopt)
                            << "order " << n << ", step " << k << ", cell " << i << "," << j
                            << (explicar ? ", explained" : "");
                    }
            }
        }
}

// The picture is a function of the state: the same step gives the same scene whatever the
// drawing showed before it.
TEST(CenaDoQuadro, TheSameStepGivesTheSameSceneHoweverItIsReached)
{
    for (bool explicar : {false, true})
        for (int n : {5, 8, 14}) {
            Desenho d(n, explicar);
            const int k = d.etapas.Total() / 2 + 1;
            const Scene direto = d.NoPasso(k);
            d.NoPasso(d.etapas.Total());
            d.NoPasso(0);
            EXPECT_EQ(Diferenca(d.NoPasso(k), direto), "")
                << "order " << n << (explicar ? ", explained" : "");
        }
}

// Every stroke is drawn at a width the drawing sets itself, whatever the surface was left with:
// the grid's two pixels for the board, its marks and the sums of rows and columns, and thinner
// for the lines leading to the diagonals' sums.
TEST(CenaDoQuadro, EveryStrokeHasTheDrawingsOwnWidthWhateverWasDrawnBefore)
{
    for (bool explicar : {false, true})
        for (int n : {5, 8, 10}) {
            Desenho d(n, explicar);
            for (int k : {0, d.etapas.Total() / 2, d.etapas.Total()}) {
                d.gravador.SetLineWidth(7);
                for (const SceneItem& item : d.NoPasso(k).items) {
                    if (item.kind != SceneItem::Kind::Line && item.kind != SceneItem::Kind::Box)
                        continue;
                    const bool diagonal =
                        item.meaning.what == Shows::DiagonalSum || item.meaning.what == Shows::AntidiagonalSum;
                    ASSERT_NE(item.lineWidth, 7) << "order " << n << ", step " << k;
                    if (!diagonal) {
                        ASSERT_EQ(item.lineWidth, 2) << "order " << n << ", step " << k << ", a stroke showing "
                                                     << int(item.meaning.what);
                    } else if (item.kind == SceneItem::Kind::Line) {
                        ASSERT_LT(item.lineWidth, 2) << "the thin line leading to a diagonal's sum";
                    }
                }
            }
        }
}

}  // namespace
