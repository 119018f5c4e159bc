#pragma once

#include <cstdint>

// The window's event handlers, as the runtime raises them. Every other event is ignored.
class FormEvents {
public:
    virtual ~FormEvents() = default;

    // Once, before the window is first shown.
    virtual void Form_Load() = 0;
    virtual void cmdIniciar_Click() = 0;
    virtual void cmdContinua_Click() = 0;
    virtual void cmdFechar_Click() = 0;
    virtual void txtOrdem_GotFocus() = 0;
    // KeyAscii is the typed character's code; set to 0, the key is dropped. Enter is 13.
    virtual void txtOrdem_KeyPress(std::int16_t& KeyAscii) = 0;
    // Raised when the focus moves to another control of the window, not when the window
    // itself loses activation.
    virtual void txtOrdem_LostFocus() = 0;
};
