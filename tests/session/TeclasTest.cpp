/*
 * Drives a frmQuadrado form through its event handlers against a FakeFormSurface and checks where
 * its stepping through a construction ends up. Each case builds a Janela, which loads the form,
 * writes the order and the "see the steps" box into the surface, and only then fires
 * txtOrdem_LostFocus and cmdIniciar_Click. The surface values are always set before the event that
 * reads them. The cases cover keys with and without Ctrl, the buttons, the slider and the speed
 * box, clearing the check box during a construction, and restarting with a new order.
 */
#include <gtest/gtest.h>

#include "FakeFormSurface.h"
#include "frmQuadrado.h"

namespace {

struct Janela {
    FakeFormSurface superficie;
    // superficie is declared first, so it is constructed before janela binds to it.
    frmQuadrado janela{superficie};
    explicit Janela(int ordem, bool verEtapas)
    {
        // Form_Load runs before any control value is written, so nothing it sets can overwrite the
        // test's order and check box.
        janela.Form_Load();
        superficie.textos[Controle::txtOrdem] = std::to_string(ordem);
        superficie.valorCaixa[Controle::chkPausado] = verEtapas ? 1 : 0;
        janela.txtOrdem_LostFocus();
        janela.cmdIniciar_Click();
    }
    // The step is read through Andamento().Modelo(), the stepper that every handler below moves.
    int Passo() const { return janela.Andamento().Modelo()->Passo(); }
};

// One key press. On order 5 the phases start every 5 steps and the last step is 25, which fixes
// the expected values below.
struct Tecleio {
    Tecla tecla;
    bool controle;
    int de, para;  // the step before and after, on an order-5 construction
    friend void PrintTo(const Tecleio& t, std::ostream* saida)
    {
        *saida << "key " << int(t.tecla) << (t.controle ? " with Ctrl" : "") << " from " << t.de;
    }
};

class TeclaDePasso : public testing::TestWithParam<Tecleio> {};

TEST_P(TeclaDePasso, MovesTheConstructionAsItsButtonWould)
{
    const Tecleio& t = GetParam();
    Janela j(5, true);
    j.janela.sldPasso_Change(t.de);
    j.janela.Form_KeyDown(t.tecla, t.controle);
    EXPECT_EQ(j.Passo(), t.para);
}

// From step 7: the arrow and page keys move one step, Home goes to 0 and End to 25. Ctrl+Right
// jumps to the next phase start, 10. Ctrl+Left goes back to the start of the current phase, 5.
// Ctrl+PageDown still moves a single step.
INSTANTIATE_TEST_SUITE_P(Teclas, TeclaDePasso, testing::Values(
    Tecleio{Tecla::Direita, false, 7, 8}, Tecleio{Tecla::PaginaAbaixo, false, 7, 8},
    Tecleio{Tecla::Esquerda, false, 7, 6}, Tecleio{Tecla::PaginaAcima, false, 7, 6},
    Tecleio{Tecla::Inicio, false, 7, 0}, Tecleio{Tecla::Fim, false, 7, 25},
    Tecleio{Tecla::Direita, true, 7, 10}, Tecleio{Tecla::Esquerda, true, 7, 5},
    Tecleio{Tecla::PaginaAbaixo, true, 7, 8}));

// One Plus reaches speed 3 and two Minus bring it to 1. One timer tick while playing then moves
// the step from 0 to 1.
TEST(Teclas, SpacePlaysAndPausesAndPlusAndMinusChangeTheSpeed)
{
    Janela j(5, true);
    j.janela.Form_KeyDown(Tecla::Espaco, false);
    EXPECT_TRUE(j.janela.Andamento().Tocando());
    j.janela.Form_KeyDown(Tecla::Mais, false);
    EXPECT_EQ(j.janela.Andamento().Velocidade(), 3);
    j.janela.Form_KeyDown(Tecla::Menos, false);
    j.janela.Form_KeyDown(Tecla::Menos, false);
    EXPECT_EQ(j.janela.Andamento().Velocidade(), 1);
    j.janela.tmrReproducao_Timer();
    EXPECT_EQ(j.Passo(), 1);
    j.janela.Form_KeyDown(Tecla::Espaco, false);
    EXPECT_FALSE(j.janela.Andamento().Tocando());
}

// On order 7, two Continua and one Anterior leave step 1. Fim lands on 49, which is 7 * 7
// placements for an odd order.
TEST(Teclas, ButtonsSliderAndSpeedBoxReachTheStepping)
{
    Janela j(7, true);
    j.janela.cmdContinua_Click();
    j.janela.cmdContinua_Click();
    j.janela.cmdAnterior_Click();
    EXPECT_EQ(j.Passo(), 1);
    j.janela.cmdFim_Click();
    EXPECT_EQ(j.Passo(), 49);
    j.janela.cmdInicio_Click();
    EXPECT_EQ(j.Passo(), 0);
    j.janela.sldPasso_Change(30);
    EXPECT_EQ(j.Passo(), 30);
    j.janela.spnVelocidade_Change(12);
    EXPECT_EQ(j.janela.Andamento().Velocidade(), 12);
    j.janela.cmdReproduzir_Click();
    EXPECT_TRUE(j.janela.Andamento().Tocando());
}

// Order 6 has 36 steps. 111 is 6 * (36 + 1) / 2, the magic sum that is printed once when the rest
// of the construction runs at once.
TEST(VerEtapas, ClearingItDuringAStepByStepConstructionRunsTheRestAtOnce)
{
    Janela j(6, true);
    j.janela.cmdContinua_Click();
    j.janela.cmdReproduzir_Click();
    j.superficie.valorCaixa[Controle::chkPausado] = 0;
    j.janela.chkPausado_Click();
    EXPECT_EQ(j.Passo(), 36);
    EXPECT_FALSE(j.janela.Andamento().Tocando());
    EXPECT_EQ(j.superficie.Com("PrintLine( 111)").size(), 1u) << "the sum";

    // Ticking it again changes nothing until the next start.
    j.janela.cmdInicio_Click();
    j.superficie.valorCaixa[Controle::chkPausado] = 1;
    j.janela.chkPausado_Click();
    EXPECT_EQ(j.Passo(), 0);
}

// Order 4 with the box cleared runs straight to step 20: 16 placements plus 4 exchanges. The old
// order-9 run is dropped without a beep.
TEST(Iniciar, DuringAStepByStepConstructionStartsTheNewOrderAtOnce)
{
    Janela j(9, true);
    j.janela.cmdContinua_Click();
    j.superficie.textos[Controle::txtOrdem] = "4";
    j.superficie.valorCaixa[Controle::chkPausado] = 0;
    j.janela.txtOrdem_LostFocus();
    j.janela.cmdIniciar_Click();
    EXPECT_EQ(j.janela.Andamento().Modelo()->Gravada().ordem, 4);
    EXPECT_EQ(j.Passo(), 20);
    EXPECT_TRUE(j.superficie.Com("Beep").empty());
}

}  // namespace
