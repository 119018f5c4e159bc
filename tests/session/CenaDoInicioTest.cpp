#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "Cenas.h"
#include "FalhaDoQuadrado.h"

namespace {

// An order of each class of cell side at both ends of its class, where its board lies in
// design units, and the type of its numbers.
struct Classe {
    int ordem, lado, esquerda, topo;
    float pontos;

    Box Geometria() const
    {
        const double largura = ordem * lado;
        return {double(esquerda), double(topo), esquerda + largura, topo + largura};
    }
    friend void PrintTo(const Classe& c, std::ostream* saida) { *saida << "order " << c.ordem; }
};

class QuadroDaClasse : public testing::TestWithParam<Classe> {};

bool Antes(const Box& a, const Box& b) { return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2); }

TEST_P(QuadroDaClasse, IsCentredWithItsClassCellsFramedAndRuledFromEdgeToEdge)
{
    const Classe& c = GetParam();
    QuadroEmCena q;
    // Whatever was drawn before leaves its state on the surface: the board sets its own.
    q.gravador.SetLineWidth(7);
    q.gravador.SetFillStyle(0);
    q.gravador.SetFillColor(Rgb(1, 2, 3));
    const Scene cena = q.Inicia(c.ordem);
    const Box quadro = c.Geometria();

    const std::vector<SceneItem> placa = Itens(cena, Shows::Quadro), moldura = Itens(cena, Shows::Frame);
    ASSERT_EQ(placa.size(), 1u);
    EXPECT_EQ(placa[0].at, quadro);
    EXPECT_EQ(placa[0].fill, CorDoQuadro);
    ASSERT_EQ(moldura.size(), 1u);
    EXPECT_EQ(moldura[0].at, Alarga(quadro, 2));
    EXPECT_EQ(moldura[0].fill, std::nullopt) << "the frame hides nothing inside it";
    EXPECT_NE(moldura[0].colour, CorDoQuadro);
    // The board's control, whose edge shows the focus, lies round the frame clear of its line.
    EXPECT_EQ(q.controles.lugar[Controle::picQuadro], Alarga(moldura[0].at, 4));

    std::vector<Box> esperadas, linhas;
    for (int k = 0; k <= c.ordem; ++k) {
        const double x = c.esquerda + k * c.lado, y = c.topo + k * c.lado;
        esperadas.push_back({x, quadro.y1, x, quadro.y2});
        esperadas.push_back({quadro.x1, y, quadro.x2, y});
    }
    for (const SceneItem& linha : Itens(cena, Shows::Grid))
        linhas.push_back(linha.at);
    std::sort(esperadas.begin(), esperadas.end(), Antes);
    std::sort(linhas.begin(), linhas.end(), Antes);
    EXPECT_EQ(linhas, esperadas) << "n + 1 lines down and n + 1 across, each from edge to edge";

    // Every stroke is as wide as the grid's lines, whatever width the surface had.
    for (const SceneItem& item : cena.items)
        if (item.kind == SceneItem::Kind::Line || item.kind == SceneItem::Kind::Box) {
            ASSERT_EQ(item.lineWidth, 2) << "a stroke showing " << int(item.meaning.what);
        }
}

TEST_P(QuadroDaClasse, ShowsTheSquaresNumbersEachInTheMiddleOfItsCellInTheClassType)
{
    const Classe& c = GetParam();
    QuadroEmCena q;
    q.gravador.SetFontName("comic sans ms");
    q.gravador.SetFontSize(40);
    const Scene cena = q.Inicia(c.ordem);
    const GeometriaDoQuadro celulas = CelulasDaCena(cena, c.ordem);
    ASSERT_EQ(celulas.Lado, c.lado);
    const SceneItem regua = Itens(cena, Shows::Grid).at(0);

    for (const SceneItem& item : Itens(cena, Shows::Celula)) {
        const Celula celula{item.meaning.row, item.meaning.column};
        ASSERT_EQ(item.at, celulas.CaixaDaCelula(celula)) << item.meaning.value;
        if (item.kind == SceneItem::Kind::Number) {
            ASSERT_EQ(item.text, std::to_string(item.meaning.value));
            ASSERT_EQ(item.font, "ARIAL");
            ASSERT_EQ(item.points, c.pontos);
        } else {
            // A cell's box clears what it showed before, and its outline lies over the grid lines
            // as they are: none grows wider or changes colour.
            ASSERT_EQ(item.fill, CorDoQuadro);
            ASSERT_EQ(item.lineWidth, regua.lineWidth);
            ASSERT_EQ(item.colour, regua.colour);
        }
    }
    Grade mostrado;
    for (int i = 1; i <= c.ordem; ++i)
        for (int j = 1; j <= c.ordem; ++j)
            mostrado(i, j) = static_cast<std::int16_t>(cena.NumberAt({i, j}).value_or(0));
    EXPECT_EQ(FalhaDoQuadradoMagico(mostrado, c.ordem), "");
}

