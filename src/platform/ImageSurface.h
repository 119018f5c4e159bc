#pragma once

#include <QImage>
#include <QRect>
#include <QSizeF>

#include "Canvas.h"
#include "CoordinateMap.h"
#include "OffscreenSurface.h"

// A board drawn into an image exactly as the window draws it: the same kept Canvas, the same
// fitting of the 1280 x 1024 layout into a client area and the same type scale, so that an
// image equals the window's pixels wherever both show the same area at the same size.
class ImageSurface : public OffscreenSurface {
public:
    // The layout fitted into a client area of this size, of which only the pixels in recorte
    // are kept; type at this many dots per inch, as on a screen of that resolution.
    ImageSurface(QSizeF cliente, const QRect& recorte, double dpi = 96);

    void DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override;
    void DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override;
    using OffscreenSurface::PrintLine;
    void PrintLine(const std::string& texto) override;
    void PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2) override;

    // Pixels of the client area for a logical rectangle, as the window rounds them.
    QRect ToPixels(float x1, float y1, float x2, float y2) const;
    const QImage& Image() const { return canvas_.Image(); }
    // The kept pixels changed since last asked, in the image's own coordinates.
    QRect TakeChanged();

private:
    const QFont& Font();
    void Changed(const QRect& area) { mudado_ |= area; }

    Canvas canvas_;
    CoordinateMap mapa_;
    QSizeF cliente_;
    QPoint origem_;
    double dpi_;
    QRect mudado_;
};
