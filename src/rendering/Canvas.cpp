#include "Canvas.h"

#include <QtMath>
#include <algorithm>

namespace {

// Square ends and mitred corners keep boxes closed and lines pixel-exact; no antialiasing,
// so a board's grid stays crisp.
QPen PixelPen(const QColor& cor, int largura)
{
    return QPen(cor, qMax(1, largura), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The pixels an aliased stroke of this width puts about a pixel coordinate: the one pixel for
// the thinnest pen, else half the width before it and the rest from it on.
int Before(int largura) { return largura == 1 ? 0 : largura / 2; }
int After(int largura) { return largura == 1 ? 0 : largura / 2 - 1; }

// The pixels from one point to the other, both included, whichever way round they are given.
QRect Span(QPoint a, QPoint b)
{
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())), QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

}  // namespace

QRect Canvas::Grown(const QRect& area, int largura)
{
    const int margem = largura / 2 + 2;
    return area.adjusted(-margem, -margem, margem, margem);
}

void Canvas::Resize(QSize client, qreal devicePixelRatio, QPointF logicalDpi)
{
    // Only asked for here: a window being sized step by step at start-up would otherwise make,
    // fill and copy an image for every step. It is made once it is drawn into or shown.
    pedido_ = {client.expandedTo(QSize(1, 1)), devicePixelRatio, logicalDpi};
}

bool Canvas::AsAskedFor() const
{
    return !image_.isNull() && ClientSize(image_) == pedido_.cliente && image_.devicePixelRatio() == pedido_.razao;
}

void Canvas::Materialize() const
{
    if (AsAskedFor())
        return;
    EndPainting();
    QImage novo((QSizeF(pedido_.cliente) * pedido_.razao).toSize(), QImage::Format_RGB32);
    novo.setDevicePixelRatio(pedido_.razao);
    novo.setDotsPerMeterX(qRound(pedido_.dpi.x() / 0.0254));
    novo.setDotsPerMeterY(qRound(pedido_.dpi.y() / 0.0254));
    if (image_.isNull()) {
        image_ = novo;
        LeaveRowsUnwritten();
    } else {
        PrepareAll();
        novo.fill(fundo_);
        QPainter pintor(&novo);
        pintor.drawImage(QPoint(0, 0), image_);
        pintor.end();
        image_ = novo;
        linhaEscrita_.assign(std::size_t(image_.height()), true);
        linhasPorEscrever_ = 0;
    }
    // Measures and shapes of text follow the image's resolution, not its size.
    const std::pair<qreal, QPointF> resolucao(pedido_.razao, pedido_.dpi);
    if (resolucaoFormas_ != resolucao) {
        fonteMedida_.reset();
        medidas_.reset();
        formas_.clear();
        resolucaoFormas_ = resolucao;
    }
}

void Canvas::LeaveRowsUnwritten() const
{
    linhaEscrita_.assign(std::size_t(image_.height()), false);
    linhasPorEscrever_ = image_.height();
}

void Canvas::PrepareRows(int primeira, int ultima) const
{
    primeira = qMax(primeira, 0);
    ultima = qMin(ultima, image_.height() - 1);
    if (linhasPorEscrever_ == 0 || primeira > ultima)
        return;
    uchar* bits = nullptr;
    for (int y = primeira; y <= ultima; ++y) {
        if (linhaEscrita_[std::size_t(y)])
            continue;
        // Writing detaches the image from a copy handed out, which keeps what it showed.
        if (!bits)
            bits = image_.bits();
        auto* linha = reinterpret_cast<quint32*>(bits + qsizetype(y) * image_.bytesPerLine());
        std::fill_n(linha, image_.width(), palavraFundo_);
        linhaEscrita_[std::size_t(y)] = true;
        --linhasPorEscrever_;
    }
}

void Canvas::PrepareFor(const QRect& area, int margem) const
{
    const qreal razao = image_.devicePixelRatio();
    PrepareRows(qFloor((area.top() - margem) * razao) - 1, qCeil((area.bottom() + 1 + margem) * razao) + 1);
}

void Canvas::PrepareAll() const
{
    PrepareRows(0, image_.height() - 1);
}

void Canvas::Fill(const QColor& cor)
{
    EndPainting();
    fundo_ = cor;
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(cor);
    palavraFundo_ = *reinterpret_cast<const quint32*>(pixel.constBits());
    // An image still to be made is made in this colour; one already made takes it row by row,
    // as it is drawn across or read.
    if (AsAskedFor())
        LeaveRowsUnwritten();
    else
        image_ = QImage();
}

QPainter& Canvas::Painter()
{
    Materialize();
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

bool Canvas::FillsWholePixels(const QRect& traco, const QColor& cor, int largura) const
{
    // Stroking a path costs many times filling the rectangles it comes to. At one device pixel to
    // the pixel an opaque pen of width 1 or of an even width covers whole pixels by the rules of
    // Before and After; other widths and scales round their edges differently, and the thinnest
    // pen leaves out a corner of a box that the image's edge cuts.
    const QRect todo = whole_.value_or(image_.rect());
    const bool dentro = traco.left() >= todo.left() && traco.top() >= todo.top() && traco.right() <= todo.right() &&
                        traco.bottom() <= todo.bottom();
    return dentro && image_.devicePixelRatio() == 1 && cor.alpha() == 255 && (largura == 1 || largura % 2 == 0);
}

QRect Canvas::LineArea(QPoint a, QPoint b, int largura)
{
    return Grown(QRect(a, b).normalized(), largura);
}

QRect Canvas::BoxArea(const QRect& cantos, int largura)
{
    return Grown(cantos, largura);
}

QRect Canvas::Line(QPoint a, QPoint b, const QColor& cor, int largura)
{
    const QRect alcance = LineArea(a, b, largura);
    Materialize();
    PrepareFor(alcance, 0);
    QPainter& pintor = Painter();
    const int w = qMax(1, largura);
    // The square ends reach as far past the end points as the pen reaches to either side.
    const QRect traco = Span(a, b).adjusted(-Before(w), -Before(w), After(w), After(w));
    if (a != b && (a.x() == b.x() || a.y() == b.y()) && FillsWholePixels(traco, cor, w)) {
        pintor.fillRect(traco, cor);
    } else {
        pintor.setPen(PixelPen(cor, w));
        pintor.drawLine(a, b);
    }
    return alcance;
}

QRect Canvas::Box(const QRect& cantos, const QColor& contorno, const std::optional<QColor>& preenchimento,
                  int largura)
{
    Materialize();
    PrepareFor(Grown(cantos, largura), 0);
    QPainter& pintor = Painter();
    const int w = qMax(1, largura);
    // A box without an inside takes mitred spikes at its corners; a see-through inside would
    // show what the pen leaves under it.
    const bool opaca = !preenchimento || preenchimento->alpha() == 255;
    const QRect fora = cantos.adjusted(-Before(w), -Before(w), After(w), After(w));
    if (cantos.width() >= 2 && cantos.height() >= 2 && opaca && FillsWholePixels(fora, contorno, w)) {
        const QRect dentro = fora.adjusted(w, w, -w, -w);
        if (preenchimento) {
            pintor.fillRect(fora, contorno);
            if (dentro.isValid())
                pintor.fillRect(dentro, *preenchimento);
        } else {
            pintor.fillRect(QRect(fora.left(), fora.top(), fora.width(), w), contorno);
            pintor.fillRect(QRect(fora.left(), fora.bottom() - w + 1, fora.width(), w), contorno);
            pintor.fillRect(QRect(fora.left(), dentro.top(), w, dentro.height()), contorno);
            pintor.fillRect(QRect(fora.right() - w + 1, dentro.top(), w, dentro.height()), contorno);
        }
    } else {
        pintor.setPen(PixelPen(contorno, w));
        pintor.setBrush(preenchimento ? QBrush(*preenchimento) : QBrush(Qt::NoBrush));
        // A QRectF from corner to corner puts the outline on both corner pixels.
        pintor.drawRect(QRectF(cantos.left(), cantos.top(), cantos.right() - cantos.left(),
                               cantos.bottom() - cantos.top()));
    }
    return BoxArea(cantos, largura);
}

QSize Canvas::ClientSize() const
{
    return pedido_.cliente;
}

QSize Canvas::ClientSize(const QImage& imagem)
{
    return (QSizeF(imagem.size()) / imagem.devicePixelRatio()).toSize();
}

const QImage& Canvas::Image() const
{
    Materialize();
    EndPainting();
    PrepareAll();
    ++entregas_;
    return image_;
}

void Canvas::PaintOn(QPainter& pintor, const QRect& area)
{
    Materialize();
    EndPainting();
    ++entregas_;
    const qreal razao = image_.devicePixelRatio();
    if (razao != 1 || pintor.device()->devicePixelRatio() != 1) {
        // Rows of the image do not fall on the window's pixels: the whole area is read.
        PrepareAll();
        pintor.drawImage(QRectF(area), image_,
                         QRectF(area.x() * razao, area.y() * razao, area.width() * razao, area.height() * razao));
        return;
    }
    // Pixel for pixel: each run of rows is copied, or filled if nothing was drawn across it.
    const QRect dentro = area & image_.rect();
    for (int y = dentro.top(); y <= dentro.bottom();) {
        const bool escrita = linhaEscrita_[std::size_t(y)];
        int fim = y;
        while (fim < dentro.bottom() && linhaEscrita_[std::size_t(fim + 1)] == escrita)
            ++fim;
        const QRect faixa(dentro.left(), y, dentro.width(), fim - y + 1);
        if (escrita)
            pintor.drawImage(faixa, image_, faixa);
        else
            pintor.fillRect(faixa, QColor::fromRgb(palavraFundo_));
        y = fim + 1;
    }
}
