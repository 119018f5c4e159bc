#pragma once

#include <QFont>
#include <optional>

#include "FormSurface.h"
#include "TextoComSinal.h"

// A surface with no window behind it, for a board drawn into a file. What belongs to a window
// (its place, controls, settings, timer, messages) does nothing and reads back empty; drawing
// is left to each kind of file and here goes nowhere, which is enough to measure a layout.
class OffscreenSurface : public FormSurface {
public:
    float ScreenWidthTwips() override { return 0; }
    float ScreenHeightTwips() override { return 0; }
    float TwipsPerPixelX() override { return 15; }
    float TwipsPerPixelY() override { return 15; }
    void SetWindowWidth(float) override {}
    void SetWindowHeight(float) override {}
    void SetWindowLeft(float) override {}
    void SetWindowTop(float) override {}
    float WindowWidth() override { return 0; }
    float WindowHeight() override { return 0; }

    // A file is drawn in the one logical scale its owner fixed when making it.
    void SetTwipScale() override {}
    void SetLogicalScale(float, float, float, float) override {}
    void SetBackColor(Cor) override {}
    void SetPersistentDrawing(bool) override {}

    void PlaceControl(Controle, float, float, float, float) override {}
    void SetControlBackColor(Controle, Cor) override {}
    void SetFocus(Controle) override {}
    int CheckBoxValue(Controle) override { return 0; }
    void SetCheckBoxValue(Controle, int) override {}
    std::string TextOf(Controle) override { return {}; }
    void SetSelection(Controle, int, int) override {}
    void SetControlText(Controle, const std::string&) override {}
    void SetControlEnabled(Controle, bool) override {}
    void SetRange(Controle, int, int) override {}
    void SetValue(Controle, int) override {}

    std::string GetSetting(const std::string&, const std::string& padrao) override { return padrao; }
    void SaveSetting(const std::string&, const std::string&) override {}
    void MessageBox(const std::string&, int) override {}
    void SendKeys(const std::string&) override {}
    void Beep() override {}
    void SetTimerInterval(int) override {}
    void EndProgram() override {}
    void ExportBoard(const Etapas&, bool) override {}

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
