#pragma once

#include "EstadoFormulario.h"
#include "ExibicaoCelula.h"
#include "FormSurface.h"

// "Iniciar": draws the empty board for Ordem, builds the square into it, then prints the
// caption and the magic sum, and leaves the focus on "Fechar".
class ComandoIniciar {
public:
    ComandoIniciar(EstadoFormulario& estado, FormSurface& superficie, ExibicaoCelula& exibicao);

    // Does nothing for an order outside 3..30, and refuses (with a beep) while a construction
    // waits for "Próxima": one board, one order and one sum at a time.
    void cmdIniciar_Click();

    bool EmAndamento() const { return emAndamento_; }

private:
    void DefineMetricas(std::int16_t n);
    void DesenhaTabuleiro(std::int16_t n);
    void EscreveSoma(std::int16_t n);

    EstadoFormulario& estado_;
    FormSurface& superficie_;
    ExibicaoCelula& exibicao_;
    bool emAndamento_ = false;
};
