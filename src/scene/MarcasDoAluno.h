#pragma once

#include "DrawingSurface.h"
#include "Geometry.h"

// The marks of the student's turn over a board already drawn. Each has its own shape besides its
// colour, and keeps to the cell's edges and corners, clear of the number in it.
class MarcasDoAluno {
public:
    MarcasDoAluno(DrawingSurface& superficie, const GeometriaDoQuadro& quadro);

    // A thick frame on the cell's edges, with a tick inwards from the middle of each side where
    // the cell has room for them beside its number: where the keys act.
    void Cursor(Celula celula);
    // A thin frame and a cross: the cell given for `valor` was not its place. The cross runs
    // corner to corner over an empty cell, and keeps to the top-right corner of a number.
    void RespostaErrada(Celula celula, int valor, bool vazia);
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
