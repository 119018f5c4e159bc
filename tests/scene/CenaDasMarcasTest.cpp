#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Cenas.h"
#include "Explicacao.h"

namespace {

// At every step: the cells written by it outlined with their numbers, the cell or block tried
// bracketed exactly when the walk went down, the crossing arrows exactly when it left the board.
TEST(CenaDaExplicacao, MarksWhatEveryStepWroteTriedAndCrossed)
{
    for (int n : {5, 8, 10}) {
        const int total = Gravada(n).Total();
        for (int k = 1; k <= total; ++k) {
            const Explicado e(n, k);
            const Passo& p = *e.etapas.Ultimo();
            std::vector<Meaning> escritas;
            p.ParaCadaEscrita([&](const Escrita& w) { escritas.push_back({Shows::Written, w.linha, w.coluna, w.valor}); });
            ASSERT_EQ(e.cena.Showing(Shows::Written), escritas) << "order " << n << ", step " << k;

            const bool bloco = LetraDoBloco(p.motivo.regra) != '\0';
            const Regra movimento = bloco && p.motivo.celulaDoBloco == 0 && p.valor > 1 ? MovimentoDoBloco(e.etapas)
                                    : bloco                                             ? Regra::AcimaDireita
                                                                                        : p.motivo.regra;
            EXPECT_EQ(e.cena.Showing(Shows::Tried).size(), movimento == Regra::OcupadaDesce ? 1u : 0u)
                << "order " << n << ", step " << k;
            const bool atravessa = movimento == Regra::AtravessaTopo || movimento == Regra::AtravessaDireita;
            EXPECT_EQ(e.cena.Showing(Shows::Crossing).size(), atravessa ? 1u : 0u) << "order " << n << ", step " << k;
            if (!bloco && movimento == Regra::OcupadaDesce) {
                EXPECT_EQ(e.cena.Showing(Shows::Tried)[0],
                          (Meaning{Shows::Tried, p.motivo.outraLinha, p.motivo.outraColuna}));
            }
        }
    }
}

// What a step's marks show on the board: the cells it wrote, the cells under the brackets (the
// one tried, or the four of a block tried) and the edge a walk left the board over, 'T' for the
// top, 'R' for the right, or none.
struct Marcas {
    int ordem, passo;
    std::vector<Celula> escritas, tentadas;
    char saida;
    friend void PrintTo(const Marcas& m, std::ostream* saida) { *saida << "order " << m.ordem << " step " << m.passo; }
};

class MarcasDoPasso : public testing::TestWithParam<Marcas> {};

TEST_P(MarcasDoPasso, OutlineTheCellsWrittenBracketTheOneTriedAndArrowAWalkOffTheBoard)
{
    const Marcas& m = GetParam();
    Desenho d(m.ordem, true);
    const Scene cena = d.NoPasso(m.passo);
    const GeometriaDoQuadro g = CelulasDaCena(cena, m.ordem);
    const Box quadro{double(g.Esquerda), double(g.Topo), double(g.Esquerda + m.ordem * g.Lado), double(g.Topo + m.ordem * g.Lado)};

    // Each outline within its cell, which shows the number written.
    std::vector<Celula> contornadas;
    for (const SceneItem& contorno : Itens(cena, Shows::Written)) {
        const Celula c{contorno.meaning.row, contorno.meaning.column};
        EXPECT_TRUE(Contem(g.CaixaDaCelula(c), contorno.at)) << testing::PrintToString(c);
        EXPECT_EQ(cena.NumberAt(c), contorno.meaning.value);
        contornadas.push_back(c);
    }
    EXPECT_EQ(contornadas, m.escritas);

    // A bracket at each corner of what was tried, two strokes within one cell each.
    std::map<std::pair<int, int>, int> tracos, esperados;
    for (const SceneItem& traco : Itens(cena, Shows::Tried)) {
        const auto a = g.CelulaEm({traco.at.x1, traco.at.y1}), b = g.CelulaEm({traco.at.x2, traco.at.y2});
        ASSERT_TRUE(a && a == b) << "a bracket's stroke across cells: " << testing::PrintToString(traco.at);
        ++tracos[{a->row, a->column}];
    }
    for (const Celula& c : m.tentadas)
        esperados[{c.row, c.column}] = 8 / static_cast<int>(m.tentadas.size());
    EXPECT_EQ(tracos, esperados);

    // Two arrows of a stroke and a head of two, wholly off the board: out beyond the edge
    // crossed, in again beyond the opposite one.
    const Box& t = quadro;
    const bool topo = m.saida == 'T';
    int fora = 0, dentro = 0;
    for (const SceneItem& seta : Itens(cena, Shows::Crossing)) {
        const Box& s = seta.at;
        if (topo ? s.y1 < t.y1 && s.y2 < t.y1 : s.x1 > t.x2 && s.x2 > t.x2)
            ++fora;
        else if (topo ? s.y1 > t.y2 && s.y2 > t.y2 : s.x1 < t.x1 && s.x2 < t.x1)
            ++dentro;
        else
            ADD_FAILURE() << "an arrow's stroke on the board or beside another edge: " << testing::PrintToString(s);
    }
    EXPECT_EQ(fora, m.saida ? 3 : 0);
    EXPECT_EQ(dentro, m.saida ? 3 : 0);
}

INSTANTIATE_TEST_SUITE_P(Regras, MarcasDoPasso, testing::Values(
    Marcas{5, 0, {}, {}, 0},
    Marcas{5, 1, {{1, 3}}, {}, 0},
    Marcas{5, 2, {{5, 4}}, {}, 'T'},        // over the top into the bottom row
    Marcas{5, 4, {{3, 1}}, {}, 'R'},        // off the right edge into the first column
    Marcas{5, 6, {{3, 2}}, {{1, 3}}, 0},    // up and right was taken by 1
    Marcas{5, 16, {{2, 5}}, {}, 0},         // the corner: straight down
    Marcas{8, 64, {{8, 8}}, {}, 0},         // the end of the fill
    Marcas{8, 65, {{1, 1}, {8, 8}}, {}, 0}, // 1 and 64 exchanged: both cells written
    Marcas{8, 66, {{1, 4}, {8, 5}}, {}, 0},
    Marcas{4, 20, {{2, 3}, {3, 2}}, {}, 0}, // the last exchange, two cells meeting at a corner
    Marcas{6, 3, {{2, 4}}, {}, 0},
    Marcas{6, 5, {{5, 5}}, {}, 'T'},        // the block walk over the top
    Marcas{6, 9, {{3, 2}}, {}, 'R'},        // and past the right edge
    // The block walk at block (2, 1) found block (1, 2) up and right filled: brackets round it,
    // and down to block (3, 1), a U begun at its top left.
    Marcas{6, 13, {{5, 1}}, {{1, 3}, {1, 4}, {2, 3}, {2, 4}}, 0}));

}  // namespace
