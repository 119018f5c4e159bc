#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Grade.h"
#include "Passo.h"

// A whole construction, recorded before anything is drawn: at most 980 steps, for order 28
// (N * N numbers, then N * N / 4 exchanges of two cells each).
struct Construcao {
    std::int16_t ordem = 0;
    std::vector<Passo> passos;
    // The first step of every phase, in order; the first is 0.
    std::vector<int> iniciosDasFases;

    int Total() const { return static_cast<int>(passos.size()); }
};

// Empties the grid, runs the construction of the order's class into it and records every
// placement as a step, an exchange's two as one. Nothing, and the grid untouched, for an order
// outside 3..30.
std::optional<Construcao> GravaConstrucao(std::int16_t ordem, Grade& matriz);
