#pragma once

#include <QObject>

class QWidget;

// For start-up measurements only: with QM_EXIT_AFTER_FIRST_FRAME set, the window's first
// frame prints "first-frame-us" and the wall-clock time it was shown at, in microseconds
// since the epoch, and ends the program. Without it nothing is watched.
class FirstFrame : public QObject {
public:
    static void WatchIfAsked(QWidget& janela);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit FirstFrame(QObject* pai) : QObject(pai) {}
    bool visto_ = false;
};
