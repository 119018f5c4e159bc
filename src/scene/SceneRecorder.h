#pragma once

#include "DrawingSurface.h"
#include "Scene.h"

// The drawing verbs written down as a scene instead of drawn: the board at a step becomes a
// value that tests, and anything else that reads a board, can look at.
class SceneRecorder : public DrawingSurface {
public:
    const Scene& Recorded() const { return scene_; }

    void Describe(const Meaning& meaning) override { meaning_ = meaning; }
    void SetFontName(const std::string& nome) override { font_ = nome; }
    void SetFontSize(float pontos) override { points_ = pontos; }
    void SetForeColor(Cor cor) override { fore_ = cor; }
    void SetFillColor(Cor cor) override { fill_ = cor; }
    void SetFillStyle(int estilo) override { filled_ = estilo == 0; }
    void SetLineWidth(int pixels) override { lineWidth_ = pixels; }
    void SetTextX(float x) override { textX_ = x; }
    void SetTextY(float y) override
    {
        textY_ = y;
        line_ = 0;
    }
    void DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override;
    void DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor = {}) override;
    void PrintLine(const std::string& texto) override;
    void PrintLine(std::int16_t numero) override;
    void PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2) override;

protected:
    // Where each item goes as it is made: kept in the scene, unless a surface that paints as it
    // goes takes it instead.
    virtual void Add(SceneItem&& item) { scene_.items.push_back(std::move(item)); }

private:
    SceneItem Item(SceneItem::Kind kind, Box at, std::optional<Cor> cor) const;

    Scene scene_;
    Meaning meaning_;
    std::string font_;
    float points_ = 0;
    Cor fore_ = 0, fill_ = 0;
    bool filled_ = false;
    int lineWidth_ = 1;
    float textX_ = 0, textY_ = 0;
    int line_ = 0;
};
