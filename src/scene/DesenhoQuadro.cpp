#include "DesenhoQuadro.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ConstroiQuadrado.h"
#include "Textos.h"

namespace {

// Cell side and type size by order class; a number is centred in its cell by its ink.
// Type scales with the window, the lines' two pixels do not: on an 800 x 600 screen a 30-unit
// cell keeps 14 pixels between its lines, two or more either side of a three-digit number.
struct Metricas {
    std::int16_t ordemAbaixoDe, lado;
    float pontos;
};
constexpr Metricas TabelaDeMetricas[] = {
    {4, 120, 32},
    {15, 60, 16},
    {25, 38, 11},
    {32767, 30, 8},
};

float F(int valor) { return static_cast<float>(valor); }

// The board's control lies this far round an explained board: its focus frame, two pixels at its
// edge, then clears the sums' boxes by a pixel or more from half a pixel to the unit up. A plain
// board's frame leaves no such room beside the widest boards.
constexpr float FolgaDoFoco = 10;

void Fundo(DrawingSurface& superficie, const Paleta& cores, float x1, float y1, float x2, float y2)
{
    superficie.Describe({Shows::Background});
    // Every stroke here sets the width it is drawn with: what was drawn before leaves nothing.
    superficie.SetLineWidth(2);
    superficie.SetFillColor(cores.fundo);
    superficie.SetFillStyle(0);
    superficie.DrawBox(x1, y1, x2, y2, cores.fundo);
    superficie.SetFillStyle(1);
    superficie.SetFillColor(cores.quadro);
}

}  // namespace

DesenhoQuadro::DesenhoQuadro(DrawingSurface& superficie) : superficie_(superficie), explicacao_(superficie)
{
}

void DesenhoQuadro::DefinePaleta(const Paleta& paleta)
{
    cores_ = paleta;
    explicacao_.DefinePaleta(paleta);
}

void DesenhoQuadro::DefineMetricas(std::int16_t n)
{
    superficie_.SetFontName("ARIAL");
    std::size_t classe = 0;
    while (n >= TabelaDeMetricas[classe].ordemAbaixoDe)
        ++classe;
    const Metricas& m = TabelaDeMetricas[classe];
    const std::int16_t Lado = m.lado;
    pontos_ = m.pontos;
    superficie_.SetFontSize(m.pontos);
    fonteDasCelulas_ = true;

    // An even board is centred on (640, 540), an odd one half a cell right and down of it.
    const float metade = std::floor(static_cast<float>(n) / 2.0f);
    const auto recuo = static_cast<std::int16_t>(std::nearbyint(metade * static_cast<float>(Lado)));
    geometria_ = {n, static_cast<std::int16_t>(640 - recuo), static_cast<std::int16_t>(540 - recuo), Lado};
    explicada_ = explicar_;
    if (explicar_)
        AbreEspacoParaExplicar();
}

void DesenhoQuadro::AbreEspacoParaExplicar()
{
    // What the boards' area holds across and down: from the left column to the playback one,
    // and from under the title to the foot of the largest frames, less the board's control
    // round what is drawn.
    constexpr float Largura = 922 - 2 * FolgaDoFoco, Altura = 924 - 2 * FolgaDoFoco, CentroX = 641, CentroY = 540;

    const int n = geometria_.Ordem;
    GeometriaExplicada& g = medidas_;
    g.pontos = std::min(pontos_, 14.0f);
    const float em = g.pontos * UnidadesPorPonto;
    g.alturaDaLinha = std::ceil(em * 1.15f);
    // Room for any sum a line can have on the way, up to n times n * n.
    const int digitos = static_cast<int>(std::to_string(n * n * n).size());
    g.larguraDaSoma = std::ceil(F(digitos) * LarguraDoAlgarismo * em) + 4;
    g.margem = std::max(16.0f, std::round(F(geometria_.Lado) / 3));

    int lado = geometria_.Lado;
    auto cabe = [&](int l) {
        g.linhasDeSomas = g.larguraDaSoma + 4 <= F(l) ? 1 : 2;
        const float largura = 2 * g.margem + g.larguraDaSoma + F(n * l) + 2;
        const float altura = 2 * g.margem + g.alturaDaLinha + g.AlturaDasSomas() + F(n * l) + 2;
        return largura <= Largura && altura <= Altura;
    };
    while (lado > 8 && !cabe(lado))
        --lado;
    if (lado != geometria_.Lado) {
        const float f = F(lado) / F(geometria_.Lado);
        geometria_.Lado = static_cast<std::int16_t>(lado);
        pontos_ *= f;
        superficie_.SetFontSize(pontos_);
        g.pontos = std::min(g.pontos, pontos_);
    }
    const float largura = 2 * g.margem + g.larguraDaSoma + F(n * lado);
    const float altura = 2 * g.margem + g.alturaDaLinha + g.AlturaDasSomas() + F(n * lado);
    geometria_.Esquerda = static_cast<std::int16_t>(std::lround(CentroX - largura / 2 + g.margem));
    geometria_.Topo = static_cast<std::int16_t>(std::lround(CentroY - altura / 2 + g.margem + g.alturaDaLinha));
}

