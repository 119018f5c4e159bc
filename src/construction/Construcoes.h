#pragma once

#include <cstdint>

#include "Colocador.h"
#include "Grade.h"

// The three methods. Each takes its order once, when it starts, fills rows and columns 1..N of
// the grid and reports every placement through the callback, in the order it makes them.
// Called with an order outside its own class or outside 3..30, a method places nothing.

// Siamese walk, odd N from 3 to 29; expects rows and columns 1..N empty. N*N placements.
void ConstroiImpar(std::int16_t ordem, Grade& matriz, Colocador& colocador);

// Natural fill, then the 4 x 4 block diagonals exchanged with their mirrors; N = 4, 8, ..., 28.
// Reads nothing it has not written. 3*N*N/2 placements.
void ConstroiDuplamentePar(std::int16_t ordem, Grade& matriz, Colocador& colocador);

// LUX construction, N = 6, 10, ..., 30; expects rows and columns 1..N empty. N*N placements.
void ConstroiSimplesmentePar(std::int16_t ordem, Grade& matriz, Colocador& colocador);
