#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "WebSurface.h"
#include "frmQuadrado.h"

// A state of the program a link names: a square's order, the step shown, and the options.
struct EstadoDoLink {
    int ordem = 0;
    std::optional<int> passo;  // none: the finished square
    bool explicar = false, contraste = false;
};

// The program's window as the page runs it: the page raises its events by the names of the
// window's handlers and carries out what each leaves to do. Every call returns the commands.
class WebPage {
public:
    // A client area of this many CSS pixels, and the settings the page kept from its last visit
    // (a line "key=value" each).
    WebPage(double largura, double altura, std::string_view ajustes);

    // Loads the window. With a phone held upright, the board's band of the layout only.
    std::string Load(bool estreita);
    std::string Resize(double largura, double altura, bool estreita);
    // An event without arguments, by its handler's name ("cmdIniciar_Click", "tmrReproducao_Timer",
    // "txtOrdem_LostFocus"...). An unknown name does nothing.
    std::string Raise(std::string_view evento);
    // The user changed a control: its text, tick or value is taken first, then its event raised
    // for the controls that have one.
    std::string UserText(std::string_view controle, const std::string& texto);
    std::string UserCheck(std::string_view controle, int valor);
    std::string UserValue(std::string_view controle, int valor);
    // A character typed in the order box; what it becomes after its handler (0: dropped) is
    // the first command, ["keyascii", code].
    std::string KeyPress(int codigo);
    std::string KeyDown(int tecla, bool controle);
    // A board key; whether the board used it is the first command, ["used", bool].
    std::string BoardKey(int tecla, int digito);
    // A press on the board, at a point of the page's pixels.
    std::string MouseDown(double x, double y);
    // The square the user chose to check, or none when the question was dismissed.
    std::string Answer(std::optional<OrigemDoQuadro> origem);
    // Shows the state a link names, as a user would reach it: the options set, the order typed,
    // "Iniciar", and the slider moved to the step.
    std::string Open(const EstadoDoLink& estado);
    // What a link to the state shown says, as JSON: order 0 when no square is shown.
    std::string State() const;
    // Where the board on screen stands, in the layout's units.
    const GeometriaDoQuadro& Geometria() const { return janela_->Geometria(); }

private:
    // What the event left to do; on a phone, with the board's area shown anew first when the
    // board changed.
    std::string Done();
    // The board as a screen reader takes it in, sent to the page whenever it changed: its
    // order, its numbers row by row (null for an empty cell) and the cursor's cell (0, 0 for none).
    void SendBoard();
    // On a phone, the part of the layout worth its width: the board with room for everything
    // an explanation puts round it, or the title when there is no board.
    void FitArea();
    // Sets a check box as the user would, raising its event when it changes.
    void Tick(Controle controle, bool marcado);

    WebSurface superficie_;
    std::unique_ptr<frmQuadrado> janela_;
    bool estreita_ = false;
    // What the page was last told the board shows.
    QuadroAConferir lido_;
    std::optional<Celula> cursorLido_;
};
