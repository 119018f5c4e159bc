#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Geometry.h"

// What a part of a board's picture stands for. A reader of the scene (a test, a screen reader,
// another front end) finds the board's meaning here rather than in its strokes.
enum class Shows : std::uint8_t {
    Other,            // nothing described
    Background,       // an area wiped to the window's colour
    Quadro,            // the board's own area, before any cell is written
    Frame,
    Grid,
    Celula,             // a cell's box and its number: row, column and value
    Pattern,          // a method's pattern: a diagonal cell (row, column) or a LUX block's letter
    Written,          // the outline of a cell the step shown wrote
    Tried,            // the brackets round the cell, or block, the walk tried and found taken
    Crossing,         // the arrows of a walk leaving the board over an edge and coming in again
    Block,            // the corners of the LUX block being filled
    RowSum,           // a line's sum: row or column, value, and whether it reached the magic sum
    ColumnSum,
    DiagonalSum,      // top left to bottom right
    AntidiagonalSum,  // top right to bottom left
    MagicSum,         // the target above the board
    Cursor,           // the cell the student's keys act on: row and column
    WrongAnswer,      // a cell the student gave for the number asked (value), not its place
    Asked,            // the LUX block (block row and column) the number asked goes into
    OutOfRange,       // a checked cell whose number (value) is not in 1..N*N: row and column
    Repeated,         // a checked cell whose number (value) another cell holds too
    Empty,            // a checked cell left empty
};

struct Meaning {
    Shows what = Shows::Other;
    // 1-based: a cell's, a row sum's row, a column sum's column, a LUX block's block row and column.
    int row = 0, column = 0;
    // A cell's number, a sum, or a LUX block's letter.
    int value = 0;
    // A sum equal to the magic sum.
    bool reached = false;

    bool operator==(const Meaning&) const = default;
};

// One stroke of the picture, in design units, with the drawing state it was made in.
struct SceneItem {
    enum class Kind : std::uint8_t { Line, Box, Text, Number };
    Kind kind = Kind::Line;
    // A line's two ends, a box's opposite corners, a text's top-left (x1, y1), a number's cell.
    Box at;
    std::uint32_t colour = 0;
    std::optional<std::uint32_t> fill;  // a box's inside, when it is filled
    int lineWidth = 1;                  // screen pixels
    std::string text;                   // a text, or a number as written
    std::string font;
    float points = 0;
    // A text's line below the last place the text cursor was set to: the painter knows how
    // far down that is in the face it draws with.
    int line = 0;
    Meaning meaning;

    bool operator==(const SceneItem&) const = default;
};

// A board state as a value: what is drawn, in order, and what each part shows.
struct Scene {
    std::vector<SceneItem> items;

    // The number the cell shows, the last written over any earlier; none for an empty cell.
    std::optional<int> NumberAt(Celula cell) const;
    // What the items described as showing this stand for, once each, in the order drawn.
    std::vector<Meaning> Showing(Shows what) const;

    bool operator==(const Scene&) const = default;
};
