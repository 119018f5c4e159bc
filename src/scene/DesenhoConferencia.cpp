#include "DesenhoConferencia.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "MarcasDoAluno.h"

namespace {

float F(double valor) { return static_cast<float>(valor); }

// The right edge of what any board and its sums may take in the window, its focus frame inside.
constexpr float DireitaDaArea = 1080;

// How wide a number's text is in this type, sign included, in logical units.
float Largura(const std::string& texto, float pontos)
{
    return F(double(texto.size())) * LarguraDoAlgarismo * pontos * UnidadesPorPonto;
}

}  // namespace

DesenhoConferencia::DesenhoConferencia(DrawingSurface& superficie) : superficie_(superficie), desenho_(superficie) {}

void DesenhoConferencia::DefineOrdem(int ordem)
{
    // The explained board's place and cells, then its pattern off: the board is drawn plain.
    desenho_.DefineExplicacao(true);
    desenho_.DefineMetricas(static_cast<std::int16_t>(ordem));
    desenho_.DefineExplicacao(false);
    const GeometriaExplicada g = desenho_.Explicada();
    const std::string maior = std::to_string(9999 * ordem);
    salaDaSoma_ = std::max(g.larguraDaSoma - 4, Largura(maior, g.pontos));
    salaDaSoma_ = std::min(salaDaSoma_, g.larguraDaSoma - 4 + std::max(0.0f, DireitaDaArea - g.X2() - 3));
}

DesenhoQuadro::Retangulo DesenhoConferencia::Extensao() const
{
    // A missed sum's zigzag runs a little below its line.
    const GeometriaExplicada g = desenho_.Explicada();
    return {g.X1() - 3, g.Y1() - 3, g.X2() + std::max(3.0f, salaDaSoma_ - (g.larguraDaSoma - 4) + 1), g.Y2() + 4};
}

float DesenhoConferencia::Faixa() const
{
    // The digits' ink is about 0.72 of the type's size high, centred down the cell.
    const float lado = F(Geometria().Lado);
    return (lado - 0.72f * desenho_.PontosDasCelulas() * UnidadesPorPonto) / 2;
}

void DesenhoConferencia::Desenha(const QuadroAConferir& quadro, std::optional<Celula> cursor,
                                 const std::optional<Conferencia>& conferencia)
{
    if (quadro.ordem != Geometria().Ordem)
        DefineOrdem(quadro.ordem);
    const DesenhoQuadro::Retangulo r = Extensao();
    superficie_.Describe({Shows::Background});
    superficie_.SetLineWidth(2);
    const Paleta& cores = desenho_.Cores();
    superficie_.SetFillColor(cores.fundo);
    superficie_.SetFillStyle(0);
    superficie_.DrawBox(r.x1, r.y1, r.x2, r.y2, cores.fundo);
    superficie_.SetFillStyle(1);
    desenho_.DesenhaVazio(Geometria());

    superficie_.SetFontName("ARIAL");
    superficie_.SetForeColor(cores.numeros);
    const int n = quadro.ordem;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (const auto valor = quadro.Em({i, j}))
                Numero({i, j}, *valor);

    if (conferencia) {
        superficie_.SetLineWidth(2);
        for (const NumeroForaDoIntervalo& fora : conferencia->fora)
            MarcaFora(fora.celula, fora.numero);
        for (const NumeroRepetido& repetido : conferencia->repetidos)
            for (const Celula& celula : repetido.celulas)
                MarcaRepetido(celula, repetido.numero);
        for (const Celula& celula : conferencia->vazias)
            MarcaVazia(celula);
        Somas(*conferencia);
    }
    if (cursor)
        MarcasDoAluno(superficie_, Geometria(), cores).Cursor(*cursor);
    superficie_.SetForeColor(cores.numeros);
    superficie_.SetLineWidth(2);
    superficie_.Describe({});
}

