#pragma once

#include <cstdint>

#include "Motivo.h"

// Receives every placement of a construction: the number is already stored in Matriz(i, j)
// when Coloca(i, j) runs. Rows and columns are 1-based; the reason names the rule that chose
// the cell.
class Colocador {
public:
    virtual ~Colocador() = default;
    virtual void Coloca(std::int16_t i, std::int16_t j, const Motivo& motivo) = 0;
};
