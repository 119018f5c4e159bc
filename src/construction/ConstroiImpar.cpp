#include "Construcoes.h"

namespace {

std::int8_t I8(int valor) { return static_cast<std::int8_t>(valor); }

}  // namespace

void ConstroiImpar(std::int16_t ordem, Grade& matriz, Colocador& colocador)
{
    const int n = ordem;
    if (n < 3 || n > 29 || n % 2 != 1)
        return;

    int i = 1;
    int j = n / 2 + 1;
    Motivo motivo{Regra::Inicio};
    const int total = n * n;
    for (int k = 1; k <= total; ++k) {
        matriz(i, j) = static_cast<std::int16_t>(k);
        colocador.Coloca(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), motivo);

        if (i == 1 && j == n) {  // top-right corner: straight down
            i = 2;
            motivo = {Regra::CantoDesce};
            continue;
        }
        const int ci = (i == 1) ? n : i - 1;
        const int cj = (j == n) ? 1 : j + 1;
        if (matriz(ci, cj) == 0) {
            motivo = {i == 1 ? Regra::AtravessaTopo : j == n ? Regra::AtravessaDireita : Regra::AcimaDireita};
            i = ci;
            j = cj;
        } else {
            motivo = {Regra::OcupadaDesce, I8(ci), I8(cj)};
            // On an empty grid this never leaves the board; on a grid left dirty it wraps
            // instead of walking off it.
            i = (i == n) ? 1 : i + 1;
        }
    }
}
