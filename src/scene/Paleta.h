#pragma once

#include <array>

#include "DrawingSurface.h"

// Every colour a board's drawing uses, in one place: the board, its numbers and frame, each mark
// of the explanation, of the student's turn and of a check, and the sums round the board. A
// picture is a function of the board's state and the palette in force; each mark keeps its
// shape in any palette, so that no meaning rests on colour alone.
struct Paleta {
    Cor fundo;     // the window's and a file's background, under the sums and the magic sum
    Cor quadro;    // the board and every cell box
    Cor moldura;   // the frame round the board
    Cor grade;     // the grid lines
    Cor numeros;   // the cells' numbers and the magic sum above the board
    // The explanation: the shaded cells of the 4 x 4 blocks' diagonals and their stroke, the
    // cells just written and the LUX block being filled, the cell tried and the walk's arrows.
    Cor diagonal, tracoDiagonal, atual, outra;
    Cor letraL, letraU, letraX;
    // A line's sum: reaching the magic sum, not (yet), and the thin line to a diagonal's sum.
    Cor somaMagica, somaOutra, ligacao;
    // The student's turn: the cursor, a wrong answer, the LUX block asked about.
    Cor cursor, respostaErrada, blocoPerguntado;
    // A check: a number out of 1..N*N, a repeated one, an empty cell, a complete line that
    // misses the magic sum, a line not complete.
    Cor foraDoIntervalo, repetido, vazia, somaErrada, somaIncompleta;

    bool operator==(const Paleta&) const = default;
};

// The designed look, as every screen and file has shown it.
inline constexpr Paleta PaletaProjetada{
    .fundo = Rgb(255, 255, 255),
    .quadro = Rgb(255, 230, 200),
    .moldura = Rgb(0, 140, 100),
    .grade = Rgb(0, 0, 0),
    .numeros = Rgb(0, 0, 0),
    .diagonal = Rgb(214, 226, 255),
    .tracoDiagonal = Rgb(110, 50, 170),
    .atual = Rgb(0, 70, 200),
    .outra = Rgb(200, 20, 20),
    .letraL = Rgb(0, 120, 60),
    .letraU = Rgb(185, 95, 0),
    .letraX = Rgb(130, 30, 150),
    .somaMagica = Rgb(0, 115, 55),
    .somaOutra = Rgb(105, 105, 105),
    .ligacao = Rgb(150, 150, 150),
    .cursor = Rgb(20, 20, 160),
    .respostaErrada = Rgb(200, 0, 0),
    .blocoPerguntado = Rgb(0, 120, 60),
    .foraDoIntervalo = Rgb(200, 0, 0),
    .repetido = Rgb(160, 0, 150),
    .vazia = Rgb(190, 105, 0),
    .somaErrada = Rgb(200, 0, 0),
    .somaIncompleta = Rgb(105, 105, 105),
};

// For a projector in a lit room: a white board and black grid, and marks dark enough to stand
// out from the board, and from the shaded diagonal cells some of them are drawn over, by 3 : 1
// or more; every text by 4.5 : 1 or more against what is under it.
inline constexpr Paleta PaletaAltoContraste{
    .fundo = Rgb(255, 255, 255),
    .quadro = Rgb(255, 255, 255),
    .moldura = Rgb(0, 0, 0),
    .grade = Rgb(0, 0, 0),
    .numeros = Rgb(0, 0, 0),
    .diagonal = Rgb(110, 140, 215),
    .tracoDiagonal = Rgb(60, 0, 90),
    .atual = Rgb(0, 40, 140),
    .outra = Rgb(150, 0, 0),
    .letraL = Rgb(0, 100, 0),
    .letraU = Rgb(140, 60, 0),
    .letraX = Rgb(100, 0, 130),
    .somaMagica = Rgb(0, 100, 0),
    .somaOutra = Rgb(70, 70, 70),
    .ligacao = Rgb(70, 70, 70),
    .cursor = Rgb(0, 0, 120),
    .respostaErrada = Rgb(130, 0, 0),
    .blocoPerguntado = Rgb(0, 100, 0),
    .foraDoIntervalo = Rgb(150, 0, 0),
    .repetido = Rgb(120, 0, 120),
    .vazia = Rgb(140, 60, 0),
    .somaErrada = Rgb(150, 0, 0),
    .somaIncompleta = Rgb(70, 70, 70),
};

// The palette of the window's "Alto contraste" setting, or of the command line's --contrast.
inline const Paleta& PaletaDe(bool altoContraste) { return altoContraste ? PaletaAltoContraste : PaletaProjetada; }

// The explanation's colours besides the type's and the board's own, in a fixed order: a GIF's
// colour table holds them exactly, so that the marks keep their colours in an animation too.
std::array<Cor, 10> CoresDaExplicacao(const Paleta& paleta);

// Relative luminance of a colour, 0 for black to 1 for white, and the contrast ratio of two,
// from 1 : 1 to 21 : 1, as the accessibility guidelines for the web define them.
double Luminancia(Cor cor);
double Contraste(Cor a, Cor b);
