#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <optional>

// The kept picture of the client area. Everything is drawn into it in whole client pixels
// and each call returns the area it changed, so that only that area need be repainted.
class Canvas {
public:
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
    qreal LineHeight(const QFont& fonte) const;

    QSize ClientSize() const;
    const QImage& Image() const { return image_; }

private:
    QImage image_;
    QColor fundo_ = Qt::white;
};
