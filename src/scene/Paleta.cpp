#include "Paleta.h"

#include <algorithm>
#include <cmath>

namespace {

// A channel of 0..255 in the sRGB curve, as linear light from 0 to 1.
double Linear(Cor canal)
{
    const double c = static_cast<double>(canal & 0xffu) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

std::array<Cor, 10> CoresDaExplicacao(const Paleta& p)
{
    return {p.atual, p.outra, p.diagonal, p.tracoDiagonal, p.letraL, p.letraU, p.letraX, p.somaMagica, p.somaOutra,
            p.ligacao};
}

double Luminancia(Cor cor)
{
    // Cor holds red in its low byte.
    return 0.2126 * Linear(cor) + 0.7152 * Linear(cor >> 8) + 0.0722 * Linear(cor >> 16);
}

double Contraste(Cor a, Cor b)
{
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
