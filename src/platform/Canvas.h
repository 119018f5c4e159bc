#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <optional>

// The kept picture of the client area. Everything is drawn into it in whole client pixels
// and each call returns the area it changed, so that only that area need be repainted.
class Canvas {
public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Follows the client area's size, keeping what was drawn; new parts take the back colour.
    // Text sizes in points follow the screen's logical dots per inch.
    void Resize(QSize client, qreal devicePixelRatio, QPointF logicalDpi);
    void Fill(const QColor& cor);

    QRect Line(QPoint a, QPoint b, const QColor& cor, int largura);
    // Outline through both corners' pixels; the inside is left alone without a fill colour.
    QRect Box(const QRect& cantos, const QColor& contorno, const std::optional<QColor>& preenchimento,
              int largura);
    // Transparent background, top-left corner of the line at the point.
    QRect Text(QPoint topoEsquerdo, const QString& texto, const QFont& fonte, const QColor& cor);
    // One line of this font, in client pixels.
    qreal LineHeight(const QFont& fonte);

    QSize ClientSize() const;
    // Finished drawing: a copy taken of it stays as it is while drawing goes on.
    const QImage& Image() const;

private:
    // One painter serves a run of drawing calls, a whole unpaced board among them, and ends
    // when the image is handed out or replaced: starting a painter and resolving its font
    // for every box and number cost more than drawing them.
    QPainter& Painter();
    void EndPainting() const;
    const QFontMetricsF& Metrics(const QFont& fonte);

    QImage image_;
    QColor fundo_ = Qt::white;
    mutable QPainter pintor_;
    std::optional<QFont> fontePintor_;
    std::optional<QFont> fonteMedida_;
    std::optional<QFontMetricsF> medidas_;
};
