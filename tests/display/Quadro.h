#pragma once

#include <cstdint>

#include "ComandoIniciar.h"
#include "EstadoFormulario.h"
#include "ExibicaoCelula.h"
#include "FakeFormSurface.h"

// The Start command and the cell display wired to a recording surface, as the window wires them.
struct Quadro {
    FakeFormSurface superficie;
    EstadoFormulario estado;
    ExibicaoCelula exibicao{estado, superficie};
    ComandoIniciar iniciar{estado, superficie, exibicao};

    void Inicia(int ordem)
    {
        estado.Ordem = static_cast<std::int16_t>(ordem);
        iniciar.cmdIniciar_Click();
    }
    // "Ver etapas" ticked, and every pump behaves as one press of "Próxima" plus what `tambem` does.
    void PressionaProximaACadaEspera(std::function<void()> tambem = {})
    {
        superficie.valorCaixa[Controle::chkPausado] = 1;
        superficie.aoBombear = [this, tambem] {
            if (tambem)
                tambem();
            exibicao.cmdContinua_Click();
            return true;
        };
    }
};
