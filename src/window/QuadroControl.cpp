#include "QuadroControl.h"
#include "QtConversions.h"

#include <QPainter>

QuadroControl::QuadroControl(QWidget* pai) : QWidget(pai)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(ToQString(Texto::NomeDoQuadro));
}

void QuadroControl::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter pintor(this);
    QPen caneta(palette().color(QPalette::Active, QPalette::Highlight), 2, Qt::DashLine);
    pintor.setPen(caneta);
    pintor.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void QuadroControl::focusInEvent(QFocusEvent* evento)
{
    update();
    QWidget::focusInEvent(evento);
}

void QuadroControl::focusOutEvent(QFocusEvent* evento)
{
    update();
    QWidget::focusOutEvent(evento);
}
