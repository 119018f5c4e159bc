/*
 * Turns the last step of a recorded construction into a Portuguese sentence by filling a catalogue
 * template, chosen by the step's rule, with the step's numbers and cells. Frase gives the order's
 * opening text before the first step and adds the magic sum after the last; FraseDoPasso gives the
 * step's sentence alone. For the LUX walk, MovimentoDoBloco compares the blocks of the last two
 * steps and names the move with the odd walk's rules.
 */
#include "Explicacao.h"

#include "ConstroiQuadrado.h"
#include "Textos.h"

namespace {

std::string N(int valor) { return std::to_string(valor); }

// The word for a cell of a 2 x 2 block: "casa de cima à direita" and its kin.
Texto CantoDoBloco(int linha, int coluna, int blocoLinha, int blocoColuna)
{
    // Block (b, c) covers rows 2b-1 and 2b and columns 2c-1 and 2c; for block (2, 3), cell (3, 6)
    // is the top right one.
    const bool cima = linha == 2 * blocoLinha - 1, esquerda = coluna == 2 * blocoColuna - 1;
    if (cima)
        return esquerda ? Texto::CasaDeCimaAEsquerda : Texto::CasaDeCimaADireita;
    return esquerda ? Texto::CasaDeBaixoAEsquerda : Texto::CasaDeBaixoADireita;
}

// Which of its block's four cells, in the order of the block's letter.
Texto PosicaoNaOrdem(int celulaDoBloco)
{
    constexpr Texto kPosicoes[] = {Texto::PrimeiraDaOrdem, Texto::SegundaDaOrdem, Texto::TerceiraDaOrdem,
                                   Texto::QuartaDaOrdem};
    // celulaDoBloco must lie in 0..3, since it indexes the four entries directly.
    return kPosicoes[celulaDoBloco];
}

Texto Comeco(int n)
{
    switch (ClasseDaOrdem(static_cast<std::int16_t>(n))) {
    case ClasseOrdem::Impar: return Texto::ComecoImpar;
    case ClasseOrdem::DuplamentePar: return Texto::ComecoDuplamentePar;
    case ClasseOrdem::SimplesmentePar: break;
    }
    // Only the singly even class reaches this, falling through to the LUX opening.
    return Texto::ComecoLux;
}

// The sentence of a step opening a block after the first: how the block walk went there.
Texto PasseioDosBlocos(const Etapas& etapas)
{
    switch (MovimentoDoBloco(etapas)) {
    case Regra::OcupadaDesce: return Texto::LuxBlocoOcupadaDesce;
    case Regra::AtravessaTopo: return Texto::LuxBlocoAtravessaTopo;
    case Regra::AtravessaDireita: return Texto::LuxBlocoAtravessaDireita;
    // The default covers the plain up-and-right move, along with any rule the walk cannot produce.
    default: return Texto::LuxBlocoAcimaDireita;
    }
}

// The sentence of the odd walk's rule; every part any of them names is given.
Texto FraseImpar(Regra regra)
{
    switch (regra) {
    case Regra::Inicio: return Texto::ImparInicio;
    case Regra::AtravessaTopo: return Texto::ImparAtravessaTopo;
    case Regra::AtravessaDireita: return Texto::ImparAtravessaDireita;
    case Regra::CantoDesce: return Texto::ImparCantoDesce;
    case Regra::OcupadaDesce: return Texto::ImparOcupadaDesce;
    default: return Texto::ImparAcimaDireita;
    }
}

std::string Explica(const Etapas& etapas, const Passo& p)
{
    const int n = etapas.Gravada().ordem;
    const int v = p.valor;
    const Motivo& m = p.motivo;
    switch (m.regra) {
    case Regra::Inicio:
    case Regra::AcimaDireita:
    case Regra::AtravessaTopo:
    case Regra::AtravessaDireita:
    case Regra::CantoDesce:
        // These rules name the number placed and the one before it, so v - 1 is the previous value
        // of the walk.
        return Preenche(FraseImpar(m.regra), {{"numero", N(v)}, {"anterior", N(v - 1)}});
    case Regra::OcupadaDesce:
        return Preenche(Texto::ImparOcupadaDesce, {{"numero", N(v)},
                                                   {"anterior", N(v - 1)},
                                                   {"ocupante", N(etapas.Matriz()(m.outraLinha, m.outraColuna))}});
    case Regra::Natural:
        return Preenche(Texto::Natural, {{"numero", N(v)}, {"linha", N(p.linha)}, {"coluna", N(p.coluna)}});
    case Regra::Troca:
    case Regra::TrocaEspelho:
        // One step writes both cells: the mirror held the complement the diagonal cell takes.
        return Preenche(Texto::Troca, {{"numero", N(p.anterior)},
                                       {"complemento", N(n * n + 1)},
                                       {"novo", N(v)},
                                       {"espelho", N(p.espelho.anterior)},
                                       {"espelhoNovo", N(p.espelho.valor)}});
    case Regra::BlocoL:
    case Regra::BlocoU:
    case Regra::BlocoX: {
        // Number 1 gets the opening block's sentence. Cell 0 of any later block tells how the
        // block walk got there; the other cells just say where they fall in the block's letter.
        const Texto modelo = v == 1                  ? Texto::LuxPrimeiroBloco
                             : m.celulaDoBloco == 0 ? PasseioDosBlocos(etapas)
                                                    : Texto::LuxNoBloco;
        return Preenche(modelo, {{"numero", N(v)},
                                 {"letra", std::string(1, LetraDoBloco(m.regra))},
                                 {"linha", N(m.blocoLinha)},
                                 {"coluna", N(m.blocoColuna)},
                                 {"casa", Catalogo(CantoDoBloco(p.linha, p.coluna, m.blocoLinha, m.blocoColuna))},
                                 {"posicao", Catalogo(PosicaoNaOrdem(m.celulaDoBloco))}});
    }
    }
    return {};
}

}  // namespace

Regra MovimentoDoBloco(const Etapas& etapas)
{
    // The step two back is the last cell of the previous block, so Passo() must be at least 2 with
    // a step shown. The order halved is the walk's grid of blocks: 3 by 3 for order 6.
    const Motivo& antes = etapas.Gravada().passos[static_cast<std::size_t>(etapas.Passo() - 2)].motivo;
    const Motivo& agora = etapas.Ultimo()->motivo;
    return MovimentoDoPasseio(etapas.Gravada().ordem / 2, {antes.blocoLinha, antes.blocoColuna},
                              {agora.blocoLinha, agora.blocoColuna});
}

std::string Frase(const Etapas& etapas)
{
    const int n = etapas.Gravada().ordem;
    const Passo* p = etapas.Ultimo();
    if (!p)
        return Catalogo(Comeco(n));
    const std::string frase = Explica(etapas, *p);
    // Only the final step adds the sentence with the order's magic sum.
    if (!etapas.NoFim())
        return frase;
    const std::string pronto = Preenche(Texto::Pronto, {{"soma", N(CalculaSoma(static_cast<std::int16_t>(n)))}});
    return Preenche(Texto::FraseEPronto, {{"frase", frase}, {"pronto", pronto}});
}

std::string FraseDoPasso(const Etapas& etapas)
{
    const Passo* p = etapas.Ultimo();
    // Before the first step there is no sentence, so the result is empty.
    return p ? Explica(etapas, *p) : std::string();
}
