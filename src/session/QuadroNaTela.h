#pragma once

#include <optional>
#include <string>

#include "Geometry.h"
#include "QuadroAConferir.h"

class ModoAdivinhar;
class ModoConferir;
class Reproducao;

// The board as a screen reader takes it in, read from the program's state and not from its
// pixels: the numbers it shows, none for an empty cell, and the cell the student's keys act on
// while there is one. Order 0 before the first board.
struct QuadroNaTela {
    QuadroAConferir quadro;
    std::optional<Celula> cursor;
};

// The square typed in while the checker has the board; else the construction at its step,
// with the quiz's cursor while a question waits.
QuadroNaTela LeQuadroNaTela(const Reproducao& reproducao, const ModoAdivinhar& adivinhar,
                            const ModoConferir& conferir);

// One cell as a reader says it: "linha 1, coluna 2: 1", or "linha 2, coluna 2: vazia".
std::string NomeDaCelula(const QuadroAConferir& quadro, Celula celula);
