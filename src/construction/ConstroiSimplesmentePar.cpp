#include "Construcoes.h"

namespace {

enum class Padrao { L, U, X };

// Cell offsets (row, column) inside a 2 x 2 block, in the order the four numbers go in.
struct Deslocamento {
    int linha;
    int coluna;
};
constexpr Deslocamento OrdemL[4] = {{0, 1}, {1, 0}, {1, 1}, {0, 0}};
constexpr Deslocamento OrdemU[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr Deslocamento OrdemX[4] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};

Padrao PadraoDoBloco(int u, int c, int k, int meio)
{
    if (u <= k || (u == k + 1 && c != meio) || (u == k + 2 && c == meio))
        return Padrao::L;
    if (u > k + 2)
        return Padrao::X;
    return Padrao::U;
}

const Deslocamento* OrdemDoPadrao(Padrao padrao)
{
    switch (padrao) {
    case Padrao::L: return OrdemL;
    case Padrao::U: return OrdemU;
    case Padrao::X: return OrdemX;
    }
    return OrdemL;
}

}  // namespace

void ConstroiSimplesmentePar(std::int16_t ordem, Grade& matriz, Colocador& colocador)
{
    const int n = ordem;
    if (n < 6 || n > 30 || n % 4 != 2)
        return;

    const int m = n / 2;
    const int k = (n - 2) / 4;
    const int meio = m / 2 + 1;

    int u = 1;
    int c = meio;
    for (int s = 1; s <= m * m; ++s) {
        const Padrao padrao = PadraoDoBloco(u, c, k, meio);
        const Deslocamento* ordemDasCelulas = OrdemDoPadrao(padrao);
        const Regra regra = padrao == Padrao::L ? Regra::BlocoL : padrao == Padrao::U ? Regra::BlocoU : Regra::BlocoX;
        for (int q = 0; q < 4; ++q) {
            const int i = 2 * u - 1 + ordemDasCelulas[q].linha;
            const int j = 2 * c - 1 + ordemDasCelulas[q].coluna;
            matriz(i, j) = static_cast<std::int16_t>(4 * s - 3 + q);
            Motivo motivo{regra};
            motivo.blocoLinha = static_cast<std::int8_t>(u);
            motivo.blocoColuna = static_cast<std::int8_t>(c);
            motivo.celulaDoBloco = static_cast<std::int8_t>(q);
            colocador.Coloca(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), motivo);
        }

        // A block is taken when its top-right cell holds a number.
        const int cu = (u == 1) ? m : u - 1;
        const int cc = (c == m) ? 1 : c + 1;
        if (matriz(2 * cu - 1, 2 * cc) == 0) {
            u = cu;
            c = cc;
        } else {
            // Never leaves the board on an empty grid; on a dirty one it wraps instead.
            u = (u == m) ? 1 : u + 1;
        }
    }
}