INSTANTIATE_TEST_SUITE_P(Ordens, QuadroDaClasse, testing::Values(
    Classe{3, 120, 520, 420, 32}, Classe{4, 60, 520, 420, 16}, Classe{14, 60, 220, 120, 16},
    Classe{15, 38, 374, 274, 11}, Classe{24, 38, 184, 84, 11}, Classe{25, 30, 280, 180, 8},
    Classe{30, 30, 190, 90, 8}));

// Only the square asked for: a start first wipes all that any board, explained or not, showed.
TEST(CenaDoInicio, WipesEverythingAnEarlierBoardShowedBeforeDrawingTheNext)
{
    for (bool explicado : {false, true})
        for (int n = 3; n <= 30; ++n) {
            QuadroEmCena q;
            q.desenho.DefineExplicacao(explicado);
            const Scene antes = q.Inicia(n);
            q.desenho.DefineExplicacao(false);
            const Scene depois = q.Inicia(3);
            ASSERT_FALSE(depois.items.empty());
            const SceneItem& fundo = depois.items.front();
            ASSERT_EQ(fundo.meaning.what, Shows::Background);
            ASSERT_TRUE(fundo.fill.has_value());
            for (const SceneItem& item : antes.items) {
                // Wipes, and the caption with the sum, which go on their own.
                if (item.meaning.what == Shows::Background || item.meaning.what == Shows::Other)
                    continue;
                ASSERT_TRUE(Contem(fundo.at, item.at)) << "order " << n << (explicado ? " explained" : "")
                                                       << ": a stroke showing " << int(item.meaning.what) << " at "
                                                       << testing::PrintToString(item.at);
            }
        }
}

// Printed text has no background: the caption and an earlier sum are wiped before they are
// printed again over their place, and go when a board is not finished.
TEST(CenaDoInicio, AFinishedBoardHasTheCaptionAndTheMagicSumBesideItAndAnUnfinishedOneNeither)
{
    using Texto = std::tuple<std::string, double, double, int, float>;
    auto Textos = [](const Scene& cena) {
        std::vector<Texto> textos;
        for (const SceneItem& item : Itens(cena, Shows::Other))
            if (item.kind == SceneItem::Kind::Text)
                textos.emplace_back(item.text, item.at.x1, item.at.y1, item.line, item.points);
        return textos;
    };
    // Whether a wipe before any text of the scene covers where these texts stand.
    auto Apagado = [](const Scene& cena, const std::vector<Texto>& textos) {
        for (const SceneItem& fundo : cena.items) {
            if (fundo.kind == SceneItem::Kind::Text)
                return false;
            if (fundo.meaning.what == Shows::Background &&
                std::all_of(textos.begin(), textos.end(), [&](const Texto& t) {
                    return Contem(fundo.at, Point{std::get<1>(t), std::get<2>(t)});
                }))
                return true;
        }
        return false;
    };
    for (auto [ordem, soma] : {std::pair{4, " 34"}, std::pair{30, " 13515"}}) {
        QuadroEmCena q;
        const Scene fim = q.Inicia(ordem);
        const std::vector<Texto> textos = Textos(fim);
        EXPECT_EQ(textos, (std::vector<Texto>{{"Soma dos números", 12, 400, 0, 12},
                                              {"de uma linha, ou de", 12, 400, 1, 12},
                                              {"uma coluna, ou de", 12, 400, 2, 12},
                                              {"uma diagonal:", 12, 400, 3, 12},
                                              {soma, 40, 490, 0, 20}}));
        EXPECT_TRUE(Apagado(fim, textos));

        const Scene etapas = q.Inicia(5, true);
        EXPECT_EQ(Textos(etapas), std::vector<Texto>{});
        EXPECT_TRUE(Apagado(etapas, textos));
    }
}

TEST(CenaDoInicio, CellsDrawnAfterTheSumAreInTheirOwnTypeAgain)
{
    QuadroEmCena q;
    q.Inicia(5);
    const Scene cena = q.Grava([&] { q.reproducao.Anterior(); });
    int numeros = 0;
    for (const SceneItem& item : cena.items)
        if (item.kind == SceneItem::Kind::Number) {
            ++numeros;
            EXPECT_EQ(item.font, "ARIAL");
            EXPECT_EQ(item.points, 16);
        }
    EXPECT_EQ(numeros, 24);
}

}  // namespace
