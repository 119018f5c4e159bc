#include "Regras.h"

ClasseOrdem ClasseDaOrdem(std::int16_t ordem)
{
    if (ordem % 2 == 1)
        return ClasseOrdem::Impar;
    if (ordem % 4 == 0)
        return ClasseOrdem::DuplamentePar;
    return ClasseOrdem::SimplesmentePar;
}

Casa AcimaADireita(int m, Casa casa)
{
    return {casa.linha == 1 ? m : casa.linha - 1, casa.coluna == m ? 1 : casa.coluna + 1};
}

Casa Abaixo(int m, Casa casa)
{
    // Never leaves the board on an empty grid; on one left dirty the walk wraps instead.
    return {casa.linha == m ? 1 : casa.linha + 1, casa.coluna};
}

Regra MovimentoAcimaADireita(int m, Casa casa)
{
    if (casa.linha == 1)
        return Regra::AtravessaTopo;
    return casa.coluna == m ? Regra::AtravessaDireita : Regra::AcimaDireita;
}

Regra MovimentoDoPasseio(int m, Casa antes, Casa agora)
{
    // A move up and right always changes the column; a move down never does.
    return agora.coluna == antes.coluna ? Regra::OcupadaDesce : MovimentoAcimaADireita(m, antes);
}

char LetraDoBloco(int n, int blocoLinha, int blocoColuna)
{
    const int m = n / 2, k = (n - 2) / 4, meio = m / 2 + 1;
    const int u = blocoLinha, c = blocoColuna;
    if (u <= k || (u == k + 1 && c != meio) || (u == k + 2 && c == meio))
        return 'L';
    return u > k + 2 ? 'X' : 'U';
}
