/*
 * Starts a construction: records one for the stored order into the shared grid, fits the board to
 * that order, then hands the recording to playback, paused when the box is ticked.
 */
#include "ComandoIniciar.h"

#include "Construcao.h"

ComandoIniciar::ComandoIniciar(EstadoFormulario& estado, FormSurface& superficie, DesenhoTabuleiro& desenho,
                               Reproducao& reproducao)
    : estado_(estado), superficie_(superficie), desenho_(desenho), reproducao_(reproducao)
{
}

void ComandoIniciar::cmdIniciar_Click()
{
    const std::int16_t n = estado_.Ordem;
    std::optional<Construcao> construcao = GravaConstrucao(n, estado_.Matriz);
    // Without a recording, the board's metrics and playback stay as they were.
    if (!construcao)
        return;
    desenho_.DefineMetricas(n);
    desenho_.ColocaControleDoQuadro(n);
    reproducao_.Comeca(std::move(*construcao), superficie_.CheckBoxValue(Controle::chkPausado) == 1);
}
