#include "ScenePainter.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <string_view>

#include "Canvas.h"
#include "FontFaces.h"
#include "QtConversions.h"

namespace {

// On the screen the layout was drawn for, a unit was 1272/1280 of a pixel at 96 dots per inch:
// a point of type is this many units, whatever the device.
constexpr double kUnitsPerPoint = 96.0 / 72.0 / kPixelsPerUnitAsDesigned;

// A cell's number as the program prints it: a blank holds the sign position of a non-negative
// one. Made in place, since a board prints hundreds of them on every move.
struct SignedText {
    // A number without a leading minus gets a blank first: "42" becomes " 42" (size 3), "-7" stays
    // "-7" (size 2), and an empty string becomes " " (size 1). At most 16 bytes are kept.
    explicit SignedText(const std::string& digits)
    {
        const bool blank = digits.empty() || digits.front() != '-';
        size = 0;
        if (blank)
            bytes[size++] = ' ';
        for (char c : digits)
            if (size < sizeof bytes)
                bytes[size++] = c;
    }
    std::string_view View() const { return {bytes, size}; }

    char bytes[16];
    std::size_t size;
};

// A width of 0 counts as 1. A width of 2 on a 300 dpi device gives 2 * 300 / 96 = 6.25 device
// pixels.
QPen ShapePen(const QColor& cor, int largura, const QPaintDevice& device)
{
    // A line is as wide as on a screen of 96 dots per inch, whatever the zoom, as in the window.
    return QPen(cor, qMax(1, largura) * device.logicalDpiX() / 96.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace

ScenePainter::ScenePainter(Canvas& canvas, const PixelPlacement& placement) : canvas_(&canvas), placement_(placement)
{
}

ScenePainter::ScenePainter(QPainter& painter, const QRectF& logical, const QRectF& target) : painter_(&painter)
{
    // Taking the smaller ratio keeps the whole logical rectangle visible. For example, 1000x500
    // into 400x400 gives scale 0.4 and occupies 400x200, so the origin moves down (400 - 200) / 2
    // = 100 to centre it.
    scale_ = qMin(target.width() / logical.width(), target.height() / logical.height());
    logicalOrigin_ = logical.topLeft();
    const QSizeF ocupado = logical.size() * scale_;
    targetOrigin_ = target.topLeft() + QPointF(target.width() - ocupado.width(), target.height() - ocupado.height()) / 2;
    painter_->setRenderHint(QPainter::Antialiasing);
}

void ScenePainter::Place(const PixelPlacement& placement)
{
    // An equal placement keeps the cached font. Only a new textScale drops it, since only the
    // canvas font's size depends on that scale.
    if (placement == placement_)
        return;
    if (placement.textScale != placement_.textScale)
        font_.reset();
    placement_ = placement;
}

QPointF ScenePainter::ToDevice(float x, float y) const
{
    // The point is taken relative to the logical origin, scaled, then moved to the centred origin
    // in the target.
    return targetOrigin_ + (QPointF(x, y) - logicalOrigin_) * scale_;
}

const QFont& ScenePainter::Font(const SceneItem& item)
{
    // The cache holds one font, so alternating faces or sizes rebuild it on each switch.
    if (font_ && item.font == fontFace_ && item.points == fontPoints_)
        return *font_;
    fontFace_ = item.font;
    fontPoints_ = item.points;
    if (canvas_) {
        font_ = ProgramFont(item.font, item.points * placement_.textScale);
    } else {
        font_ = ProgramFont(item.font, item.points);
        // The size goes from points to design units to device units at this scale, then back to
        // points at the device's dpi, so text keeps its proportion to the scaled shapes.
        const double unidades = item.points * kUnitsPerPoint * scale_;
        font_->setPointSizeF(unidades * 72.0 / painter_->device()->logicalDpiY());
    }
    return *font_;
}

QRect ScenePainter::Paint(const SceneItem& item)
{
    // Later lines of the same text keep going from wherever the previous line left lineY_.
    if (item.kind == SceneItem::Kind::Text && item.line == 0)
        lineY_ = float(item.at.y1);
    if (canvas_)
        return PaintPixels(item);
    PaintShapes(item);
    return {};
}

QRect ScenePainter::Paint(const Scene& scene)
{
    // The painter path returns an empty QRect, which adds nothing to the union.
    QRect mudado;
    for (const SceneItem& item : scene.items)
        mudado |= Paint(item);
    return mudado;
}

std::vector<QRect> ScenePainter::Bounds(const Scene& scene)
{
    std::vector<QRect> areas;
    areas.reserve(scene.items.size());
    for (const SceneItem& item : scene.items) {
        if (item.kind == SceneItem::Kind::Text && item.line == 0)
            lineY_ = float(item.at.y1);
        // Measuring still goes through the Text case, so lineY_ advances as painting would.
        areas.push_back(PaintPixels(item, false));
    }
    return areas;
}

void ScenePainter::Paint(const Scene& scene, const std::vector<QRect>& bounds, const QRect& region)
{
    for (std::size_t i = 0; i < scene.items.size(); ++i) {
        const SceneItem& item = scene.items[i];
        if (item.kind == SceneItem::Kind::Text && item.line == 0)
            lineY_ = float(item.at.y1);
        // bounds must match scene.items in count and order, as Bounds returns for the same scene
        // and placement.
        if (bounds[i].intersects(region))
            PaintPixels(item, true);
        else if (item.kind == SceneItem::Kind::Text)
            // A text's line left out still moves the next one down.
            lineY_ += float(placement_.map.PixelsToHeight(canvas_->LineHeight(Font(item)), placement_.client));
    }
}

QRect ScenePainter::PaintPixels(const SceneItem& item, bool paint)
{
    const CoordinateMap& mapa = placement_.map;
    const QSizeF cliente = placement_.client;
    const QPoint origem = placement_.origin;
    const Box& at = item.at;
    switch (item.kind) {
    case SceneItem::Kind::Line: {
        // The origin is subtracted because the kept image starts at that point of the client area.
        const QPoint a = mapa.ToPixels(at.x1, at.y1, cliente).toPoint() - origem;
        const QPoint b = mapa.ToPixels(at.x2, at.y2, cliente).toPoint() - origem;
        return paint ? canvas_->Line(a, b, ToQColor(item.colour), item.lineWidth)
                     : Canvas::LineArea(a, b, item.lineWidth);
    }
    case SceneItem::Kind::Box: {
        const QRect cantos = mapa.CornersToPixels(at.x1, at.y1, at.x2, at.y2, cliente).translated(-origem);
        if (!paint)
            return Canvas::BoxArea(cantos, item.lineWidth);
        // With no fill, dentro stays empty and the canvas gets no fill colour for the box.
        std::optional<QColor> dentro;
        if (item.fill)
            dentro = ToQColor(*item.fill);
        return canvas_->Box(cantos, ToQColor(item.colour), dentro, item.lineWidth);
    }
    case SceneItem::Kind::Text: {
        const QFont& fonte = Font(item);
        const QPoint canto = mapa.ToPixels(at.x1, lineY_, cliente).toPoint() - origem;
        const QRect area = paint ? canvas_->Text(canto, item.text, fonte, ToQColor(item.colour))
                                 : canvas_->TextArea(canto, item.text, fonte);
        // The canvas line height is in pixels; the map turns it back into design units for lineY_.
        lineY_ += float(mapa.PixelsToHeight(canvas_->LineHeight(fonte), cliente));
        return area;
    }
    case SceneItem::Kind::Number: {
        const QRect caixa = mapa.CornersToPixels(at.x1, at.y1, at.x2, at.y2, cliente).translated(-origem);
        // The blank sign position puts numbers with and without a minus in the same place.
        const SignedText texto(item.text);
        return paint ? canvas_->CentredText(CentreOfLines(caixa), texto.View(), Font(item), ToQColor(item.colour))
                     : canvas_->CentredTextArea(CentreOfLines(caixa), texto.View(), Font(item));
    }
    }
    return {};
}

void ScenePainter::PaintShapes(const SceneItem& item)
{
    QPainter& pintor = *painter_;
    const Box& at = item.at;
    switch (item.kind) {
    case SceneItem::Kind::Line:
        pintor.setPen(ShapePen(ToQColor(item.colour), item.lineWidth, *pintor.device()));
        pintor.drawLine(ToDevice(float(at.x1), float(at.y1)), ToDevice(float(at.x2), float(at.y2)));
        return;
    case SceneItem::Kind::Box:
        pintor.setPen(ShapePen(ToQColor(item.colour), item.lineWidth, *pintor.device()));
        pintor.setBrush(item.fill ? QBrush(ToQColor(*item.fill)) : QBrush(Qt::NoBrush));
        // normalized() gives a positive width and height whichever corners the box names first.
        pintor.drawRect(QRectF(ToDevice(float(at.x1), float(at.y1)), ToDevice(float(at.x2), float(at.y2))).normalized());
        return;
    case SceneItem::Kind::Text: {
        const QFont& fonte = Font(item);
        const QFontMetricsF medidas(fonte, pintor.device());
        pintor.setFont(fonte);
        pintor.setPen(ToQColor(item.colour));
        // drawText takes a baseline; adding the ascent puts the top of the line at lineY_.
        pintor.drawText(ToDevice(float(at.x1), lineY_) + QPointF(0, medidas.ascent()), ToQString(item.text));
        // The device line height is divided by scale_ to give logical units again.
        lineY_ += float(medidas.height() / scale_);
        return;
    }
    case SceneItem::Kind::Number: {
        const QFont& fonte = Font(item);
        const QFontMetricsF medidas(fonte, pintor.device());
        const SignedText comSinal(item.text);
        const QString texto = QString::fromUtf8(comSinal.View().data(), qsizetype(comSinal.size));
        // The blank's bounds, empty at the start of the line, would count in the text's own.
        const QString tinta = texto.trimmed();
        // For " 42", tinta is "42" and indexOf gives 1, so antes is the advance of the blank. meio
        // is then the ink's centre measured from the start of the drawn text.
        const double antes = medidas.horizontalAdvance(texto.left(texto.indexOf(tinta)));
        const double meio = antes + medidas.tightBoundingRect(tinta).center().x();
        // The digits' ink height above the baseline. Putting the baseline half of it below the
        // centre centres the digits vertically, whatever the text.
        const double altura = -medidas.tightBoundingRect(QStringLiteral("0123456789")).top();
        const QPointF centro = (ToDevice(float(at.x1), float(at.y1)) + ToDevice(float(at.x2), float(at.y2))) / 2;
        pintor.setFont(fonte);
        pintor.setPen(ToQColor(item.colour));
        pintor.drawText(QPointF(centro.x() - meio, centro.y() + altura / 2), texto);
        return;
    }
    }
}
