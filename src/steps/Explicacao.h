#pragma once

#include <string>

#include "Etapas.h"

// The rule behind the board as shown, in one or two short Portuguese sentences: what the last
// step did and why; before the first, how the order's method begins; at the end, the sum.
std::string Frase(const Etapas& etapas);
// The last step's sentence alone, without the sum at the end: none before the first step.
std::string FraseDoPasso(const Etapas& etapas);

// How the LUX block walk came to the block of the step shown, named as the odd walk's moves:
// AcimaDireita, AtravessaTopo, AtravessaDireita, or OcupadaDesce when the block up and to the
// right was already filled. Only for a step that opens a block after the first.
Regra MovimentoDoBloco(const Etapas& etapas);
