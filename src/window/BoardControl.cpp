/*
 * A focusable board widget, named for screen readers, that paints only a dashed,
 * highlight-coloured frame inside its edges while it has the focus. Gaining or losing the focus
 * repaints it, so the frame appears and goes.
 */
#include "BoardControl.h"
#include "QtConversions.h"

#include <QPainter>

BoardControl::BoardControl(QWidget* pai) : QWidget(pai)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(ToQString(Texto::NomeDoQuadro));
}

void BoardControl::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter pintor(this);
    QPen caneta(palette().color(QPalette::Active, QPalette::Highlight), 2, Qt::DashLine);
    pintor.setPen(caneta);
    // The frame is inset by one pixel so the two-pixel pen stays inside the widget.
    pintor.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void BoardControl::focusInEvent(QFocusEvent* evento)
{
    update();
    QWidget::focusInEvent(evento);
}

void BoardControl::focusOutEvent(QFocusEvent* evento)
{
    update();
    QWidget::focusOutEvent(evento);
}
