#include <gtest/gtest.h>

#include "Construcao.h"
#include "DesenhoTabuleiro.h"
#include "SceneRecorder.h"

namespace {

Etapas Gravada(int n)
{
    Grade grade;
    return Etapas(*GravaConstrucao(static_cast<std::int16_t>(n), grade));
}

// A board of order n drawn into a scene, with or without its explanation; each drawing's
// scene follows whatever the same drawing drew before.
struct Desenho {
    SceneRecorder gravador;
    DesenhoTabuleiro desenho{gravador};
    Etapas etapas;

    Desenho(int n, bool explicar) : etapas(Gravada(n))
    {
        desenho.DefineExplicacao(explicar);
        desenho.DefineMetricas(static_cast<std::int16_t>(n));
    }
    Scene NoPasso(int k)
    {
        etapas.VaiPara(k);
        const std::size_t antes = gravador.Recorded().items.size();
        desenho.DesenhaNoPasso(etapas);
        Scene cena;
        cena.items.assign(gravador.Recorded().items.begin() + static_cast<std::ptrdiff_t>(antes),
                          gravador.Recorded().items.end());
        return cena;
    }
};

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
                        const int v = d.etapas.Quadro()(i, j);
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

}  // namespace