void DesenhoConferencia::Numero(Celula celula, int valor)
{
    // A number wider than its cell, as a file may hold, is set smaller to stay inside it.
    const Box c = Geometria().CaixaDaCelula(celula);
    const std::string texto = std::to_string(valor);
    const float cabe = F(c.x2 - c.x1) - 8;
    const float inteiro = desenho_.PontosDasCelulas();
    const float pontos = inteiro * std::min(1.0f, cabe / Largura(texto, inteiro));
    superficie_.SetFontSize(pontos);
    superficie_.Describe({Shows::Celula, celula.row, celula.column, valor});
    if (valor >= std::numeric_limits<std::int16_t>::min() && valor <= std::numeric_limits<std::int16_t>::max()) {
        superficie_.PrintCentred(static_cast<std::int16_t>(valor), F(c.x1), F(c.y1), F(c.x2), F(c.y2));
        return;
    }
    // Past what a board's number can be: printed as text, about the middle of the cell.
    const float alto = pontos * UnidadesPorPonto * 1.15f;
    superficie_.SetTextX(F(c.x1 + c.x2) / 2 - Largura(texto, pontos) / 2);
    superficie_.SetTextY(F(c.y1 + c.y2) / 2 - alto / 2);
    superficie_.PrintLine(texto);
}

void DesenhoConferencia::MarcaFora(Celula celula, int valor)
{
    // Two lines under the number, across the middle of the cell.
    const Box c = Geometria().CaixaDaCelula(celula);
    const float lado = F(c.x2 - c.x1), faixa = Faixa();
    const float y1 = F(c.y2) - std::max(3.5f, faixa * 0.3f), y2 = y1 - std::max(2.5f, faixa * 0.3f);
    const float x1 = F(c.x1) + lado / 5, x2 = F(c.x2) - lado / 5;
    superficie_.Describe({Shows::OutOfRange, celula.row, celula.column, valor});
    superficie_.DrawLine(x1, y1, x2, y1, desenho_.Cores().foraDoIntervalo);
    superficie_.DrawLine(x1, y2, x2, y2, desenho_.Cores().foraDoIntervalo);
}

void DesenhoConferencia::MarcaRepetido(Celula celula, int valor)
{
    // A bracket in each corner, inside the cursor's frame and short of the digits' top and foot.
    const Box c = Geometria().CaixaDaCelula(celula);
    const float lado = F(c.x2 - c.x1), d = std::max(4.0f, lado * 0.06f);
    const float braco = std::max(2.5f, std::min(lado / 4, Faixa() - d - 1));
    const float x1 = F(c.x1) + d, y1 = F(c.y1) + d, x2 = F(c.x2) - d, y2 = F(c.y2) - d;
    superficie_.Describe({Shows::Repeated, celula.row, celula.column, valor});
    for (const float x : {x1, x2})
        for (const float y : {y1, y2}) {
            const float sx = x == x1 ? 1.0f : -1.0f, sy = y == y1 ? 1.0f : -1.0f;
            superficie_.DrawLine(x, y, x + sx * braco, y, desenho_.Cores().repetido);
            superficie_.DrawLine(x, y, x, y + sy * braco, desenho_.Cores().repetido);
        }
}

void DesenhoConferencia::MarcaVazia(Celula celula)
{
    // A dotted square where the number would stand.
    const Box c = Geometria().CaixaDaCelula(celula);
    const float lado = F(c.x2 - c.x1), meio = lado / 4;
    const float cx = F(c.x1 + c.x2) / 2, cy = F(c.y1 + c.y2) / 2;
    const float x1 = cx - meio, y1 = cy - meio, x2 = cx + meio, y2 = cy + meio;
    const int tracos = lado >= 40 ? 4 : 3;
    const float passo = (x2 - x1) / F(2 * tracos - 1);
    superficie_.Describe({Shows::Empty, celula.row, celula.column});
    for (int k = 0; k < tracos; ++k) {
        const float a = x1 + F(2 * k) * passo, b = a + passo;
        superficie_.DrawLine(a, y1, b, y1, desenho_.Cores().vazia);
        superficie_.DrawLine(a, y2, b, y2, desenho_.Cores().vazia);
        const float v = y1 + F(2 * k) * passo, w = v + passo;
        superficie_.DrawLine(x1, v, x1, w, desenho_.Cores().vazia);
        superficie_.DrawLine(x2, v, x2, w, desenho_.Cores().vazia);
    }
}
