#pragma once

class Etapas;
class PageCommands;
struct Paleta;

// Sides of the board's PNG the page saves, in pixels, as the window's export makes by default.
constexpr int kLadoDoPng = 800;

// The board alone at the model's step, as the window's export draws it into a PNG: the same
// fitting of the layout, the same margin and type scale, so that the page's file and the
// window's have the same pixels. The page paints the items between "png" and "pngend" onto an
// image of its own and saves it under the name the window's export proposes.
void AddQuadroPng(PageCommands& comandos, const Etapas& etapas, bool explicar, const Paleta& cores, int lado = kLadoDoPng);
