/*
 * Maps design units to pixels and back with one scale factor on both axes, and finds the board
 * cell under a point. The constructor works out the factor and the centring margins once, and
 * ToPixels and ToUnits apply them as inverse maps of each other.
 */
#include "Geometry.h"

#include <algorithm>
#include <cmath>

Fit::Fit(Box design, double width, double height) : design_(design)
{
    // A degenerate range would divide by zero; one unit is as good as any.
    if (design_.x2 == design_.x1)
        design_.x2 = design_.x1 + 1;
    if (design_.y2 == design_.y1)
        design_.y2 = design_.y1 + 1;
    const double across = design_.x2 - design_.x1, down = design_.y2 - design_.y1;
    // The smaller ratio keeps the whole design on the surface. For example, 1280 x 1080 units on
    // 640 x 480 pixels gives a factor of min(0.5, 0.444) = 0.444, with about 35.6 pixels of margin
    // each side across and none down.
    const double factor = std::min(width / std::abs(across), height / std::abs(down));
    porUnidadeX_ = across < 0 ? -factor : factor;
    porUnidadeY_ = down < 0 ? -factor : factor;
    // What the fitted rectangle leaves of the surface, shared on both sides.
    margem_ = {(width - std::abs(across * porUnidadeX_)) / 2, (height - std::abs(down * porUnidadeY_)) / 2};
}

Point Fit::ToPixels(Point units) const
{
    return {(units.x - design_.x1) * porUnidadeX_ + margem_.x, (units.y - design_.y1) * porUnidadeY_ + margem_.y};
}

Point Fit::ToUnits(Point pixels) const
{
    return {(pixels.x - margem_.x) / porUnidadeX_ + design_.x1, (pixels.y - margem_.y) / porUnidadeY_ + design_.y1};
}

Box GeometriaDoQuadro::CaixaDaCelula(Celula cell) const
{
    const double x = Esquerda + (cell.column - 1) * Lado, y = Topo + (cell.row - 1) * Lado;
    return {x, y, x + Lado, y + Lado};
}

std::optional<Celula> GeometriaDoQuadro::CelulaEm(Point units) const
{
    if (Ordem <= 0 || Lado <= 0)
        return std::nullopt;
    // Flooring sends points left of or above the board to -1, so they are rejected below.
    const double column = std::floor((units.x - Esquerda) / Lado), row = std::floor((units.y - Topo) / Lado);
    if (column < 0 || row < 0 || column >= Ordem || row >= Ordem)
        return std::nullopt;
    return Celula{static_cast<int>(row) + 1, static_cast<int>(column) + 1};
}
