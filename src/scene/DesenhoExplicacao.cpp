#include "DesenhoExplicacao.h"

#include <algorithm>
#include <string>

#include "ConstroiQuadrado.h"
#include "Explicacao.h"
#include "Somas.h"
#include "Textos.h"

namespace {

// The shapes besides the colours: the cells just written, one or an exchange's two, a full
// outline; the cell the walk tried and found taken, corner brackets; a walk leaving the board,
// arrows outside it; the cells of the 4 x 4 blocks' diagonals, a fill and a stroke across the
// bottom-right corner, below the number's baseline and right of its last digit.

float F(int valor) { return static_cast<float>(valor); }

// Whatever runs outside the board starts clear of its frame, which reaches almost four units
// out at the smallest scales.
constexpr float ForaDaMoldura = 6;

float LarguraDoNumero(int valor, float pontos)
{
    return F(static_cast<int>(std::to_string(valor).size())) * LarguraDoAlgarismo * pontos * UnidadesPorPonto;
}

}  // namespace

DesenhoExplicacao::DesenhoExplicacao(DrawingSurface& superficie, const Paleta& cores)
    : superficie_(superficie), cores_(cores)
{
}

Cor DesenhoExplicacao::CorDaCelula(int n, int i, int j, const Paleta& cores)
{
    return ClasseDaOrdem(static_cast<std::int16_t>(n)) == ClasseOrdem::DuplamentePar && CelulaDiagonal(i, j)
               ? cores.diagonal
               : cores.quadro;
}

void DesenhoExplicacao::Desenha(const GeometriaExplicada& g, const Etapas& etapas)
{
    superficie_.SetFillStyle(1);
    superficie_.SetLineWidth(2);
    Padrao(g, etapas);
    MarcasDoPasso(g, etapas);
    Regua(g);
    SomasAoLado(g, etapas);
    superficie_.SetForeColor(cores_.numeros);
    superficie_.Describe({});
}

void DesenhoExplicacao::Padrao(const GeometriaExplicada& g, const Etapas& etapas)
{
    const ClasseOrdem classe = ClasseDaOrdem(static_cast<std::int16_t>(g.n));
    if (classe == ClasseOrdem::DuplamentePar) {
        const float t = F(g.lado) / 5;
        for (int i = 1; i <= g.n; ++i)
            for (int j = 1; j <= g.n; ++j)
                if (CelulaDiagonal(i, j)) {
                    superficie_.Describe({Shows::Pattern, i, j});
                    const float x = F(g.esquerda + j * g.lado) - 2, y = F(g.topo + i * g.lado) - 2;
                    superficie_.DrawLine(x - t, y, x, y - t, cores_.tracoDiagonal);
                }
        return;
    }
    if (classe == ClasseOrdem::Impar)
        return;
    // Every block's letter, then brackets round the block of the step shown.
    const int m = g.n / 2;
    for (int u = 1; u <= m; ++u)
        for (int c = 1; c <= m; ++c)
            Letra(g, u, c, LetraDoBloco(g.n, u, c));
    if (const ::Passo* p = etapas.Ultimo()) {
        superficie_.Describe({Shows::Block, p->motivo.blocoLinha, p->motivo.blocoColuna});
        const float x = F(g.esquerda + (2 * p->motivo.blocoColuna - 2) * g.lado);
        const float y = F(g.topo + (2 * p->motivo.blocoLinha - 2) * g.lado);
        Cantoneiras(x + 2, y + 2, x + F(2 * g.lado) - 2, y + F(2 * g.lado) - 2, F(g.lado) / 2, cores_.atual);
    }
}

void DesenhoExplicacao::Regua(const GeometriaExplicada& g)
{
    // The letters cross the grid lines where the blocks' cells meet, and at small scales a mark
    // along a cell's edge reaches the line beside it: the lines go over them again, as wide as
    // everywhere else.
    superficie_.Describe({Shows::Grid});
    for (int k = 0; k <= g.n; ++k) {
        const float a = F(g.esquerda + k * g.lado), b = F(g.topo + k * g.lado);
        superficie_.DrawLine(a, F(g.topo), a, g.Base(), cores_.grade);
        superficie_.DrawLine(F(g.esquerda), b, g.Direita(), b, cores_.grade);
    }
}

