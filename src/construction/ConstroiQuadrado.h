#pragma once

#include <cstdint>

#include "Colocador.h"
#include "Grade.h"
#include "Regras.h"

// Runs the one method of the order's class. Returns false, having placed nothing, for an
// order outside 3..30. The grid's rows and columns 1..N must be empty for odd and singly even
// orders: Grade::Esvazia is the caller's business.
bool ConstroiQuadrado(std::int16_t ordem, Grade& matriz, Colocador& colocador);

// The magic sum N*(N*N+1)/2, computed in double precision and rounded half to even.
std::int16_t CalculaSoma(std::int16_t ordem);
