/*
 * Checks that export stays off until a construction has started and then sends the board at the
 * step shown. FakeMessages::ExportQuadro records only the step and the two flags, so a test reads
 * which step was handed over.
 */
#include <gtest/gtest.h>

#include "FakeFormSurface.h"
#include "frmQuadrado.h"

namespace {

struct Janela {
    FakeFormSurface superficie;
    frmQuadrado janela{superficie};
    Janela() { janela.Form_Load(); }
    // Starts a construction of the given order the way a user would: type the order, leave the box
    // so it is read, then press Iniciar.
    void Inicia(int ordem)
    {
        superficie.textos[Controle::txtOrdem] = std::to_string(ordem);
        // Ticks "pausado" so the start stays on the empty board and can be stepped, instead of
        // showing the finished one.
        superficie.valorCaixa[Controle::chkPausado] = 1;
        janela.txtOrdem_LostFocus();
        janela.cmdIniciar_Click();
    }
};

}  // namespace

TEST(Exportar, WaitsForTheFirstConstruction)
{
    Janela j;
    EXPECT_FALSE(j.superficie.habilitado[Controle::cmdExportar]);
    j.janela.cmdExportar_Click();
    EXPECT_TRUE(j.superficie.Com("ExportQuadro").empty());
    j.Inicia(4);
    EXPECT_TRUE(j.superficie.habilitado[Controle::cmdExportar]);
}

TEST(Exportar, HandsOverTheBoardAtTheStepShown)
{
    Janela j;
    j.Inicia(5);
    j.janela.sldPasso_Change(7);
    j.janela.cmdExportar_Click();
    j.janela.cmdFim_Click();
    j.janela.cmdExportar_Click();
    // The slider gives step 7, and Fim gives the last step, 25 for order 5. Neither flag is set,
    // so both exports end in 0,0.
    EXPECT_EQ(j.superficie.Com("ExportQuadro"), (std::vector<std::string>{"ExportQuadro(7,0,0)", "ExportQuadro(25,0,0)"}));
}
