#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Conferencia.h"
#include "ConstroiQuadrado.h"
#include "DesenhoConferencia.h"
#include "MarcasDoAluno.h"
#include "Paleta.h"
#include "QuadroAvulso.h"
#include "SceneRecorder.h"

namespace {

struct Par {
    const char* nome;
    Cor frente, fundo;
};

// What each colour of the high-contrast palette is drawn over: the sums and the magic sum stand
// on the background beside the board; the numbers and the marks on the board, and those that
// reach a diagonal cell of an order divisible by 4 on its shade too.
const Paleta& A = PaletaAltoContraste;
const Par kTextos[] = {
    {"number on the board", A.numeros, A.quadro},
    {"number on a shaded diagonal cell", A.numeros, A.diagonal},
    {"magic sum above the board", A.numeros, A.fundo},
    {"sum reaching the magic sum", A.somaMagica, A.fundo},
    {"sum not reaching it", A.somaOutra, A.fundo},
    {"checked sum missing it", A.somaErrada, A.fundo},
    {"checked sum of a line not complete", A.somaIncompleta, A.fundo},
};
const Par kMarcas[] = {
    {"grid", A.grade, A.quadro},
    {"frame", A.moldura, A.fundo},
    {"shaded diagonal cell", A.diagonal, A.quadro},
    {"diagonal stroke", A.tracoDiagonal, A.quadro},
    {"diagonal stroke on its shade", A.tracoDiagonal, A.diagonal},
    {"cell written", A.atual, A.quadro},
    {"exchanged cell, on its shade", A.atual, A.diagonal},
    {"cell tried, arrows", A.outra, A.quadro},
    {"arrows beside the board", A.outra, A.fundo},
    {"letter L", A.letraL, A.quadro},
    {"letter U", A.letraU, A.quadro},
    {"letter X", A.letraX, A.quadro},
    {"box of a magic sum", A.somaMagica, A.fundo},
    {"line to a diagonal's sum", A.ligacao, A.fundo},
    {"cursor", A.cursor, A.quadro},
    {"cursor on a shaded cell", A.cursor, A.diagonal},
    {"wrong answer", A.respostaErrada, A.quadro},
    {"wrong answer on a shaded cell", A.respostaErrada, A.diagonal},
    {"block asked", A.blocoPerguntado, A.quadro},
    {"number out of range", A.foraDoIntervalo, A.quadro},
    {"repeated number", A.repetido, A.quadro},
    {"empty cell", A.vazia, A.quadro},
    {"zigzag of a missed sum", A.somaErrada, A.fundo},
};

TEST(Contraste, FollowsTheWebGuidelinesFormulaOnKnownPairs)
{
    const struct {
        Cor a, b;
        double razao;
    } casos[] = {
        {Rgb(0, 0, 0), Rgb(255, 255, 255), 21.0},
        {Rgb(255, 255, 255), Rgb(0, 0, 0), 21.0},
        {Rgb(118, 118, 118), Rgb(255, 255, 255), 4.54},
        {Rgb(0, 0, 255), Rgb(255, 255, 255), 8.59},
        {Rgb(255, 0, 0), Rgb(255, 255, 255), 4.00},
        // As measured on the designed look: the diagonals' shade on the board, the line to a
        // diagonal's sum on white, the letter U on the board.
        {PaletaProjetada.diagonal, PaletaProjetada.quadro, 1.08},
        {PaletaProjetada.ligacao, PaletaProjetada.fundo, 2.96},
        {PaletaProjetada.letraU, PaletaProjetada.quadro, 3.70},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(Contraste(c.a, c.b), c.razao, 0.005) << std::hex << c.a << " on " << c.b;
    EXPECT_DOUBLE_EQ(Contraste(Rgb(90, 30, 200), Rgb(90, 30, 200)), 1.0);
}

TEST(AltoContraste, EveryTextStandsOutFromWhatIsUnderItByFourAndAHalfToOne)
{
    for (const Par& p : kTextos)
        EXPECT_GE(Contraste(p.frente, p.fundo), 4.5) << p.nome;
}

TEST(AltoContraste, EveryMarkStandsOutFromTheBoardByThreeToOne)
{
    for (const Par& p : kMarcas)
        EXPECT_GE(Contraste(p.frente, p.fundo), 3.0) << p.nome;
}

TEST(AltoContraste, KeepsTheMarksOfTheStudentsTurnAndOfACheckApart)
{
    // Beside their shapes, the marks that can stand on one board differ in colour too.
    const std::set<Cor> aluno{A.cursor, A.respostaErrada, A.blocoPerguntado};
    EXPECT_EQ(aluno.size(), 3u);
    const std::set<Cor> conferencia{A.foraDoIntervalo, A.repetido, A.vazia};
    EXPECT_EQ(conferencia.size(), 3u);
    const std::set<Cor> explicacao{A.atual, A.outra, A.letraL, A.letraU, A.letraX};
    EXPECT_EQ(explicacao.size(), 5u);
}

// Every colour a scene's strokes and fills take.
std::set<Cor> Cores(const Scene& cena)
{
    std::set<Cor> cores;
    for (const SceneItem& item : cena.items) {
        cores.insert(item.colour);
        if (item.fill)
            cores.insert(*item.fill);
    }
    return cores;
}

std::set<Cor> DaPaleta(const Paleta& p)
{
    return {p.fundo,  p.quadro,         p.moldura,         p.grade,           p.numeros,      p.diagonal,
            p.tracoDiagonal, p.atual,   p.outra,           p.letraL,          p.letraU,       p.letraX,
            p.somaMagica, p.somaOutra,  p.ligacao,         p.cursor,          p.respostaErrada, p.blocoPerguntado,
            p.foraDoIntervalo, p.repetido, p.vazia,        p.somaErrada,      p.somaIncompleta};
}

TEST(AltoContraste, EveryDrawingOfTheBoardTakesItsColoursFromThePaletteInForce)
{
    const std::set<Cor> permitidas = DaPaleta(A);
    // Explained boards of each method, at every step that shows a mark of its own.
    for (const int n : {5, 8, 10}) {
        Grade grade;
        Etapas etapas(*GravaConstrucao(std::int16_t(n), grade));
        for (int k = 0; k <= etapas.Total(); k += (n == 8 ? 1 : 3)) {
            etapas.VaiPara(k);
            SceneRecorder gravador;
            QuadroAvulso quadro(gravador, std::int16_t(n), true, A);
            quadro.Desenha(etapas);
            for (const Cor cor : Cores(gravador.Recorded()))
                ASSERT_TRUE(permitidas.count(cor)) << std::hex << cor << " at order " << std::dec << n << ", step " << k;
        }
    }
    // The student's marks over a board, and a checked board with every fault and its sums.
    SceneRecorder gravador;
    DesenhoQuadro quadro(gravador);
    quadro.DefinePaleta(A);
    quadro.DefineMetricas(10);
    MarcasDoAluno marcas(gravador, quadro.Geometria(), A);
    marcas.Cursor({1, 1});
    marcas.RespostaErrada({2, 2}, 7, true);
    marcas.BlocoPerguntado(2, 2);
    DesenhoConferencia conferencia(gravador);
    conferencia.DefinePaleta(A);
    // A repeated 5, a 40 out of range, empty cells, complete lines missing the sum and others not.
    const QuadroAConferir digitado{3, {5, 5, 40, 3, 4, 8, std::nullopt, std::nullopt, 6}};
    conferencia.Desenha(digitado, Celula{3, 3}, Confere(digitado));
    const Scene cena = gravador.Recorded();
    for (const Shows marca : {Shows::Cursor, Shows::WrongAnswer, Shows::Asked, Shows::OutOfRange, Shows::Repeated,
                              Shows::Empty, Shows::RowSum})
        EXPECT_FALSE(cena.Showing(marca).empty()) << int(marca);
    for (const Cor cor : Cores(cena))
        EXPECT_TRUE(permitidas.count(cor)) << std::hex << cor;
}

}  // namespace
