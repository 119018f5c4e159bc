#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ComandoIniciar.h"
#include "DesenhoQuadro.h"
#include "EstadoFormulario.h"
#include "FakeFormSurface.h"
#include "Grade.h"
#include "Reproducao.h"

// The Start command, the stepping and the board drawing wired to recording fakes of the roles
// they take (the drawing, the controls, the clock), as the window wires them.
struct Quadro {
    FakeFormSurface superficie;
    EstadoFormulario estado;
    DesenhoQuadro desenho{superficie};
    Reproducao reproducao{superficie, superficie, desenho};
    ComandoIniciar iniciar{estado, superficie, desenho, reproducao};

    void Inicia(int ordem, bool verEtapas = false)
    {
        superficie.valorCaixa[Controle::chkPausado] = verEtapas ? 1 : 0;
        // As the order box leaves it for "Iniciar".
        estado.Ordem = static_cast<std::int16_t>(ordem);
        iniciar.cmdIniciar_Click(estado.Ordem);
    }
    // Where the board drawn last stands.
    const GeometriaDoQuadro& Geometria() const { return desenho.Geometria(); }

    // What the recorded calls leave on the board: the numbers printed in its cells since its
    // background was last drawn, and the sum printed since it was last wiped.
    struct Desenho {
        Grade celulas;
        std::optional<int> soma;
    };
    Desenho Desenhado() const
    {
        Desenho d;
        const GeometriaDoQuadro& t = Geometria();
        const int n = t.Ordem, lado = t.Lado, x0 = t.Esquerda, y0 = t.Topo;
        const std::string fundo = "DrawBox(" + std::to_string(x0) + "," + std::to_string(y0) + "," +
                                  std::to_string(x0 + n * lado) + "," + std::to_string(y0 + n * lado) + ",0)";
        int x = 0, y = 0;
        for (const std::string& c : superficie.chamadas) {
            if (c == fundo)
                d.celulas.Esvazia();
            else if (c == "DrawBox(4,396,178,545,16777215)")
                d.soma.reset();
            else if (c.rfind("SetTextX(", 0) == 0)
                x = std::stoi(c.substr(9));
            else if (c.rfind("SetTextY(", 0) == 0)
                y = std::stoi(c.substr(9));
            else if (c.rfind("PrintLine( ", 0) == 0 && x == 40 && y == 490)
                d.soma = std::stoi(c.substr(11));
            else if (c.rfind("PrintCentred(", 0) == 0) {
                // "PrintCentred( 5,x1,y1,x2,y2)": the number in the box of its cell.
                std::size_t depois = 0;
                const int numero = std::stoi(c.substr(13), &depois);
                std::size_t a = 13 + depois + 1, b = 0;
                const int x1 = std::stoi(c.substr(a), &b);
                const int y1 = std::stoi(c.substr(a + b + 1));
                if (x1 >= x0 && y1 >= y0)
                    d.celulas((y1 - y0) / lado + 1, (x1 - x0) / lado + 1) = static_cast<std::int16_t>(numero);
            }
        }
        return d;
    }
};
