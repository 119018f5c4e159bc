#pragma once

#include <optional>

#include "Conferencia.h"
#include "DesenhoQuadro.h"
#include "DrawingSurface.h"
#include "Geometry.h"
#include "QuadroAConferir.h"

// A board the student types in ("Conferir…"), in the window's board place: where an explained
// board of its order stands, so that the sums of a check fit beside it as they do there. Drawn
// as a plain board, with no method's pattern: the numbers are the student's.
class DesenhoConferencia {
public:
    explicit DesenhoConferencia(DrawingSurface& superficie);

    // Cells, type and room for the sums of a board of order 3..30.
    void DefineOrdem(int ordem);
    // The colours of the board, its marks and sums from the next drawing on.
    void DefinePaleta(const Paleta& paleta) { desenho_.DefinePaleta(paleta); }
    // Where the cells lie, for a click to find its cell.
    const GeometriaDoQuadro& Geometria() const { return desenho_.Geometria(); }
    // What the board and its sums take: the area to wipe, and the focus frame's inside.
    DesenhoQuadro::Retangulo Extensao() const;

    // The area wiped, the board and its numbers, then, after a check, each cell it found at fault
    // marked and every line's sum beside the board; the cursor, when given, over all.
    void Desenha(const QuadroAConferir& quadro, std::optional<Celula> cursor,
                 const std::optional<Conferencia>& conferencia);

private:
    void Numero(Celula celula, int valor);
    void MarcaFora(Celula celula, int valor);
    void MarcaRepetido(Celula celula, int valor);
    void MarcaVazia(Celula celula);
    void Somas(const Conferencia& conferencia);
    // A sum at (x, y), set smaller when wider than the room it has.
    void Soma(float x, float y, float sala, const SomaDaLinha& linha, long long magica);
    // The band between the digits and the cell's top or bottom edge, where the marks go.
    float Faixa() const;

    DrawingSurface& superficie_;
    DesenhoQuadro desenho_;
    // How wide a row's or a diagonal's sum may be: an explained board keeps room for N*N*N, and
    // a typed board may have four-digit numbers, as far as the boards' area allows.
    float salaDaSoma_ = 0;
};

// The designed look's colours of a check's marks; each mark has its shape besides.
constexpr Cor CorForaDoIntervalo = PaletaProjetada.foraDoIntervalo;
constexpr Cor CorRepetido = PaletaProjetada.repetido;
constexpr Cor CorVazia = PaletaProjetada.vazia;
constexpr Cor CorSomaErrada = PaletaProjetada.somaErrada;
