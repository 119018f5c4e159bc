#pragma once

#include <QFont>
#include <optional>

#include "DrawingSurface.h"
#include "TextoComSinal.h"

// A drawing surface with no window behind it, for a board drawn into a file, in the one logical
// scale its owner fixed when making it. Drawing is left to each kind of file and here goes
// nowhere, which is enough to measure a layout.
class OffscreenSurface : public DrawingSurface {
public:
    void DrawLine(float, float, float, float, std::optional<Cor> = {}) override {}
    void DrawBox(float, float, float, float, std::optional<Cor> = {}) override {}
    void PrintLine(const std::string&) override {}
    void PrintLine(std::int16_t numero) override { PrintLine(TextoComSinal(numero)); }
    void PrintCentred(std::int16_t, float, float, float, float) override {}

    // Drawing state every kind of file keeps alike.
    void SetFontName(const std::string& nome) override
    {
        if (nome != fonteNome_)
            fonte_.reset();
        fonteNome_ = nome;
    }
    void SetFontSize(float pontos) override
    {
        if (pontos != fontePontos_)
            fonte_.reset();
        fontePontos_ = pontos;
    }
    void SetForeColor(Cor cor) override { corFrente_ = cor; }
    void SetFillColor(Cor cor) override { corPreenchimento_ = cor; }
    void SetFillStyle(int estilo) override { estiloPreenchimento_ = estilo; }
    void SetLineWidth(int pixels) override { larguraLinha_ = pixels; }
    void SetTextX(float x) override { textoX_ = x; }
    void SetTextY(float y) override { textoY_ = y; }

protected:
    std::string fonteNome_ = "Times New Roman";
    float fontePontos_ = 8.25f;
    Cor corFrente_ = 0, corPreenchimento_ = 0;
    int estiloPreenchimento_ = 1, larguraLinha_ = 1;
    float textoX_ = 0, textoY_ = 0;
    // The font made for the face and size in force, by each kind of file its own way; a new
    // face or size drops it.
    std::optional<QFont> fonte_;
};
