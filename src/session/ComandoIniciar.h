#pragma once

#include "Controls.h"
#include "DesenhoQuadro.h"
#include "EstadoFormulario.h"
#include "Reproducao.h"

// "Iniciar": records the construction of an order into Matriz and hands it to the stepping,
// which draws its board at the first step with "Ver etapas" ticked, else finished.
class ComandoIniciar {
public:
    ComandoIniciar(EstadoFormulario& estado, Controls& controles, DesenhoQuadro& desenho, Reproducao& reproducao);

    // Does nothing for an order outside 3..30. Whatever ran before is dropped.
    void cmdIniciar_Click(std::int16_t n);

private:
    EstadoFormulario& estado_;
    Controls& controles_;
    DesenhoQuadro& desenho_;
    Reproducao& reproducao_;
};
