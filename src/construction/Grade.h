#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>

#include "Regras.h"

// The 31 x 31 grid of placed numbers, one more than the largest order: row i from the top,
// column j from the left, both 0..30.
// A square of order N uses rows and columns 1..N; 0 means an empty cell.
class Grade {
public:
    static constexpr int Tamanho = OrdemMaxima + 1;

    // Every access is range-checked: an index outside 0..30 throws instead of touching memory.
    std::int16_t& operator()(int i, int j) { return celulas_.at(Indice(i, j)); }
    std::int16_t operator()(int i, int j) const { return celulas_.at(Indice(i, j)); }

    // Empties every cell, rows and columns 0 included.
    void Esvazia() { celulas_.fill(0); }

private:
    static std::size_t Indice(int i, int j)
    {
        if (i < 0 || i >= Tamanho || j < 0 || j >= Tamanho)
            throw std::out_of_range("Grade: index outside 0..30");
        // Row index varies fastest, as the original storage order had it.
        return static_cast<std::size_t>(j) * Tamanho + static_cast<std::size_t>(i);
    }

    std::array<std::int16_t, Tamanho * Tamanho> celulas_{};
};
