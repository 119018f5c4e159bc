#include "Construcoes.h"
#include "Regras.h"

namespace {

// Cell offsets (row, column) inside a 2 x 2 block, in the order the four numbers go in.
struct Deslocamento {
    int linha;
    int coluna;
};

// A letter's rule and the order of its block's cells.
struct Padrao {
    Regra regra;
    Deslocamento celulas[4];
};
constexpr Padrao PadraoL{Regra::BlocoL, {{0, 1}, {1, 0}, {1, 1}, {0, 0}}};
constexpr Padrao PadraoU{Regra::BlocoU, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr Padrao PadraoX{Regra::BlocoX, {{0, 0}, {1, 1}, {1, 0}, {0, 1}}};

const Padrao& PadraoDaLetra(char letra)
{
    return letra == 'U' ? PadraoU : letra == 'X' ? PadraoX : PadraoL;
}

}  // namespace

void ConstroiSimplesmentePar(std::int16_t ordem, Grade& matriz, Colocador& colocador)
{
    const int n = ordem;
    if (!OrdemSuportada(ordem) || ClasseDaOrdem(ordem) != ClasseOrdem::SimplesmentePar)
        return;

    const int m = n / 2;
    Casa bloco = InicioDoPasseio(m);
    for (int s = 1; s <= m * m; ++s) {
        const Padrao& padrao = PadraoDaLetra(LetraDoBloco(n, bloco.linha, bloco.coluna));
        for (int q = 0; q < 4; ++q) {
            const int i = 2 * bloco.linha - 1 + padrao.celulas[q].linha;
            const int j = 2 * bloco.coluna - 1 + padrao.celulas[q].coluna;
            matriz(i, j) = static_cast<std::int16_t>(4 * s - 3 + q);
            Motivo motivo{padrao.regra};
            motivo.blocoLinha = static_cast<std::int8_t>(bloco.linha);
            motivo.blocoColuna = static_cast<std::int8_t>(bloco.coluna);
            motivo.celulaDoBloco = static_cast<std::int8_t>(q);
            colocador.Coloca(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j), motivo);
        }

        // A block is taken when its top-right cell holds a number.
        const Casa tentado = AcimaADireita(m, bloco);
        bloco = matriz(2 * tentado.linha - 1, 2 * tentado.coluna) == 0 ? tentado : Abaixo(m, bloco);
    }
}
