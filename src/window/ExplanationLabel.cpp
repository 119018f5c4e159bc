/*
 * Paints the label's text itself, in a type and with lines that fit its contents rectangle.
 * FittedFont scales the label's font down in steps, and FittedText then drops whole lines from the
 * end in that type. paintEvent draws with both, leaving the label's own text and font untouched.
 */
#include "ExplanationLabel.h"

#include <QPainter>

namespace {

constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

QFont Scaled(QFont fonte, double fator)
{
    // A font sized in points is scaled in points. Otherwise its pixel size is scaled, never below
    // 1.
    if (fonte.pointSizeF() > 0)
        fonte.setPointSizeF(fonte.pointSizeF() * fator);
    else
        fonte.setPixelSize(qMax(1, qRound(fonte.pixelSize() * fator)));
    return fonte;
}

}  // namespace

bool ExplanationLabel::Fits(const QFont& fonte, const QString& texto) const
{
    const QRect area = contentsRect();
    // The height limit of 1 << 20 is effectively unbounded, so only the width decides where lines
    // wrap.
    return QFontMetrics(fonte).boundingRect(QRect(0, 0, area.width(), 1 << 20), kFlags, texto).height() <=
           area.height();
}

QFont ExplanationLabel::FittedFont() const
{
    const double menor = encolhe_ ? kSmallest : 1;
    // The factor tries 1, 0.95, 0.9 and so on while it is above menor. With encolhe_ false, menor
    // is 1, the loop never runs, and the full size is returned.
    for (double fator = 1; fator > menor; fator -= 0.05)
        if (Fits(Scaled(font(), fator), text()))
            return Scaled(font(), fator);
    return Scaled(font(), menor);
}

QString ExplanationLabel::FittedText() const
{
    const QFont fonte = FittedFont();
    QString texto = text();
    // Whole lines go from the end until the rest and the ellipsis fit.
    while (!Fits(fonte, texto)) {
        // When an ellipsis has already been added, the search starts before its "\n", so that line
        // break is not found again. If no earlier break is found, or only one at position 0, the
        // text is drawn as it stands.
        const qsizetype quebra = texto.lastIndexOf('\n', texto.endsWith(QStringLiteral("\n…")) ? -3 : -1);
        if (quebra <= 0)
            break;
        texto = texto.left(quebra) + QStringLiteral("\n…");
    }
    return texto;
}

void ExplanationLabel::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.setFont(FittedFont());
    pintor.setPen(palette().color(foregroundRole()));
    pintor.drawText(contentsRect(), kFlags, FittedText());
}
