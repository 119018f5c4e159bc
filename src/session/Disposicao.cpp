#include "Disposicao.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Desenho.h"

namespace {

// A real measure rounded half to even into 16 bits; screens past 32767 pixels are clamped.
std::int16_t Arredonda16(double valor)
{
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(valor), -32768.0, 32767.0));
}

// Places in logical units. The buttons take the light colour; the playback column and
// "Fechar" stand right of the widest board's frame (x = 1098).
struct Lugar {
    Controle controle;
    float left, top, width, height;
    bool botao = true;
};
constexpr Lugar Lugares[] = {
    {Controle::cmdIniciar, 20, 180, 80, 32},
    {Controle::cmdContinua, 20, 329, 80, 32},
    {Controle::cmdConferir, 20, 232, 80, 32},
    {Controle::cmdFechar, 1196, 980, 80, 30},
    {Controle::cmdInicio, 1104, 100, 84, 32},
    {Controle::cmdFim, 1192, 100, 84, 32},
    {Controle::cmdAnterior, 1104, 140, 84, 32},
    {Controle::cmdReproduzir, 1192, 140, 84, 32},
    {Controle::spnVelocidade, 1104, 182, 172, 30, false},
    {Controle::lblPasso, 1104, 222, 172, 24, false},
    {Controle::sldPasso, 1104, 248, 172, 26, false},
    {Controle::chkExplicar, 1104, 296, 172, 25, false},
    {Controle::chkAdivinhar, 1104, 322, 172, 25, false},
    {Controle::chkContraste, 1104, 348, 172, 25, false},
    {Controle::lblExplicacao, 1104, 378, 172, 552, false},
    {Controle::cmdExportar, 1104, 940, 172, 30},
    {Controle::cmdApresentar, 20, 940, 80, 32},
    // Where a 1280 x 1024 screen showed them, placed in twips.
    {Controle::lblOrdem, 10, 6, 120, 35, false},
    {Controle::Label1, 10, 58, 118, 33, false},
    {Controle::txtOrdem, 38, 109, 47, 44, false},
    {Controle::chkPausado, 22, 303, 130, 25, false},
};

}  // namespace

void DispoeControles(WindowSurface& janela, Controls& controles)
{
    janela.SetLogicalScale(0, 0, static_cast<float>(LarguraDoDesenho), static_cast<float>(AlturaDoDesenho));
    for (const Lugar& l : Lugares) {
        controles.PlaceControl(l.controle, l.left, l.top, l.width, l.height);
        if (l.botao)
            controles.SetControlBackColor(l.controle, Rgb(255, 250, 245));
    }
}

void AjustaJanelaATela(WindowSurface& janela)
{
    janela.SetTwipScale();
    const double TwipsPorPixelX = janela.TwipsPerPixelX();
    const double TwipsPorPixelY = janela.TwipsPerPixelY();
    const float telaLargura = janela.ScreenWidthTwips();
    const float telaAltura = janela.ScreenHeightTwips();
    // The screen in pixels.
    const std::int16_t LarguraTela = Arredonda16(telaLargura / TwipsPorPixelX);
    const std::int16_t AlturaTela = Arredonda16(telaAltura / TwipsPorPixelY);

    // The outer size less 8 pixels across and 34 down (frame and caption) is 4 : 3.
    const float proporcao = static_cast<float>(AlturaTela) / static_cast<float>(LarguraTela);
    if (proporcao <= 0.75f) {
        // As wide as 4 : 3 or wider: full height, centred across.
        janela.SetWindowHeight(telaAltura);
        const auto altura = static_cast<std::int16_t>(AlturaTela - 34);
        janela.SetWindowWidth(static_cast<float>((altura / 0.75 + 8) * TwipsPorPixelX));
        janela.SetWindowTop(0);
        janela.SetWindowLeft((telaLargura - janela.WindowWidth()) / 2);
    } else {
        // Taller than 4 : 3: full width, centred down.
        janela.SetWindowWidth(telaLargura);
        const auto largura = static_cast<std::int16_t>(LarguraTela - 8);
        janela.SetWindowHeight(static_cast<float>((largura * 0.75 + 34) * TwipsPorPixelY));
        janela.SetWindowTop((telaAltura - janela.WindowHeight()) / 2);
        janela.SetWindowLeft(0);
    }
}
