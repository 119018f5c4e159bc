#include "Apresentacao.h"

#include <algorithm>

#include "Desenho.h"

namespace {

// The controls shown beside the board, and the buttons that come with the mouse.
constexpr Controle Texto[] = {Controle::lblPasso, Controle::lblExplicacao};
constexpr Controle Botoes[] = {Controle::cmdInicio, Controle::cmdAnterior, Controle::cmdReproduzir,
                               Controle::cmdFim, Controle::cmdApresentar};

// A letter's height, ascender to baseline, in pixels per point of type at one pixel to the
// designed pixel: 96 / 72 pixels to the point, 0.73 of the type's size for "dhl".
constexpr double LetraPorPonto = 96.0 / 72.0 * 0.73;
constexpr double PontosDaExplicacao = 14, PontosDoPasso = 9.75;

}  // namespace

Apresentacao::Apresentacao(WindowSurface& janela, Controls& controles, const DesenhoQuadro& desenho)
    : janela_(janela), controles_(controles), desenho_(desenho)
{
}

void Apresentacao::Entra()
{
    ativa_ = true;
    janela_.SetFullScreen(true);
}

void Apresentacao::Sai()
{
    if (!ativa_)
        return;
    ativa_ = false;
    for (int c = 0; c < QuantidadeDeControles; ++c) {
        controles_.SetControlVisibility(static_cast<Controle>(c), Visibilidade::Visivel);
        controles_.SetControlTypeScale(static_cast<Controle>(c), 1, true);
    }
    janela_.SetFullScreen(false);
}

void Apresentacao::Dispoe()
{
    const double telaX = janela_.ScreenWidthTwips() / janela_.TwipsPerPixelX();
    const double telaY = janela_.ScreenHeightTwips() / janela_.TwipsPerPixelY();
    // The text beside the board on a wide screen, under it on one nearer square: the board
    // takes the most of the screen either way.
    const DesenhoQuadro::Retangulo r = desenho_.AreaDoFoco();
    const float largura = r.x2 - r.x1, altura = r.y2 - r.y1;
    const bool aoLado = telaX >= 1.5 * telaY;
    const float faixa = aoLado ? std::max(0.75f * largura, 260.0f) : 0.35f * altura;
    const float x2 = aoLado ? r.x2 + faixa : r.x2, y2 = aoLado ? r.y2 : r.y2 + faixa;
    janela_.SetLogicalScale(r.x1, r.y1, x2, y2);

    for (int c = 0; c < QuantidadeDeControles; ++c)
        controles_.SetControlVisibility(static_cast<Controle>(c), Visibilidade::Oculto);
    for (Controle c : Texto)
        controles_.SetControlVisibility(c, Visibilidade::Visivel);
    controles_.SetControlVisibility(Controle::picQuadro, Visibilidade::Visivel);
    for (Controle c : Botoes)
        controles_.SetControlVisibility(c, Visibilidade::AoMoverORato);

    // The type that gives the sentence's letters their height on this screen at the units'
    // scale here; the step's label and the buttons a little smaller.
    const double porUnidade = std::min(telaX / (x2 - r.x1), telaY / (y2 - r.y1));
    const double porPontoDeDesenho = LetraPorPonto * porUnidade * LarguraDoDesenho / PixelsNaLarguraDoDesenho;
    const double letra = AlturaDaLetra * telaY * 1.05;
    // The sentence no smaller than the layout makes it; the step and the buttons to their size.
    auto escala = [&](Controle c, double parte, double pontos) {
        const double fator = parte * letra / (pontos * porPontoDeDesenho);
        const bool frase = c == Controle::lblExplicacao;
        controles_.SetControlTypeScale(c, frase ? std::max(1.0, fator) : fator, !frase);
    };
    escala(Controle::lblExplicacao, 1, PontosDaExplicacao);
    escala(Controle::lblPasso, 0.7, PontosDoPasso);
    for (Controle c : Botoes)
        escala(c, aoLado ? 0.3 : 0.36, 9.75);

    // A line of the band: the step, then the buttons; the sentence under them.
    const float linha = static_cast<float>(1.9 * letra / porUnidade);
    const float x = aoLado ? r.x2 + 0.04f * faixa : r.x1, y = aoLado ? r.y1 : r.y2 + 4;
    const float texto = aoLado ? 0.92f * faixa : largura;
    const float passo = aoLado ? texto : 0.32f * texto, botoes = aoLado ? 0 : passo;
    const float botao = (aoLado ? texto : texto - passo) / 5;
    const float yBotoes = aoLado ? y + linha : y;
    controles_.PlaceControl(Controle::lblPasso, x, y, passo, linha);
    const Controle fila[] = {Controle::cmdInicio, Controle::cmdAnterior, Controle::cmdReproduzir, Controle::cmdFim,
                             Controle::cmdApresentar};
    for (int k = 0; k < 5; ++k)
        controles_.PlaceControl(fila[k], x + botoes + static_cast<float>(k) * botao, yBotoes, botao - 4, linha);
    const float yTexto = yBotoes + linha + 4;
    controles_.PlaceControl(Controle::lblExplicacao, x, yTexto, texto, y2 - yTexto);
}
