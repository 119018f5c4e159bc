#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "DrawingThrough.h"
#include "FormSurface.h"
#include "PageCommands.h"
#include "PixelMap.h"

// The control the page calls by this name, which is the program's.
std::optional<Controle> ControlNamed(std::string_view nome);

// The window's runtime on a web page: every role the program asks of a window, answered by
// commands for the page's script. The page tells it what the user changed (a text typed, a
// box ticked, a slider moved) before it raises the event, so that the program reads its
// controls here without asking the page.
class WebSurface : public DrawingThrough<FormSurface> {
public:
    // A client area of this many CSS pixels, on a screen of that many.
    WebSurface(double largura, double altura);

    // What the page is to do since last taken.
    std::string TakeCommands() { return comandos_.Take(); }
    PageCommands& Commands() { return comandos_; }

    // The page's client area has a new size: the controls go to their places at it.
    void Resize(double largura, double altura);
    // The page shows this part of the layout only, across its whole width and as tall as that
    // makes it, as a phone held upright shows the board with its controls laid out below; none
    // for the whole layout. The page is told the canvas's new size.
    void ShowArea(const std::optional<Box>& area);
    const std::optional<Box>& Area() const { return area_; }
    const PixelMap& Map() const { return mapa_; }

    // What the user did to a control, told before its event is raised.
    void UserText(Controle controle, const std::string& texto) { Estado(controle).texto = texto; }
    void UserCheck(Controle controle, int valor) { Estado(controle).marcado = valor; }
    void UserValue(Controle controle, int valor) { Estado(controle).valor = valor; }
    void LoadSettings(std::map<std::string, std::string> ajustes) { ajustes_ = std::move(ajustes); }
    // The square to check, as the user chose it; nothing when the question was dismissed.
    void Answer(const std::optional<OrigemDoQuadro>& origem);

    // WindowSurface
    float ScreenWidthTwips() override { return float(largura_ * mapa_.twipsPerPixel); }
    float ScreenHeightTwips() override { return float(altura_ * mapa_.twipsPerPixel); }
    float TwipsPerPixelX() override { return float(mapa_.twipsPerPixel); }
    float TwipsPerPixelY() override { return float(mapa_.twipsPerPixel); }
    // A page fills its browser's window: it keeps the size asked for and changes nothing.
    void SetWindowWidth(float twips) override { larguraExterna_ = twips; }
    void SetWindowHeight(float twips) override { alturaExterna_ = twips; }
    void SetWindowLeft(float) override {}
    void SetWindowTop(float) override {}
    float WindowWidth() override { return larguraExterna_; }
    float WindowHeight() override { return alturaExterna_; }
    void SetTwipScale() override;
    void SetLogicalScale(float x1, float y1, float x2, float y2) override;
    void SetBackColor(Cor cor) override;
    void SetPersistentDrawing(bool) override {}
    void SetFullScreen(bool inteira) override;

    // Controls
    void PlaceControl(Controle controle, float left, float top, float width, float height) override;
    void SetControlBackColor(Controle controle, Cor cor) override;
    void SetFocus(Controle controle) override;
    int CheckBoxValue(Controle controle) override { return Estado(controle).marcado; }
    bool Checked(Controle controle) const { return controles_[static_cast<std::size_t>(controle)].marcado != 0; }
    void SetCheckBoxValue(Controle controle, int valor) override;
    std::string TextOf(Controle controle) override { return Estado(controle).texto; }
    void SetSelection(Controle controle, int inicio, int comprimento) override;
    void SetControlText(Controle controle, const std::string& texto) override;
    void SetControlEnabled(Controle controle, bool habilitado) override;
    void SetRange(Controle controle, int minimo, int maximo) override;
    void SetValue(Controle controle, int valor) override;
    void SendKeys(const std::string& teclas) override;
    void SetControlVisibility(Controle controle, Visibilidade visibilidade) override;
    void SetControlTypeScale(Controle controle, double fator, bool encolhe) override;
    void Announce(const std::string& frase) override;

    // Messages
    void MessageBox(const std::string& texto, int estilo) override;
    void Beep() override;
    void ExportQuadro(const Etapas& etapas, bool explicar, const Paleta& cores) override;
    void AskQuadroToCheck(int ordem, bool haFicha, std::function<void(const OrigemDoQuadro&)> escolhida) override;

    // Settings
    std::string GetSetting(const std::string& chave, const std::string& padrao) override;
    void SaveSetting(const std::string& chave, const std::string& valor) override;

    // Clock
    void SetTimerInterval(int milissegundos) override;
    void EndProgram() override;

private:
    DrawingSurface& Drawing() override { return desenho_; }
    struct EstadoDoControle {
        std::string texto;
        int marcado = 0, valor = 0;
        std::optional<Box> lugar;  // in logical units
    };
    EstadoDoControle& Estado(Controle c) { return controles_[static_cast<std::size_t>(c)]; }
    // Where a place in logical units lands in the page's pixels, sent to the page.
    void Place(Controle controle, const Box& lugar);
    void Place(std::string_view nome, const Box& lugar);
    void SendTypeScale();

    PageCommands comandos_;
    PixelMap mapa_;
    PaintedItems desenho_{comandos_, mapa_};
    double largura_, altura_;
    float larguraExterna_ = 0, alturaExterna_ = 0;
    std::optional<Box> area_;
    Box logico_{0, 0, 1, 1};
    std::array<EstadoDoControle, QuantidadeDeControles> controles_{};
    std::map<std::string, std::string> ajustes_;
    std::function<void(const OrigemDoQuadro&)> escolhida_;
};
