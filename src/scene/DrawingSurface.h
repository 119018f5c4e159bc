#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Scene.h"

// A colour as the window runtime encodes it: r + 256*g + 65536*b. White is 16777215.
using Cor = std::uint32_t;
constexpr Cor Rgb(int r, int g, int b)
{
    return static_cast<Cor>(r) | (static_cast<Cor>(g) << 8) | (static_cast<Cor>(b) << 16);
}

// The drawing verbs, the one role a picture of a board needs: the window's kept image, a file's
// picture and a test's recording each take them. Places are in the surface's units (logical
// units once the window has its scale), line widths in screen pixels, font sizes in points.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;

    // What the strokes drawn from here on stand for, until described again. A surface that only
    // draws has no use for it.
    virtual void Describe(const Meaning&) {}

    // Drawing state, kept until changed.
    virtual void SetFontName(const std::string& nome) = 0;
    virtual void SetFontSize(float pontos) = 0;
    virtual void SetForeColor(Cor cor) = 0;
    virtual void SetFillColor(Cor cor) = 0;
    virtual void SetFillStyle(int estilo) = 0;  // 0 solid, 1 transparent
    virtual void SetLineWidth(int pixels) = 0;
    virtual void SetTextX(float x) = 0;
    virtual void SetTextY(float y) = 0;

    // A line, or a box with these opposite corners, in the colour given or else the fore colour.
    // A box's inside takes the fill colour at fill style 0 and is left alone at 1.
    virtual void DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) = 0;
    virtual void DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) = 0;

    // Top-left corner at the text cursor; the cursor then moves to x = 0, one line of the font down.
    virtual void PrintLine(const std::string& texto) = 0;
    // A number with its sign position: one blank before a non-negative number.
    virtual void PrintLine(std::int16_t numero) = 0;
    // A number in the middle of the box with these opposite corners, as the eye finds it: the
    // ink of its digits centred across, the digits' height over the baseline centred down,
    // whatever its width or sign position. The text cursor stays where it was.
    virtual void PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2) = 0;
};
