#pragma once

#include "ComandoIniciar.h"
#include "EntradaOrdem.h"
#include "EstadoFormulario.h"
#include "DesenhoQuadro.h"
#include "FormEvents.h"
#include "FormSurface.h"
#include "Apresentacao.h"
#include "ModoAdivinhar.h"
#include "ModoConferir.h"
#include "Reproducao.h"

// The program's one window: it owns the form state and serves every event of its controls.
class frmQuadrado : public FormEvents {
public:
    // The window alone uses every role of the runtime; it hands each part the ones it needs.
    explicit frmQuadrado(FormRoles papeis);

    // Fits the window to the screen with a 4 : 3 client area that shows the layout's 1280 x
    // 1024 units at one scale, places the controls, and prints the title and the credits.
    void Form_Load() override;
    // Draws everything again at the window's new size: title, credits, and the board as it stands.
    void Form_Resize() override;
    void cmdIniciar_Click() override;
    void cmdContinua_Click() override;
    void cmdFechar_Click() override;
    void txtOrdem_GotFocus() override;
    void txtOrdem_KeyPress(std::int16_t& KeyAscii) override;
    void txtOrdem_LostFocus() override;
    void chkPausado_Click() override;
    void cmdAnterior_Click() override;
    void cmdReproduzir_Click() override;
    void cmdInicio_Click() override;
    void cmdFim_Click() override;
    void sldPasso_Change(int valor) override;
    void spnVelocidade_Change(int valor) override;
    void tmrReproducao_Timer() override;
    void chkExplicar_Click() override;
    void cmdExportar_Click() override;
    void Form_KeyDown(Tecla tecla, bool controle) override;
    void chkAdivinhar_Click() override;
    void cmdConferir_Click() override;
    void cmdApresentar_Click() override;
    void picQuadro_MouseDown(float x, float y) override;
    bool picQuadro_KeyDown(TeclaDoQuadro tecla, int digito) override;
    // Everything on the board drawn again at once in the other palette, which is remembered.
    void chkContraste_Click() override;
    QuadroNaTela QuadroMostrado() const override { return LeQuadroNaTela(reproducao_, adivinhar_, conferir_); }

    const EstadoFormulario& Estado() const { return estado_; }
    // Where the board on screen stands, for what reads the window from outside.
    const GeometriaDoQuadro& Geometria() const { return desenho_.Geometria(); }
    const Reproducao& Andamento() const { return reproducao_; }
    const ModoAdivinhar& Adivinhar() const { return adivinhar_; }
    const ModoConferir& Conferir() const { return conferir_; }
    bool Apresentando() const { return apresentacao_.Ativa(); }

private:
    void DesenhaTextos();
    // After a playback button: the focus back on the board, so that Space plays and the arrows
    // step after a click as before it.
    void FocoNoQuadro();
    // "Iniciar" with a good order: a quiz on the new construction when "Adivinhar" is ticked.
    void Inicia();
    // Going back, jumping or playing: the quiz or the checker, if any, gives way to plain
    // stepping first.
    template <class Movimento>
    void SemAdivinhar(Movimento movimento);
    void SaiDaConferencia();
    // The presentation laid out again for the board of the present metrics, and all drawn.
    void Redispoe();
    void AbreConferencia(const OrigemDoQuadro& origem);

    DrawingSurface& superficie_;
    WindowSurface& janela_;
    Controls& controles_;
    Messages& mensagens_;
    Settings& ajustes_;
    Clock& relogio_;
    EstadoFormulario estado_;
    DesenhoQuadro desenho_;
    Reproducao reproducao_;
    ComandoIniciar iniciar_;
    EntradaOrdem entrada_;
    ModoAdivinhar adivinhar_;
    ModoConferir conferir_;
    Apresentacao apresentacao_;
};
