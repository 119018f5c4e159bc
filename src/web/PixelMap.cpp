/*
 * Turns the program's units into the page's CSS pixels and paints scene items as page commands. A
 * PixelMap converts in one of two ways: in twips, by plain division by twipsPerPixel, or by
 * fitting the design box into width by height through Fit. Either way, origin is subtracted so
 * that the drawn part starts at pixel 0. ToUnits undoes this by adding origin back before
 * converting. AddPainted uses a map's conversions and its TextScale to emit one L, B, T or N
 * command for each item.
 */
#include "PixelMap.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Desenho.h"
#include "PageCommands.h"

namespace {

// On the screen the layout was drawn for, a unit was 1272/1280 of a pixel.
constexpr double kPixelsPerUnitAsDesigned = double(PixelsNaLarguraDoDesenho) / LarguraDoDesenho;

}  // namespace

std::string CssColour(std::uint32_t cor)
{
    char texto[8];
    // Red sits in the low byte, so the bytes are read low to high: 0x0000ff gives #ff0000.
    std::snprintf(texto, sizeof texto, "#%02x%02x%02x", cor & 0xff, (cor >> 8) & 0xff, (cor >> 16) & 0xff);
    return texto;
}

int Whole(double pixels)
{
    // int() truncates toward zero, so the negative case is mirrored to round halves outward: 2.5
    // gives 3 and -2.5 gives -3.
    return pixels >= 0 ? int(pixels + 0.5) : -int(-pixels + 0.5);
}

Point PixelMap::ToPixels(double x, double y) const
{
    if (twips)
        return {x / twipsPerPixel - origin.x, y / twipsPerPixel - origin.y};
    // Fit is rebuilt from the current fields on every call, so a change to design, width or height
    // takes effect at once.
    const Point p = Fit(design, width, height).ToPixels({x, y});
    return {p.x - origin.x, p.y - origin.y};
}

Point PixelMap::LengthToPixels(double largura, double altura) const
{
    if (twips)
        return {largura / twipsPerPixel, altura / twipsPerPixel};
    return Fit(design, width, height).LengthToPixels({largura, altura});
}

Point PixelMap::ToUnits(double x, double y) const
{
    // Origin is added back before converting, so this undoes ToPixels.
    if (twips)
        return {(x + origin.x) * twipsPerPixel, (y + origin.y) * twipsPerPixel};
    return Fit(design, width, height).ToUnits({x + origin.x, y + origin.y});
}

double PixelMap::PixelsPerUnit() const
{
    return twips ? 1 / twipsPerPixel : Fit(design, width, height).PixelsPerUnit();
}

double PixelMap::TextScale() const
{
    // Outside twips, type grows with the fit against the designed pixels per unit, so a fit twice
    // as large doubles the type.
    return twips ? 1 : PixelsPerUnit() / kPixelsPerUnitAsDesigned;
}

void AddPainted(PageCommands& comandos, const SceneItem& item, const PixelMap& mapa)
{
    const Box& at = item.at;
    const Point a = mapa.ToPixels(at.x1, at.y1), b = mapa.ToPixels(at.x2, at.y2);
    const std::string cor = CssColour(item.colour);
    // Type in points at 96 dots per inch, as the window's logical resolution has it.
    const double pixels = std::max(1.0, double(item.points) * mapa.TextScale()) * 96.0 / 72.0;
    switch (item.kind) {
    case SceneItem::Kind::Line:
        comandos.Add("L", {Whole(a.x), Whole(a.y), Whole(b.x), Whole(b.y), std::string_view(cor), item.lineWidth});
        return;
    case SceneItem::Kind::Box: {
        const std::string dentro = item.fill ? CssColour(*item.fill) : std::string();
        // Min and max order the corners, so the box reads left, top, right, bottom whichever
        // corners the item named. A box with no fill sends null.
        comandos.Add("B", {std::min(Whole(a.x), Whole(b.x)), std::min(Whole(a.y), Whole(b.y)),
                           std::max(Whole(a.x), Whole(b.x)), std::max(Whole(a.y), Whole(b.y)),
                           std::string_view(cor), item.fill ? PageCommands::Valor(std::string_view(dentro)) : nullptr,
                           item.lineWidth});
        return;
    }
    case SceneItem::Kind::Text:
        // Text is placed at its exact point, unrounded, with its size as a fractional pixel count.
        comandos.Add("T", {a.x, a.y, item.line, std::string_view(item.text), std::string_view(item.font), pixels,
                           std::string_view(cor)});
        return;
    case SceneItem::Kind::Number:
        // The number's cell is ordered like a box, so the page can centre the text in it.
        comandos.Add("N", {std::min(Whole(a.x), Whole(b.x)), std::min(Whole(a.y), Whole(b.y)),
                           std::max(Whole(a.x), Whole(b.x)), std::max(Whole(a.y), Whole(b.y)),
                           std::string_view(item.text), std::string_view(item.font), pixels, std::string_view(cor)});
        return;
    }
}
