#pragma once

#include <cstdint>
#include <string>

#include "Geometry.h"
#include "Scene.h"
#include "SceneRecorder.h"

class PageCommands;

// How the program's units land on the page's pixels (CSS pixels): twips, or a logical
// rectangle fitted into the client area with one factor on both axes and centred, as the
// window lays them out. Of that client area, the pixels from `origin` on are drawn.
struct PixelMap {
    bool twips = true;
    double twipsPerPixel = 15;
    Box design{0, 0, 1, 1};
    double width = 1, height = 1;
    Point origin;

    Point ToPixels(double x, double y) const;
    Point LengthToPixels(double width, double height) const;
    Point ToUnits(double x, double y) const;
    // Pixels to a unit down.
    double PixelsPerUnit() const;
    // What type of a size in points is multiplied by to keep its proportion to the units, as
    // the layout was drawn at 96 dots per inch; in twips it keeps its points.
    double TextScale() const;
};

// A colour of the program's, r + 256*g + 65536*b, as CSS writes it.
std::string CssColour(std::uint32_t cor);

// A whole number of pixels nearest to a measure, halves away from zero, as the window rounds.
int Whole(double pixels);

// A scene's item as the page's script paints it, in whole pixels where the window's painter
// draws in whole pixels: a line's ends, a box's corners, a number's cell; a text's top-left
// corner and its size in pixels. Colours go as CSS colours.
void AddPainted(PageCommands& comandos, const SceneItem& item, const PixelMap& mapa);

// The drawing verbs handed to the page as they come, each item painted in the map's pixels as it
// stands when the item is made.
class PaintedItems : public SceneRecorder {
public:
    PaintedItems(PageCommands& comandos, const PixelMap& mapa) : comandos_(comandos), mapa_(mapa) {}

protected:
    void Add(SceneItem&& item) override { AddPainted(comandos_, item, mapa_); }

private:
    PageCommands& comandos_;
    const PixelMap& mapa_;
};
