#pragma once

#include <QApplication>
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
};
