/*
 * Runs the quiz that asks where each next number of a recorded construction goes. The recorded
 * step after the one shown gives the number asked and its right cell, and a copy of the
 * construction one step on supplies the sentence that explains it. Responde counts wrong tries for
 * each step, reveals the cell after the second wrong try, and scores only first-try answers, while
 * Revela settles a step as not found. Comeca and Sai reset every counter by assigning a fresh
 * value.
 */
#include "Adivinhacao.h"

#include "Explicacao.h"
#include "Textos.h"

namespace {

std::string N(int valor) { return std::to_string(valor); }

const Passo& PassoSeguinte(const Etapas& etapas)
{
    // Callers check NoFim first, so this index is taken only while a step remains.
    return etapas.Gravada().passos[static_cast<std::size_t>(etapas.Passo())];
}

// The construction one step on, for the sentences of the step asked about.
Etapas UmPassoAdiante(const Etapas& etapas)
{
    Etapas adiante = etapas;
    adiante.Avanca();
    return adiante;
}

// The four cells of a LUX block, row by row.
std::vector<Celula> CelulasDoBloco(const Motivo& motivo)
{
    // Block (r, c) covers rows 2r-1 to 2r and columns 2c-1 to 2c, so block (2, 3) starts at cell
    // (3, 5).
    const int linha = 2 * motivo.blocoLinha - 1, coluna = 2 * motivo.blocoColuna - 1;
    return {{linha, coluna}, {linha, coluna + 1}, {linha + 1, coluna}, {linha + 1, coluna + 1}};
}

}  // namespace

void Adivinhacao::Comeca()
{
    *this = Adivinhacao();
    ativa_ = true;
}

void Adivinhacao::Sai() { *this = Adivinhacao(); }

std::optional<Adivinhacao::Pergunta> Adivinhacao::Proxima(const Etapas& etapas) const
{
    if (!ativa_ || etapas.NoFim())
        return std::nullopt;
    const Passo& p = PassoSeguinte(etapas);
    Pergunta pergunta;
    pergunta.valor = p.valor;
    const char letra = LetraDoBloco(p.motivo.regra);
    // A rule with no LUX letter gives the plain question and leaves bloco empty.
    if (letra == '\0') {
        pergunta.frase = Preenche(Texto::AdivinharPergunta, {{"numero", N(p.valor)}});
        return pergunta;
    }
    pergunta.frase =
        Preenche(Texto::AdivinharPerguntaNoBloco, {{"numero", N(p.valor)}, {"letra", std::string(1, letra)}});
    pergunta.bloco = CelulasDoBloco(p.motivo);
    return pergunta;
}

Adivinhacao::Resposta Adivinhacao::Responde(const Etapas& etapas, Celula celula)
{
    Resposta resposta;
    if (!ativa_ || etapas.NoFim())
        return resposta;
    // An answer for a different step, after the window moved, discards the wrong tries counted for
    // the earlier one.
    if (passoTentado_ != etapas.Passo()) {
        passoTentado_ = etapas.Passo();
        erros_ = 0;
    }
    const Passo& p = PassoSeguinte(etapas);
    const Etapas adiante = UmPassoAdiante(etapas);
    resposta.tentada = celula;
    resposta.certa = {p.linha, p.coluna};
    if (celula == resposta.certa) {
        resposta.veredito = Veredito::Certo;
        resposta.frase = Preenche(Texto::AdivinharCerto, {{"frase", Frase(adiante)}});
        // Only a right answer with no wrong try before it scores; a right answer on the second try
        // still counts as answered.
        acertos_ += erros_ == 0 ? 1 : 0;
    } else if (++erros_ < 2) {
        resposta.veredito = Veredito::Errado;
        resposta.frase = Preenche(Texto::AdivinharErrado, {{"numero", N(p.valor)},
                                                           {"linha", N(celula.row)},
                                                           {"coluna", N(celula.column)},
                                                           {"frase", FraseDoPasso(adiante)}});
        return resposta;
    } else {
        resposta.veredito = Veredito::Revelado;
        resposta.frase = Preenche(Texto::AdivinharRevelado, {{"numero", N(p.valor)},
                                                             {"linha", N(p.linha)},
                                                             {"coluna", N(p.coluna)},
                                                             {"frase", Frase(adiante)}});
    }
    // Settling the step clears the tries, so the next step starts fresh.
    ++respondidos_;
    passoTentado_ = -1;
    erros_ = 0;
    return resposta;
}

Adivinhacao::Resposta Adivinhacao::Revela(const Etapas& etapas)
{
    Resposta resposta;
    if (!ativa_ || etapas.NoFim())
        return resposta;
    const Passo& p = PassoSeguinte(etapas);
    resposta.veredito = Veredito::Revelado;
    resposta.certa = {p.linha, p.coluna};
    resposta.frase = Preenche(Texto::AdivinharMostrado, {{"numero", N(p.valor)},
                                                         {"linha", N(p.linha)},
                                                         {"coluna", N(p.coluna)},
                                                         {"frase", Frase(UmPassoAdiante(etapas))}});
    ++respondidos_;
    passoTentado_ = -1;
    erros_ = 0;
    return resposta;
}

std::string Adivinhacao::Placar() const
{
    return Preenche(Texto::AdivinharPlacar, {{"acertos", N(acertos_)}, {"respondidos", N(respondidos_)}});
}
