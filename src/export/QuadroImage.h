#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

#include "Canvas.h"
#include "LivePicture.h"

// A board alone in an image, drawn as the window draws it: the same painter, the same fitting of
// the layout into a client area and the same type scale, so that the image equals the window's
// pixels wherever both show the board at the same size.
class QuadroImage {
public:
    // The board of this order, its longer side lado pixels, at the scale of a window whose
    // layout units are that many pixels.
    QuadroImage(std::int16_t ordem, bool explicar, int lado);
    QuadroImage(const QuadroImage&) = delete;
    QuadroImage& operator=(const QuadroImage&) = delete;

    // Where the board's drawing verbs go.
    DrawingSurface& Drawing() { return picture_; }
    const QImage& Image() const { return canvas_.Image(); }
    // The pixels changed since last asked.
    QRect TakeChanged() { return picture_.TakeChanged(); }

    // The image's size and where the layout lands in it.
    struct Framing {
        QSize image;
        PixelPlacement placement;
    };
    static Framing FrameQuadro(std::int16_t ordem, bool explicar, int lado);

private:    explicit QuadroImage(const Framing& framing);

    Canvas canvas_;
    LivePicture picture_;
};
