#pragma once

#include "Controls.h"
#include "WindowSurface.h"

// The window as designed: fitted to the screen with a 4 : 3 client area that shows the layout's
// 1280 x 1024 units at one scale, and its controls in their places in those units.

// The outer size and place for this screen: full height centred across on a screen as wide as
// 4 : 3 or wider, else full width centred down.
void AjustaJanelaATela(WindowSurface& janela);
// The layout's units over the client area, and every control of the layout in its place.
void DispoeControles(WindowSurface& janela, Controls& controles);