GeometriaExplicada DesenhoQuadro::Explicada() const
{
    GeometriaExplicada g = medidas_;
    g.n = geometria_.Ordem;
    g.esquerda = geometria_.Esquerda;
    g.topo = geometria_.Topo;
    g.lado = geometria_.Lado;
    return g;
}

DesenhoQuadro::Retangulo DesenhoQuadro::AreaDoFoco() const
{
    const Retangulo r = Extensao();
    const float folga = ComExplicacao() ? FolgaDoFoco : 3;
    return {r.x1 - folga, r.y1 - folga, r.x2 + folga, r.y2 + folga};
}

DesenhoQuadro::Retangulo DesenhoQuadro::Extensao() const
{
    if (ComExplicacao()) {
        const GeometriaExplicada g = Explicada();
        return {g.X1() - 1, g.Y1() - 1, g.X2() + 1, g.Y2() + 1};
    }
    // The frame's two-pixel line lies outside the board by up to three units.
    const GeometriaDoQuadro& t = geometria_;
    const float lado = F(t.Ordem * t.Lado);
    return {F(t.Esquerda) - 3, F(t.Topo) - 3, F(t.Esquerda) + lado + 3, F(t.Topo) + lado + 3};
}

void DesenhoQuadro::DesenhaNoPasso(const Etapas& etapas)
{
    // Whatever was printed since, the title and the credits among them, left its own type.
    fonteDasCelulas_ = false;
    if (explicar_) {
        // The sums and marks round the board change with every step.
        const Retangulo r = Extensao();
        Fundo(superficie_, cores_, r.x1, r.y1, r.x2, r.y2);
    }
    DesenhaVazio(geometria_);
    const auto& passos = etapas.Gravada().passos;
    const int k = etapas.Passo();
    for (int s = 0; s < k; ++s) {
        // A number written over later in the first k steps would only be boxed over again.
        passos[static_cast<std::size_t>(s)].ParaCadaEscrita([&](const Escrita& e) {
            if (e.proximaEscrita >= k)
                DesenhaCelula(geometria_, e.linha, e.coluna, e.valor);
        });
    }
    if (explicar_) {
        explicacao_.Desenha(Explicada(), etapas);
        fonteDasCelulas_ = false;
    }
}

void DesenhoQuadro::DesenhaAvanco(const Etapas& etapas, int de)
{
    if (explicar_) {
        DesenhaNoPasso(etapas);
        return;
    }
    const auto& passos = etapas.Gravada().passos;
    for (int s = de; s < etapas.Passo(); ++s)
        passos[static_cast<std::size_t>(s)].ParaCadaEscrita(
            [this](const Escrita& e) { DesenhaCelula(geometria_, e.linha, e.coluna, e.valor); });
}

