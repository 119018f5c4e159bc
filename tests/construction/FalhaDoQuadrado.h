#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "Grade.h"

// What keeps rows and columns 1..n of the grid from being a magic square that holds each of
// 1..n*n once, with every other cell empty; an empty text when nothing does.
inline std::string FalhaDoQuadradoMagico(const Grade& m, int n)
{
    auto falha = [](auto... partes) {
        std::ostringstream texto;
        (texto << ... << partes);
        return texto.str();
    };
    const int soma = n * (n * n + 1) / 2;
    std::vector<bool> visto(static_cast<std::size_t>(n * n + 1));
    for (int i = 0; i < Grade::Tamanho; ++i) {
        for (int j = 0; j < Grade::Tamanho; ++j) {
            const int v = m(i, j);
            const bool dentro = i >= 1 && i <= n && j >= 1 && j <= n;
            if (!dentro && v != 0)
                return falha("cell (", i, ", ", j, ") outside the square holds ", v);
            if (dentro && (v < 1 || v > n * n || visto[static_cast<std::size_t>(v)]))
                return falha("cell (", i, ", ", j, ") holds ", v);
            if (dentro)
                visto[static_cast<std::size_t>(v)] = true;
        }
    }
    int diagonal = 0, antidiagonal = 0;
    for (int k = 1; k <= n; ++k) {
        int linha = 0, coluna = 0;
        for (int l = 1; l <= n; ++l) {
            linha += m(k, l);
            coluna += m(l, k);
        }
        if (linha != soma || coluna != soma)
            return falha("row ", k, " adds up to ", linha, ", column to ", coluna, ", not ", soma);
        diagonal += m(k, k);
        antidiagonal += m(k, n + 1 - k);
    }
    if (diagonal != soma || antidiagonal != soma)
        return falha("the diagonals add up to ", diagonal, " and ", antidiagonal, ", not ", soma);
    return {};
}
