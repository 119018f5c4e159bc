#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Grade.h"
#include "Passo.h"

// A whole construction, recorded before anything is drawn: at most 1176 steps, for order 28.
struct Construcao {
    std::int16_t ordem = 0;
    std::vector<Passo> passos;
    // The first step of every phase, in order; the first is 0.
    std::vector<int> iniciosDasFases;

    int Total() const { return static_cast<int>(passos.size()); }
};

// Empties the grid, runs the construction of the order's class into it and records every
// placement. Nothing, and the grid untouched, for an order outside 3..30.
std::optional<Construcao> GravaConstrucao(std::int16_t ordem, Grade& matriz);
