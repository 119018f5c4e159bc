#pragma once

#include <concepts>

#include "DrawingSurface.h"

// A runtime whose drawing verbs are all handed on to one surface that draws them (the window's
// live picture, the page's painter), the other roles its own.
template <class Roles>
    requires std::derived_from<Roles, DrawingSurface>
class DrawingThrough : public Roles {
public:
    void Describe(const Meaning& m) override { Drawing().Describe(m); }
    void SetFontName(const std::string& nome) override { Drawing().SetFontName(nome); }
    void SetFontSize(float pontos) override { Drawing().SetFontSize(pontos); }
    void SetForeColor(Cor cor) override { Drawing().SetForeColor(cor); }
    void SetFillColor(Cor cor) override { Drawing().SetFillColor(cor); }
    void SetFillStyle(int estilo) override { Drawing().SetFillStyle(estilo); }
    void SetLineWidth(int pixels) override { Drawing().SetLineWidth(pixels); }
    void SetTextX(float x) override { Drawing().SetTextX(x); }
    void SetTextY(float y) override { Drawing().SetTextY(y); }
    void DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override
    {
        Drawing().DrawLine(x1, y1, x2, y2, cor);
    }
    void DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override
    {
        Drawing().DrawBox(x1, y1, x2, y2, cor);
    }
    void PrintLine(const std::string& texto) override { Drawing().PrintLine(texto); }
    void PrintLine(std::int16_t numero) override { Drawing().PrintLine(numero); }
    void PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2) override
    {
        Drawing().PrintCentred(numero, x1, y1, x2, y2);
    }

protected:
    // Where the verbs go.
    virtual DrawingSurface& Drawing() = 0;
};
