#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

class QWidget;

// Widgets kept out of sight until the mouse moves over the window, then shown for a few seconds:
// a projector's screen shows the board, and the buttons come when a hand reaches for them.
class MouseReveal : public QObject {
public:
    static constexpr int kShownMs = 3000;

    // Every mouse move over the window and these widgets is watched.
    MouseReveal(QWidget* janela, std::vector<QWidget*> vigiados);

    // Whether the widget comes with the mouse; one that does not is left to its visibility.
    void SetRevealed(QWidget* alvo, bool comORato);
    // A move of the mouse: the widgets that come with it show, and go when it rests.
    void Moved();

private:
    QWidget* janela_;
    std::vector<QWidget*> vigiados_;
    std::vector<QWidget*> revelados_;
    QTimer ocultar_;
};
