#pragma once

#include <cstdint>

#include "Colocador.h"
#include "EstadoFormulario.h"
#include "FormSurface.h"

// The board colour, shared by the board's background and every cell box.
constexpr Cor CorDoTabuleiro = Rgb(255, 230, 200);

// Shows each placed number in its cell, after a wait for "Próxima" when "Ver etapas" is ticked.
class ExibicaoCelula : public Colocador {
public:
    ExibicaoCelula(EstadoFormulario& estado, FormSurface& superficie);

    // Waits if paced, then clears the cell and prints Matriz(i, j) in it.
    void Coloca(std::int16_t i, std::int16_t j) override;
    // "Próxima": releases the placement that waits, if any.
    void cmdContinua_Click();

    // True once a wait gave up because the program is ending; nothing is drawn from then on.
    bool Encerrando() const { return encerrando_; }

private:
    EstadoFormulario& estado_;
    FormSurface& superficie_;
    bool encerrando_ = false;
};
