/*
 * Turns drawing coordinates into client-area pixels in one of two modes. One is a fixed number of
 * twips per pixel, with the origin at the client's corner. The other is a logical rectangle from
 * (x1, y1) to (x2, y2), scaled with one factor for both axes to fit the client and centred in it.
 * Every conversion takes the client size afresh, so a resize needs no call here.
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
    x1_ = x1;
    y1_ = y1;
    // A degenerate range would divide by zero; one unit is as good as any.
    x2_ = x2 == x1 ? x1 + 1 : x2;
    y2_ = y2 == y1 ? y1 + 1 : y2;
}

double CoordinateMap::PixelsPerUnitX(QSizeF client) const
{
    if (twips_)
        return 1.0 / twipsPerPixelX_;
    // Using one scale keeps squares square. For example, a client of 600 x 400 and a range of 10
    // by 10 gives min(60, 40) = 40 pixels per unit. A range running from high to low makes the
    // scale negative, which flips that axis.
    return qMin(client.width() / qAbs(x2_ - x1_), client.height() / qAbs(y2_ - y1_)) * (x2_ < x1_ ? -1 : 1);
}

double CoordinateMap::PixelsPerUnitY(QSizeF client) const
{
    if (twips_)
        return 1.0 / twipsPerPixelY_;
    return qAbs(PixelsPerUnitX(client)) * (y2_ < y1_ ? -1 : 1);
}

QPointF CoordinateMap::Margin(QSizeF client) const
{
    if (twips_)
        return {0, 0};
    // What the fitted rectangle leaves of the client area, shared on both sides.
    const double sobraX = client.width() - qAbs((x2_ - x1_) * PixelsPerUnitX(client));
    const double sobraY = client.height() - qAbs((y2_ - y1_) * PixelsPerUnitY(client));
    return {sobraX / 2, sobraY / 2};
}

QPointF CoordinateMap::ToPixels(double x, double y, QSizeF client) const
{
    // In twips mode the origin is the client's corner; in logical mode (x1, y1) lands on the
    // margin's corner.
    const double ox = twips_ ? 0 : x1_, oy = twips_ ? 0 : y1_;
    return QPointF((x - ox) * PixelsPerUnitX(client), (y - oy) * PixelsPerUnitY(client)) + Margin(client);
}

QSizeF CoordinateMap::LengthToPixels(double width, double height, QSizeF client) const
{
    return {width * PixelsPerUnitX(client), height * PixelsPerUnitY(client)};
}

QRect CoordinateMap::CornersToPixels(double x1, double y1, double x2, double y2, QSizeF client) const
{
    const QPointF a = ToPixels(x1, y1, client), b = ToPixels(x2, y2, client);
    // Both corners are rounded before being ordered, so a flipped axis still yields a rectangle
    // whose left is at most its right.
    const int ax = qRound(a.x()), ay = qRound(a.y()), bx = qRound(b.x()), by = qRound(b.y());
    return QRect(QPoint(qMin(ax, bx), qMin(ay, by)), QPoint(qMax(ax, bx), qMax(ay, by)));
}

double CoordinateMap::PixelsToHeight(double pixels, QSizeF client) const
{
    return pixels / PixelsPerUnitY(client);
}
