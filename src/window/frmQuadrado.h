#pragma once

#include "ComandoIniciar.h"
#include "EntradaOrdem.h"
#include "EstadoFormulario.h"
#include "ExibicaoCelula.h"
#include "FormEvents.h"
#include "FormSurface.h"

// The program's one window: it owns the form state and serves every event of its controls.
class frmQuadrado : public FormEvents {
public:
    explicit frmQuadrado(FormSurface& superficie);

    // Fits the window to the screen with a 4 : 3 client area whose logical units are the
    // screen's pixels, places the buttons, and prints the title and the credits.
    void Form_Load() override;
    void cmdIniciar_Click() override;
    void cmdContinua_Click() override;
    void cmdFechar_Click() override;
    void txtOrdem_GotFocus() override;
    void txtOrdem_KeyPress(std::int16_t& KeyAscii) override;
    void txtOrdem_LostFocus() override;

    const EstadoFormulario& Estado() const { return estado_; }
    bool ConstrucaoEmAndamento() const { return iniciar_.EmAndamento(); }

private:
    void AjustaJanelaATela();

    FormSurface& superficie_;
    EstadoFormulario estado_;
    ExibicaoCelula exibicao_;
    ComandoIniciar iniciar_;
    EntradaOrdem entrada_;
};
