#pragma once

#include <cstdint>

#include "Motivo.h"

// One cell written by a step: the cell, the number written there, what the cell held before
// (so that the step can be undone) and the index of the next step that writes the same cell,
// or the number of steps: the board at step k shows this number exactly when its step comes
// before k and that index does not.
struct Escrita {
    std::int8_t linha = 0, coluna = 0;
    std::int16_t valor = 0;
    std::int16_t anterior = 0;
    std::int16_t proximaEscrita = 0;
};

// One step of a recorded construction: the cell written and the rule that chose it. An exchange
// writes its two cells in one step, so that no board shown holds a number twice: the diagonal
// cell is the step's own, its mirror the second.
struct Passo : Escrita {
    Motivo motivo;
    // Index of the phase the step belongs to: a run of N numbers of the Siamese walk, the fill
    // or the exchanges of an order divisible by 4, one block of four of the LUX walk.
    std::int16_t fase = 0;
    // An exchange's mirror cell; row 0 for a step that writes one cell.
    Escrita espelho;

    bool TemEspelho() const { return espelho.linha != 0; }
    // The one or two cells the step writes, in the order they were reported.
    template <class Funcao>
    void ParaCadaEscrita(Funcao&& funcao) const
    {
        funcao(static_cast<const Escrita&>(*this));
        if (TemEspelho())
            funcao(espelho);
    }
    template <class Funcao>
    void ParaCadaEscrita(Funcao&& funcao)
    {
        funcao(static_cast<Escrita&>(*this));
        if (TemEspelho())
            funcao(espelho);
    }
};
