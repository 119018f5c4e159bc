#pragma once

#include <cstddef>
#include <string>

// A square of order 30 in text takes a few kilobytes: past this, a file is no square, and it is
// not read whole into memory to find that out.
constexpr std::size_t kLargestSquareFile = 1 << 20;

// Where the square to check comes from, as the user chose it in "Conferir…".
struct OrigemDoQuadro {
    enum class Tipo {
        Vazio,    // an empty board of the order typed, to fill in
        Ficha,    // the worksheet of the square shown: the finished square with its blanks
        Arquivo,  // a text file of the form the program exports
    };
    Tipo tipo = Tipo::Vazio;
    // A file's whole text and its name as the user knows it.
    std::string texto, arquivo;
    // A worksheet's share of blank cells, 0 to 1.
    double lacunas = 0;
};
