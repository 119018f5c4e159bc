#pragma once

#include <cstdint>

#include "DesenhoQuadro.h"
#include "DrawingSurface.h"
#include "Etapas.h"

// One board drawn alone on a surface of its own, as the window draws it: for a file, with
// nothing of the window round it.
class QuadroAvulso {
public:
    QuadroAvulso(DrawingSurface& superficie, std::int16_t ordem, bool explicar,
                 const Paleta& cores = PaletaProjetada);

    // What the board takes in the window's layout, frame and explanation included.
    DesenhoQuadro::Retangulo Extensao() const { return desenho_.Extensao(); }
    // The board at the model's step.
    void Desenha(const Etapas& etapas);
    // The finished square with only the cells for which mostra(i, j) holds filled in.
    template <class Mostra>
    void DesenhaLacunado(const Etapas& etapas, Mostra mostra);
    // The board drawn at step `de` brought forward to the model's step.
    void Avanca(const Etapas& etapas, int de);
    // One cell changed on a board already drawn.
    void Celula(int i, int j, std::int16_t valor) { desenho_.DesenhaCelula(desenho_.Geometria(), i, j, valor); }

private:
    DrawingSurface& superficie_;
    DesenhoQuadro desenho_;
};

template <class Mostra>
void QuadroAvulso::DesenhaLacunado(const Etapas& etapas, Mostra mostra)
{
    Etapas vazio = etapas, pronto = etapas;
    vazio.Inicio();
    pronto.Fim();
    Desenha(vazio);
    const int n = desenho_.Geometria().Ordem;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (mostra(i, j))
                Celula(i, j, pronto.Matriz()(i, j));
}
