#pragma once

#include <QApplication>
#include <QSettings>
#include <QtTest>

#include "FormWindow.h"
#include "QtFormSurface.h"
#include "TextBox.h"
#include "frmQuadrado.h"

// The Qt surface as the program uses it, counting its beeps: no platform lets a test hear one.
// It keeps the last number printed on a line of its own, the only one being the magic sum,
// which a picture cannot tell from another number.
struct BeepCountingSurface : QtFormSurface {
    using QtFormSurface::QtFormSurface;
    using QtFormSurface::PrintLine;
    int beeps = 0;
    int sumPrinted = 0;
    void Beep() override
    {
        ++beeps;
        QtFormSurface::Beep();
    }
    void PrintLine(std::int16_t numero) override
    {
        sumPrinted = numero;
        QtFormSurface::PrintLine(numero);
    }
};

// The program as main() puts it together: the window, its surface and the program's own
// window class serving the events.
struct RealWindow {
    FormWindow window;
    BeepCountingSurface surface{window};
    frmQuadrado form{surface};

    // Each window starts as on a first run, unless told to keep what an earlier one saved.
    explicit RealWindow(bool guardaAjustes = false)
    {
        if (!guardaAjustes)
            QSettings("quadrado-magico", "quadrado-magico").clear();
        window.SetEvents(&form);
    }

    // Form_Load, then shown and active with the focus in the order box.
    [[nodiscard]] bool Open()
    {
        window.LoadAndShow();
        return QTest::qWaitForWindowActive(&window) &&
               QTest::qWaitFor([this] { return QApplication::focusWidget() == Box(); });
    }
    QWidget* Control(Controle c) const { return window.Control(c); }
    // A click on a check box's box: its middle may lie right of its caption, where a click does nothing.
    void Tick(Controle c) const
    {
        QWidget* caixa = Control(c);
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(8, caixa->height() / 2));
    }
    // The order as a person enters it: into the box, which then is left with Tab.
    [[nodiscard]] bool UseOrder(int n)
    {
        Box()->setFocus();
        if (!QTest::qWaitFor([this] { return QApplication::focusWidget() == Box(); }))
            return false;
        QTest::keyClicks(Box(), QString::number(n));
        QTest::keyClick(Box(), Qt::Key_Tab);
        return QTest::qWaitFor([&] { return form.Estado().Ordem == n; });
    }
    TextBox* Box() const { return window.OrderBox(); }
};
