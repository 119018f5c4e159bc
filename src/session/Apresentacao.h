#pragma once

#include "Controls.h"
#include "DesenhoQuadro.h"
#include "WindowSurface.h"

// "Apresentar": the window on the whole screen for a projector, the board as large as it fits
// and beside it, in type a class reads from the back, the step, the explanation's sentence and
// a quiz's score; the buttons show only while the mouse moves. The layout is this value's: the
// window's own comes back whole when it ends.
class Apresentacao {
public:
    // The sentence's letters, ascender to baseline, at least this share of the screen's height.
    static constexpr double AlturaDaLetra = 0.03;

    Apresentacao(WindowSurface& janela, Controls& controles, const DesenhoQuadro& desenho);

    bool Ativa() const { return ativa_; }
    void Entra();
    void Sai();
    // The board of the present metrics and the text beside it fitted to the screen, the controls
    // placed or put away. Nothing is drawn: the caller draws the board after.
    void Dispoe();

private:
    WindowSurface& janela_;
    Controls& controles_;
    const DesenhoQuadro& desenho_;
    bool ativa_ = false;
};
