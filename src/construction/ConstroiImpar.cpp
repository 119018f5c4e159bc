/*
 * Fills an odd-order grade with 1 to N*N in order. Each number goes to the cell AcimaADireita
 * gives from the last one, or to the cell Abaixo it when that cell is taken, and the top-right
 * corner sends the walk down to row 2. Each number is stored before Coloca reports it, along with
 * the move that led there.
 */
#include "Construcoes.h"
#include "Regras.h"

namespace {

std::int8_t I8(int valor) { return static_cast<std::int8_t>(valor); }

}  // namespace

void ConstroiImpar(std::int16_t ordem, Grade& matriz, Colocador& colocador)
{
    const int n = ordem;
    if (!OrdemSuportada(ordem) || ClasseDaOrdem(ordem) != ClasseOrdem::Impar)
        return;

    Casa casa = InicioDoPasseio(n);
    Motivo motivo{Regra::Inicio};
    const int total = n * n;
    for (int k = 1; k <= total; ++k) {
        matriz(casa.linha, casa.coluna) = static_cast<std::int16_t>(k);
        colocador.Coloca(static_cast<std::int16_t>(casa.linha), static_cast<std::int16_t>(casa.coluna), motivo);

        if (casa == Casa{1, n}) {  // top-right corner: straight down
            casa = {2, n};
            motivo = {Regra::CantoDesce};
            continue;
        }
        const Casa tentada = AcimaADireita(n, casa);
        // A taken cell is told by a non-zero number, so the grade must start filled with zeros.
        if (matriz(tentada.linha, tentada.coluna) == 0) {
            motivo = {MovimentoAcimaADireita(n, casa)};
            casa = tentada;
        } else {
            motivo = {Regra::OcupadaDesce, I8(tentada.linha), I8(tentada.coluna)};
            casa = Abaixo(n, casa);
        }
    }
}
