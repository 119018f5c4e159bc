// The sums of a checked board beside it, laid out as the explained board lays out its own.
#include <algorithm>
#include <limits>
#include <string>

#include "DesenhoConferencia.h"
#include "Textos.h"

namespace {

// Whatever runs outside the board starts clear of its frame.
constexpr float ForaDaMoldura = 6;

float F(double valor) { return static_cast<float>(valor); }

int Valor(long long soma)
{
    return int(std::clamp<long long>(soma, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Shows Mostra(TipoDeLinha tipo)
{
    switch (tipo) {
    case TipoDeLinha::Linha: return Shows::RowSum;
    case TipoDeLinha::Coluna: return Shows::ColumnSum;
    case TipoDeLinha::DiagonalPrincipal: return Shows::DiagonalSum;
    case TipoDeLinha::DiagonalSecundaria: return Shows::AntidiagonalSum;
    }
    return Shows::Other;
}

}  // namespace

void DesenhoConferencia::Somas(const Conferencia& c)
{
    const GeometriaExplicada g = desenho_.Explicada();
    superficie_.SetFontName("ARIAL");
    superficie_.SetFontSize(g.pontos);
    const float xSomas = g.Direita() + g.margem + 2;
    const float centro = (F(g.lado) - g.alturaDaLinha) / 2;
    const float d = g.margem - 2;
    for (const SomaDaLinha& linha : c.linhas) {
        const bool linhaOuColuna = linha.tipo == TipoDeLinha::Linha || linha.tipo == TipoDeLinha::Coluna;
        const Meaning m{Mostra(linha.tipo), linha.tipo == TipoDeLinha::Linha ? linha.numero : 0,
                        linha.tipo == TipoDeLinha::Coluna ? linha.numero : 0, Valor(linha.soma),
                        linha.Acerta(c.somaMagica)};
        superficie_.Describe(m);
        if (linha.tipo == TipoDeLinha::Linha) {
            Soma(xSomas, F(g.topo + (linha.numero - 1) * g.lado) + centro, salaDaSoma_, linha, c.somaMagica);
        } else if (linha.tipo == TipoDeLinha::Coluna) {
            // Under its column, as wide as the columns it may take on its line, less the gap to the next.
            const float sala = F(g.linhasDeSomas * g.lado) - 8;
            const float largura = std::min(sala, F(double(std::to_string(linha.soma).size())) * LarguraDoAlgarismo *
                                                     g.pontos * UnidadesPorPonto);
            const float y = g.Base() + g.margem + g.LinhaDeSomas((linha.numero - 1) % g.linhasDeSomas);
            Soma(F(g.esquerda + (linha.numero - 1) * g.lado) + (F(g.lado) - largura) / 2, y, sala, linha,
                 c.somaMagica);
        }
        if (linhaOuColuna)
            continue;
        // Each diagonal's sum where it leaves the board on the right, a thin line leading to it.
        const bool principal = linha.tipo == TipoDeLinha::DiagonalPrincipal;
        const float y0 = principal ? g.Base() : F(g.topo), s = principal ? 1.0f : -1.0f;
        superficie_.SetLineWidth(1);
        superficie_.DrawLine(g.Direita() + ForaDaMoldura, y0 + s * ForaDaMoldura, g.Direita() + d, y0 + s * d,
                             desenho_.Cores().ligacao);
        superficie_.SetLineWidth(2);
        Soma(xSomas, principal ? g.Base() + g.margem : F(g.topo) - g.margem - g.alturaDaLinha, salaDaSoma_,
             linha, c.somaMagica);
    }

    superficie_.Describe({Shows::MagicSum, 0, 0, Valor(c.somaMagica)});
    superficie_.SetForeColor(desenho_.Cores().numeros);
    superficie_.SetTextX(F(g.esquerda));
    superficie_.SetTextY(F(g.topo) - g.margem - g.alturaDaLinha);
    superficie_.PrintLine(Preenche(Texto::SomaMagica, {{"soma", std::to_string(c.somaMagica)}}));
}

void DesenhoConferencia::Soma(float x, float y, float sala, const SomaDaLinha& linha, long long magica)
{
    // Reached: green in a box, as the explained board has it. Missed by a complete line: red
    // over a zigzag. A line not complete: grey, neither yet.
    const GeometriaExplicada g = desenho_.Explicada();
    const std::string texto = std::to_string(linha.soma);
    float largura = F(double(texto.size())) * LarguraDoAlgarismo * g.pontos * UnidadesPorPonto;
    // Numbers past N*N make sums wider than the room kept for them: such a sum is set smaller.
    const float pontos = g.pontos * std::min(1.0f, sala / largura);
    largura = std::min(largura, sala);
    superficie_.SetFontSize(pontos);
    const bool acerta = linha.Acerta(magica);
    const Paleta& cores = desenho_.Cores();
    superficie_.SetForeColor(acerta ? cores.somaMagica : linha.completa ? cores.somaErrada : cores.somaIncompleta);
    superficie_.SetTextX(x);
    superficie_.SetTextY(y);
    superficie_.PrintLine(texto);
    superficie_.SetFontSize(g.pontos);
    if (acerta) {
        superficie_.DrawBox(x - 2, y, x + largura + 2, y + g.alturaDaLinha, cores.somaMagica);
        return;
    }
    if (!linha.completa)
        return;
    // In the band under the digits' baseline that the line of type keeps.
    const float passo = std::max(2.5f, g.alturaDaLinha / 7), alto = 2, base = y + g.alturaDaLinha + 0.5f;
    bool sobe = true;
    for (float a = x - 2; a < x + largura + 2; a += passo, sobe = !sobe)
        superficie_.DrawLine(a, sobe ? base : base - alto, a + passo, sobe ? base - alto : base, cores.somaErrada);
}
