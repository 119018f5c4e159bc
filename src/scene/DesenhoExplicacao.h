#pragma once

#include "Desenho.h"
#include "Etapas.h"
#include "DrawingSurface.h"
#include "Paleta.h"

// A point of type in logical units, as the window scales text with the layout; digits are
// 0.556 of the type's size wide in the faces the board uses.
constexpr float UnidadesPorPonto =
    96.0f / 72.0f * static_cast<float>(LarguraDoDesenho) / static_cast<float>(PixelsNaLarguraDoDesenho);
constexpr float LarguraDoAlgarismo = 0.556f;

// Where an explained board and what goes round it lie, in logical units: row sums to the right,
// column sums below, the diagonals' at the right-hand corners, the magic sum above at the left.
// A band of `margem` round the board is kept for the arrows of a walk leaving it.
struct GeometriaExplicada {
    int n = 0, esquerda = 0, topo = 0, lado = 0;
    float margem = 0, alturaDaLinha = 0, larguraDaSoma = 0, pontos = 0;
    // Column sums too wide for their column alternate between two lines, set apart so that the
    // boxes of neighbouring columns' sums never touch, even at half a pixel to the unit.
    int linhasDeSomas = 1;
    static constexpr float EntreLinhas = 8;

    float Direita() const { return static_cast<float>(esquerda + n * lado); }
    float Base() const { return static_cast<float>(topo + n * lado); }
    // How far below the first line of column sums the k-th one lies, and what they all take.
    float LinhaDeSomas(int k) const { return static_cast<float>(k) * (alturaDaLinha + EntreLinhas); }
    float AlturaDasSomas() const { return LinhaDeSomas(linhasDeSomas - 1) + alturaDaLinha; }
    float X1() const { return static_cast<float>(esquerda) - margem; }
    float Y1() const { return static_cast<float>(topo) - margem - alturaDaLinha; }
    float X2() const { return Direita() + margem + larguraDaSoma; }
    float Y2() const { return Base() + margem + AlturaDasSomas(); }
};

// The explanation over a board already drawn at the model's step: each method's pattern, the
// cells the last step involved, and every line's sum beside the board. Marks keep to the cells'
// corners and edges, clear of the numbers, and each kind has its own shape besides its colour.
class DesenhoExplicacao {
public:
    explicit DesenhoExplicacao(DrawingSurface& superficie, const Paleta& cores = PaletaProjetada);

    void DefinePaleta(const Paleta& cores) { cores_ = cores; }
    // The pattern's fill for an empty or written cell, or the board colour.
    static Cor CorDaCelula(int n, int i, int j, const Paleta& cores);
    void Desenha(const GeometriaExplicada& g, const Etapas& etapas);

private:
    void Padrao(const GeometriaExplicada& g, const Etapas& etapas);
    void MarcasDoPasso(const GeometriaExplicada& g, const Etapas& etapas);
    // The grid lines drawn again over whatever mark reached them.
    void Regua(const GeometriaExplicada& g);
    void SomasAoLado(const GeometriaExplicada& g, const Etapas& etapas);
    void PasseioDosBlocos(const GeometriaExplicada& g, const Etapas& etapas);
    // The two arrows of a walk that leaves the board over the top at x, or past the right edge
    // at height y, and comes in again on the other side.
    void SaiPeloTopo(const GeometriaExplicada& g, float x);
    void SaiPelaDireita(const GeometriaExplicada& g, float y);
    void Contorno(const GeometriaExplicada& g, int i, int j, Cor cor);
    void Cantoneiras(float x1, float y1, float x2, float y2, float braco, Cor cor);
    void Seta(float x1, float y1, float x2, float y2, float ponta, Cor cor);
    void Letra(const GeometriaExplicada& g, int blocoLinha, int blocoColuna, char letra);
    void Soma(float x, float y, int valor, bool magica, float largura, float altura);

    DrawingSurface& superficie_;
    Paleta cores_;
};
