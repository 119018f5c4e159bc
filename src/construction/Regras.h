#pragma once

#include <cstdint>

#include "Motivo.h"

// The rules of the three constructions, each written once: the constructions follow them, and
// the drawing and the sentences that explain a step read them from here.

// The orders the program builds: the largest is the largest square the grid holds.
constexpr std::int16_t OrdemMinima = 3;
constexpr std::int16_t OrdemMaxima = 30;

constexpr bool OrdemSuportada(std::int16_t ordem) { return ordem >= OrdemMinima && ordem <= OrdemMaxima; }

enum class ClasseOrdem { Impar, DuplamentePar, SimplesmentePar };

// Class by the remainder of truncating division, tested in this order: odd, divisible by 4, other.
ClasseOrdem ClasseDaOrdem(std::int16_t ordem);

// A cell of the board, or a 2 x 2 block of the LUX board: row and column from 1.
struct Casa {
    int linha = 0, coluna = 0;
    bool operator==(const Casa&) const = default;
};

// The Siamese walk on a board of m x m cells, or of blocks, m odd: where it starts, in the middle
// of the top row, and where it tries to go next, one row up and one column right, entering the
// other side past the top or the right edge.
constexpr Casa InicioDoPasseio(int m) { return {1, m / 2 + 1}; }
Casa AcimaADireita(int m, Casa casa);
// Where it goes when that one is taken: one row down, entering the top row past the bottom.
Casa Abaixo(int m, Casa casa);
// The rule of the move up and right from casa: AtravessaTopo, AtravessaDireita or AcimaDireita.
Regra MovimentoAcimaADireita(int m, Casa casa);
// How the walk went from antes to agora: OcupadaDesce when it went down, else the move up and right.
Regra MovimentoDoPasseio(int m, Casa antes, Casa agora);

// Order divisible by 4: whether cell (i, j) lies on a diagonal of its 4 x 4 block, the cells the
// exchanges give their complement.
constexpr bool CelulaDiagonal(int i, int j)
{
    const int diferenca = i > j ? i - j : j - i;
    return (i + j) % 4 == 1 || diferenca % 4 == 0;
}

// LUX, order n = 4k + 2: the letter, 'L', 'U' or 'X', of the block in that block row and column.
// Rows of L down to the middle, one row of U, X below; the middle blocks of the last L row and
// the U row trade letters.
char LetraDoBloco(int n, int blocoLinha, int blocoColuna);
