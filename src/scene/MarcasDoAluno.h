#pragma once

#include "DrawingSurface.h"
#include "Geometry.h"
#include "Paleta.h"

// The marks of the student's turn over a board already drawn. Each has its own shape besides its
// colour, and keeps to the cell's edges and corners, clear of the number in it.
class MarcasDoAluno {
public:
    MarcasDoAluno(DrawingSurface& superficie, const GeometriaDoQuadro& quadro, const Paleta& cores = PaletaProjetada);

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
    Paleta cores_;
};

// The designed look's colours of the cursor, a wrong answer and the block asked about.
constexpr Cor CorDoCursor = PaletaProjetada.cursor;
constexpr Cor CorDaRespostaErrada = PaletaProjetada.respostaErrada;
constexpr Cor CorDoBlocoPerguntado = PaletaProjetada.blocoPerguntado;
