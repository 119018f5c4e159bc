/*
 * Hides the widgets that come with the mouse and shows them again on each move. SetRevealed keeps
 * that list and the mouse tracking in step; Moved restarts one single-shot timer, so they hide
 * that long after the last move.
 */
#include "MouseReveal.h"

#include <QWidget>
#include <algorithm>

MouseReveal::MouseReveal(QWidget* janela, std::vector<QWidget*> vigiados)
    : QObject(janela), janela_(janela), vigiados_(std::move(vigiados))
{
    ocultar_.setSingleShot(true);
    connect(&ocultar_, &QTimer::timeout, this, [this] {
        // A widget the mouse still rests on stays shown.
        for (QWidget* w : revelados_)
            if (!w->underMouse())
                w->hide();
    });
}

void MouseReveal::SetRevealed(QWidget* alvo, bool comORato)
{
    // Erased first, so a widget is never listed twice.
    std::erase(revelados_, alvo);
    if (comORato) {
        revelados_.push_back(alvo);
        alvo->hide();
    }
    // Moves with no button held reach the window only while something waits for them.
    const bool vigiar = !revelados_.empty();
    janela_->setMouseTracking(vigiar);
    for (QWidget* w : vigiados_)
        w->setMouseTracking(vigiar);
}

void MouseReveal::Moved()
{
    if (revelados_.empty())
        return;
    for (QWidget* w : revelados_)
        w->show();
    ocultar_.start(kShownMs);
}
