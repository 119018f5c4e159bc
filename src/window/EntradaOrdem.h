#pragma once

#include <cstdint>
#include <string>

#include "EstadoFormulario.h"
#include "FormSurface.h"

// The order box: selects its text on entry, turns "/" into a space while typing, and
// validates the text into Ordem when the focus leaves it or Enter confirms it.
class EntradaOrdem {
public:
    EntradaOrdem(EstadoFormulario& estado, FormSurface& superficie);

    void txtOrdem_GotFocus();
    void txtOrdem_KeyPress(std::int16_t& KeyAscii);
    void txtOrdem_LostFocus();
    // Enter: the same validation with the focus staying in the box, its text selected again
    // after a failure. True for an order from 3 to OrdemMaxima.
    bool Confirma();

    // Digits only (anything else beeps); stores the value in Ordem, then reports one outside
    // 3..OrdemMaxima. A value past the 16-bit range is stored as 32767, never wrapped.
    void FormaOrdem(const std::string& texto);

private:
    void MostraErro();

    EstadoFormulario& estado_;
    FormSurface& superficie_;
};

// Number of characters (code points) of a UTF-8 text.
int ContaCaracteres(const std::string& texto);
