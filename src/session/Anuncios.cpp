/*
 * Adds up play time step by step and marks a step as owed until a second of play has passed.
 * Parado reports what is owed and clears it.
 */
#include "Anuncios.h"

bool Anuncios::Tocado(int milissegundos)
{
    decorrido_ += milissegundos;
    if (decorrido_ < Intervalo) {
        devido_ = true;
        return false;
    }
    Dito();
    return true;
}

bool Anuncios::Parado()
{
    const bool devido = devido_;
    Dito();
    return devido;
}

void Anuncios::Dito()
{
    decorrido_ = 0;
    devido_ = false;
}
