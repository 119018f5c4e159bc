/*
 * Sends a supported order to the construction for its class, and computes the magic sum
 * N*(N*N+1)/2 for an order.
 */
#include "ConstroiQuadrado.h"

#include <cmath>

#include "Construcoes.h"

bool ConstroiQuadrado(std::int16_t ordem, Grade& matriz, Colocador& colocador)
{
    if (!OrdemSuportada(ordem))
        return false;
    switch (ClasseDaOrdem(ordem)) {
    case ClasseOrdem::Impar: ConstroiImpar(ordem, matriz, colocador); break;
    case ClasseOrdem::DuplamentePar: ConstroiDuplamentePar(ordem, matriz, colocador); break;
    case ClasseOrdem::SimplesmentePar: ConstroiSimplesmentePar(ordem, matriz, colocador); break;
    }
    return true;
}

std::int16_t CalculaSoma(std::int16_t ordem)
{
    const double n = ordem;
    double q = std::pow(n, 2);
    // Adds 1 before halving. For N = 3 this gives 9 + 1 = 10, halved to 5, times 3 to 15. For N =
    // 30 it gives 450.5 * 30 = 13515.
    q = q + 1;
    q = q / 2;
    q = q * n;
    // Half to even under the default rounding mode; exact for every order that fits the grid.
    const double arredondado = std::nearbyint(q);
    // A result outside the int16 range comes back as 0 instead of wrapping.
    if (arredondado > 32767.0 || arredondado < -32768.0)
        return 0;
    return static_cast<std::int16_t>(arredondado);
}
