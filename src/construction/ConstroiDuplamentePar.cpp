#include "Construcoes.h"
#include "Regras.h"

void ConstroiDuplamentePar(std::int16_t ordem, Grade& matriz, Colocador& colocador)
{
    const int n = ordem;
    if (!OrdemSuportada(ordem) || ClasseDaOrdem(ordem) != ClasseOrdem::DuplamentePar)
        return;

    int v = 1;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            matriz(i, j) = static_cast<std::int16_t>(v++);
            colocador.Coloca(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), {Regra::Natural});
        }
    }

    // Each diagonal cell of the top half takes its complement, and its point mirror takes the
    // number the cell held, which is the mirror's own complement.
    for (int i = 1; i <= n / 2; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (!CelulaDiagonal(i, j))
                continue;
            const std::int16_t t = matriz(i, j);
            const int mi = n + 1 - i;
            const int mj = n + 1 - j;
            matriz(i, j) = static_cast<std::int16_t>(n * n + 1 - t);
            colocador.Coloca(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j),
                             {Regra::Troca, static_cast<std::int8_t>(mi), static_cast<std::int8_t>(mj)});
            matriz(mi, mj) = t;
            colocador.Coloca(static_cast<std::int16_t>(mi), static_cast<std::int16_t>(mj),
                             {Regra::TrocaEspelho, static_cast<std::int8_t>(i), static_cast<std::int8_t>(j)});
        }
    }
}
