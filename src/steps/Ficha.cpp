/*
 * Chooses a worksheet's blank cells by shuffling all cell indices with a generator seeded by the
 * order and blanking the first share of them.
 */
#include "Ficha.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

std::vector<bool> CasasDaFicha(int ordem, double lacunas)
{
    std::vector<int> celulas(std::size_t(ordem) * std::size_t(ordem));
    for (std::size_t c = 0; c < celulas.size(); ++c)
        celulas[c] = int(c);
    std::shuffle(celulas.begin(), celulas.end(), std::mt19937(std::uint32_t(ordem)));
    // Order 5 with 0.4 gives 25 cells, of which 10 are blank.
    const auto vazias = std::size_t(std::lround(std::clamp(lacunas, 0.0, 1.0) * double(celulas.size())));
    std::vector<bool> mostra(celulas.size(), true);
    for (std::size_t c = 0; c < vazias; ++c)
        mostra[std::size_t(celulas[c])] = false;
    return mostra;
}
