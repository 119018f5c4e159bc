#include "Construcoes.h"

void ConstroiImpar(std::int16_t ordem, Grade& matriz, Colocador& colocador)
{
    const int n = ordem;
    if (n < 3 || n > 29 || n % 2 != 1)
        return;

    int i = 1;
    int j = n / 2 + 1;
    const int total = n * n;
    for (int k = 1; k <= total; ++k) {
        matriz(i, j) = static_cast<std::int16_t>(k);
        colocador.Coloca(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));

        if (i == 1 && j == n) {  // top-right corner: straight down
            i = 2;
            continue;
        }
        const int ci = (i == 1) ? n : i - 1;
        const int cj = (j == n) ? 1 : j + 1;
        if (matriz(ci, cj) == 0) {
            i = ci;
            j = cj;
        } else {
            // On an empty grid this never leaves the board; on a grid left dirty it wraps
            // instead of walking off it.
            i = (i == n) ? 1 : i + 1;
        }
    }
}