void DesenhoExplicacao::Letra(const GeometriaExplicada& g, int blocoLinha, int blocoColuna, char letra)
{
    // Drawn about the point where the block's four cells meet, in the band between the numbers of
    // its upper cells, which stand on their baselines, and the tops of its lower cells' numbers.
    const float cx = F(g.esquerda + (2 * blocoColuna - 1) * g.lado);
    const float cy = F(g.topo + (2 * blocoLinha - 1) * g.lado);
    const float h = F(g.lado) / 4, v = F(g.lado) * 0.18f;
    superficie_.Describe({Shows::Pattern, blocoLinha, blocoColuna, letra});
    switch (letra) {
    case 'L':
        superficie_.DrawLine(cx - h, cy - v, cx - h, cy + v, cores_.letraL);
        superficie_.DrawLine(cx - h, cy + v, cx + h, cy + v, cores_.letraL);
        break;
    case 'U':
        superficie_.DrawLine(cx - h, cy - v, cx - h, cy + v, cores_.letraU);
        superficie_.DrawLine(cx - h, cy + v, cx + h, cy + v, cores_.letraU);
        superficie_.DrawLine(cx + h, cy + v, cx + h, cy - v, cores_.letraU);
        break;
    case 'X':
        superficie_.DrawLine(cx - h, cy - v, cx + h, cy + v, cores_.letraX);
        superficie_.DrawLine(cx + h, cy - v, cx - h, cy + v, cores_.letraX);
        break;
    default: break;
    }
}

void DesenhoExplicacao::MarcasDoPasso(const GeometriaExplicada& g, const Etapas& etapas)
{
    const ::Passo* p = etapas.Ultimo();
    if (!p)
        return;
    // Both cells of an exchange are written in the step: both are outlined.
    p->ParaCadaEscrita([&](const Escrita& e) {
        superficie_.Describe({Shows::Written, e.linha, e.coluna, e.valor});
        Contorno(g, e.linha, e.coluna, cores_.atual);
    });
    const Motivo& m = p->motivo;
    const float braco = F(g.lado) / 4;
    switch (m.regra) {
    case Regra::OcupadaDesce: {
        superficie_.Describe({Shows::Tried, m.outraLinha, m.outraColuna});
        const float x = F(g.esquerda + (m.outraColuna - 1) * g.lado), y = F(g.topo + (m.outraLinha - 1) * g.lado);
        Cantoneiras(x + 3, y + 3, x + F(g.lado) - 3, y + F(g.lado) - 3, braco, cores_.outra);
        break;
    }
    case Regra::AtravessaTopo:
        superficie_.Describe({Shows::Crossing, p->linha, p->coluna});
        SaiPeloTopo(g, F(g.esquerda + (p->coluna - 1) * g.lado));
        break;
    case Regra::AtravessaDireita:
        superficie_.Describe({Shows::Crossing, p->linha, p->coluna});
        SaiPelaDireita(g, F(g.topo + p->linha * g.lado));
        break;
    case Regra::BlocoL:
    case Regra::BlocoU:
    case Regra::BlocoX:
        if (m.celulaDoBloco == 0 && p->valor > 1)
            PasseioDosBlocos(g, etapas);
        break;
    default: break;
    }
}

