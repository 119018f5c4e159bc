#include "Canvas.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Square ends and mitred corners keep boxes closed and lines pixel-exact; no antialiasing,
// so a board's grid stays crisp.
QPen PixelPen(const QColor& cor, int largura)
{
    return QPen(cor, qMax(1, largura), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QRect Grown(const QRect& area, int largura)
{
    const int margem = largura / 2 + 2;
    return area.adjusted(-margem, -margem, margem, margem);
}

}  // namespace

void Canvas::Resize(QSize client, qreal devicePixelRatio, QPointF logicalDpi)
{
    client = client.expandedTo(QSize(1, 1));
    if (!image_.isNull() && ClientSize() == client && image_.devicePixelRatio() == devicePixelRatio)
        return;
    QImage novo((QSizeF(client) * devicePixelRatio).toSize(), QImage::Format_RGB32);
    novo.setDevicePixelRatio(devicePixelRatio);
    novo.setDotsPerMeterX(qRound(logicalDpi.x() / 0.0254));
    novo.setDotsPerMeterY(qRound(logicalDpi.y() / 0.0254));
    novo.fill(fundo_);
    if (!image_.isNull()) {
        QPainter pintor(&novo);
        pintor.drawImage(QPoint(0, 0), image_);
    }
    image_ = novo;
}

void Canvas::Fill(const QColor& cor)
{
    fundo_ = cor;
    image_.fill(cor);
}

QRect Canvas::Line(QPoint a, QPoint b, const QColor& cor, int largura)
{
    QPainter pintor(&image_);
    pintor.setPen(PixelPen(cor, largura));
    pintor.drawLine(a, b);
    return Grown(QRect(a, b).normalized(), largura);
}

QRect Canvas::Box(const QRect& cantos, const QColor& contorno, const std::optional<QColor>& preenchimento,
                  int largura)
{
    QPainter pintor(&image_);
    pintor.setPen(PixelPen(contorno, largura));
    pintor.setBrush(preenchimento ? QBrush(*preenchimento) : QBrush(Qt::NoBrush));
    // A QRectF from corner to corner puts the outline on both corner pixels.
    pintor.drawRect(QRectF(cantos.left(), cantos.top(), cantos.right() - cantos.left(),
                           cantos.bottom() - cantos.top()));
    return Grown(cantos, largura);
}

QRect Canvas::Text(QPoint topoEsquerdo, const QString& texto, const QFont& fonte, const QColor& cor)
{
    const QFontMetricsF medidas(fonte, &image_);
    const QPointF linhaDeBase(topoEsquerdo.x(), topoEsquerdo.y() + qRound(medidas.ascent()));
    QPainter pintor(&image_);
    pintor.setFont(fonte);
    pintor.setPen(cor);
    pintor.drawText(linhaDeBase, texto);
    const QRectF tinta = medidas.boundingRect(texto).translated(linhaDeBase);
    const QRectF linha(topoEsquerdo, QSizeF(medidas.horizontalAdvance(texto), medidas.height()));
    return Grown(tinta.united(linha).toAlignedRect(), 2);
}

qreal Canvas::LineHeight(const QFont& fonte) const
{
    return QFontMetricsF(fonte, &image_).height();
}

QSize Canvas::ClientSize() const
{
    return (QSizeF(image_.size()) / image_.devicePixelRatio()).toSize();
}