void DesenhoQuadro::DesenhaVazio(const GeometriaDoQuadro& quadro)
{
    const int n = quadro.Ordem, esquerda = quadro.Esquerda, topo = quadro.Topo, lado = quadro.Lado;
    const int direita = esquerda + n * lado, base = topo + n * lado;

    superficie_.Describe({Shows::Quadro});
    superficie_.SetLineWidth(2);
    superficie_.SetFillColor(cores_.quadro);
    superficie_.SetFillStyle(0);
    superficie_.DrawBox(F(esquerda), F(topo), F(direita), F(base), cores_.grade);
    superficie_.SetFillStyle(1);

    superficie_.Describe({Shows::Frame});
    superficie_.DrawBox(F(esquerda - 2), F(topo - 2), F(direita + 2), F(base + 2), cores_.moldura);

    superficie_.Describe({Shows::Grid});
    superficie_.SetForeColor(cores_.grade);
    for (int k = 0; k <= n; ++k) {
        superficie_.DrawLine(F(esquerda + k * lado), F(topo), F(esquerda + k * lado), F(base));
        superficie_.DrawLine(F(esquerda), F(topo + k * lado), F(direita), F(topo + k * lado));
    }
    if (explicar_ && ClasseDaOrdem(static_cast<std::int16_t>(n)) == ClasseOrdem::DuplamentePar) {
        superficie_.SetFillStyle(0);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (const Cor cor = DesenhoExplicacao::CorDaCelula(n, i, j, cores_); cor != cores_.quadro) {
                    superficie_.Describe({Shows::Pattern, i, j});
                    superficie_.SetFillColor(cor);
                    const int x = esquerda + (j - 1) * lado, y = topo + (i - 1) * lado;
                    superficie_.DrawBox(F(x), F(y), F(x + lado), F(y + lado));
                }
        superficie_.SetFillStyle(1);
    }
}

void DesenhoQuadro::UsaFonteDasCelulas()
{
    if (fonteDasCelulas_)
        return;
    superficie_.SetFontName("ARIAL");
    superficie_.SetFontSize(pontos_);
    fonteDasCelulas_ = true;
}

void DesenhoQuadro::DesenhaCelula(const GeometriaDoQuadro& quadro, int i, int j, std::int16_t valor)
{
    UsaFonteDasCelulas();
    const float x1 = F(quadro.Esquerda + (j - 1) * quadro.Lado);
    const float y1 = F(quadro.Topo + (i - 1) * quadro.Lado);
    const float x2 = x1 + F(quadro.Lado), y2 = y1 + F(quadro.Lado);

    // Outlined on the grid lines round the cell, as they were drawn: an earlier number goes, and
    // a written cell leaves every line of the grid one line wide, as an empty one does.
    const Cor fundo = explicar_ ? DesenhoExplicacao::CorDaCelula(quadro.Ordem, i, j, cores_) : cores_.quadro;
    superficie_.Describe({Shows::Celula, i, j, valor});
    superficie_.SetFillColor(fundo);
    superficie_.SetFillStyle(0);
    superficie_.DrawBox(x1, y1, x2, y2);
    superficie_.SetFillStyle(1);

    superficie_.SetForeColor(cores_.numeros);
    superficie_.PrintCentred(valor, x1, y1, x2, y2);
}

void DesenhoQuadro::EscreveLegendaESoma(std::int16_t n)
{
    // Printed text has no background: text printed again over itself, or a sum over an
    // earlier, different one, would go dark and unreadable.
    ApagaLegendaESoma();
    superficie_.Describe({});
    superficie_.SetForeColor(cores_.numeros);
    fonteDasCelulas_ = false;
    superficie_.SetFontSize(12);
    superficie_.SetTextX(12);
    superficie_.SetTextY(400);
    bool primeira = true;
    for (const std::string& linha : Linhas(Catalogo(Texto::LegendaDaSoma))) {
        if (!primeira)
            superficie_.SetTextX(12);
        primeira = false;
        superficie_.PrintLine(linha);
    }

    const std::int16_t Soma = CalculaSoma(n);
    superficie_.SetTextX(40);
    superficie_.SetTextY(490);
    superficie_.SetFontSize(20);
    superficie_.PrintLine(Soma);
}

void DesenhoQuadro::LimpaAreaDosQuadros()
{
    // The largest frames, of orders 23 and 24, run from (182, 82) to (1098, 998).
    Fundo(superficie_, cores_, 180, 80, 1100, 1000);
}

void DesenhoQuadro::ApagaLegendaESoma()
{
    // From above the caption's first line to the sum's wiped area, between the window's left
    // edge and the widest board's frame.
    Fundo(superficie_, cores_, 4, 396, 178, 545);
}
