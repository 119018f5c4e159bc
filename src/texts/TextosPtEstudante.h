#pragma once

#include "Textos.h"

// The Portuguese texts of the student's turn: the quiz ("Adivinhar") and the checking of a
// square ("Conferir", --check). The rest of the catalogue hands these on to it.
const char* CatalogoDoEstudante(Texto texto);
