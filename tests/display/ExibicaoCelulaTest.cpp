/*
 * Tests the display's Coloca on a Quadro whose geometry and insets are set by hand in q.estado.
 * The cell is cleared one unit inside its grid lines, and its number is printed at an inset chosen
 * by its digit count. With chkPausado set, Coloca waits, pumping through aoBombear, until
 * cmdContinua_Click releases it; a pump that returns false ends the wait and all later drawing.
 */
#include <gtest/gtest.h>

#include "Quadro.h"

namespace {

struct Celula {
    // recuoX1, recuoX2 and recuoX3 are the horizontal insets for one, two and three digits; recuoY
    // is the vertical inset.
    int lado, esquerda, topo, recuoX1, recuoX2, recuoX3, recuoY;
    int i, j, valor;
    const char* caixa;
    const char* texto;
};

class ColocaNaCelula : public testing::TestWithParam<Celula> {};

TEST_P(ColocaNaCelula, ClearsTheCellOneUnitInsideTheGridAndPrintsTheNumberAtItsInset)
{
    const Celula& c = GetParam();
    Quadro q;
    q.estado.Lado = static_cast<std::int16_t>(c.lado);
    q.estado.Esquerda = static_cast<std::int16_t>(c.esquerda);
    q.estado.Topo = static_cast<std::int16_t>(c.topo);
    q.estado.RecuoX1 = static_cast<std::int16_t>(c.recuoX1);
    q.estado.RecuoX2 = static_cast<std::int16_t>(c.recuoX2);
    q.estado.RecuoX3 = static_cast<std::int16_t>(c.recuoX3);
    q.estado.RecuoY = static_cast<std::int16_t>(c.recuoY);
    q.estado.Matriz(c.i, c.j) = static_cast<std::int16_t>(c.valor);

    // Example: cell (1, 2), side 120 at (520, 420) clears 641–759 by 421–539 and prints at 640 +
    // 36 = 676, 420 + 36 = 456.
    q.exibicao.Coloca(static_cast<std::int16_t>(c.i), static_cast<std::int16_t>(c.j));

    const std::vector<std::string> esperadas = {
        "SetFillColor(13166335)", "SetFillStyle(0)", c.caixa, "SetFillStyle(1)",
        c.texto, "PrintLine( " + std::to_string(c.valor) + ")",
    };
    std::vector<std::string> feitas = q.superficie.chamadas;
    // The text cursor is set in two calls; fold them into one line for the table.
    ASSERT_EQ(feitas.size(), 7u);
    feitas[4] += " " + feitas[5];
    feitas.erase(feitas.begin() + 5);
    EXPECT_EQ(feitas, esperadas);
    EXPECT_EQ(q.superficie.bombeamentos, 0) << "no wait without \"Ver etapas\"";
}

// 900 in cell (30, 30) of side 30 at (190, 90) has its corner at (1060, 960); three digits take
// RecuoX3 = 1 for X 1061, and Y is 960 + 8 = 968.
INSTANTIATE_TEST_SUITE_P(Exemplos, ColocaNaCelula, testing::Values(
    Celula{120, 520, 420, 36, 0, 0, 36, 1, 2, 1, "DrawBox(641,421,759,539,-)", "SetTextX(676) SetTextY(456)"},
    Celula{30, 190, 90, 9, 6, 1, 8, 30, 30, 900, "DrawBox(1061,961,1089,989,-)", "SetTextX(1061) SetTextY(968)"},
    // The inset follows the number of digits: 9, 10, 99, 100, 900.
    Celula{60, 100, 100, 20, 15, 7, 24, 1, 1, 9, "DrawBox(101,101,159,159,-)", "SetTextX(120) SetTextY(124)"},
    Celula{60, 100, 100, 20, 15, 7, 24, 1, 1, 10, "DrawBox(101,101,159,159,-)", "SetTextX(115) SetTextY(124)"},
    Celula{60, 100, 100, 20, 15, 7, 24, 1, 1, 99, "DrawBox(101,101,159,159,-)", "SetTextX(115) SetTextY(124)"},
    Celula{60, 100, 100, 20, 15, 7, 24, 1, 1, 100, "DrawBox(101,101,159,159,-)", "SetTextX(107) SetTextY(124)"},
    Celula{60, 100, 100, 20, 15, 7, 24, 1, 1, 900, "DrawBox(101,101,159,159,-)", "SetTextX(107) SetTextY(124)"}));

TEST(Pausa, TheCellIsPaintedOnlyAfterThePressThatReleasesIt)
{
    Quadro q;
    q.estado.Lado = 60;
    q.estado.Matriz(1, 1) = 5;
    // A checked chkPausado makes Coloca wait before it paints.
    q.superficie.valorCaixa[Controle::chkPausado] = 1;
    int esperas = 0;
    // Returning true lets the wait go on, so only the click on the third pump ends it.
    q.superficie.aoBombear = [&] {
        EXPECT_TRUE(q.superficie.Com("DrawBox").empty()) << "painted before the press";
        if (++esperas == 3)
            q.exibicao.cmdContinua_Click();
        return true;
    };
    q.exibicao.Coloca(1, 1);
    EXPECT_EQ(esperas, 3);
    EXPECT_EQ(q.superficie.Com("PrintLine"), std::vector<std::string>{"PrintLine( 5)"});
}

TEST(Pausa, APressWhileNothingWaitsDoesNotReleaseTheNextPlacement)
{
    Quadro q;
    q.estado.Matriz(1, 1) = 5;
    // A click made while nothing waits is not kept: the wait still needs the click on the second
    // pump.
    q.exibicao.cmdContinua_Click();
    q.superficie.valorCaixa[Controle::chkPausado] = 1;
    int esperas = 0;
    q.superficie.aoBombear = [&] {
        if (++esperas == 2)
            q.exibicao.cmdContinua_Click();
        return true;
    };
    q.exibicao.Coloca(1, 1);
    EXPECT_EQ(esperas, 2);
}

TEST(Pausa, AWaitThatGivesUpBecauseTheProgramEndsDrawsNothingMore)
{
    Quadro q;
    q.estado.Matriz(1, 1) = 5;
    q.superficie.valorCaixa[Controle::chkPausado] = 1;
    // Returning false gives up the wait as the program ends.
    q.superficie.aoBombear = [&] { return false; };
    q.exibicao.Coloca(1, 1);
    q.superficie.valorCaixa[Controle::chkPausado] = 0;
    // With the pause off, the next Coloca still draws nothing once Encerrando holds, and no second
    // pump happens.
    q.exibicao.Coloca(1, 1);
    EXPECT_TRUE(q.exibicao.Encerrando());
    EXPECT_TRUE(q.superficie.chamadas.empty());
    EXPECT_EQ(q.superficie.bombeamentos, 1);
}

}  // namespace
