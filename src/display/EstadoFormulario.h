#pragma once

#include <cstdint>
#include <string>

#include "Grade.h"

// The members that the window's handlers share, in their order of declaration. Everything
// starts at zero and is never reset; each member keeps its last value until it is written again.
struct EstadoFormulario {
    double TwipsPorPixelX = 0;
    double TwipsPorPixelY = 0;
    std::int16_t LarguraTela = 0;       // screen width in pixels, and logical width of the client area
    std::int16_t AlturaTela = 0;        // screen height in pixels, and logical height of the client area
    std::int16_t Ordem = 0;             // last order stored by the order entry
    std::int16_t OrdemMaxima = 0;       // 30 from start-up on
    std::string OrdemMaximaTexto;       // " 30": the number behind its sign position
    Grade Matriz;                       // the placed numbers, Matriz(i, j)
    bool EntradaInvalida = false;       // the last validation of the order text failed
    std::int16_t Esquerda = 0;          // board's left edge, logical units
    std::int16_t Topo = 0;              // board's top edge, logical units
    std::int16_t Lado = 0;              // side of one cell, logical units
    std::int16_t Soma = 0;              // magic sum of the last construction
};
