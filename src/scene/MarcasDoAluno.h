#pragma once

#include "DrawingSurface.h"
#include "Geometry.h"

// The marks of the student's turn over a board already drawn. Each has its own shape besides its
// colour, and keeps to the cell's edges and corners, clear of the number in it.
class MarcasDoAluno {
public:
    MarcasDoAluno(DrawingSurface& superficie, const GeometriaDoQuadro& quadro);

    // A thick frame just inside the cell, with a notch at each corner's middle: where the keys act.
    void Cursor(Celula celula);
    // A cross in the cell's top-right corner and a thin frame: the cell given for `valor`
    // was not its place.
    void RespostaErrada(Celula celula, int valor);
    // A dashed frame round the 2 x 2 block (block row and column, 1-based) the number asked
    // goes into.
    void BlocoPerguntado(int blocoLinha, int blocoColuna);

private:
    DrawingSurface& superficie_;
    GeometriaDoQuadro quadro_;
};

// The cursor's and the wrong answer's colours: a GIF or a reader of the window tells them apart.
constexpr Cor CorDoCursor = Rgb(20, 20, 160);
constexpr Cor CorDaRespostaErrada = Rgb(200, 0, 0);
constexpr Cor CorDoBlocoPerguntado = Rgb(0, 120, 60);
