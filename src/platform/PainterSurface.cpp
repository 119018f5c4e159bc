#include "PainterSurface.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include "CoordinateMap.h"
#include "FontFaces.h"
#include "QtConversions.h"

namespace {

// On the screen the layout was drawn for, a unit was 1272/1280 of a pixel at 96 dots per inch:
// a point of type is this many units, whatever the device.
constexpr double kUnitsPerPoint = 96.0 / 72.0 / kPixelsPerUnitAsDesigned;

}  // namespace

PainterSurface::PainterSurface(QPainter& pintor, const QRectF& logico, const QRectF& alvo) : pintor_(pintor)
{
    escala_ = qMin(alvo.width() / logico.width(), alvo.height() / logico.height());
    origemLogica_ = logico.topLeft();
    const QSizeF ocupado = logico.size() * escala_;
    origemAlvo_ = alvo.topLeft() + QPointF(alvo.width() - ocupado.width(), alvo.height() - ocupado.height()) / 2;
    pintor_.setRenderHint(QPainter::Antialiasing);
}

QPointF PainterSurface::ToDevice(float x, float y) const
{
    return origemAlvo_ + (QPointF(x, y) - origemLogica_) * escala_;
}

QPen PainterSurface::Pen(std::optional<Cor> cor) const
{
    // A line is as wide as on a screen of 96 dots per inch, whatever the zoom, as in the window.
    const double largura = qMax(1, larguraLinha_) * pintor_.device()->logicalDpiX() / 96.0;
    return QPen(ToQColor(cor.value_or(corFrente_)), largura, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

const QFont& PainterSurface::Font()
{
    if (!fonte_) {
        fonte_ = ProgramFont(fonteNome_, fontePontos_);
        const double unidades = fontePontos_ * kUnitsPerPoint * escala_;
        fonte_->setPointSizeF(unidades * 72.0 / pintor_.device()->logicalDpiY());
    }
    return *fonte_;
}

void PainterSurface::DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    pintor_.setPen(Pen(cor));
    pintor_.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void PainterSurface::DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    pintor_.setPen(Pen(cor));
    pintor_.setBrush(estiloPreenchimento_ == 0 ? QBrush(ToQColor(corPreenchimento_)) : QBrush(Qt::NoBrush));
    pintor_.drawRect(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized());
}

void PainterSurface::PrintLine(const std::string& texto)
{
    const QFont& fonte = Font();
    const QFontMetricsF medidas(fonte, pintor_.device());
    pintor_.setFont(fonte);
    pintor_.setPen(ToQColor(corFrente_));
    pintor_.drawText(ToDevice(textoX_, textoY_) + QPointF(0, medidas.ascent()), ToQString(texto));
    textoX_ = 0;
    textoY_ += float(medidas.height() / escala_);
}

void PainterSurface::PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2)
{
    const QFont& fonte = Font();
    const QFontMetricsF medidas(fonte, pintor_.device());
    const QString texto = ToQString(TextoComSinal(numero));
    // The blank's bounds, empty at the start of the line, would count in the text's own.
    const QString tinta = texto.trimmed();
    const double antes = medidas.horizontalAdvance(texto.left(texto.indexOf(tinta)));
    const double meio = antes + medidas.tightBoundingRect(tinta).center().x();
    const double altura = -medidas.tightBoundingRect(QStringLiteral("0123456789")).top();
    const QPointF centro = (ToDevice(x1, y1) + ToDevice(x2, y2)) / 2;
    pintor_.setFont(fonte);
    pintor_.setPen(ToQColor(corFrente_));
    pintor_.drawText(QPointF(centro.x() - meio, centro.y() + altura / 2), texto);
}
