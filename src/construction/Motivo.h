#pragma once

#include <cstdint>

// Why a construction put a number where it did: the rule that chose the cell.
enum class Regra : std::uint8_t {
    // Siamese walk (odd orders)
    Inicio,            // 1 in the middle of the top row
    AcimaDireita,      // one row up, one column right
    AtravessaTopo,     // up from the top row: enters the bottom row
    AtravessaDireita,  // right from the last column: enters the first column
    CantoDesce,        // from the top-right corner: straight down
    OcupadaDesce,      // the cell up and right was taken: one row down
    // Orders divisible by 4
    Natural,           // natural fill, row by row
    Troca,             // a diagonal cell takes its complement N*N+1-a
    TrocaEspelho,      // its point mirror takes the number a the first cell held
    // LUX (other even orders)
    BlocoL,
    BlocoU,
    BlocoX,
};

// The rule and the cells it involves besides the one written. Rows and columns are 1-based;
// 0 means none.
struct Motivo {
    Regra regra = Regra::Inicio;
    // Siamese walk: the cell tried before going down (OcupadaDesce). Exchange: the other cell.
    std::int8_t outraLinha = 0, outraColuna = 0;
    // LUX: the 2 x 2 block (block row, block column) and which of its four cells, 0..3 in
    // the order of its letter.
    std::int8_t blocoLinha = 0, blocoColuna = 0, celulaDoBloco = 0;
};

// The letter of a LUX block's rule, 'L', 'U' or 'X'; none for the other rules.
constexpr char LetraDoBloco(Regra regra)
{
    return regra == Regra::BlocoL ? 'L' : regra == Regra::BlocoU ? 'U' : regra == Regra::BlocoX ? 'X' : '\0';
}
