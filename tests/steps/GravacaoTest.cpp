/*
 * Checks GravaConstrucao's recording against a direct run of ConstroiQuadrado, watched through a
 * Colocador that turns each placement into text. The same tests check that each write stores the
 * value its cell held before and the index of the next step that writes that cell. They also check
 * that phase numbers follow the pattern of each method, and that a refused order records nothing
 * and leaves a dirty grid untouched. The ConstrucaoGravada fixture records into a grid filled with
 * nonzero junk, so any leftover value shows.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ConstroiQuadrado.h"
#include "Construcao.h"
#include "FalhaDoQuadrado.h"
#include "RecordedSteps.h"

// The recording beside the construction it records: the same placements, what each cell held
// before and which step writes it next, the phases; and nothing recorded for a refused order.
namespace {

using namespace RecordedSteps;

// Each placement as the construction itself reports it, the number read from the grid then; the
// mirror of an exchange joins the placement of the cell it names, which it must follow.
class Anotador : public Colocador {
public:
    // Keeps a reference to the grid, so the grid must outlive the Anotador.
    explicit Anotador(const Grade& matriz) : matriz_(matriz) {}
    void Coloca(std::int16_t i, std::int16_t j, const Motivo& motivo) override
    {
        // A TrocaEspelho placement is not a step of its own. It is appended to the previous text
        // only when it names the cell placed just before it; otherwise an error text is pushed,
        // which makes the comparison fail.
        if (motivo.regra != Regra::TrocaEspelho)
            textos.push_back(TextoDoPasso(i, j, matriz_(i, j), motivo));
        else if (textos.empty() || motivo.outraLinha != ultimaLinha_ || motivo.outraColuna != ultimaColuna_)
            textos.push_back("a mirror not after its exchange");
        else
            textos.back() += TextoDoEspelho(i, j, matriz_(i, j));
        // The last cell placed is remembered only so that the next mirror can be checked against
        // it.
        ultimaLinha_ = i;
        ultimaColuna_ = j;
    }
    std::vector<std::string> textos;

private:
    const Grade& matriz_;
    int ultimaLinha_ = 0, ultimaColuna_ = 0;
};

TEST_P(ConstrucaoGravada, RecordsThePlacementsOfTheConstructionInTheirOrderWithTheirRulesAnExchangeAsOneStep)
{
    Grade direta;
    Anotador anotador(direta);
    // The direct run uses a fresh grid, while the fixture's grid was dirtied before recording.
    ASSERT_TRUE(ConstroiQuadrado(static_cast<std::int16_t>(n), direta, anotador));
    EXPECT_EQ(gravada.ordem, n);
    // PrimeiraDiferenca returns "" when the two lists agree. Otherwise it returns the first
    // differing step or the step counts, which shows up in the failure message.
    EXPECT_EQ(PrimeiraDiferenca(anotador.textos, TextosDosPassos(gravada)), "");
    // The recording must still leave a magic square in the grid it was given, even though that
    // grid started dirty.
    EXPECT_EQ(FalhaDoQuadradoMagico(matriz, n), "");
}

TEST_P(ConstrucaoGravada, EachCellAStepWritesKnowsWhatItHeldAndWhichStepWritesItNext)
{
    const int total = gravada.Total();
    const auto escreve = [](const Passo& q, int linha, int coluna) {
        return (q.linha == linha && q.coluna == coluna) ||
               (q.TemEspelho() && q.espelho.linha == linha && q.espelho.coluna == coluna);
    };
    // The board is replayed from empty, one write at a time. Each write's stored previous value
    // must match what the replay holds for that cell.
    Grade mostrado;
    for (int k = 0; k < total; ++k) {
        const Passo& p = gravada.passos[static_cast<std::size_t>(k)];
        // A step's mirror must write a different cell from its first write.
        ASSERT_TRUE(!p.TemEspelho() || p.espelho.linha != p.linha || p.espelho.coluna != p.coluna) << "step " << k;
        p.ParaCadaEscrita([&](const Escrita& e) {
            ASSERT_EQ(e.anterior, mostrado(e.linha, e.coluna)) << "step " << k;
            mostrado(e.linha, e.coluna) = e.valor;
            // Scans forward for the next step that writes this cell, as either its first cell or
            // its mirror, and uses total when no later step does. For order 4, cell (1,1) is
            // written at step 0 and next at step 16, the exchange; step 16's write there expects
            // 20.
            int seguinte = k + 1;
            while (seguinte < total && !escreve(gravada.passos[static_cast<std::size_t>(seguinte)], e.linha, e.coluna))
                ++seguinte;
            ASSERT_EQ(e.proximaEscrita, seguinte) << "step " << k;
        });
        // An ASSERT inside the lambda only leaves the lambda, so the outer loop stops here on a
        // fatal failure.
        if (HasFatalFailure())
            return;
    }
}

TEST_P(ConstrucaoGravada, PhasesAreRunsOfTheOrderOrTheFillAndTheExchangesOrBlocksOfFour)
{
    // Odd orders change phase every n steps: for n = 5, steps 0–4 are phase 0 and 5–9 are phase 1.
    // Orders divisible by 4 have two phases, the fill and the exchanges. Other even orders change
    // phase every 4 steps, one per block.
    const auto faseDoPasso = [n = n](int k) {
        if (n % 2 == 1)
            return k / n;
        if (n % 4 == 0)
            return k < n * n ? 0 : 1;
        return k / 4;
    };
    std::vector<int> inicios;
    for (int k = 0; k < gravada.Total(); ++k) {
        const int fase = faseDoPasso(k);
        ASSERT_EQ(gravada.passos[static_cast<std::size_t>(k)].fase, fase) << "step " << k;
        // A phase starts wherever its number differs from the previous step's. For order 4 this
        // gives {0, 16}.
        if (k == 0 || fase != faseDoPasso(k - 1))
            inicios.push_back(k);
    }
    EXPECT_EQ(gravada.iniciosDasFases, inicios);
}

// Range excludes its end, so orders 3 to 30 are run.
INSTANTIATE_TEST_SUITE_P(Ordens, ConstrucaoGravada, testing::Range(3, 31),
                         [](const auto& info) { return "Ordem" + NomeDaOrdem(info.param); });

class OrdemRecusada : public testing::TestWithParam<int> {};

// The grid is dirtied, including row and column 0, and then compared cell by cell, so any write by
// a refused order is caught.
TEST_P(OrdemRecusada, RecordsNothingAndLeavesTheGridAsItWas)
{
    Grade matriz;
    Suja(matriz);
    const Grade antes = matriz;
    EXPECT_FALSE(GravaConstrucao(static_cast<std::int16_t>(GetParam()), matriz).has_value());
    for (int i = 0; i < Grade::Tamanho; ++i)
        for (int j = 0; j < Grade::Tamanho; ++j)
            ASSERT_EQ(matriz(i, j), antes(i, j)) << "cell (" << i << ", " << j << ")";
}

// NomeDaOrdem writes -1 as "Menos1", because gtest parameter names only allow letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Ordens, OrdemRecusada, testing::Values(0, 1, 2, 31, -1, 32767),
                         [](const auto& info) { return "Ordem" + NomeDaOrdem(info.param); });

}  // namespace
