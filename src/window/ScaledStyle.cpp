/*
 * Scales a few of the base style's sizes by fator_: check box indicator and slider metrics are
 * multiplied and rounded, and a spin box's arrow buttons widen leftwards by the same factor while
 * its edit field gives up that width.
 */
#include "ScaledStyle.h"

#include <QStyleOptionComplex>
#include <cmath>

int ScaledStyle::pixelMetric(PixelMetric metrica, const QStyleOption* opcao, const QWidget* controle) const
{
    const int medida = QProxyStyle::pixelMetric(metrica, opcao, controle);
    switch (metrica) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_SliderThickness:
    case PM_SliderLength:
    case PM_SliderControlThickness:
        // Rounded to nearest and never below 1: 13 pixels at 1.5 is 19.5, which rounds to 20.
        return std::max(1, static_cast<int>(std::lround(medida * fator_)));
    default:
        return medida;
    }
}

QRect ScaledStyle::subControlRect(ComplexControl complexo, const QStyleOptionComplex* opcao, SubControl parte,
                                  const QWidget* controle) const
{
    QRect retangulo = QProxyStyle::subControlRect(complexo, opcao, parte, controle);
    if (complexo != CC_SpinBox)
        return retangulo;
    // The arrow buttons keep the style's proportion to the box; the text takes the rest.
    const int largura = QProxyStyle::subControlRect(complexo, opcao, SC_SpinBoxUp, controle).width();
    // The extra width: a 16-pixel arrow at 1.5 becomes 24, so both arrows move their left edge 8
    // pixels left and the edit field ends 8 pixels sooner.
    const int mais = static_cast<int>(std::lround(largura * fator_)) - largura;
    switch (parte) {
    case SC_SpinBoxUp:
    case SC_SpinBoxDown: retangulo.setLeft(retangulo.left() - mais); break;
    case SC_SpinBoxEditField: retangulo.setRight(retangulo.right() - mais); break;
    default: break;
    }
    return retangulo;
}