void DesenhoExplicacao::PasseioDosBlocos(const GeometriaExplicada& g, const Etapas& etapas)
{
    // The block walk moves as the odd walk does, with blocks for cells: the same marks, at their scale.
    const Motivo& agora = etapas.Ultimo()->motivo;
    switch (MovimentoDoBloco(etapas)) {
    case Regra::OcupadaDesce: {
        // The block tried, up and to the right of the one before.
        const Motivo& antes = etapas.Gravada().passos[static_cast<std::size_t>(etapas.Passo() - 2)].motivo;
        const Casa tentado = AcimaADireita(g.n / 2, {antes.blocoLinha, antes.blocoColuna});
        superficie_.Describe({Shows::Tried, tentado.linha, tentado.coluna});
        const float x = F(g.esquerda + 2 * (tentado.coluna - 1) * g.lado);
        const float y = F(g.topo + 2 * (tentado.linha - 1) * g.lado);
        Cantoneiras(x + 3, y + 3, x + F(2 * g.lado) - 3, y + F(2 * g.lado) - 3, F(g.lado) / 2, cores_.outra);
        break;
    }
    case Regra::AtravessaTopo:
        superficie_.Describe({Shows::Crossing, agora.blocoLinha, agora.blocoColuna});
        SaiPeloTopo(g, F(g.esquerda + 2 * (agora.blocoColuna - 1) * g.lado));
        break;
    case Regra::AtravessaDireita:
        superficie_.Describe({Shows::Crossing, agora.blocoLinha, agora.blocoColuna});
        SaiPelaDireita(g, F(g.topo + 2 * agora.blocoLinha * g.lado));
        break;
    default: break;
    }
}

void DesenhoExplicacao::SaiPeloTopo(const GeometriaExplicada& g, float x)
{
    // Out over the top at x, in again from below at x into the bottom row.
    const float fora = ForaDaMoldura, avanco = g.margem - 2, ponta = std::max(4.0f, g.margem / 3);
    Seta(x + fora, F(g.topo) - fora, x + avanco, F(g.topo) - avanco, ponta, cores_.outra);
    Seta(x - avanco, g.Base() + avanco, x - fora, g.Base() + fora, ponta, cores_.outra);
}

void DesenhoExplicacao::SaiPelaDireita(const GeometriaExplicada& g, float y)
{
    const float fora = ForaDaMoldura, avanco = g.margem - 2, ponta = std::max(4.0f, g.margem / 3);
    Seta(g.Direita() + fora, y - fora, g.Direita() + avanco, y - avanco, ponta, cores_.outra);
    Seta(F(g.esquerda) - avanco, y + avanco, F(g.esquerda) - fora, y + fora, ponta, cores_.outra);
}

void DesenhoExplicacao::Contorno(const GeometriaExplicada& g, int i, int j, Cor cor)
{
    // As far in as the brackets: the two cells of an exchange that meet at a corner leave the
    // grid line between them whole even at the smallest scales.
    const float x = F(g.esquerda + (j - 1) * g.lado), y = F(g.topo + (i - 1) * g.lado);
    superficie_.DrawBox(x + 3, y + 3, x + F(g.lado) - 3, y + F(g.lado) - 3, cor);
}

void DesenhoExplicacao::Cantoneiras(float x1, float y1, float x2, float y2, float braco, Cor cor)
{
    superficie_.DrawLine(x1, y1, x1 + braco, y1, cor);
    superficie_.DrawLine(x1, y1, x1, y1 + braco, cor);
    superficie_.DrawLine(x2, y1, x2 - braco, y1, cor);
    superficie_.DrawLine(x2, y1, x2, y1 + braco, cor);
    superficie_.DrawLine(x1, y2, x1 + braco, y2, cor);
    superficie_.DrawLine(x1, y2, x1, y2 - braco, cor);
    superficie_.DrawLine(x2, y2, x2 - braco, y2, cor);
    superficie_.DrawLine(x2, y2, x2, y2 - braco, cor);
}

void DesenhoExplicacao::Seta(float x1, float y1, float x2, float y2, float ponta, Cor cor)
{
    // Every arrow here runs at 45 degrees; its head's two strokes run back along the axes.
    superficie_.DrawLine(x1, y1, x2, y2, cor);
    const float sx = x2 > x1 ? -1.0f : 1.0f, sy = y2 > y1 ? -1.0f : 1.0f;
    superficie_.DrawLine(x2, y2, x2 + sx * ponta, y2, cor);
    superficie_.DrawLine(x2, y2, x2, y2 + sy * ponta, cor);
}

