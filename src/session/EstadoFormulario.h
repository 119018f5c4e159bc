#pragma once

#include <cstdint>

#include "Grade.h"

// What the window's handlers share between calls: the order box's last reading, which
// "Iniciar" builds, and the numbers that construction placed. Everything starts at zero and is
// never reset; each member keeps its last value until it is written again. Where the board
// stands is the drawing's, and the largest order a rule of the constructions.
struct EstadoFormulario {
    std::int16_t Ordem = 0;        // last order stored by the order entry
    Grade Matriz;                  // the placed numbers, Matriz(i, j)
    bool EntradaInvalida = false;  // the last validation of the order text failed
};
