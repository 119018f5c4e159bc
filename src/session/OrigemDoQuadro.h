#pragma once

#include <string>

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
