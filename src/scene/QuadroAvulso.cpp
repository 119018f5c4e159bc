/*
 * Sets up one board drawing on its own surface with the given palette, explanation setting and
 * order; before a full draw or a step-by-step advance, it sets the surface's fore colour to the
 * palette's number colour.
 */
#include "QuadroAvulso.h"

QuadroAvulso::QuadroAvulso(DrawingSurface& superficie, std::int16_t ordem, bool explicar, const Paleta& cores)
    : superficie_(superficie), desenho_(superficie)
{
    desenho_.DefinePaleta(cores);
    desenho_.DefineExplicacao(explicar);
    desenho_.DefineMetricas(ordem);
}

void QuadroAvulso::Desenha(const Etapas& etapas)
{
    // The numbers in the palette's colour, as the window prints them.
    superficie_.SetForeColor(desenho_.Cores().numeros);
    desenho_.DesenhaNoPasso(etapas);
}

void QuadroAvulso::Avanca(const Etapas& etapas, int de)
{
    // The same colour as in Desenha, so numbers written by the advance match those already on the
    // board.
    superficie_.SetForeColor(desenho_.Cores().numeros);
    desenho_.DesenhaAvanco(etapas, de);
}
