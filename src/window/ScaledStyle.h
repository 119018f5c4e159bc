#pragma once

#include <QProxyStyle>

// The desktop style with its indicators at the layout's scale: a check box's square, a
// slider's handle and groove, and a spin box's arrow buttons grow and shrink with the type
// round them, where the style alone keeps them one size on every screen.
class ScaledStyle : public QProxyStyle {
public:
    // 1 draws as the style does; the layout sets the factor its type is scaled by.
    void SetScale(double fator) { fator_ = fator; }
    double Scale() const { return fator_; }

    int pixelMetric(PixelMetric metrica, const QStyleOption* opcao = nullptr,
                    const QWidget* controle = nullptr) const override;
    QRect subControlRect(ComplexControl complexo, const QStyleOptionComplex* opcao, SubControl parte,
                         const QWidget* controle = nullptr) const override;

private:
    double fator_ = 1;
};
