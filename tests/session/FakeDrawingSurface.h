#pragma once

#include "DrawingSurface.h"
#include "RegistroDeChamadas.h"

// A drawing surface that writes every verb into a transcript: the board's drawing, tried
// with no window and no pixels.
class FakeDrawingSurface : public DrawingSurface {
public:
    explicit FakeDrawingSurface(RegistroDeChamadas& registro) : registro_(registro) {}

    void SetFontName(const std::string& nome) override;
    void SetFontSize(float pontos) override;
    void SetForeColor(Cor cor) override;
    void SetFillColor(Cor cor) override;
    void SetFillStyle(int estilo) override;
    void SetLineWidth(int pixels) override;
    void SetTextX(float x) override;
    void SetTextY(float y) override;
    void DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor) override;
    void DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor) override;
    void PrintLine(const std::string& texto) override;
    void PrintLine(std::int16_t numero) override;
    void PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2) override;

private:
    RegistroDeChamadas& registro_;
};
