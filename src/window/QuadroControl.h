#pragma once

#include <QWidget>

// The board as a control: it lies over the drawn board, lets the kept drawing show through,
// takes the focus from a click, and shows that it has it with a frame around the board.
class QuadroControl : public QWidget {
public:
    explicit QuadroControl(QWidget* pai);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
};
