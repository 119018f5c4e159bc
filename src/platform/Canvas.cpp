#include "Canvas.h"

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
    EndPainting();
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
    // Measures of text follow the image's resolution.
    fonteMedida_.reset();
    medidas_.reset();
}

void Canvas::Fill(const QColor& cor)
{
    EndPainting();
    fundo_ = cor;
    image_.fill(cor);
}

QPainter& Canvas::Painter()
{
    if (!pintor_.isActive()) {
        pintor_.begin(&image_);
        fontePintor_.reset();
    }
    return pintor_;
}

void Canvas::EndPainting() const
{
    if (pintor_.isActive())
        pintor_.end();
}

const QFontMetricsF& Canvas::Metrics(const QFont& fonte)
{
    if (!fonteMedida_ || !(*fonteMedida_ == fonte)) {
        fonteMedida_ = fonte;
        medidas_.emplace(fonte, &image_);
    }
    return *medidas_;
}

QRect Canvas::Line(QPoint a, QPoint b, const QColor& cor, int largura)
{
    QPainter& pintor = Painter();
    pintor.setPen(PixelPen(cor, largura));
    pintor.drawLine(a, b);
    return Grown(QRect(a, b).normalized(), largura);
}

QRect Canvas::Box(const QRect& cantos, const QColor& contorno, const std::optional<QColor>& preenchimento,
                  int largura)
{
    QPainter& pintor = Painter();
    pintor.setPen(PixelPen(contorno, largura));
    pintor.setBrush(preenchimento ? QBrush(*preenchimento) : QBrush(Qt::NoBrush));
    // A QRectF from corner to corner puts the outline on both corner pixels.
    pintor.drawRect(QRectF(cantos.left(), cantos.top(), cantos.right() - cantos.left(),
                           cantos.bottom() - cantos.top()));
    return Grown(cantos, largura);
}

QRect Canvas::Text(QPoint topoEsquerdo, const QString& texto, const QFont& fonte, const QColor& cor)
{
    const QFontMetricsF& medidas = Metrics(fonte);
    const QPointF linhaDeBase(topoEsquerdo.x(), topoEsquerdo.y() + qRound(medidas.ascent()));
    QPainter& pintor = Painter();
    if (!fontePintor_ || !(*fontePintor_ == fonte)) {
        fontePintor_ = fonte;
        pintor.setFont(fonte);
    }
    pintor.setPen(cor);
    pintor.drawText(linhaDeBase, texto);
    // What the text may cover: every character as wide as the widest glyph, and at least a
    // line's height wide, on a line widened by a quarter on every side for ink past it
    // (overhangs, accents above the ascent). Laying the text out again for its exact ink
    // would cost as much as drawing it.
    const qreal folga = medidas.height() / 4, largura = qMax(medidas.maxWidth(), medidas.height());
    const QRectF linha(topoEsquerdo, QSizeF(texto.size() * largura, medidas.height()));
    return Grown(linha.adjusted(-folga, -folga, folga, folga).toAlignedRect(), 2);
}

qreal Canvas::LineHeight(const QFont& fonte)
{
    return Metrics(fonte).height();
}

QSize Canvas::ClientSize() const
{
    return (QSizeF(image_.size()) / image_.devicePixelRatio()).toSize();
}

const QImage& Canvas::Image() const
{
    EndPainting();
    return image_;
}
