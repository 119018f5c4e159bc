/*
 * Tests playback of a construction's steps through Quadro, which wires the Start command,
 * Reproducao and the board drawing to one recording fake surface. After each move, FalhaDoDesenho
 * replays the transcript into the drawn board and compares it, the sum, the slider and the label
 * with the model at its step. The tests cover pressing Próxima from an empty board, parameterized
 * paths of moves, going back from the end, timed play and its speed, the controls before any
 * construction, and the explanation text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Quadro.h"

namespace {

// The board drawn is the model's board at its step and shows no number twice, the sum shows
// exactly at the end, and the slider and its label tell the step.
std::string FalhaDoDesenho(Quadro& q)
{
    const Etapas& e = *q.reproducao.Modelo();
    const auto d = q.Desenhado();
    // Holds numbers 0 to 900, the largest being 30² for the order-30 path.
    std::vector<bool> visto(901);
    for (int i = 1; i <= e.Gravada().ordem; ++i)
        for (int j = 1; j <= e.Gravada().ordem; ++j) {
            const int v = d.celulas(i, j);
            // An empty cell reads 0 and is exempt from the duplicate check.
            if (v > 0 && visto[static_cast<std::size_t>(v)])
                return std::to_string(v) + " drawn twice at step " + std::to_string(e.Passo());
            visto[static_cast<std::size_t>(v)] = true;
            // Empty cells are compared too, against the model's 0.
            if (v != e.Matriz()(i, j))
                return "cell (" + std::to_string(i) + "," + std::to_string(j) + ") shows " +
                       std::to_string(d.celulas(i, j)) + " at step " + std::to_string(e.Passo()) + ", not " +
                       std::to_string(e.Matriz()(i, j));
        }
    // The sum must be on screen exactly when the model is at its end.
    if (d.soma.has_value() != e.NoFim())
        return "sum " + std::string(d.soma ? "shown" : "missing") + " at step " + std::to_string(e.Passo());
    const std::string rotulo = "passo " + std::to_string(e.Passo()) + " de " + std::to_string(e.Total());
    if (q.superficie.textos[Controle::lblPasso] != rotulo || q.superficie.valores[Controle::sldPasso] != e.Passo())
        return "the position shows \"" + q.superficie.textos[Controle::lblPasso] + "\"";
    return "";
}

TEST(Reproducao, WithVerEtapasEachProximaShowsOneMoreNumberOrAnExchangeAndTheSumAfterTheLast)
{
    for (int ordem : {3, 4, 6, 8}) {
        Quadro q;
        q.Inicia(ordem, true);
        const int total = q.reproducao.Modelo()->Total();
        // Orders divisible by 4 take n² fills plus n²/4 exchanges (order 4: 16 + 4 = 20; order 8:
        // 80); the others take n² fills (9, 36).
        EXPECT_EQ(total, ordem % 4 == 0 ? 5 * ordem * ordem / 4 : ordem * ordem);
        for (int k = 1; k <= total; ++k) {
            // The cells' numbers, and the sum.
            auto numeros = [&q] { return q.superficie.Com("PrintCentred( ").size() + q.superficie.Com("PrintLine( ").size(); };
            const std::size_t antes = numeros();
            q.reproducao.Proxima();
            // An exchange prints its two cells; the last step the sum too.
            const std::size_t celulas = k > ordem * ordem ? 2u : 1u;
            // For example, at order 4 step 20: 2 exchanged cells plus the sum, which makes 3.
            EXPECT_EQ(numeros() - antes, celulas + (k < total ? 0u : 1u)) << "press " << k;
            ASSERT_EQ(FalhaDoDesenho(q), "") << "order " << ordem;
        }
        EXPECT_EQ(q.Desenhado().soma, ordem * (ordem * ordem + 1) / 2);
        EXPECT_EQ(q.superficie.foco, Controle::picQuadro);
        // With the transcript cleared, a press past the end must record no call at all.
        q.superficie.Limpa();
        q.reproducao.Proxima();
        EXPECT_TRUE(q.superficie.chamadas.empty()) << "a press past the end drew";
    }
}

struct Caminho {
    int ordem;
    const char* nome;
    std::vector<std::function<void(Reproducao&)>> movimentos;
    std::vector<int> passos;  // the step after each move
};
// Names each parameter by its order and path in the test output.
void PrintTo(const Caminho& c, std::ostream* saida) { *saida << "order " << c.ordem << ": " << c.nome; }

class MovimentoQualquer : public testing::TestWithParam<Caminho> {};

TEST_P(MovimentoQualquer, LeavesTheModelsBoardAtItsStepOnTheScreen)
{
    const Caminho& c = GetParam();
    Quadro q;
    // Without verEtapas the construction starts at its end, so Anterior at order 5 gives 24.
    q.Inicia(c.ordem);
    for (std::size_t m = 0; m < c.movimentos.size(); ++m) {
        c.movimentos[m](q.reproducao);
        EXPECT_EQ(q.reproducao.Modelo()->Passo(), c.passos[m]) << "move " << m;
        ASSERT_EQ(FalhaDoDesenho(q), "") << "move " << m;
    }
}

const auto Anterior = [](Reproducao& r) { r.Anterior(); };
const auto Proxima = [](Reproducao& r) { r.Proxima(); };
const auto Inicio = [](Reproducao& r) { r.Inicio(); };
const auto Fim = [](Reproducao& r) { r.Fim(); };
const auto FaseSeguinte = [](Reproducao& r) { r.FaseSeguinte(); };
const auto FaseAnterior = [](Reproducao& r) { r.FaseAnterior(); };
auto VaiPara(int k) { return [k](Reproducao& r) { r.VaiPara(k); }; }

// At order 5, phases are five steps long: 0→5→10, back from 11 to 10, and from 25 to 20. At order
// 8 the fill ends at 64 and the exchanges at 80, where FaseSeguinte stays. At order 6, VaiPara
// clamps -5 to 0 and 99 to 36, and phases move in blocks of four (13→12→16).
INSTANTIATE_TEST_SUITE_P(Caminhos, MovimentoQualquer, testing::Values(
    Caminho{5, "back from the end, and forward again", {Anterior, Anterior, Proxima, Proxima}, {24, 23, 24, 25}},
    Caminho{5, "start, end, and phases of five", {Inicio, FaseSeguinte, FaseSeguinte, Proxima, FaseAnterior,
                                                 FaseAnterior, Fim, FaseAnterior},
            {0, 5, 10, 11, 10, 5, 25, 20}},
    Caminho{4, "back across the exchanges", {Anterior, Anterior, VaiPara(17), VaiPara(16), VaiPara(3), Fim},
            {19, 18, 17, 16, 3, 20}},
    Caminho{8, "fill and exchanges as phases", {Inicio, FaseSeguinte, Proxima, FaseAnterior, FaseSeguinte,
                                               FaseSeguinte},
            {0, 64, 65, 64, 80, 80}},
    Caminho{6, "blocks of four and clamped jumps", {VaiPara(-5), VaiPara(99), VaiPara(13), FaseAnterior,
                                                   FaseSeguinte},
            {0, 36, 13, 12, 16}},
    Caminho{30, "the largest board back and forth", {VaiPara(450), Anterior, VaiPara(899), Inicio, Fim},
            {450, 449, 899, 0, 900}}));

// Going back draws the board whole at each step, from what each cell was written last.
TEST(Reproducao, EachAnteriorFromTheEndDrawsTheModelsBoardWithEveryNumberOnce)
{
    // Orders divisible by 4, so going back crosses the exchanges as well as the fills.
    for (int ordem : {4, 8, 12}) {
        Quadro q;
        q.Inicia(ordem);
        while (q.reproducao.Modelo()->Passo() > 0) {
            q.reproducao.Anterior();
            ASSERT_EQ(FalhaDoDesenho(q), "") << "order " << ordem;
        }
    }
}

TEST(Reproducao, PlaysAStepATickAtTheChosenSpeedAndStopsAtTheEnd)
{
    Quadro q;
    q.Inicia(3, true);
    // The default speed is 2 steps a second, an interval of 500 ms.
    q.reproducao.AlternaReproducao();
    EXPECT_EQ(q.superficie.intervalo, 500) << "2 steps a second";
    EXPECT_EQ(q.superficie.textos[Controle::cmdReproduzir], "Pausar");
    // Order 3 ends after 9 ticks. The play then stops by itself, clears the interval and relabels
    // the button.
    for (int k = 1; k <= 9; ++k) {
        q.reproducao.Tique();
        ASSERT_EQ(q.reproducao.Modelo()->Passo(), k);
    }
    EXPECT_FALSE(q.reproducao.Tocando());
    EXPECT_EQ(q.superficie.intervalo, 0);
    EXPECT_EQ(q.superficie.textos[Controle::cmdReproduzir], "Reproduzir");
    EXPECT_EQ(q.Desenhado().soma, 15);
    // A tick arriving after the stop must not move the step.
    q.reproducao.Tique();
    EXPECT_EQ(q.reproducao.Modelo()->Passo(), 9) << "a late tick after the end moved";
}

TEST(Reproducao, PlayingAFinishedSquareReplaysItFromTheEmptyBoard)
{
    Quadro q;
    q.Inicia(4);
    // Inicia(4) without verEtapas is at its end, so play first rewinds to step 0 and draws the
    // empty board.
    q.reproducao.AlternaReproducao();
    EXPECT_EQ(q.reproducao.Modelo()->Passo(), 0);
    EXPECT_EQ(FalhaDoDesenho(q), "");
    q.reproducao.Tique();
    EXPECT_EQ(q.reproducao.Modelo()->Passo(), 1);
}

TEST(Reproducao, AnyMoveByHandPausesAPlay)
{
    const std::function<void(Reproducao&)> movimentos[] = {Anterior, Proxima, Inicio, Fim, FaseSeguinte,
                                                           FaseAnterior, VaiPara(7)};
    for (const auto& movimento : movimentos) {
        Quadro q;
        q.Inicia(5, true);
        q.reproducao.AlternaReproducao();
        // Two ticks, so the move comes in the middle of a play.
        q.reproducao.Tique();
        q.reproducao.Tique();
        movimento(q.reproducao);
        EXPECT_FALSE(q.reproducao.Tocando());
        EXPECT_EQ(q.superficie.intervalo, 0);
        q.reproducao.AlternaReproducao();
        EXPECT_TRUE(q.reproducao.Tocando()) << "it plays again from there";
    }
}

TEST(Reproducao, SpeedStepsThroughItsScaleWithinOneToSixtyAndRetimesAPlay)
{
    Quadro q;
    // Speed starts at 2. Twenty MaisRapido never decrease it and stop at 60; twenty MaisLento stop
    // at 1, which the spinner shows too.
    q.reproducao.Prepara();
    std::vector<int> subindo{q.reproducao.Velocidade()};
    for (int vez = 0; vez < 20; ++vez) {
        q.reproducao.MaisRapido();
        subindo.push_back(q.reproducao.Velocidade());
    }
    EXPECT_EQ(subindo.front(), 2);
    EXPECT_EQ(subindo.back(), 60);
    EXPECT_TRUE(std::is_sorted(subindo.begin(), subindo.end()));
    for (int vez = 0; vez < 20; ++vez)
        q.reproducao.MaisLento();
    EXPECT_EQ(q.reproducao.Velocidade(), 1);
    EXPECT_EQ(q.superficie.valores[Controle::spnVelocidade], 1);

    q.Inicia(7, true);
    q.reproducao.AlternaReproducao();
    // At speed 1 the interval is 1000 ms.
    EXPECT_EQ(q.superficie.intervalo, 1000);
    // 99 is clamped to 60, so the interval is at most 1000/60 ms.
    q.reproducao.DefineVelocidade(99);
    EXPECT_EQ(q.reproducao.Velocidade(), 60);
    EXPECT_GE(1000.0 / q.superficie.intervalo, 60.0) << "at least 60 steps a second";
    // 0 is clamped up to 1.
    q.reproducao.DefineVelocidade(0);
    EXPECT_EQ(q.reproducao.Velocidade(), 1);
}

TEST(Reproducao, BeforeAnyConstructionTheControlsAreOffAndMovesDoNothing)
{
    Quadro q;
    // Prepara alone, with no construction, leaves the playback controls disabled.
    q.reproducao.Prepara();
    for (Controle c : {Controle::cmdAnterior, Controle::cmdReproduzir, Controle::cmdInicio, Controle::cmdFim,
                       Controle::sldPasso, Controle::picQuadro})
        EXPECT_FALSE(q.superficie.habilitado[c]);
    // After clearing, none of these moves, the play toggle or a tick may record a call.
    q.superficie.Limpa();
    q.reproducao.Proxima();
    q.reproducao.Anterior();
    q.reproducao.Fim();
    q.reproducao.VaiPara(3);
    q.reproducao.AlternaReproducao();
    q.reproducao.Tique();
    EXPECT_TRUE(q.superficie.chamadas.empty());
}

}  // namespace

namespace {

TEST(Reproducao, WithExplicarOnlyTheFinishedSquareListsItsPropertiesEachWithWhy)
{
    Quadro q;
    // The explanation is turned on before Inicia; while steps remain, the label lists no
    // properties.
    q.desenho.DefineExplicacao(true);
    q.Inicia(6, true);
    auto texto = [&q] { return q.superficie.textos[Controle::lblExplicacao]; };
    EXPECT_EQ(texto().find("Propriedades:"), std::string::npos) << texto();
    q.reproducao.Fim();
    // LUX squares are magic but not associative: every property says why.
    EXPECT_NE(texto().find("\n\nPropriedades:\nMágico: "), std::string::npos) << texto();
    EXPECT_NE(texto().find("\nNão é associativo: o "), std::string::npos) << texto();
    EXPECT_NE(texto().find("\nMais-que-perfeito: não se aplica à ordem 6"), std::string::npos) << texto();
    // Turning the explanation off empties the label.
    q.reproducao.MudaExplicacao(false);
    EXPECT_EQ(texto(), "");
}

}  // namespace
