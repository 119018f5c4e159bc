#include "frmQuadrado.h"

#include <algorithm>
#include <cmath>

#include "TextoComSinal.h"

namespace {

// A real measure rounded half to even into 16 bits; screens past 32767 pixels are clamped.
std::int16_t Arredonda16(double valor)
{
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(valor), -32768.0, 32767.0));
}

struct Botao {
    Controle controle;
    float left, top, width, height;
};
constexpr Botao Botoes[] = {
    {Controle::cmdIniciar, 20, 180, 80, 32},
    {Controle::cmdContinua, 20, 329, 80, 32},
    {Controle::cmdFechar, 950, 700, 80, 30},
};

constexpr const char* Creditos[] = {
    "Trabalho de Conclusão", " do Curso de Matemática", "Aluna:", "Lunebra",
    "Orientadora:", "Prof. Dra. Sorvinda", "Colaborador:", "Davrelo",
};

}  // namespace

frmQuadrado::frmQuadrado(FormSurface& superficie)
    : superficie_(superficie),
      exibicao_(estado_, superficie),
      iniciar_(estado_, superficie, exibicao_),
      entrada_(estado_, superficie)
{
}

void frmQuadrado::Form_Load()
{
    AjustaJanelaATela();

    superficie_.SetBackColor(Rgb(255, 255, 255));
    superficie_.SetLogicalScale(0, 0, estado_.LarguraTela, estado_.AlturaTela);
    for (const Botao& b : Botoes) {
        superficie_.PlaceControl(b.controle, b.left, b.top, b.width, b.height);
        superficie_.SetControlBackColor(b.controle, Rgb(255, 250, 245));
    }

    estado_.OrdemMaxima = 30;
    estado_.OrdemMaximaTexto = TextoComSinal(estado_.OrdemMaxima);
    superficie_.SetCheckBoxValue(Controle::chkPausado, 0);
    superficie_.SetPersistentDrawing(true);

    superficie_.SetFontName("comic sans ms");
    superficie_.SetFontSize(36);
    superficie_.SetTextX(430);
    superficie_.SetTextY(10);
    superficie_.SetForeColor(Rgb(16, 80, 150));
    superficie_.PrintLine("Tavrelin");

    // The cursor's x is left where the title line put it, the left edge. Everything printed
    // from here on, numbers included, is black.
    superficie_.SetForeColor(Rgb(0, 0, 0));
    superficie_.SetFontName("ARIAL");
    superficie_.SetFontSize(11);
    superficie_.SetTextY(550);
    for (const char* linha : Creditos)
        superficie_.PrintLine(linha);
}

void frmQuadrado::AjustaJanelaATela()
{
    superficie_.SetTwipScale();
    estado_.TwipsPorPixelX = superficie_.TwipsPerPixelX();
    estado_.TwipsPorPixelY = superficie_.TwipsPerPixelY();
    const float telaLargura = superficie_.ScreenWidthTwips();
    const float telaAltura = superficie_.ScreenHeightTwips();
    estado_.LarguraTela = Arredonda16(telaLargura / estado_.TwipsPorPixelX);
    estado_.AlturaTela = Arredonda16(telaAltura / estado_.TwipsPorPixelY);

    // The outer size less 8 pixels across and 34 down (frame and caption) is 4 : 3.
    const float proporcao = static_cast<float>(estado_.AlturaTela) / static_cast<float>(estado_.LarguraTela);
    if (proporcao <= 0.75f) {
        // As wide as 4 : 3 or wider: full height, centred across.
        superficie_.SetWindowHeight(telaAltura);
        const auto altura = static_cast<std::int16_t>(estado_.AlturaTela - 34);
        superficie_.SetWindowWidth(static_cast<float>((altura / 0.75 + 8) * estado_.TwipsPorPixelX));
        superficie_.SetWindowTop(0);
        superficie_.SetWindowLeft((telaLargura - superficie_.WindowWidth()) / 2);
    } else {
        // Taller than 4 : 3: full width, centred down.
        superficie_.SetWindowWidth(telaLargura);
        const auto largura = static_cast<std::int16_t>(estado_.LarguraTela - 8);
        superficie_.SetWindowHeight(static_cast<float>((largura * 0.75 + 34) * estado_.TwipsPorPixelY));
        superficie_.SetWindowTop((telaAltura - superficie_.WindowHeight()) / 2);
        superficie_.SetWindowLeft(0);
    }
}

void frmQuadrado::cmdIniciar_Click()
{
    // A press that moved the focus out of a wrong order text has been answered by its report.
    if (estado_.EntradaInvalida)
        return;
    iniciar_.cmdIniciar_Click();
}

void frmQuadrado::cmdContinua_Click() { exibicao_.cmdContinua_Click(); }
void frmQuadrado::cmdFechar_Click() { superficie_.EndProgram(); }
void frmQuadrado::txtOrdem_GotFocus() { entrada_.txtOrdem_GotFocus(); }
void frmQuadrado::txtOrdem_KeyPress(std::int16_t& KeyAscii) { entrada_.txtOrdem_KeyPress(KeyAscii); }
void frmQuadrado::txtOrdem_LostFocus() { entrada_.txtOrdem_LostFocus(); }
