#include "ComandoIniciar.h"

#include <cmath>

#include "ConstroiQuadrado.h"

namespace {

constexpr Cor Preto = Rgb(0, 0, 0);
constexpr Cor Branco = Rgb(255, 255, 255);
constexpr Cor CorDaMoldura = Rgb(0, 140, 100);

// Cell side, insets and type size by order class; the first class leaves the two- and
// three-digit insets alone, as no number of an order below 4 needs them.
struct Metricas {
    std::int16_t ordemAbaixoDe, lado, recuoX1, recuoX2, recuoX3, recuoY;
    float pontos;
};
constexpr Metricas TabelaDeMetricas[] = {
    {4, 120, 36, 0, 0, 36, 32},
    {15, 60, 20, 15, 7, 24, 16},
    {25, 38, 11, 7, 2, 11, 12},
    {32767, 30, 9, 6, 1, 8, 10},
};

float F(int valor) { return static_cast<float>(valor); }

// RAII flag: set for the life of one construction, cleared however it ends.
class Marca {
public:
    explicit Marca(bool& flag) : flag_(flag) { flag_ = true; }
    ~Marca() { flag_ = false; }
    Marca(const Marca&) = delete;
    Marca& operator=(const Marca&) = delete;

private:
    bool& flag_;
};

}  // namespace

ComandoIniciar::ComandoIniciar(EstadoFormulario& estado, FormSurface& superficie, ExibicaoCelula& exibicao)
    : estado_(estado), superficie_(superficie), exibicao_(exibicao)
{
}

void ComandoIniciar::cmdIniciar_Click()
{
    if (emAndamento_) {
        superficie_.Beep();
        return;
    }
    // The order is taken once: an edit of the order box during a wait reaches the next
    // construction, never the board, numbers or sum of this one.
    const std::int16_t n = estado_.Ordem;
    if (!OrdemSuportada(n))
        return;

    DefineMetricas(n);
    DesenhaTabuleiro(n);
    {
        Marca emAndamento(emAndamento_);
        // The walks find their way by the empty cells, so every construction starts on an empty grid.
        estado_.Matriz.Esvazia();
        ConstroiQuadrado(n, estado_.Matriz, exibicao_);
    }
    if (exibicao_.Encerrando())
        return;

    superficie_.SetFontSize(12);
    superficie_.SetTextX(12);
    superficie_.SetTextY(400);
    superficie_.PrintLine("Soma dos números");
    superficie_.SetTextX(12);
    superficie_.PrintLine("de uma linha, ou de");
    superficie_.SetTextX(12);
    superficie_.PrintLine("uma coluna, ou de");
    superficie_.SetTextX(12);
    superficie_.PrintLine("uma diagonal:");

    EscreveSoma(n);
    superficie_.SetFocus(Controle::cmdFechar);
}

void ComandoIniciar::DefineMetricas(std::int16_t n)
{
    superficie_.SetFontName("ARIAL");
    std::size_t classe = 0;
    while (n >= TabelaDeMetricas[classe].ordemAbaixoDe)
        ++classe;
    const Metricas& m = TabelaDeMetricas[classe];
    estado_.Lado = m.lado;
    estado_.RecuoX1 = m.recuoX1;
    if (classe > 0) {
        estado_.RecuoX2 = m.recuoX2;
        estado_.RecuoX3 = m.recuoX3;
    }
    estado_.RecuoY = m.recuoY;
    superficie_.SetFontSize(m.pontos);

    // An even board is centred on (640, 540), an odd one half a cell right and down of it.
    const float metade = std::floor(static_cast<float>(n) / 2.0f);
    const auto recuo = static_cast<std::int16_t>(std::nearbyint(metade * static_cast<float>(estado_.Lado)));
    estado_.Esquerda = static_cast<std::int16_t>(640 - recuo);
    estado_.Topo = static_cast<std::int16_t>(540 - recuo);
}

void ComandoIniciar::DesenhaTabuleiro(std::int16_t n)
{
    const int esquerda = estado_.Esquerda, topo = estado_.Topo, lado = estado_.Lado;
    const int direita = esquerda + n * lado, base = topo + n * lado;

    superficie_.SetFillColor(CorDoTabuleiro);
    superficie_.SetFillStyle(0);
    superficie_.DrawBox(F(esquerda), F(topo), F(direita), F(base), Preto);
    superficie_.SetFillStyle(1);

    superficie_.SetLineWidth(2);
    superficie_.DrawBox(F(esquerda - 2), F(topo - 2), F(direita + 2), F(base + 2), CorDaMoldura);

    for (int k = 0; k <= n; ++k) {
        superficie_.DrawLine(F(esquerda + k * lado), F(topo), F(esquerda + k * lado), F(base));
        superficie_.DrawLine(F(esquerda), F(topo + k * lado), F(direita), F(topo + k * lado));
    }
}

void ComandoIniciar::EscreveSoma(std::int16_t n)
{
    estado_.Soma = CalculaSoma(n);

    // Printed text has no background, so an earlier, different sum is wiped first; the area
    // ends left of the widest board's frame and above the credits.
    superficie_.SetFillColor(Branco);
    superficie_.SetFillStyle(0);
    superficie_.DrawBox(38, 488, 178, 545, Branco);
    superficie_.SetFillStyle(1);
    superficie_.SetFillColor(CorDoTabuleiro);

    superficie_.SetTextX(40);
    superficie_.SetTextY(490);
    superficie_.SetFontSize(20);
    superficie_.PrintLine(estado_.Soma);
}
