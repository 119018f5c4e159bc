#pragma once

#include <string>

#include "Etapas.h"

// The rule behind the board as shown, in one or two short Portuguese sentences: what the last
// placement did and why; before the first, how the order's method begins; at the end, the sum.
std::string Frase(const Etapas& etapas);
