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
    if (!construcao)
        return;
    desenho_.DefineMetricas(n);
    // The board control lies just outside the frame, so that the focus shows around it.
    const float margem = 6, lado = static_cast<float>(n * estado_.Lado);
    superficie_.PlaceControl(Controle::picQuadro, static_cast<float>(estado_.Esquerda) - margem,
                             static_cast<float>(estado_.Topo) - margem, lado + 2 * margem, lado + 2 * margem);
    reproducao_.Comeca(std::move(*construcao), superficie_.CheckBoxValue(Controle::chkPausado) == 1);
}
