#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "ComandoIniciar.h"
#include "Construcao.h"
#include "DesenhoExplicacao.h"
#include "DesenhoQuadro.h"
#include "EstadoFormulario.h"
#include "FakeWindowRoles.h"
#include "Reproducao.h"
#include "SceneRecorder.h"

// Boards drawn into scenes, for the tests that read them by what their parts show.

// A board's drawing written down as a scene; each drawing is read alone, as what it adds to
// whatever the same drawing drew before.
struct Gravacao {
    EstadoFormulario estado;
    SceneRecorder gravador;
    DesenhoQuadro desenho{gravador};

    Scene Grava(const std::function<void()>& desenha)
    {
        const std::size_t antes = gravador.Recorded().items.size();
        desenha();
        Scene cena;
        cena.items.assign(gravador.Recorded().items.begin() + static_cast<std::ptrdiff_t>(antes),
                          gravador.Recorded().items.end());
        return cena;
    }
};

inline Etapas Gravada(int n)
{
    Grade grade;
    return Etapas(*GravaConstrucao(static_cast<std::int16_t>(n), grade));
}

// A board of order n drawn at any step, with or without its explanation.
struct Desenho : Gravacao {
    Etapas etapas;

    Desenho(int n, bool explicar) : etapas(Gravada(n))
    {
        desenho.DefineExplicacao(explicar);
        desenho.DefineMetricas(static_cast<std::int16_t>(n));
    }
    Scene NoPasso(int k)
    {
        etapas.VaiPara(k);
        return Grava([&] { desenho.DesenhaNoPasso(etapas); });
    }
};

// The explanation alone of a board at a step, on cells of 40 units from (100, 100): what its
// parts show needs no more of the board.
struct Explicado {
    Etapas etapas;
    Scene cena;

    Explicado(int n, int passo) : etapas(Gravada(n))
    {
        etapas.VaiPara(passo);
        SceneRecorder gravador;
        DesenhoExplicacao desenho(gravador);
        GeometriaExplicada g;
        g.n = n;
        g.esquerda = 100;
        g.topo = 100;
        g.lado = 40;
        g.margem = 16;
        g.alturaDaLinha = 20;
        g.larguraDaSoma = 40;
        g.pontos = 12;
        desenho.Desenha(g, etapas);
        cena = gravador.Recorded();
    }
};

// Controls that keep where each one was placed: the board's control shows the focus round it.
struct ControlesComLugar : FakeControls {
    using FakeControls::FakeControls;
    std::map<Controle, Box> lugar;

    void PlaceControl(Controle c, float x, float y, float largura, float altura) override
    {
        lugar[c] = {x, y, x + largura, y + altura};
        FakeControls::PlaceControl(c, x, y, largura, altura);
    }
};

// The Start command and the stepping as the window wires them, drawing into a scene; the
// controls and the clock are fakes whose transcript no test here reads.
struct QuadroEmCena : Gravacao {
    RegistroDeChamadas registro;
    ControlesComLugar controles{registro};
    FakeClock relogio{registro};
    Reproducao reproducao{controles, relogio, desenho};
    ComandoIniciar iniciar{estado, controles, desenho, reproducao};

    // What a Start of this order draws, "Ver etapas" ticked or not.
    Scene Inicia(int ordem, bool verEtapas = false)
    {
        controles.valorCaixa[Controle::chkPausado] = verEtapas ? 1 : 0;
        estado.Ordem = static_cast<std::int16_t>(ordem);
        return Grava([&] { iniciar.cmdIniciar_Click(estado.Ordem); });
    }
};

// The items of a scene that show this, in the order drawn.
inline std::vector<SceneItem> Itens(const Scene& cena, Shows what)
{
    std::vector<SceneItem> itens;
    for (const SceneItem& item : cena.items)
        if (item.meaning.what == what)
            itens.push_back(item);
    return itens;
}

// The cells of the board of order n as the scene's board item lies.
inline GeometriaDoQuadro CelulasDaCena(const Scene& cena, int n)
{
    const std::vector<SceneItem> quadro = Itens(cena, Shows::Quadro);
    if (quadro.empty())
        return {};
    const Box& b = quadro.front().at;
    return {std::int16_t(n), std::int16_t(b.x1), std::int16_t(b.y1), std::int16_t((b.x2 - b.x1) / n)};
}

inline bool Contem(const Box& fora, Point p)
{
    return p.x >= fora.x1 && p.x <= fora.x2 && p.y >= fora.y1 && p.y <= fora.y2;
}
inline bool Contem(const Box& fora, const Box& dentro)
{
    return Contem(fora, Point{dentro.x1, dentro.y1}) && Contem(fora, Point{dentro.x2, dentro.y2});
}
inline Box Alarga(const Box& b, double d) { return {b.x1 - d, b.y1 - d, b.x2 + d, b.y2 + d}; }

// Cells and boxes named in a failure's message.
inline void PrintTo(const Celula& c, std::ostream* saida) { *saida << "cell " << c.row << "," << c.column; }
inline void PrintTo(const Box& b, std::ostream* saida)
{
    *saida << "(" << b.x1 << ", " << b.y1 << ") to (" << b.x2 << ", " << b.y2 << ")";
}
