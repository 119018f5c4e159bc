#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "QuadroAConferir.h"

// Why a text is no board: the line at fault, counted from 1 as an editor shows it, and the
// whole sentence saying so.
struct ErroDeLeitura {
    int linha;
    std::string mensagem;
};

// A board from the text form the program exports: N lines of N whole numbers separated by
// spaces or tabs, N from 3 to 30, '.' for an empty cell (a worksheet half filled is a board
// with empty cells, not an error). Blank lines are skipped; a line ends in "\n" or "\r\n".
std::variant<QuadroAConferir, ErroDeLeitura> LeQuadro(std::string_view texto);
