#pragma once

#include <QApplication>
#include <QCheckBox>
#include <memory>
#include <string>

#include "FormWindow.h"
#include "QtFormSurface.h"
#include "TextBox.h"
#include "frmQuadrado.h"

// The program as main() puts it together, loaded and shown.
struct ProgramWindow {
    FormWindow window;
    QtFormSurface surface{window};
    frmQuadrado form{surface};

    ProgramWindow()
    {
        window.SetEvents(&form);
        window.LoadAndShow();
        QApplication::processEvents();
    }
    // The order as the order box hands it over when it is left; false if it was refused.
    bool UseOrder(int n)
    {
        window.OrderBox()->setText(QString::number(n));
        form.txtOrdem_LostFocus();
        return form.Estado().Ordem == n && !form.Estado().EntradaInvalida;
    }
    // Start with "Ver etapas" ticked (the board at its first step) or clear (finished), and
    // the repaints that asks for.
    bool Start(int n, bool pausado)
    {
        if (!UseOrder(n))
            return false;
        window.CheckBox()->setChecked(pausado);
        form.cmdIniciar_Click();
        QApplication::processEvents();
        return form.Andamento().Modelo() != nullptr;
    }
};

// One window shared by the benchmarks that only draw on it: opening a window costs more than
// anything measured. It goes before the application does, when DropSharedProgram is called.
inline std::unique_ptr<ProgramWindow>& SharedProgramSlot()
{
    static std::unique_ptr<ProgramWindow> programa;
    return programa;
}
inline ProgramWindow& SharedProgram()
{
    auto& programa = SharedProgramSlot();
    if (!programa)
        programa = std::make_unique<ProgramWindow>();
    return *programa;
}
inline void DropSharedProgram()
{
    SharedProgramSlot().reset();
}
