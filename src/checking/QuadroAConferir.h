#pragma once

#include <optional>
#include <vector>

#include "Geometry.h"

// The numbers of a board to check, as typed or read: any whole number, or none for an empty
// cell. Not a Grade: a student may type 0, a negative number or one far past N*N.
struct QuadroAConferir {
    int ordem = 0;
    // Row by row, ordem * ordem of them.
    std::vector<std::optional<int>> numeros;

    std::optional<int> Em(Celula celula) const
    {
        return numeros.at(std::size_t((celula.row - 1) * ordem + celula.column - 1));
    }
};
