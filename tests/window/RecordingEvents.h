#pragma once

#include <QStringList>
#include <functional>

#include "FormEvents.h"
#include "FormWindow.h"
#include "QtFormSurface.h"

// Stands in for the program's window class: records each handler raised, in order
// ("Form_Load", "KeyPress 47", "cmdIniciar_Click"), and runs what a test hooks to it.
struct RecordingEvents : FormEvents {
    // Entries are only appended, never cleared here, so a test sees every handler since the Form
    // was built; Count matches whole entries, so "KeyPress 47" needs its code.
    QStringList raised;
    std::function<void()> onLoad, onGotFocus, onLostFocus, onClose;
    // The hook gets KeyAscii by reference, so it can rewrite the key in the caller's variable.
    std::function<void(std::int16_t&)> onKeyPress;

    void Form_Load() override { Run("Form_Load", onLoad); }
    void Form_Resize() override { raised << "Form_Resize"; }
    void cmdIniciar_Click() override { raised << "cmdIniciar_Click"; }
    void cmdContinua_Click() override { raised << "cmdContinua_Click"; }
    void cmdFechar_Click() override { Run("cmdFechar_Click", onClose); }
    void txtOrdem_GotFocus() override { Run("GotFocus", onGotFocus); }
    void txtOrdem_LostFocus() override { Run("LostFocus", onLostFocus); }
    void txtOrdem_KeyPress(std::int16_t& KeyAscii) override
    {
        raised << QString("KeyPress %1").arg(KeyAscii);
        if (onKeyPress)
            onKeyPress(KeyAscii);
    }
    void chkPausado_Click() override { raised << "chkPausado_Click"; }
    void cmdAnterior_Click() override { raised << "cmdAnterior_Click"; }
    void cmdReproduzir_Click() override { raised << "cmdReproduzir_Click"; }
    void cmdInicio_Click() override { raised << "cmdInicio_Click"; }
    void cmdFim_Click() override { raised << "cmdFim_Click"; }
    void sldPasso_Change(int valor) override { raised << QString("sldPasso_Change %1").arg(valor); }
    void spnVelocidade_Change(int valor) override { raised << QString("spnVelocidade_Change %1").arg(valor); }
    void tmrReproducao_Timer() override { raised << "tmrReproducao_Timer"; }
    void chkExplicar_Click() override { raised << "chkExplicar_Click"; }
    void cmdExportar_Click() override { raised << "cmdExportar_Click"; }
    void Form_KeyDown(Tecla tecla, bool controle) override
    {
        // With tecla as 3 and controle true the entry is "KeyDown 3 Ctrl"; without control it is
        // "KeyDown 3".
        raised << QString("KeyDown %1%2").arg(int(tecla)).arg(controle ? " Ctrl" : "");
    }
    void chkAdivinhar_Click() override { raised << "chkAdivinhar_Click"; }
    void chkContraste_Click() override { raised << "chkContraste_Click"; }
    void cmdConferir_Click() override { raised << "cmdConferir_Click"; }
    void cmdApresentar_Click() override { raised << "cmdApresentar_Click"; }
    void picQuadro_MouseDown(float x, float y) override { raised << QString("MouseDown %1 %2").arg(x).arg(y); }
    // Records nothing and always reports the key unused.
    bool picQuadro_KeyDown(TeclaDoQuadro, int) override { return false; }
    qsizetype Count(const QString& handler) const { return raised.count(handler); }

private:
    void Run(const QString& name, const std::function<void()>& hook)
    {
        // The name goes in before the hook runs, so entries raised by the hook itself come after
        // it.
        raised << name;
        if (hook)
            hook();
    }
};

// One window with its surface and a recording stand-in bound to it.
struct Form {
    FormWindow window;
    // The surface is built from the window, so it must be declared after it.
    QtFormSurface surface{window};
    RecordingEvents events;

    Form() { window.SetEvents(&events); }
};
