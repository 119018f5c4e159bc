/*
 * These tests check that Fit scales a design at one factor, centres it and maps points back, and
 * that GeometriaDoQuadro finds the cell under a point. Each Fit case maps a design point to
 * pixels, then back to units, within 1e-9 both ways. The board cases cover the cell edges, the
 * points just outside the board, and a round trip from each cell's box.
 */
#include <gtest/gtest.h>

#include "Geometry.h"

namespace {

constexpr Box Layout{0, 0, 1280, 1024};

struct FitCase {
    const char* name;
    Box design;
    double width, height;
    Point units, pixels;
};

// The design is fitted at one factor and centred: the spare pixels go half to each side.
TEST(Fit, PlacesDesignUnitsCentredAtOneFactorAndBack)
{
    // For "half the height" the factor is 0.5, so the 1280-wide design takes 640 pixels and leaves
    // 320 at each side; unit x 1280 lands at 320 + 640 = 960. A box given with y1 above y2 flips
    // the vertical axis, so unit (0, 0) lands at the pixel bottom.
    const FitCase cases[] = {
        {"the layout's own size", Layout, 1280, 1024, {640, 512}, {640, 512}},
        {"twice as wide: centred across", Layout, 2560, 1024, {0, 0}, {640, 0}},
        {"half the height: half the factor", Layout, 1280, 512, {1280, 1024}, {960, 512}},
        {"a 1366 x 768 screen's client area", Layout, 979, 734, {1280, 1024}, {979 / 2.0 + 640 * 734 / 1024.0, 734}},
        {"a rectangle given bottom to top", Box{0, 1024, 1280, 0}, 1280, 1024, {0, 0}, {0, 1024}},
    };
    for (const FitCase& c : cases) {
        const Fit fit(c.design, c.width, c.height);
        const Point p = fit.ToPixels(c.units);
        EXPECT_NEAR(p.x, c.pixels.x, 1e-9) << c.name;
        EXPECT_NEAR(p.y, c.pixels.y, 1e-9) << c.name;
        const Point u = fit.ToUnits(p);
        EXPECT_NEAR(u.x, c.units.x, 1e-9) << c.name;
        EXPECT_NEAR(u.y, c.units.y, 1e-9) << c.name;
        EXPECT_GT(fit.PixelsPerUnit(), 0) << c.name;
    }
}

TEST(Fit, ADegenerateDesignStillMaps)
{
    // A zero-sized design still gets a positive factor, here 100 for a 100-pixel surface, and
    // points still round-trip.
    const Fit fit(Box{5, 5, 5, 5}, 100, 100);
    EXPECT_EQ(fit.PixelsPerUnit(), 100);
    EXPECT_NEAR(fit.ToUnits(fit.ToPixels({5.5, 5.25})).x, 5.5, 1e-12);
}

// Order 5 with cells of 60 from (520, 420): the grid line at a cell's left or top edge is that
// cell's; the board's right and bottom edges are no cell's.
TEST(GeometriaDoQuadro, FindsTheCellUnderAPointAndNoneOffTheBoard)
{
    // Order 5 with cells of 60 from (520, 420) spans x 520 to 820 and y 420 to 720, so 820 and 720
    // fall off the board.
    const GeometriaDoQuadro board{5, 520, 420, 60};
    struct {
        Point units;
        std::optional<Celula> cell;
    } cases[] = {
        {{520, 420}, Celula{1, 1}},   {{579.9, 479.9}, Celula{1, 1}}, {{580, 420}, Celula{1, 2}},
        {{550, 480}, Celula{2, 1}},   {{819.9, 719.9}, Celula{5, 5}}, {{820, 700}, std::nullopt},
        {{700, 720}, std::nullopt}, {{519.9, 500}, std::nullopt}, {{600, 419.9}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(board.CelulaEm(c.units), c.cell) << c.units.x << ", " << c.units.y;
}

TEST(GeometriaDoQuadro, EveryCellsMiddleLeadsBackToThatCell)
{
    for (int n : {3, 4, 6, 30}) {
        const GeometriaDoQuadro board{std::int16_t(n), 201, 100, 27};
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                const Box b = board.CaixaDaCelula({i, j});
                EXPECT_EQ(b.x2 - b.x1, 27);
                EXPECT_EQ(board.CelulaEm({(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2}), (Celula{i, j}));
            }
    }
    // Order 0 has no cells, so no point lies in one.
    EXPECT_EQ((GeometriaDoQuadro{0, 0, 0, 10}.CelulaEm({1, 1})), std::nullopt);
}

}  // namespace
