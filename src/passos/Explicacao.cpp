/*
 * Builds the Portuguese sentence that explains the latest step of a recorded construction. Before
 * any number it gives the opening for the order's method; after that it states the rule recorded
 * in the step's motive, filled in with the step's value, cell, swap partner or block. When the
 * last step is reached, the magic sum is appended. A LUX block's first cell also says how the
 * block walk reached it, which comes from comparing this step's block with the block of the step
 * before.
 */
#include "Explicacao.h"

#include "ConstroiQuadrado.h"

namespace {

std::string N(int valor) { return std::to_string(valor); }

// "casa de cima à direita" and its kin, for a cell of a 2 x 2 block.
std::string CantoDoBloco(int linha, int coluna, int blocoLinha, int blocoColuna)
{
    // Block (bl, bc) covers rows 2bl−1 and 2bl; for block row 2, row 3 is the top cell and row 4
    // the bottom.
    const bool cima = linha == 2 * blocoLinha - 1, esquerda = coluna == 2 * blocoColuna - 1;
    return std::string("casa ") + (cima ? "de cima" : "de baixo") + (esquerda ? " à esquerda" : " à direita");
}

std::string Comeco(int n)
{
    // Odd and doubly even orders are tested; every other order falls through to the LUX text.
    if (ClasseDaOrdem(static_cast<std::int16_t>(n)) == ClasseOrdem::Impar)
        return "Quadro vazio. Método ímpar: cada número vai uma casa acima e à direita do anterior; "
               "o 1 começa no meio da linha de cima.";
    if (ClasseDaOrdem(static_cast<std::int16_t>(n)) == ClasseOrdem::DuplamentePar)
        return "Quadro vazio. Primeiro os números vão em ordem, linha por linha; depois cada casa "
               "marcada (as diagonais dos blocos 4×4) troca de número com a casa simétrica.";
    return "Quadro vazio. Método LUX: o quadro é dividido em blocos 2×2 com as letras L, U e X; "
           "os blocos são visitados como as casas no método ímpar, e cada um recebe quatro números "
           "na ordem da sua letra.";
}

// How the block walk went from the block before to this one.
std::string PasseioDosBlocos(const Etapas& etapas)
{
    // Any move other than the two crossings and the blocked-cell drop is the plain step up and to
    // the right.
    switch (MovimentoDoBloco(etapas)) {
    case Regra::OcupadaDesce: return "O bloco acima e à direita já está preenchido; o próximo é o de baixo";
    case Regra::AtravessaTopo:
        return "Acima do bloco anterior não há blocos; o passeio entra na última linha de blocos, uma coluna à "
               "direita";
    case Regra::AtravessaDireita:
        return "À direita do bloco anterior não há blocos; o passeio entra na primeira coluna de blocos, uma "
               "linha acima";
    default: return "O próximo bloco é o de acima e à direita";
    }
}

std::string Explica(const Etapas& etapas, const Passo& p)
{
    const int n = etapas.Gravada().ordem;
    const int v = p.valor;
    const Motivo& m = p.motivo;
    // Starts with "o " so that "d" + anterior makes the contraction, as in "do 4".
    const std::string anterior = "o " + N(v - 1);
    switch (m.regra) {
    case Regra::Inicio:
        return "O 1 vai no meio da linha de cima.";
    case Regra::AcimaDireita:
        return "O " + N(v) + " vai uma casa acima e à direita d" + anterior + ".";
    case Regra::AtravessaTopo:
        return "Acima d" + anterior + " não há linha: o " + N(v) + " sai por cima e entra na última linha, "
               "uma coluna à direita.";
    case Regra::AtravessaDireita:
        return "À direita d" + anterior + " não há coluna: o " + N(v) + " sai pela direita e entra na "
               "primeira coluna, uma linha acima.";
    case Regra::CantoDesce:
        return "O " + N(v - 1) + " está no canto de cima à direita: o " + N(v) + " vai logo abaixo dele.";
    case Regra::OcupadaDesce:
        // Names the number already in the blocking cell, read from the board at the coordinates
        // the motive recorded.
        return "A casa acima e à direita d" + anterior + " já tem o " + N(etapas.Quadro()(m.outraLinha, m.outraColuna)) +
               ": o " + N(v) + " vai logo abaixo d" + anterior + ".";
    case Regra::Natural:
        return "Em ordem, linha por linha: o " + N(v) + " vai na linha " + N(p.linha) + ", coluna " + N(p.coluna) + ".";
    // For order 4 the complement is 17 − p.anterior, so a cell that held 6 receives 11.
    case Regra::Troca:
    case Regra::TrocaEspelho:
        // One step writes both cells: the mirror held the complement the diagonal cell takes.
        return "A casa do " + N(p.anterior) + " está numa diagonal de um bloco 4×4 e recebe " + N(n * n + 1) + " − " +
               N(p.anterior) + " = " + N(v) + "; a casa simétrica, que tinha o " + N(p.espelho.anterior) +
               ", recebe o " + N(p.espelho.valor) + ": o " + N(p.anterior) + " e o " + N(v) + " trocaram de lugar.";
    case Regra::BlocoL:
    case Regra::BlocoU:
    case Regra::BlocoX: {
        const char letra = LetraDoBloco(m.regra);
        const std::string bloco = std::string("bloco ") + letra + " (linha " + N(m.blocoLinha) +
                                  ", coluna " + N(m.blocoColuna) + " de blocos)";
        const std::string casa = CantoDoBloco(p.linha, p.coluna, m.blocoLinha, m.blocoColuna);
        // The 1 opens the first block and has no block before it, so the walk is not asked about;
        // MovimentoDoBloco reads the step before, which the 1 does not have.
        if (v == 1)
            return "O primeiro bloco é o do meio da linha de cima: " + bloco + ". O 1 vai na " + casa +
                   ", a 1ª da ordem do " + letra + ".";
        // Cell 0 is a block's first cell, so the sentence opens with how the walk reached the
        // block; cells 1 to 3 are given as the 2nd to 4th of the letter's order.
        if (m.celulaDoBloco == 0)
            return PasseioDosBlocos(etapas) + ": " + bloco + ". O " + N(v) + " vai na " + casa + ", a 1ª da ordem do " +
                   letra + ".";
        return "O " + N(v) + " vai na " + casa + " do " + bloco + ", a " + N(m.celulaDoBloco + 1) + "ª da ordem do " +
               letra + ".";
    }
    }
    // Empty text for any rule not listed above.
    return {};
}

}  // namespace

Regra MovimentoDoBloco(const Etapas& etapas)
{
    // The current step sits at index Passo()−1, so Passo()−2 is the one before it; at least two
    // steps must have been taken. The walk runs over ordem/2 blocks a side, so order 6 gives a 3×3
    // walk.
    const Motivo& antes = etapas.Gravada().passos[static_cast<std::size_t>(etapas.Passo() - 2)].motivo;
    const Motivo& agora = etapas.Ultimo()->motivo;
    return MovimentoDoPasseio(etapas.Gravada().ordem / 2, {antes.blocoLinha, antes.blocoColuna},
                              {agora.blocoLinha, agora.blocoColuna});
}

std::string Frase(const Etapas& etapas)
{
    const int n = etapas.Gravada().ordem;
    const Passo* p = etapas.Ultimo();
    // No step taken yet, so the opening for the order's method is given.
    if (!p)
        return Comeco(n);
    std::string frase = Explica(etapas, *p);
    if (etapas.NoFim())
        frase += " Pronto: cada linha, coluna e diagonal soma " + N(CalculaSoma(static_cast<std::int16_t>(n))) + ".";
    return frase;
}
