#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "DrawingSurface.h"

// The window's controls, in their creation order: the seven designed ones, the playback
// controls, the explanation switch and its text, the export button, the student's turn (the
// quiz switch and the checker's button), the high-contrast switch, and the board, which takes
// the focus for the keys.
enum class Controle {
    cmdContinua, chkPausado, cmdIniciar, cmdFechar, txtOrdem, lblOrdem, Label1,
    cmdAnterior, cmdReproduzir, cmdInicio, cmdFim, spnVelocidade, lblPasso, sldPasso,
    chkExplicar, lblExplicacao, cmdExportar, chkAdivinhar, cmdConferir, chkContraste, cmdApresentar, picQuadro,
};

// Whether a control shows: always, never, or while the mouse moves over the window and a few
// seconds after, as the presentation keeps its buttons out of the way.
enum class Visibilidade { Visivel, Oculto, AoMoverORato };
constexpr int QuantidadeDeControles = static_cast<int>(Controle::picQuadro) + 1;

// Each control's name as the window's design gives it, in Controle's order: what the page calls
// its elements and what a test reports.
inline constexpr std::string_view kNomesDosControles[QuantidadeDeControles] = {
    "cmdContinua", "chkPausado", "cmdIniciar", "cmdFechar", "txtOrdem", "lblOrdem", "Label1",
    "cmdAnterior", "cmdReproduzir", "cmdInicio", "cmdFim", "spnVelocidade", "lblPasso", "sldPasso",
    "chkExplicar", "lblExplicacao", "cmdExportar", "chkAdivinhar", "cmdConferir", "chkContraste", "cmdApresentar",
    "picQuadro",
};
constexpr std::string_view ControlName(Controle controle)
{
    return kNomesDosControles[static_cast<std::size_t>(controle)];
}

// The controls as the program reads and sets them, so that the order entry and the stepping
// need no window to be tried. Places are in logical units once the window has its scale;
// texts are UTF-8, and selection start and length count characters.
class Controls {
public:
    virtual ~Controls() = default;

    virtual void PlaceControl(Controle controle, float left, float top, float width, float height) = 0;
    virtual void SetControlBackColor(Controle controle, Cor cor) = 0;
    virtual void SetFocus(Controle controle) = 0;
    virtual int CheckBoxValue(Controle controle) = 0;  // 0 clear, 1 ticked
    virtual void SetCheckBoxValue(Controle controle, int valor) = 0;
    virtual std::string TextOf(Controle controle) = 0;
    virtual void SetSelection(Controle controle, int inicio, int comprimento) = 0;
    // A button's caption or a label's text.
    virtual void SetControlText(Controle controle, const std::string& texto) = 0;
    virtual void SetControlEnabled(Controle controle, bool habilitado) = 0;
    // The position slider and the speed box. What the program sets raises no change event.
    virtual void SetRange(Controle controle, int minimo, int maximo) = 0;
    virtual void SetValue(Controle controle, int valor) = 0;
    // Queues keystrokes for the focused control and returns at once: "{Tab}" or plain text.
    virtual void SendKeys(const std::string& teclas) = 0;
    virtual void SetControlVisibility(Controle controle, Visibilidade visibilidade) = 0;
    // The control's type at this multiple of its designed size, at every scale: large text for a
    // projector. 1 is the design. A text longer than its control is drawn smaller to fit while
    // `encolhe` holds, else cut at a whole line: a projector's type keeps its size.
    virtual void SetControlTypeScale(Controle controle, double fator, bool encolhe) = 0;
    // Tells a screen reader what a move did, in the explanation's words, whether or not the
    // explanation is shown. Of several said while one event is served, the last is enough.
    virtual void Announce(const std::string& frase) = 0;
};
