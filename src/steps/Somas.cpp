/*
 * Adds up every row, column and both diagonals of an order-n board in one pass over cells 1..n.
 */
#include "Somas.h"

Somas SomasDoQuadro(const Grade& quadro, int n)
{
    Somas s;
    s.linhas.assign(static_cast<std::size_t>(n), 0);
    s.colunas.assign(static_cast<std::size_t>(n), 0);
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const int v = quadro(i, j);
            s.linhas[static_cast<std::size_t>(i - 1)] += v;
            s.colunas[static_cast<std::size_t>(j - 1)] += v;
        }
        s.diagonal += quadro(i, i);
        // The antidiagonal takes column n+1-i, so for n = 3, row 1 uses column 3.
        s.antidiagonal += quadro(i, n + 1 - i);
    }
    return s;
}
