/*
 * Records an order's construction, then sets the drawing's metrics for that order and starts the
 * stepping with it.
 */
#include "ComandoIniciar.h"

#include "Construcao.h"

ComandoIniciar::ComandoIniciar(EstadoFormulario& estado, Controls& controles, DesenhoQuadro& desenho,
                               Reproducao& reproducao)
    : estado_(estado), controles_(controles), desenho_(desenho), reproducao_(reproducao)
{
}

void ComandoIniciar::cmdIniciar_Click(std::int16_t n)
{
    std::optional<Construcao> construcao = GravaConstrucao(n, estado_.Matriz);
    if (!construcao)
        return;
    desenho_.DefineMetricas(n);
    reproducao_.ColocaControleDoQuadro();
    // The construction is moved into the stepping; a ticked "Ver etapas" (value 1) asks it to
    // start at the first step, not finished.
    reproducao_.Comeca(std::move(*construcao), controles_.CheckBoxValue(Controle::chkPausado) == 1);
}
