#pragma once

#include <vector>

// Shares of a worksheet's cells left blank, in percent, that the program offers.
constexpr int LacunasMinimas = 10, LacunasMaximas = 90, LacunasPropostas = 40;

// Which cells a worksheet of this order shows, row by row, with the share `lacunas` (0 to 1) of
// them left blank: the same cells for the same order and share every time, so that a sheet
// printed again, or done on the screen, has the blanks of the sheet handed out.
std::vector<bool> CasasDaFicha(int ordem, double lacunas);
