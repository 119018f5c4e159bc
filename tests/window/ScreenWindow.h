#pragma once

#include <QImage>
#include <QRect>
#include <QScreen>
#include <QtTest>
#include <memory>

#include "QuadroChecks.h"
#include "QuadroPixels.h"
#include "RealWindow.h"

// The program's own window on the screen the platform was given, with the title and the credits
// it shows before any board kept aside, for the tests that look at the boards it draws there.
class ScreenWindow {
protected:
    std::unique_ptr<RealWindow> w_;
    // The window at its present size before any board: the title and the credits alone.
    QImage textos_;
    QRect titulo_, creditos_;

    const QImage& Image() { return w_->window.Image(); }
    QSize Client() { return w_->window.Drawing().ClientSize(); }

    [[nodiscard]] bool OpenWindow()
    {
        w_.reset();
        w_ = std::make_unique<RealWindow>();
        return w_->Open();
    }

    void TakeTexts()
    {
        textos_ = Image().copy();
        // The credits start at 550 units down, the title ends well above 300.
        const QuadroChecks::Picture quadro(textos_, Client());
        const QRect acima = quadro.Pixels(0, 0, 1280, 300);
        auto tinta = [](QRgb p, int, int) { return p != QuadroPixels::kWhite; };
        titulo_ = QuadroPixels::Bounds(textos_, QRect(0, 0, textos_.width(), acima.bottom() + 1), tinta);
        creditos_ = QuadroPixels::Bounds(textos_, QRect(0, acima.bottom() + 1, textos_.width(), textos_.height()), tinta);
    }

    // "Iniciar" with "Ver etapas" clear: the finished board at once.
    [[nodiscard]] bool Build(int n)
    {
        if (!w_->UseOrder(n))
            return false;
        w_->surface.SetCheckBoxValue(Controle::chkPausado, 0);
        QTest::mouseClick(w_->Control(Controle::cmdIniciar), Qt::LeftButton);
        return w_->surface.sumPrinted == n * (n * n + 1) / 2;
    }

    // The window opened on the screen each test entry names, as "1920x1080@2", which must be
    // the one the platform took, and fit on it; then the texts before any board.
    void OpenOnTheNamedScreen()
    {
        QVERIFY(OpenWindow());
        const QScreen* monitor = w_->window.screen();
        const QRect tela = monitor->geometry();
        if (const QString pedido = qEnvironmentVariable("QM_SCREEN"); !pedido.isEmpty())
            QCOMPARE(QString("%1x%2@%3").arg(tela.width()).arg(tela.height()).arg(monitor->devicePixelRatio()), pedido);
        QVERIFY2(tela.contains(w_->window.frameGeometry()),
                 qPrintable(QString("the window, %1 x %2, does not fit the screen of %3 x %4")
                                .arg(w_->window.width())
                                .arg(w_->window.height())
                                .arg(tela.width())
                                .arg(tela.height())));
        TakeTexts();
    }
};
