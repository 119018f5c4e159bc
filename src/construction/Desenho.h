#pragma once

// The layout's units: a 1280 x 1024 screen's pixels, as the layout was drawn for it. The window,
// its pictures and its files show them at one scale across and down, whatever their size.
constexpr int LarguraDoDesenho = 1280, AlturaDoDesenho = 1024;
// That screen's client area was this many pixels wide at 96 dots per inch and spanned the 1280
// units across: type keeps that proportion to the units, so that every text still fits beside
// what it labels.
constexpr int PixelsNaLarguraDoDesenho = 1272;
