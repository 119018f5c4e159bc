#pragma once

#include <cstdint>

#include "Motivo.h"

// One placement of a recorded construction: the cell, the number written there, what the
// cell held before (so that the step can be undone) and the rule that chose the cell.
struct Passo {
    std::int8_t linha = 0, coluna = 0;
    std::int16_t valor = 0;
    std::int16_t anterior = 0;
    Motivo motivo;
    // Index of the phase the step belongs to: a run of N numbers of the Siamese walk, the fill
    // or the exchanges of an order divisible by 4, one block of four of the LUX walk.
    std::int16_t fase = 0;
    // Index of the next step that writes the same cell, or the number of steps: the board at
    // step k shows this step's number exactly when it comes before k and this index does not.
    std::int16_t proximaEscrita = 0;
};
