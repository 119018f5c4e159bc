/*
 * Converts between a board written on one line and the QuadroAConferir that LeQuadro reads.
 * QuadroDe turns each '/' into a line break, parses the text, and fails the current test on a read
 * error. EmLinha writes a board back in the same form.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "LeituraDoTexto.h"

// Boards written on one line, rows apart by " / " and '.' for an empty cell: "8 1 6 / 3 5 7 / 4 9 2".
inline QuadroAConferir QuadroDe(std::string linha)
{
    for (char& c : linha)
        if (c == '/')
            c = '\n';
    auto lido = LeQuadro(linha);
    if (const auto* erro = std::get_if<ErroDeLeitura>(&lido)) {
        ADD_FAILURE() << erro->mensagem << "\n" << linha;
        // After the recorded failure an empty board is returned, so the calling test can go on.
        return {};
    }
    return std::get<QuadroAConferir>(lido);
}

inline std::string EmLinha(const QuadroAConferir& quadro)
{
    std::string linha;
    for (int i = 1; i <= quadro.ordem; ++i)
        for (int j = 1; j <= quadro.ordem; ++j) {
            const auto numero = quadro.Em({i, j});
            // The separator is a space inside a row, " / " before the first number of each later
            // row, and nothing before the very first cell.
            linha += (j > 1 ? " " : i > 1 ? " / " : "") + (numero ? std::to_string(*numero) : std::string("."));
        }
    return linha;
}
