#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <string>
#include <vector>

#include "CoordinateMap.h"
#include "Scene.h"

class Canvas;
class QPainter;

// Where a scene lands on a kept image: the units as the map lays them on a client area of this
// size, of which the image holds the part from origin on, and type at this scale of its points.
struct PixelPlacement {
    CoordinateMap map;
    QSizeF client{1, 1};
    QPoint origin;
    double textScale = 1;

    bool operator==(const PixelPlacement&) const = default;
};

// The one painter of a board's picture. Onto a kept image it draws in whole pixels, as the window
// shows a board and as a PNG or a GIF frame keeps it; onto any other painter (an SVG, a PDF page)
// it draws shapes and text, sharp at any zoom and with every number still text.
class ScenePainter {
public:
    ScenePainter(Canvas& canvas, const PixelPlacement& placement);
    // The logical rectangle fitted into the target rectangle of the painter's device, with one
    // factor on both axes, centred.
    ScenePainter(QPainter& painter, const QRectF& logical, const QRectF& target);

    // The window is resized, or its units set anew: what is painted from here on follows.
    void Place(const PixelPlacement& placement);
    const PixelPlacement& Placement() const { return placement_; }

    // Paints an item over what is painted already. Items are painted in their scene's order: a
    // text's later lines go under its earlier ones in the type it is painted in. Returns the
    // pixels of the kept image it may have changed (none on another painter).
    QRect Paint(const SceneItem& item);
    QRect Paint(const Scene& scene);

    // On a kept image: the pixels each item of the scene would change, in its order.
    std::vector<QRect> Bounds(const Scene& scene);
    // On a kept image: only the items whose bounds meet the region, over what is there, as
    // painting the whole scene would leave the region's pixels when the kept image is a part
    // of the picture placed to take them.
    void Paint(const Scene& scene, const std::vector<QRect>& bounds, const QRect& region);

private:
    // Paints the item, or only measures it.
    QRect PaintPixels(const SceneItem& item, bool paint = true);
    void PaintShapes(const SceneItem& item);
    const QFont& Font(const SceneItem& item);
    QPointF ToDevice(float x, float y) const;

    Canvas* canvas_ = nullptr;
    PixelPlacement placement_;
    QPainter* painter_ = nullptr;
    QPointF logicalOrigin_, targetOrigin_;
    double scale_ = 1;

    // The font of the face and size last painted in.
    std::string fontFace_;
    float fontPoints_ = 0;
    std::optional<QFont> font_;
    // Where the next line of a text goes, in design units.
    float lineY_ = 0;
};
