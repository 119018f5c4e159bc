#pragma once

#include <cstdint>

#include "QuadroNaTela.h"

// The stepping keys, as the window hands them on while the order box does not hold the focus.
// F11 and Escape too, from any control: they enter and leave the presentation.
enum class Tecla { Direita, Esquerda, PaginaAbaixo, PaginaAcima, Espaco, Inicio, Fim, Mais, Menos, Apresentar, Sair };

// The keys the board itself is offered while it holds the focus, for the student's turn: the
// cell cursor's moves (Tab and Page Down go to the next cell in reading order, Shift+Tab and
// Page Up to the one before), Enter, Backspace, Delete, Escape and a digit.
enum class TeclaDoQuadro { Acima, Abaixo, Esquerda, Direita, Seguinte, Anterior, Entra, Apaga, Limpa, Sai, Digito };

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

    // "Adivinhar" ticked or cleared by the user.
    virtual void chkAdivinhar_Click() = 0;
    virtual void cmdConferir_Click() = 0;
    // "Apresentar", or the program started with --present.
    virtual void cmdApresentar_Click() = 0;
    // A press of the main button on the board, at this point of the layout's units.
    virtual void picQuadro_MouseDown(float x, float y) = 0;
    // A key on the board, the digit's value with Digito. Whether the board used it: a key it
    // leaves goes on as a stepping key, or moves the focus as Tab does everywhere.
    virtual bool picQuadro_KeyDown(TeclaDoQuadro tecla, int digito) = 0;
    // "Alto contraste" ticked or cleared by the user.
    virtual void chkContraste_Click() = 0;

    // What the board shows, for a screen reader: asked for, never raised. Nothing by default.
    virtual QuadroNaTela QuadroMostrado() const { return {}; }
};
