#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Controls.h"
#include "EstadoFormulario.h"
#include "Messages.h"

// The order box: selects its text on entry, turns "/" into a space while typing, and
// validates the text into Ordem when the focus leaves it or a start is asked for.
class EntradaOrdem {
public:
    EntradaOrdem(EstadoFormulario& estado, Controls& controles, Messages& mensagens);

    void txtOrdem_GotFocus();
    void txtOrdem_KeyPress(std::int16_t& KeyAscii);
    // A wrong text is reported, and the focus sent back to the box, the first time the box is
    // left with it; left again with the same text, the focus goes where the user sent it, so
    // that a wrong text never keeps the other controls from the board that is shown.
    void txtOrdem_LostFocus();
    // Enter or "Iniciar": the same validation, reported every time, with the focus back in the
    // box and its text selected after a failure. True for an order from 3 to OrdemMaxima.
    bool Confirma();

    // Digits only (anything else beeps); stores the value in Ordem, then reports one outside
    // 3..OrdemMaxima. A value past the 16-bit range is stored as 32767, never wrapped.
    void FormaOrdem(const std::string& texto);

private:
    void Valida(bool sempreRelata);
    void MostraErro();

    EstadoFormulario& estado_;
    Controls& controles_;
    Messages& mensagens_;
    // The box's text when its failure was last reported; none after a good order.
    std::optional<std::string> relatado_;
    // This validation finds the text reported already: it fails without a word.
    bool calado_ = false;
};

// Number of characters (code points) of a UTF-8 text.
int ContaCaracteres(const std::string& texto);