void DesenhoExplicacao::SomasAoLado(const GeometriaExplicada& g, const Etapas& etapas)
{
    const int alvo = CalculaSoma(static_cast<std::int16_t>(g.n));
    const Somas s = SomasDoQuadro(etapas.Matriz(), g.n);
    superficie_.SetFontName("ARIAL");
    superficie_.SetFontSize(g.pontos);

    const float xSomas = g.Direita() + g.margem + 2;
    const float centro = (F(g.lado) - g.alturaDaLinha) / 2;
    for (int i = 1; i <= g.n; ++i) {
        const int v = s.linhas[static_cast<std::size_t>(i - 1)];
        superficie_.Describe({Shows::RowSum, i, 0, v, v == alvo});
        Soma(xSomas, F(g.topo + (i - 1) * g.lado) + centro, v, v == alvo, LarguraDoNumero(v, g.pontos), g.alturaDaLinha);
    }
    for (int j = 1; j <= g.n; ++j) {
        const int v = s.colunas[static_cast<std::size_t>(j - 1)];
        superficie_.Describe({Shows::ColumnSum, 0, j, v, v == alvo});
        const float largura = LarguraDoNumero(v, g.pontos);
        const float linha = g.LinhaDeSomas((j - 1) % g.linhasDeSomas);
        Soma(F(g.esquerda + (j - 1) * g.lado) + (F(g.lado) - largura) / 2, g.Base() + g.margem + linha,
             v, v == alvo, largura, g.alturaDaLinha);
    }
    // Each diagonal's sum where it leaves the board on the right, a thin line leading to it.
    const float d = g.margem - 2, fora = ForaDaMoldura;
    superficie_.SetLineWidth(1);
    const Meaning anti{Shows::AntidiagonalSum, 0, 0, s.antidiagonal, s.antidiagonal == alvo};
    const Meaning diagonal{Shows::DiagonalSum, 0, 0, s.diagonal, s.diagonal == alvo};
    superficie_.Describe(anti);
    superficie_.DrawLine(g.Direita() + fora, F(g.topo) - fora, g.Direita() + d, F(g.topo) - d, cores_.ligacao);
    superficie_.Describe(diagonal);
    superficie_.DrawLine(g.Direita() + fora, g.Base() + fora, g.Direita() + d, g.Base() + d, cores_.ligacao);
    superficie_.Describe(anti);
    Soma(xSomas, F(g.topo) - g.margem - g.alturaDaLinha, s.antidiagonal, s.antidiagonal == alvo,
         LarguraDoNumero(s.antidiagonal, g.pontos), g.alturaDaLinha);
    superficie_.Describe(diagonal);
    Soma(xSomas, g.Base() + g.margem, s.diagonal, s.diagonal == alvo, LarguraDoNumero(s.diagonal, g.pontos), g.alturaDaLinha);

    superficie_.Describe({Shows::MagicSum, 0, 0, alvo});
    superficie_.SetForeColor(cores_.numeros);
    superficie_.SetTextX(F(g.esquerda));
    superficie_.SetTextY(F(g.topo) - g.margem - g.alturaDaLinha);
    superficie_.PrintLine(Preenche(Texto::SomaMagica, {{"soma", std::to_string(alvo)}}));
    superficie_.SetLineWidth(2);
}

void DesenhoExplicacao::Soma(float x, float y, int valor, bool magica, float largura, float altura)
{
    // A sum that reaches the target is boxed as well as coloured.
    superficie_.SetForeColor(magica ? cores_.somaMagica : cores_.somaOutra);
    superficie_.SetTextX(x);
    superficie_.SetTextY(y);
    superficie_.PrintLine(std::to_string(valor));
    if (magica)
        superficie_.DrawBox(x - 2, y, x + largura + 2, y + altura, cores_.somaMagica);
}
