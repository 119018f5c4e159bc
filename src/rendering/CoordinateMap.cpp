/*
 * Turns the program's units into client pixels and back, either by fixed twips-per-pixel ratios or
 * by fitting the logical rectangle to the client size, which is fitted anew on every call;
 * switching mode keeps the other mode's settings.
 */
#include "CoordinateMap.h"

#include <QtMath>

void CoordinateMap::UseTwips(double twipsPerPixelX, double twipsPerPixelY)
{
    twips_ = true;
    twipsPerPixelX_ = twipsPerPixelX;
    twipsPerPixelY_ = twipsPerPixelY;
}

void CoordinateMap::UseLogical(double x1, double y1, double x2, double y2)
{
    twips_ = false;
    design_ = {x1, y1, x2, y2};
}

Fit CoordinateMap::FitTo(QSizeF client) const
{
    return Fit(design_, client.width(), client.height());
}

double CoordinateMap::PixelsPerUnitX(QSizeF client) const
{
    // In twips a pixel holds twipsPerPixelX_ units, so 15 twips per pixel gives a fifteenth of a
    // pixel per unit.
    return twips_ ? 1.0 / twipsPerPixelX_ : FitTo(client).LengthToPixels({1, 1}).x;
}

QPointF CoordinateMap::ToPixels(double x, double y, QSizeF client) const
{
    if (twips_)
        return QPointF(x * (1.0 / twipsPerPixelX_), y * (1.0 / twipsPerPixelY_));
    const Point p = FitTo(client).ToPixels({x, y});
    return {p.x, p.y};
}

QSizeF CoordinateMap::LengthToPixels(double width, double height, QSizeF client) const
{
    if (twips_)
        return {width * (1.0 / twipsPerPixelX_), height * (1.0 / twipsPerPixelY_)};
    const Point l = FitTo(client).LengthToPixels({width, height});
    return {l.x, l.y};
}

QRect CoordinateMap::CornersToPixels(double x1, double y1, double x2, double y2, QSizeF client) const
{
    const QPointF a = ToPixels(x1, y1, client), b = ToPixels(x2, y2, client);
    const int ax = qRound(a.x()), ay = qRound(a.y()), bx = qRound(b.x()), by = qRound(b.y());
    // Min and max make corners given in either order yield one rectangle: rounded x values 10 and
    // 4 give left 4 and right 10.
    return QRect(QPoint(qMin(ax, bx), qMin(ay, by)), QPoint(qMax(ax, bx), qMax(ay, by)));
}

double CoordinateMap::PixelsToHeight(double pixels, QSizeF client) const
{
    return twips_ ? pixels / (1.0 / twipsPerPixelY_) : FitTo(client).LengthToUnits({0, pixels}).y;
}
