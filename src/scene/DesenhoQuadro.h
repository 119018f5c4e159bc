#pragma once

#include <cstdint>

#include "DesenhoExplicacao.h"
#include "DrawingSurface.h"
#include "Etapas.h"
#include "Geometry.h"
#include "Paleta.h"

// The designed look's board colour, shared by the board's background and every cell box.
constexpr Cor CorDoQuadro = PaletaProjetada.quadro;


// Draws a board from its metrics and the model's step. The same metrics and step always give
// the same picture, however they were reached.
class DesenhoQuadro {
public:
    explicit DesenhoQuadro(DrawingSurface& superficie);

    // Cell side, type size and origin for the order, leaving room for the sums when explaining.
    void DefineMetricas(std::int16_t n);
    // Where the board of the last metrics stands: every later drawing puts it there.
    const GeometriaDoQuadro& Geometria() const { return geometria_; }
    // Whether the board shows its explanation: the marks of the step and the live sums.
    void DefineExplicacao(bool explicar) { explicar_ = explicar; }
    bool Explicando() const { return explicar_; }
    // The colours every later drawing takes, the explanation's included.
    void DefinePaleta(const Paleta& paleta);
    const Paleta& Cores() const { return cores_; }
    // What a board of the present metrics takes, frame and explanation included, in logical units.
    struct Retangulo {
        float x1, y1, x2, y2;
    };
    Retangulo Extensao() const;
    // Background, frame and grid, then every number shown at the model's step, in the order
    // they were placed.
    void DesenhaNoPasso(const Etapas& etapas);
    // A board drawn at step `de` brought forward to the model's step: only the cells written
    // since, unless it shows its explanation, whose marks elsewhere follow the step.
    void DesenhaAvanco(const Etapas& etapas, int de);
    // One number in its cell of the board at `quadro`; the box clears whatever the cell
    // showed before.
    void DesenhaCelula(const GeometriaDoQuadro& quadro, int i, int j, std::int16_t valor);
    // The four caption lines and the magic sum of the order.
    void EscreveLegendaESoma(std::int16_t n);
    // Wipes the caption and the sum: a board that is not finished has no sum yet.
    void ApagaLegendaESoma();
    // Wipes the area any board of 3 to 30 can take, frame and explanation included.
    void LimpaAreaDosQuadros();
    // The board's control round the board and what goes with it, to show the focus there.
    Retangulo AreaDoFoco() const;
    // Background, frame and grid of a board with no number, and the method's pattern when explaining.
    void DesenhaVazio(const GeometriaDoQuadro& quadro);
    // The explanation's place round the board of the last metrics, which left room for it when
    // explaining; the cells' type size.
    GeometriaExplicada Explicada() const;
    float PontosDasCelulas() const { return pontos_; }

private:
    // Room round the board for the sums and the arrows: a board that would not fit with them
    // takes smaller cells, its type in proportion, and is centred with them.
    void AbreEspacoParaExplicar();
    // Whether the last metrics left that room, and the explanation's place round the board.
    bool ComExplicacao() const { return explicar_ && explicada_; }
    void UsaFonteDasCelulas();

    DrawingSurface& superficie_;
    Paleta cores_ = PaletaProjetada;
    GeometriaDoQuadro geometria_;
    float pontos_ = 0;
    bool explicar_ = false;
    bool explicada_ = false;
    DesenhoExplicacao explicacao_;
    // The explanation's own measures, type and sums' room: the board's come from geometria_.
    GeometriaExplicada medidas_;
    // Whether the surface's font is the cells' one: the caption and the sum change it.
    bool fonteDasCelulas_ = false;
};
