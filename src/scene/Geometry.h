#pragma once

#include <cstdint>
#include <optional>

// A point and a rectangle, in design units or in pixels as the function using them says.
struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
struct Box {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Box&) const = default;
};

// How the layout's design units land on a surface of some pixels: the design rectangle fitted
// in with one factor on both axes, and centred, so that a square stays square at every size.
// A rectangle given right to left or bottom to top turns that axis round.
class Fit {
public:
    Fit(Box design, double width, double height);

    // Pixels to a design unit, the same across and down.
    double PixelsPerUnit() const { return porUnidadeX_ < 0 ? -porUnidadeX_ : porUnidadeX_; }
    Point ToPixels(Point units) const;
    Point ToUnits(Point pixels) const;
    // A width and a height, negative along a turned axis.
    Point LengthToPixels(Point units) const { return {units.x * porUnidadeX_, units.y * porUnidadeY_}; }
    Point LengthToUnits(Point pixels) const { return {pixels.x / porUnidadeX_, pixels.y / porUnidadeY_}; }

private:
    Box design_;
    double porUnidadeX_ = 1, porUnidadeY_ = 1;
    Point margem_;
};

// Where a row and a column of a board meet: both 1-based.
struct Celula {
    int row = 0, column = 0;
    bool operator==(const Celula&) const = default;
};

// Where a board stands in the layout: its order, the left and top edges of its cells and the
// side of one, in whole design units, so that every grid line falls on a unit.
struct GeometriaDoQuadro {
    std::int16_t Ordem = 0, Esquerda = 0, Topo = 0, Lado = 0;

    Box CaixaDaCelula(Celula cell) const;
    // The cell a point lies in, a grid line belonging to the cell right of or below it; none
    // off the board.
    std::optional<Celula> CelulaEm(Point units) const;

    bool operator==(const GeometriaDoQuadro&) const = default;
};
