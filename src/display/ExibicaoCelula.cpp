#include "ExibicaoCelula.h"

ExibicaoCelula::ExibicaoCelula(EstadoFormulario& estado, FormSurface& superficie)
    : estado_(estado), superficie_(superficie)
{
}

void ExibicaoCelula::Coloca(std::int16_t i, std::int16_t j)
{
    if (encerrando_)
        return;

    // The box is read afresh at every placement, so ticking it mid-construction counts at once.
    estado_.Prossegue = superficie_.CheckBoxValue(Controle::chkPausado) != 1;
    while (!estado_.Prossegue) {
        if (!superficie_.PumpEvents()) {
            encerrando_ = true;
            return;
        }
    }

    const int v = estado_.Matriz(i, j);
    const int recuo = v < 10 ? estado_.RecuoX1 : v < 100 ? estado_.RecuoX2 : estado_.RecuoX3;
    const int esquerdaCelula = estado_.Esquerda + (j - 1) * estado_.Lado;
    const int topoCelula = estado_.Topo + (i - 1) * estado_.Lado;

    // One unit inside the grid lines, so the lines stay and an earlier number goes.
    superficie_.SetFillColor(CorDoTabuleiro);
    superficie_.SetFillStyle(0);
    superficie_.DrawBox(static_cast<float>(esquerdaCelula + 1), static_cast<float>(topoCelula + 1),
                        static_cast<float>(esquerdaCelula + estado_.Lado - 1),
                        static_cast<float>(topoCelula + estado_.Lado - 1));
    superficie_.SetFillStyle(1);

    superficie_.SetTextX(static_cast<float>(esquerdaCelula + recuo));
    superficie_.SetTextY(static_cast<float>(topoCelula + estado_.RecuoY));
    superficie_.PrintLine(estado_.Matriz(i, j));
}

void ExibicaoCelula::cmdContinua_Click()
{
    estado_.Prossegue = true;
}
