#pragma once

#include "DrawingSurface.h"

// The window itself, in twips: the screen it fits, its outer size and place, the units its
// drawing and its controls are placed in, and its background. Only the window's set-up needs it.
// WindowWidth/WindowHeight read back the outer size, frame included.
class WindowSurface {
public:
    virtual ~WindowSurface() = default;

    virtual float ScreenWidthTwips() = 0;
    virtual float ScreenHeightTwips() = 0;
    virtual float TwipsPerPixelX() = 0;
    virtual float TwipsPerPixelY() = 0;
    virtual void SetWindowWidth(float twips) = 0;
    virtual void SetWindowHeight(float twips) = 0;
    virtual void SetWindowLeft(float twips) = 0;
    virtual void SetWindowTop(float twips) = 0;
    virtual float WindowWidth() = 0;
    virtual float WindowHeight() = 0;

    // Coordinate systems: twips, or the rectangle (x1, y1)-(x2, y2) fitted into the client area
    // with one factor on both axes, centred; text and controls then scale with the units.
    virtual void SetTwipScale() = 0;
    virtual void SetLogicalScale(float x1, float y1, float x2, float y2) = 0;

    virtual void SetBackColor(Cor cor) = 0;
    // Drawing goes to a kept image of the client area, shown whenever the window repaints.
    virtual void SetPersistentDrawing(bool ligado) = 0;
    // The whole screen, with no frame, or back to the window as it was; the client area's new
    // size follows as a resize.
    virtual void SetFullScreen(bool inteira) = 0;
};
