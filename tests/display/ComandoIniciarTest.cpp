/*
 * Drives Quadro.Inicia and checks three things: the call strings the surface records, the board
 * geometry left in q.estado, and, through FalhaDoQuadradoMagico, that the matrix is a magic
 * square. Parameterised cases pin each order class's cell side, board corner, font size,
 * background and frame. Other tests cover the ruling order, the closing caption and sum, and
 * starts repeated on one Quadro. They also cover waits disturbed by a start press, an order change
 * or the program ending. Waits are driven through PressionaProximaACadaEspera, whose callback runs
 * at each wait.
 */
#include <gtest/gtest.h>

#include "FalhaDoQuadrado.h"
#include "Quadro.h"

namespace {

// One order's expected layout: cell side, board corner and the exact background, frame and
// font-size calls. Example: order 3 with side 120 at (520, 420) covers 360 units, so the
// background ends at (880, 780) and the frame lies two units outside it.
struct Tabuleiro {
    int ordem, lado, esquerda, topo;
    const char* fundo;
    const char* moldura;
    const char* fonte;
};

// Names a case by its order alone in gtest's output.
void PrintTo(const Tabuleiro& t, std::ostream* saida) { *saida << "order " << t.ordem; }

class TabuleiroDaOrdem : public testing::TestWithParam<Tabuleiro> {};

TEST_P(TabuleiroDaOrdem, IsCentredWithItsClassMetricsFramedAndRuled)
{
    const Tabuleiro& t = GetParam();
    Quadro q;
    q.Inicia(t.ordem);

    EXPECT_EQ(q.estado.Lado, t.lado);
    EXPECT_EQ(q.estado.Esquerda, t.esquerda);
    EXPECT_EQ(q.estado.Topo, t.topo);
    const auto& c = q.superficie.chamadas;
    // Only the first nine calls are compared: font name and size, fill setup, background, line
    // width, frame, and the first vertical line, which runs down ordem·lado units from the top
    // edge.
    const std::vector<std::string> inicio(c.begin(), c.begin() + 9);
    const std::vector<std::string> esperado = {
        "SetFontName(ARIAL)", t.fonte, "SetFillColor(13166335)", "SetFillStyle(0)", t.fundo,
        "SetFillStyle(1)", "SetLineWidth(2)", t.moldura,
        "DrawLine(" + std::to_string(t.esquerda) + "," + std::to_string(t.topo) + "," + std::to_string(t.esquerda) +
            "," + std::to_string(t.topo + t.ordem * t.lado) + ",-)",
    };
    EXPECT_EQ(inicio, esperado);
    // n + 1 vertical lines and n + 1 horizontal lines; order 3 gives the eight listed in the next
    // test.
    EXPECT_EQ(q.superficie.Com("DrawLine").size(), 2u * static_cast<unsigned>(t.ordem + 1));
    EXPECT_EQ(FalhaDoQuadradoMagico(q.estado.Matriz, t.ordem), "");
}

INSTANTIATE_TEST_SUITE_P(Ordens, TabuleiroDaOrdem, testing::Values(
    Tabuleiro{3, 120, 520, 420, "DrawBox(520,420,880,780,0)", "DrawBox(518,418,882,782,6589440)", "SetFontSize(32)"},
    Tabuleiro{4, 60, 520, 420, "DrawBox(520,420,760,660,0)", "DrawBox(518,418,762,662,6589440)", "SetFontSize(16)"},
    Tabuleiro{14, 60, 220, 120, "DrawBox(220,120,1060,960,0)", "DrawBox(218,118,1062,962,6589440)", "SetFontSize(16)"},
    Tabuleiro{15, 38, 374, 274, "DrawBox(374,274,944,844,0)", "DrawBox(372,272,946,846,6589440)", "SetFontSize(12)"},
    Tabuleiro{24, 38, 184, 84, "DrawBox(184,84,1096,996,0)", "DrawBox(182,82,1098,998,6589440)", "SetFontSize(12)"},
    Tabuleiro{25, 30, 280, 180, "DrawBox(280,180,1030,930,0)", "DrawBox(278,178,1032,932,6589440)", "SetFontSize(10)"},
    Tabuleiro{30, 30, 190, 90, "DrawBox(190,90,1090,990,0)", "DrawBox(188,88,1092,992,6589440)", "SetFontSize(10)"}));

TEST(ComandoIniciar, RulesVerticalThenHorizontalLinesFromTheBoardsEdgeToEdge)
{
    Quadro q;
    q.Inicia(3);
    // Each vertical line is followed by the horizontal line of the same index, both stepping by
    // the side of 120.
    EXPECT_EQ(q.superficie.Com("DrawLine"), (std::vector<std::string>{
        "DrawLine(520,420,520,780,-)", "DrawLine(520,420,880,420,-)",
        "DrawLine(640,420,640,780,-)", "DrawLine(520,540,880,540,-)",
        "DrawLine(760,420,760,780,-)", "DrawLine(520,660,880,660,-)",
        "DrawLine(880,420,880,780,-)", "DrawLine(520,780,880,780,-)"}));
}

TEST(ComandoIniciar, EndsWithTheCaptionTheSumAndTheFocusOnFechar)
{
    // The sum is n(n² + 1)/2: 4·17/2 = 34 and 30·901/2 = 13515.
    for (auto [ordem, soma] : {std::pair{4, 34}, std::pair{30, 13515}}) {
        Quadro q;
        q.Inicia(ordem);
        const auto& c = q.superficie.chamadas;
        EXPECT_EQ(std::vector<std::string>(c.end() - 20, c.end()), (std::vector<std::string>{
            "SetFontSize(12)", "SetTextX(12)", "SetTextY(400)", "PrintLine(\"Soma dos números\")",
            "SetTextX(12)", "PrintLine(\"de uma linha, ou de\")",
            "SetTextX(12)", "PrintLine(\"uma coluna, ou de\")",
            "SetTextX(12)", "PrintLine(\"uma diagonal:\")",
            // the earlier sum goes before the new one is printed over its place
            "SetFillColor(16777215)", "SetFillStyle(0)", "DrawBox(38,488,178,545,16777215)", "SetFillStyle(1)",
            "SetFillColor(13166335)",
            "SetTextX(40)", "SetTextY(490)", "SetFontSize(20)", "PrintLine( " + std::to_string(soma) + ")",
            "SetFocus(cmdFechar)"}));
        EXPECT_EQ(q.estado.Soma, soma);
    }
}

TEST(ComandoIniciar, DrawsNothingForAnOrderOutsideThreeToThirty)
{
    // Includes zero, negatives and both std::int16_t extremes; none may put a single call on the
    // surface.
    for (int ordem : {0, 1, 2, 31, 99, 32767, -1, -32768}) {
        Quadro q;
        q.Inicia(ordem);
        EXPECT_TRUE(q.superficie.chamadas.empty()) << "order " << ordem;
    }
}

TEST(ComandoIniciar, EveryStartBuildsACorrectSquareWhateverCameBefore)
{
    // One Quadro is started several times with repeated, growing and shrinking orders, so each
    // square must come out right whatever an earlier start left in the matrix.
    const std::vector<int> sequencias[] = {{5, 5}, {6, 10}, {30, 3, 30}, {29, 6, 28, 14}};
    for (const auto& sequencia : sequencias) {
        Quadro q;
        for (int ordem : sequencia) {
            q.Inicia(ordem);
            EXPECT_EQ(FalhaDoQuadradoMagico(q.estado.Matriz, ordem), "") << "order " << ordem;
            EXPECT_EQ(q.superficie.chamadas.back(), "SetFocus(cmdFechar)");
        }
    }
}

TEST(ComandoIniciar, WithVerEtapasTakesOnePressPerPlacementAndSumsAfterTheLast)
{
    for (int ordem : {3, 4, 6, 8}) {
        Quadro q;
        // The sentinel -1 must survive every wait, showing the sum is stored only after the last
        // placement.
        q.estado.Soma = -1;
        q.PressionaProximaACadaEspera([&] { EXPECT_EQ(q.estado.Soma, -1) << "sum before the last press"; });
        q.Inicia(ordem);
        // The expected count is 96 waits for order 8, 24 for order 4 and 36 for order 6.
        EXPECT_EQ(q.superficie.bombeamentos, ordem % 4 == 0 ? 3 * ordem * ordem / 2 : ordem * ordem);
        EXPECT_EQ(q.estado.Soma, ordem * (ordem * ordem + 1) / 2);
    }
}

TEST(ComandoIniciar, AStartPressDuringAWaitIsRefusedWithABeep)
{
    Quadro q;
    int espera = 0;
    q.PressionaProximaACadaEspera([&] {
        // On the fourth wait a second start is pressed while the first is still running.
        if (++espera == 4)
            q.iniciar.cmdIniciar_Click();
    });
    q.Inicia(5);
    EXPECT_EQ(q.superficie.Com("Beep").size(), 1u);
    // A single SetFontName shows no second board began, and 25 waits show the first one still ran
    // through all 5² placements.
    EXPECT_EQ(q.superficie.Com("SetFontName").size(), 1u) << "a second board was drawn";
    EXPECT_EQ(q.superficie.bombeamentos, 25);
    EXPECT_EQ(FalhaDoQuadradoMagico(q.estado.Matriz, 5), "");
    EXPECT_FALSE(q.iniciar.EmAndamento());
}

TEST(ComandoIniciar, AnOrderChangedDuringAWaitReachesNeitherTheBoardNorTheSum)
{
    Quadro q;
    // Every wait overwrites the stored order, yet the running start keeps building and summing
    // order 7: 7·50/2 = 175.
    q.PressionaProximaACadaEspera([&] { q.estado.Ordem = 30; });
    q.Inicia(7);
    EXPECT_EQ(FalhaDoQuadradoMagico(q.estado.Matriz, 7), "");
    EXPECT_EQ(q.estado.Soma, 175);
    EXPECT_EQ(q.superficie.Com("PrintLine").back(), "PrintLine( 175)");
    EXPECT_EQ(q.estado.Ordem, 30) << "the new order waits for the next start";
}

TEST(ComandoIniciar, EndingTheProgramDuringAWaitStopsAllDrawing)
{
    Quadro q;
    int espera = 0;
    q.PressionaProximaACadaEspera([&] {
        // Ending the program at the third wait leaves only the two cells released by the first two
        // waits printed, and no focus is ever set.
        if (++espera == 3)
            q.superficie.EndProgram();
    });
    q.Inicia(9);
    EXPECT_EQ(q.superficie.Com("PrintLine").size(), 2u) << "two cells released before the end";
    EXPECT_TRUE(q.superficie.Com("SetFocus").empty());
    EXPECT_FALSE(q.iniciar.EmAndamento());
}

}  // namespace
