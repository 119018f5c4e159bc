/*
 * Runs the window's load, resize, close and explain switch against a fake surface and compares the
 * transcript of calls with what each should draw. One parameterised test fits the window to
 * several screens and checks the result in pixels. The others read the exact layout order after
 * the fit, what a resize draws again over a board partly built, and how the explain setting is
 * loaded, shown and saved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeFormSurface.h"
#include "frmQuadrado.h"

namespace {

// One screen to fit on, with the SetWindow calls expected from it, each followed by a space as
// they are joined below.
struct Tela {
    int largura, altura;  // in pixels
    float twipsPorPixel;
    const char* janela;  // the window calls of the fit, in their order
};

// Google Test prints a parameter through this, so a failure names the screen as, for example,
// 1024x768@15.
void PrintTo(const Tela& t, std::ostream* saida) { *saida << t.largura << "x" << t.altura << "@" << t.twipsPorPixel; }

class FormLoadNaTela : public testing::TestWithParam<Tela> {};

TEST_P(FormLoadNaTela, FitsTheWindowWithAFourByThreeClientAreaShowingTheLayoutsUnits)
{
    const Tela& tela = GetParam();
    FakeFormSurface superficie;
    superficie.twipsPorPixel = tela.twipsPorPixel;
    // The fake's screen size is given in twips: 1024 pixels at 15 twips each gives 15360.
    superficie.telaLarguraTwips = static_cast<float>(tela.largura) * tela.twipsPorPixel;
    superficie.telaAlturaTwips = static_cast<float>(tela.altura) * tela.twipsPorPixel;
    frmQuadrado janela(superficie);
    janela.Form_Load();

    std::string ajuste;
    // Keeps only the SetWindow entries, in order and with a trailing space, to compare with the
    // expected string of the screen.
    for (const auto& c : superficie.chamadas)
        if (c.rfind("SetWindow", 0) == 0)
            ajuste += c + " ";
    EXPECT_EQ(ajuste, tela.janela);
    EXPECT_EQ(superficie.Com("SetLogicalScale"), std::vector<std::string>{"SetLogicalScale(0,0,1280,1024)"});

    // On the screen, in its pixels: the window spans its whole height or width and is centred
    // along the other, and its client area, less 8 pixels of frame across and 34 down, is 4 : 3.
    const double px = tela.twipsPorPixel;
    const double esquerda = superficie.WindowLeft() / px, topo = superficie.WindowTop() / px;
    const double largura = superficie.WindowWidth() / px, altura = superficie.WindowHeight() / px;
    // Worked for 1024x768@15: height 11520/15 = 768 fills the screen; width 14800/15 ≈ 986.67;
    // left 280/15 ≈ 18.67; 2·18.67 + 986.67 = 1024; (986.67 − 8)·0.75 = 734 = 768 − 34.
    EXPECT_TRUE(altura == tela.altura || largura == tela.largura) << largura << " x " << altura;
    EXPECT_NEAR(2 * esquerda + largura, tela.largura, 1e-3);
    EXPECT_NEAR(2 * topo + altura, tela.altura, 1e-3);
    EXPECT_NEAR((largura - 8) * 0.75, altura - 34, 1e-3);
}

// On 1280x1024 the width binds instead: 19200/15 = 1280 wide and 14820/15 = 988 high, with top
// 270/15 = 18. That is why the width and top calls come first in that entry.
INSTANTIATE_TEST_SUITE_P(Telas, FormLoadNaTela, testing::Values(
    Tela{1024, 768, 15, "SetWindowHeight(11520) SetWindowWidth(14800) SetWindowTop(0) SetWindowLeft(280) "},
    Tela{800, 600, 15, "SetWindowHeight(9000) SetWindowWidth(11440) SetWindowTop(0) SetWindowLeft(280) "},
    Tela{1280, 1024, 15, "SetWindowWidth(19200) SetWindowHeight(14820) SetWindowTop(270) SetWindowLeft(0) "},
    Tela{1920, 1080, 15, "SetWindowHeight(16200) SetWindowWidth(21040) SetWindowTop(0) SetWindowLeft(3880) "},
    Tela{1024, 768, 12, "SetWindowHeight(9216) SetWindowWidth(11840) SetWindowTop(0) SetWindowLeft(224) "}));

TEST(FormLoad, LaysOutTheButtonsPlaybackTitleAndCreditsInLogicalUnits)
{
    FakeFormSurface superficie;
    frmQuadrado janela(superficie);
    janela.Form_Load();

    const auto& c = superficie.chamadas;
    // The first entry is SetTwipScale, followed by four SetWindow calls of the fit. Their values
    // depend on the screen, so only the entries from the sixth on are compared.
    ASSERT_GE(c.size(), 6u);
    EXPECT_EQ(c.front(), "SetTwipScale()");
    const std::vector<std::string> depoisDoAjuste(c.begin() + 5, c.end());
    const std::vector<std::string> esperadas = {
        "SetBackColor(16777215)",
        "SetLogicalScale(0,0,1280,1024)",
        "PlaceControl(cmdIniciar,20,180,80,32)",
        "SetControlBackColor(cmdIniciar,16120575)",
        "PlaceControl(cmdContinua,20,329,80,32)",
        "SetControlBackColor(cmdContinua,16120575)",
        "PlaceControl(cmdConferir,20,232,80,32)",
        "SetControlBackColor(cmdConferir,16120575)",
        "PlaceControl(cmdFechar,1196,980,80,30)",
        "SetControlBackColor(cmdFechar,16120575)",
        "PlaceControl(cmdInicio,1104,100,84,32)",
        "SetControlBackColor(cmdInicio,16120575)",
        "PlaceControl(cmdFim,1192,100,84,32)",
        "SetControlBackColor(cmdFim,16120575)",
        "PlaceControl(cmdAnterior,1104,140,84,32)",
        "SetControlBackColor(cmdAnterior,16120575)",
        "PlaceControl(cmdReproduzir,1192,140,84,32)",
        "SetControlBackColor(cmdReproduzir,16120575)",
        "PlaceControl(spnVelocidade,1104,182,172,30)",
        "PlaceControl(lblPasso,1104,222,172,24)",
        "PlaceControl(sldPasso,1104,248,172,26)",
        "PlaceControl(chkExplicar,1104,296,172,25)",
        "PlaceControl(chkAdivinhar,1104,322,172,25)",
        "PlaceControl(chkContraste,1104,348,172,25)",
        "PlaceControl(lblExplicacao,1104,378,172,552)",
        "PlaceControl(cmdExportar,1104,940,172,30)",
        "SetControlBackColor(cmdExportar,16120575)",
        "PlaceControl(cmdApresentar,20,940,80,32)",
        "SetControlBackColor(cmdApresentar,16120575)",
        "PlaceControl(lblOrdem,10,6,120,35)",
        "PlaceControl(Label1,10,58,118,33)",
        "PlaceControl(txtOrdem,38,109,47,44)",
        "PlaceControl(chkPausado,22,303,130,25)",
        "SetRange(spnVelocidade,1,60)",
        "SetValue(spnVelocidade,2)",
        "SetRange(sldPasso,0,0)",
        "SetControlText(lblPasso,\"\")",
        "SetControlEnabled(cmdContinua,0)",
        "SetControlEnabled(cmdAnterior,0)",
        "SetControlEnabled(cmdReproduzir,0)",
        "SetControlEnabled(cmdInicio,0)",
        "SetControlEnabled(cmdFim,0)",
        "SetControlEnabled(sldPasso,0)",
        "SetControlEnabled(picQuadro,0)",
        "SetControlEnabled(cmdExportar,0)",
        "SetCheckBoxValue(chkPausado,0)",
        "SetCheckBoxValue(chkExplicar,0)",
        "SetCheckBoxValue(chkAdivinhar,0)",
        "SetCheckBoxValue(chkContraste,0)",
        "SetPersistentDrawing(1)",
        "SetFontName(comic sans ms)",
        "SetFontSize(36)",
        "SetTextX(430)",
        "SetTextY(10)",
        "SetForeColor(9850896)",
        "PrintLine(\"Tavrelin\")",
        "SetForeColor(0)",
        "SetFontName(ARIAL)",
        "SetFontSize(10.5)",
        "SetTextY(550)",
        "PrintLine(\"Trabalho de Conclusão\")",
        "PrintLine(\" do Curso de Matemática\")",
        "PrintLine(\"Aluna:\")",
        "PrintLine(\"Lunebra\")",
        "PrintLine(\"Orientadora:\")",
        "PrintLine(\"Prof. Dra. Sorvinda\")",
        "PrintLine(\"Colaborador:\")",
        "PrintLine(\"Davrelo\")",
    };
    EXPECT_EQ(depoisDoAjuste, esperadas);
    // Load alone leaves the order at 0.
    EXPECT_EQ(janela.Estado().Ordem, 0) << "the order box is validated only when it first loses the focus";
}

TEST(FormLoad, ANewSizeDrawsTheTextsAndTheBoardAsItStandsAgain)
{
    FakeFormSurface superficie;
    frmQuadrado janela(superficie);
    janela.Form_Load();
    // The title and credits printed at load, kept to compare with what the resize prints.
    const auto textos = superficie.Com("PrintLine");
    superficie.textos[Controle::txtOrdem] = "5";
    janela.txtOrdem_LostFocus();
    janela.cmdIniciar_Click();
    // With "pausado" clear the start shows the finished square of 25 cells, and one step back
    // leaves 24 numbers and no sum.
    janela.Form_KeyDown(Tecla::Esquerda, false);
    // The transcript is cleared so the checks below see only what Form_Resize does.
    superficie.Limpa();

    janela.Form_Resize();
    const auto& c = superficie.chamadas;
    EXPECT_EQ(c.front(), "SetBackColor(16777215)");
    const auto impressas = superficie.Com("PrintLine");
    ASSERT_EQ(impressas.size(), textos.size()) << "the title and the credits";
    EXPECT_TRUE(std::equal(textos.begin(), textos.end(), impressas.begin()));
    EXPECT_EQ(superficie.Com("PrintCentred").size(), 24u) << "24 numbers";
    // Only one font change to the cell size is expected, so the board's numbers are all drawn
    // under a single setting.
    EXPECT_EQ(std::count(c.begin(), c.end(), "SetFontSize(16)"), 1) << "the cells in their own type";
    EXPECT_EQ(std::count(c.begin(), c.end(), "PrintLine( 65)"), 0) << "no sum before the end";
}

TEST(FormLoad, FecharEndsTheProgram)
{
    FakeFormSurface superficie;
    frmQuadrado janela(superficie);
    janela.Form_Load();
    janela.cmdFechar_Click();
    EXPECT_EQ(superficie.chamadas.back(), "EndProgram()");
}

}  // namespace

TEST(Explicar, StartsAsLastLeftTellsEveryStepAndIsSavedWhenChanged)
{
    FakeFormSurface superficie;
    // The setting as a previous run saved it; Form_Load reads it and ticks the box.
    superficie.ajustes["explicar"] = "1";
    frmQuadrado janela(superficie);
    janela.Form_Load();
    EXPECT_EQ(superficie.valorCaixa[Controle::chkExplicar], 1);

    superficie.textos[Controle::txtOrdem] = "5";
    janela.txtOrdem_LostFocus();
    superficie.valorCaixa[Controle::chkPausado] = 1;
    janela.cmdIniciar_Click();
    EXPECT_EQ(superficie.textos[Controle::lblExplicacao].rfind("Quadro vazio. Método ímpar", 0), 0u);
    janela.Form_KeyDown(Tecla::Direita, false);
    EXPECT_EQ(superficie.textos[Controle::lblExplicacao], "O 1 vai no meio da linha de cima.");
    // At step 1 of the order 5 board the explanation is shown with its magic sum, 65.
    EXPECT_GT(superficie.Com("PrintLine(\"soma mágica: 65\")").size(), 0u);

    // Cleared: saved, the text goes, and the board takes its own place and size again.
    superficie.Limpa();
    superficie.valorCaixa[Controle::chkExplicar] = 0;
    janela.chkExplicar_Click();
    EXPECT_EQ(superficie.ajustes["explicar"], "0");
    EXPECT_EQ(superficie.textos[Controle::lblExplicacao], "");
    EXPECT_EQ(superficie.Com("PlaceControl(picQuadro"),
              std::vector<std::string>{"PlaceControl(picQuadro,514,414,312,312)"});
    EXPECT_EQ(superficie.Com("PrintLine(\"soma mágica").size(), 0u);
    // After one step only the 1 is on the board, so exactly one centred number starting with 1 is
    // drawn again.
    EXPECT_EQ(superficie.Com("PrintCentred( 1,").size(), 1u) << "the board drawn again at its step";
}
