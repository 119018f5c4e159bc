#pragma once

#include <cstdint>

// The stepping keys, as the window hands them on while the order box does not hold the focus.
enum class Tecla { Direita, Esquerda, PaginaAbaixo, PaginaAcima, Espaco, Inicio, Fim, Mais, Menos };

// The window's handlers, as the runtime raises them. Every other event is ignored.
class FormEvents {
public:
    virtual ~FormEvents() = default;

    // Once, before the window is first shown.
    virtual void Form_Load() = 0;
    // The client area changed size after the load: everything drawn must be drawn again.
    virtual void Form_Resize() = 0;
    virtual void cmdIniciar_Click() = 0;
    virtual void cmdContinua_Click() = 0;
    virtual void cmdFechar_Click() = 0;
    virtual void txtOrdem_GotFocus() = 0;
    // KeyAscii is the typed character's code; set to 0, the key is dropped. Enter is 13.
    virtual void txtOrdem_KeyPress(std::int16_t& KeyAscii) = 0;
    // Raised when the focus moves to another control of the window, not when the window
    // itself loses activation, and not when it moves to "Fechar": closing validates nothing.
    virtual void txtOrdem_LostFocus() = 0;

    // "Ver etapas" ticked or cleared by the user.
    virtual void chkPausado_Click() = 0;
    virtual void cmdAnterior_Click() = 0;
    virtual void cmdReproduzir_Click() = 0;
    virtual void cmdInicio_Click() = 0;
    virtual void cmdFim_Click() = 0;
    // The user moved the position slider, or changed the speed, to this value.
    virtual void sldPasso_Change(int valor) = 0;
    virtual void spnVelocidade_Change(int valor) = 0;
    virtual void tmrReproducao_Timer() = 0;
    // "Explicar" ticked or cleared by the user.
    virtual void chkExplicar_Click() = 0;
    virtual void cmdExportar_Click() = 0;
    // A stepping key; controle is true when Ctrl was held.
    virtual void Form_KeyDown(Tecla tecla, bool controle) = 0;
};
