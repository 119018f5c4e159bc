#pragma once

#include <QApplication>
#include <QString>
#include <QtTest>
#include <memory>

#include "RecordingEvents.h"
#include "TextBox.h"

// A window with the recording stand-in bound to it, shown as the program shows it, for the
// tests of the events it raises; each test makes its own in init().
class ShownForm {
protected:
    std::unique_ptr<Form> form_;
    QWidget* Control(Controle c) { return form_->window.Control(c); }
    TextBox* Box() { return form_->window.OrderBox(); }

    // The program's order box: Enter leaves it as Tab does, and leaving it with anything but
    // an order of 3 to 30 reports once and puts the focus back, with the text selected.
    void ValidateLikeTheProgram()
    {
        RecordingEvents& e = form_->events;
        QtFormSurface& s = form_->surface;
        e.onGotFocus = [&s] { s.SetSelection(Controle::txtOrdem, 0, int(QString::fromStdString(s.TextOf(Controle::txtOrdem)).size())); };
        e.onKeyPress = [&s](std::int16_t& k) {
            if (k == 13) {
                k = 0;
                s.SendKeys("{Tab}");
            }
        };
        e.onLostFocus = [&s] {
            bool ok = false;
            const int ordem = QString::fromStdString(s.TextOf(Controle::txtOrdem)).toInt(&ok);
            if (ok && ordem >= 3 && ordem <= 30)
                return;
            s.MessageBox("Entrada incorreta", 16);
            s.SetFocus(Controle::txtOrdem);
            s.SetFocus(Controle::txtOrdem);
        };
    }

    void Open()
    {
        form_->window.LoadAndShow();
        QVERIFY(QTest::qWaitForWindowActive(&form_->window));
        QTRY_COMPARE(QApplication::focusWidget(), Box());
    }
};
