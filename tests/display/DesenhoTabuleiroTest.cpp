/*
 * Checks the board drawn by a Quadro start. The opening calls for each order place the picture
 * control, clear a fixed area, then draw background and frame. Further tests cover the ruling,
 * each cell's box and centred number through DesenhaCelula, the caption and sum that end a
 * finished board, and the font restored when cells are drawn after the sum. Geometry is read
 * through q.Tabuleiro() and the finished sum through q.Desenhado().
 */
#include <gtest/gtest.h>

#include "FalhaDoQuadrado.h"
#include "Quadro.h"

namespace {

// One order's expected cell side, board corner and exact background, frame and font-size calls.
struct Tabuleiro {
    int ordem, lado, esquerda, topo;
    const char* fundo;
    const char* moldura;
    const char* fonte;
};

void PrintTo(const Tabuleiro& t, std::ostream* saida) { *saida << "order " << t.ordem; }

class TabuleiroDaOrdem : public testing::TestWithParam<Tabuleiro> {};

TEST_P(TabuleiroDaOrdem, IsCentredWithItsClassMetricsFramedAndRuled)
{
    const Tabuleiro& t = GetParam();
    Quadro q;
    q.Inicia(t.ordem);

    EXPECT_EQ(q.Tabuleiro().Lado, t.lado);
    EXPECT_EQ(q.Tabuleiro().Esquerda, t.esquerda);
    EXPECT_EQ(q.Tabuleiro().Topo, t.topo);
    const auto& c = q.superficie.chamadas;
    // Calls before the font name are not compared; the 15 from it cover placement, clearing,
    // background and frame.
    const auto fonte = std::find(c.begin(), c.end(), "SetFontName(ARIAL)");
    ASSERT_GE(c.end() - fonte, 15);
    const std::vector<std::string> inicio(fonte, fonte + 15);
    // PlaceControl puts the picture six units outside the board and twelve units wider and taller:
    // order 3 gives 514, 414, 372, 372.
    const std::vector<std::string> esperado = {
        "SetFontName(ARIAL)", t.fonte, "PlaceControl(picQuadro," + std::to_string(t.esquerda - 6) + "," +
            std::to_string(t.topo - 6) + "," + std::to_string(t.ordem * t.lado + 12) + "," +
            std::to_string(t.ordem * t.lado + 12) + ")",
        // nothing of an earlier board stays around this one
        "SetLineWidth(2)", "SetFillColor(16777215)", "SetFillStyle(0)", "DrawBox(180,80,1100,1000,16777215)",
        "SetFillStyle(1)", "SetFillColor(13166335)",
        // every stroke of the board sets its own width: nothing drawn before changes it
        "SetLineWidth(2)", "SetFillColor(13166335)", "SetFillStyle(0)", t.fundo, "SetFillStyle(1)", t.moldura,
    };
    EXPECT_EQ(inicio, esperado);
    // n + 1 vertical lines and n + 1 horizontal lines make the grid.
    EXPECT_EQ(q.superficie.Com("DrawLine").size(), 2u * static_cast<unsigned>(t.ordem + 1));
    EXPECT_EQ(FalhaDoQuadradoMagico(q.estado.Matriz, t.ordem), "");
}

INSTANTIATE_TEST_SUITE_P(Ordens, TabuleiroDaOrdem, testing::Values(
    Tabuleiro{3, 120, 520, 420, "DrawBox(520,420,880,780,0)", "DrawBox(518,418,882,782,6589440)", "SetFontSize(32)"},
    Tabuleiro{4, 60, 520, 420, "DrawBox(520,420,760,660,0)", "DrawBox(518,418,762,662,6589440)", "SetFontSize(16)"},
    Tabuleiro{14, 60, 220, 120, "DrawBox(220,120,1060,960,0)", "DrawBox(218,118,1062,962,6589440)", "SetFontSize(16)"},
    Tabuleiro{15, 38, 374, 274, "DrawBox(374,274,944,844,0)", "DrawBox(372,272,946,846,6589440)", "SetFontSize(11)"},
    Tabuleiro{24, 38, 184, 84, "DrawBox(184,84,1096,996,0)", "DrawBox(182,82,1098,998,6589440)", "SetFontSize(11)"},
    Tabuleiro{25, 30, 280, 180, "DrawBox(280,180,1030,930,0)", "DrawBox(278,178,1032,932,6589440)", "SetFontSize(8)"},
    Tabuleiro{30, 30, 190, 90, "DrawBox(190,90,1090,990,0)", "DrawBox(188,88,1092,992,6589440)", "SetFontSize(8)"}));

TEST(DesenhoTabuleiro, RulesVerticalThenHorizontalLinesFromTheBoardsEdgeToEdge)
{
    Quadro q;
    q.Inicia(3);
    // Each vertical line is followed by the horizontal line of the same index, stepping by the
    // side of 120.
    EXPECT_EQ(q.superficie.Com("DrawLine"), (std::vector<std::string>{
        "DrawLine(520,420,520,780,-)", "DrawLine(520,420,880,420,-)",
        "DrawLine(640,420,640,780,-)", "DrawLine(520,540,880,540,-)",
        "DrawLine(760,420,760,780,-)", "DrawLine(520,660,880,660,-)",
        "DrawLine(880,420,880,780,-)", "DrawLine(520,780,880,780,-)"}));
}

struct Celula {
    int lado, esquerda, topo;
    int i, j, valor;
    const char* caixa;
    const char* numero;
    // A short name for the row, not the struct's bytes.
    friend void PrintTo(const Celula& c, std::ostream* saida)
    {
        *saida << c.valor << " in cell " << c.i << "," << c.j << " of side " << c.lado;
    }
};

class NumeroNaCelula : public testing::TestWithParam<Celula> {};

TEST_P(NumeroNaCelula, ClearsTheCellWithinItsGridLinesAndCentresTheNumberInIt)
{
    const Celula& c = GetParam();
    Quadro q;
    // The metrics come from order 3, but the cell uses the geometry built from the row; Limpa then
    // drops every recorded call so only DesenhaCelula's remain.
    q.desenho.DefineMetricas(3);
    const GeometriaDoTabuleiro tabuleiro{3, static_cast<std::int16_t>(c.esquerda), static_cast<std::int16_t>(c.topo),
                                         static_cast<std::int16_t>(c.lado)};
    q.superficie.Limpa();

    // Example: cell (1, 2) with side 120 at (520, 420) spans x 640–760 and y 420–540, the corners
    // used both by the box and by the centred print.
    q.desenho.DesenhaCelula(tabuleiro, c.i, c.j, static_cast<std::int16_t>(c.valor));

    // The box's outline goes over the grid lines as they are, so that no line grows wider; the
    // number is centred by the surface, whatever its digits.
    EXPECT_EQ(q.superficie.chamadas, (std::vector<std::string>{"SetFillColor(13166335)", "SetFillStyle(0)", c.caixa,
                                                                "SetFillStyle(1)", c.numero}));
}

INSTANTIATE_TEST_SUITE_P(Exemplos, NumeroNaCelula, testing::Values(
    Celula{120, 520, 420, 1, 2, 1, "DrawBox(640,420,760,540,-)", "PrintCentred( 1,640,420,760,540)"},
    Celula{30, 190, 90, 30, 30, 900, "DrawBox(1060,960,1090,990,-)", "PrintCentred( 900,1060,960,1090,990)"},
    Celula{60, 100, 100, 1, 1, 9, "DrawBox(100,100,160,160,-)", "PrintCentred( 9,100,100,160,160)"}));

TEST(DesenhoTabuleiro, EndsAFinishedBoardWithTheCaptionTheSumAndTheFocusOnTheBoard)
{
    for (auto [ordem, soma] : {std::pair{4, 34}, std::pair{30, 13515}}) {
        Quadro q;
        q.Inicia(ordem);
        const auto& c = q.superficie.chamadas;
        // The caption and an earlier sum go before they are printed again over their place.
        const auto legenda = std::find(c.begin(), c.end(), "DrawBox(4,396,178,545,16777215)") - 2;
        ASSERT_GE(c.end() - legenda, 19);
        EXPECT_EQ(std::vector<std::string>(legenda, legenda + 19), (std::vector<std::string>{
            "SetFillColor(16777215)", "SetFillStyle(0)", "DrawBox(4,396,178,545,16777215)", "SetFillStyle(1)",
            "SetFillColor(13166335)",
            "SetFontSize(12)", "SetTextX(12)", "SetTextY(400)", "PrintLine(\"Soma dos números\")",
            "SetTextX(12)", "PrintLine(\"de uma linha, ou de\")",
            "SetTextX(12)", "PrintLine(\"uma coluna, ou de\")",
            "SetTextX(12)", "PrintLine(\"uma diagonal:\")",
            "SetTextX(40)", "SetTextY(490)", "SetFontSize(20)", "PrintLine( " + std::to_string(soma) + ")"}));
        // The last call puts the focus on the board's picture.
        EXPECT_EQ(c.back(), "SetFocus(picQuadro)");
        // The sum is read back from the drawn state, not from q.estado.
        EXPECT_EQ(q.Desenhado().soma, soma);
    }
}

TEST(DesenhoTabuleiro, CellsDrawnAfterTheSumAreInTheirOwnTypeAgain)
{
    Quadro q;
    q.Inicia(5);
    // After Limpa, only what stepping back one step draws is recorded.
    q.superficie.Limpa();
    q.reproducao.Anterior();
    const auto fontes = q.superficie.Com("SetFont");
    // Only the board's own font name and size appear, so size 20, used for the sum, is not carried
    // into the redrawn cells.
    EXPECT_EQ(fontes, (std::vector<std::string>{"SetFontName(ARIAL)", "SetFontSize(16)"}));
}

}  // namespace
