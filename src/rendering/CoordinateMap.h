#pragma once

#include <QPointF>
#include <QRect>
#include <QSizeF>

#include "Geometry.h"
#include "Desenho.h"

// The layout was drawn for a 1280 x 1024 screen at 96 dots per inch, whose 1272 pixels wide
// client area spanned the 1280 units across: type keeps that proportion to the units, so that
// every text still fits beside what it labels, at any size and resolution.
constexpr double kPixelsPerUnitAsDesigned = double(PixelsNaLarguraDoDesenho) / LarguraDoDesenho;

// How the program's units land on the client area's pixels: twips, or a logical rectangle
// fitted into the client area with one factor on both axes and centred, so that a square
// stays square and text keeps its place beside what it labels at any size.
class CoordinateMap {
public:
    void UseTwips(double twipsPerPixelX, double twipsPerPixelY);
    void UseLogical(double x1, double y1, double x2, double y2);

    QPointF ToPixels(double x, double y, QSizeF client) const;
    QSizeF LengthToPixels(double width, double height, QSizeF client) const;
    // Whole pixels nearest to the rectangle with these two opposite corners.
    QRect CornersToPixels(double x1, double y1, double x2, double y2, QSizeF client) const;
    double PixelsToHeight(double pixels, QSizeF client) const;
    // Pixels to a logical unit, the same across and down; in twips, across.
    double PixelsPerUnit(QSizeF client) const { return PixelsPerUnitX(client); }
    bool Logical() const { return !twips_; }
    // The logical units on this client area; in twips, the logical rectangle set last.
    Fit FitTo(QSizeF client) const;

    bool operator==(const CoordinateMap&) const = default;
    // What type of a given size in points is multiplied by, drawn at this resolution, to keep
    // its proportion to the logical units; in twips it keeps its points.
    double TextScale(QSizeF client, double dpi) const
    {
        return twips_ ? 1 : PixelsPerUnit(client) / kPixelsPerUnitAsDesigned * 96.0 / dpi;
    }

private:
    double PixelsPerUnitX(QSizeF client) const;

    bool twips_ = true;
    double twipsPerPixelX_ = 15, twipsPerPixelY_ = 15;
    Box design_{0, 0, 1, 1};
};

// The middle of the area between lines drawn through the corners' pixels, in continuous pixel
// coordinates: a line of even width, as the board's, reaches as far before a pixel coordinate
// as from it on.
inline QPointF CentreOfLines(const QRect& cantos)
{
    return QPointF(cantos.left() + cantos.right(), cantos.top() + cantos.bottom()) / 2.0;
}
