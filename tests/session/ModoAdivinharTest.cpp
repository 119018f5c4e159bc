/*
 * Plays the quiz mode through the window: the user is asked where the next number of the
 * construction goes and answers by pressing a cell or by moving a cursor with keys and pressing
 * Enter. FakeFormScene records the drawing as a scene, so the cursor, the wrong-answer mark and
 * the asked block are read by what they show. Turma loads the window with the saved "adivinhar"
 * setting and starts an order. Its helpers find the right cell from the recorded steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FakeFormScene.h"
#include "frmQuadrado.h"

namespace {

// True when parte occurs anywhere in texto.
bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// The window with "Adivinhar" as the last run left it, and a construction of the order started.
struct Turma {
    FakeFormScene tela;
    frmQuadrado janela{tela};

    // The setting is stored before Form_Load, since load is where it is read.
    explicit Turma(int ordem, bool adivinhar = true)
    {
        tela.ajustes["adivinhar"] = adivinhar ? "1" : "0";
        janela.Form_Load();
        Inicia(ordem);
    }
    void Inicia(int ordem)
    {
        tela.textos[Controle::txtOrdem] = std::to_string(ordem);
        janela.txtOrdem_LostFocus();
        janela.cmdIniciar_Click();
    }
    const Etapas& Modelo() const { return *janela.Andamento().Modelo(); }
    int Passo() const { return Modelo().Passo(); }
    std::string Texto() { return tela.textos[Controle::lblExplicacao]; }
    // Where the number asked goes: for an exchange, the cell it is moved to.
    Celula Certa() const
    {
        // The recorded step at the current index is the one being asked. ::Passo names the step
        // type, not the member function Passo().
        const ::Passo& p = Modelo().Gravada().passos[std::size_t(Passo())];
        return {p.linha, p.coluna};
    }
    Celula Outra() const
    {
        const Celula c = Certa();
        // Same column, another row: (1,3) gives (2,3) and (2,3) gives (1,3), so the result is
        // never the right cell.
        return {c.row == 1 ? 2 : 1, c.column};
    }
    void Pressiona(Celula c)
    {
        const Box b = janela.Geometria().CaixaDaCelula(c);
        // Presses the centre of the cell's box, so the press lands inside the cell.
        janela.picQuadro_MouseDown(float(b.x1 + b.x2) / 2, float(b.y1 + b.y2) / 2);
    }
    std::vector<Meaning> Marcas(Shows o_que) const { return tela.Quadro().Showing(o_que); }
    std::optional<Celula> Cursor() const
    {
        const auto m = Marcas(Shows::Cursor);
        // Only the board as last drawn is read, and its last cursor mark is where the cursor
        // stands.
        return m.empty() ? std::nullopt : std::optional(Celula{m.back().row, m.back().column});
    }
    // The cursor taken there by the arrows, and Enter.
    void Leva(Celula alvo)
    {
        // Rows are walked first, then columns, one key at a time, re-reading the cursor after
        // each. Every key must be taken by the quiz.
        for (Celula c = *Cursor(); c != alvo; c = *Cursor()) {
            const TeclaDoQuadro t = c.row < alvo.row      ? TeclaDoQuadro::Abaixo
                                    : c.row > alvo.row    ? TeclaDoQuadro::Acima
                                    : c.column < alvo.column ? TeclaDoQuadro::Direita
                                                             : TeclaDoQuadro::Esquerda;
            ASSERT_TRUE(janela.picQuadro_KeyDown(t, 0));
        }
        ASSERT_TRUE(janela.picQuadro_KeyDown(TeclaDoQuadro::Entra, 0));
    }
};

class AdivinharNaJanela : public testing::TestWithParam<int> {};

TEST_P(AdivinharNaJanela, RightAnswersByPressAndByKeysBuildTheWholeSquareWithAPerfectScore)
{
    Turma t(GetParam());
    ASSERT_EQ(t.Passo(), 0);
    // Starting the quiz ticks "pausado" itself.
    EXPECT_EQ(t.tela.valorCaixa[Controle::chkPausado], 1) << "a quiz goes step by step";
    const int total = t.Modelo().Total();
    for (int k = 0; k < total; ++k) {
        const Passo& p = t.Modelo().Gravada().passos[std::size_t(k)];
        ASSERT_TRUE(t.Cursor()) << "step " << k;
        ASSERT_TRUE(Contem(t.Texto(), "Onde vai o " + std::to_string(p.valor))) << t.Texto();
        ASSERT_TRUE(Contem(t.Texto(), "acertos: " + std::to_string(k) + " de " + std::to_string(k))) << t.Texto();
        // LUX: the block the number goes into is shown, and only that one.
        const auto bloco = t.Marcas(Shows::Asked);
        // Of the orders used, only 6 leaves 2 when divided by 4; only for that method is a block
        // shown.
        if (GetParam() % 4 == 2)
            EXPECT_EQ(bloco, (std::vector<Meaning>{{Shows::Asked, p.motivo.blocoLinha, p.motivo.blocoColuna}}));
        else
            EXPECT_TRUE(bloco.empty());
        // Even steps are answered by a press and odd ones by keys, so each answer path places half
        // the numbers.
        k % 2 ? t.Leva(t.Certa()) : t.Pressiona(t.Certa());
        ASSERT_EQ(t.Passo(), k + 1);
        ASSERT_TRUE(t.Texto().starts_with("Certo!")) << t.Texto();
    }
    EXPECT_TRUE(Contem(t.Texto(), "O quadrado está pronto."));
    EXPECT_TRUE(Contem(t.Texto(), "acertos: " + std::to_string(total) + " de " + std::to_string(total)));
    EXPECT_FALSE(t.Cursor());
    EXPECT_EQ(t.tela.Quadro().NumberAt({1, 1}), t.Modelo().Matriz()(1, 1));
}

// Odd, doubly even at its first exchange, and LUX.
TEST_P(AdivinharNaJanela, AWrongCellIsMarkedWithAHintAndASecondWrongOneShowsAndPlacesTheNumber)
{
    Turma t(GetParam());
    // For an order divisible by 4 the first n·n steps are taken right, 16 for order 4, so the
    // wrong answer falls on its first exchange. The other orders start at step 0.
    const int inicio = GetParam() % 4 == 0 ? GetParam() * GetParam() : 0;
    while (t.Passo() < inicio)
        t.Pressiona(t.Certa());
    const Passo p = t.Modelo().Gravada().passos[std::size_t(inicio)];

    const Celula errada = t.Outra();
    t.Pressiona(errada);
    EXPECT_EQ(t.Passo(), inicio);
    // The mark carries the asked value as well as the cell pressed.
    EXPECT_EQ(t.Marcas(Shows::WrongAnswer), (std::vector<Meaning>{{Shows::WrongAnswer, errada.row, errada.column, p.valor}}));
    EXPECT_TRUE(Contem(t.Texto(), "O " + std::to_string(p.valor) + " não vai na linha " + std::to_string(errada.row) +
                                      ", coluna " + std::to_string(errada.column) + ". Dica:"))
        << t.Texto();

    // The step is unchanged, so Outra gives the same wrong cell. Missing twice places the number
    // and counts it as a miss.
    t.Leva(t.Outra());
    EXPECT_EQ(t.Passo(), inicio + 1);
    EXPECT_TRUE(t.Marcas(Shows::WrongAnswer).empty());
    EXPECT_EQ(t.tela.Quadro().NumberAt({p.linha, p.coluna}), p.valor);
    EXPECT_TRUE(t.Texto().starts_with("Também não: o " + std::to_string(p.valor) + " vai na linha")) << t.Texto();
    EXPECT_TRUE(Contem(t.Texto(), "acertos: " + std::to_string(inicio) + " de " + std::to_string(inicio + 1)));
}

INSTANTIATE_TEST_SUITE_P(TresMetodos, AdivinharNaJanela, testing::Values(3, 4, 6));

struct Saida {
    const char* nome;
    std::function<void(frmQuadrado&)> faz;
};

TEST(AdivinharNaJanela, GoingBackJumpingOrPlayingLeavesTheQuizForPlainStepping)
{
    // Each action that leaves the quiz, tried on a fresh window after one right answer.
    const Saida saidas[] = {
        {"Anterior", [](frmQuadrado& j) { j.cmdAnterior_Click(); }},
        {"Início", [](frmQuadrado& j) { j.cmdInicio_Click(); }},
        {"Fim", [](frmQuadrado& j) { j.cmdFim_Click(); }},
        {"the slider", [](frmQuadrado& j) { j.sldPasso_Change(5); }},
        {"Reproduzir", [](frmQuadrado& j) { j.cmdReproduzir_Click(); }},
        {"Space", [](frmQuadrado& j) { j.Form_KeyDown(Tecla::Espaco, false); }},
        {"Ctrl+Right", [](frmQuadrado& j) { j.Form_KeyDown(Tecla::Direita, true); }},
        {"Home", [](frmQuadrado& j) { j.Form_KeyDown(Tecla::Inicio, false); }},
    };
    for (const Saida& s : saidas) {
        Turma t(5);
        t.Pressiona(t.Certa());
        s.faz(t.janela);
        EXPECT_FALSE(t.janela.Adivinhar().Ativo()) << s.nome;
        EXPECT_FALSE(t.Cursor()) << s.nome;
        EXPECT_FALSE(Contem(t.Texto(), "acertos")) << s.nome << ": " << t.Texto();
        // The arrows step again.
        EXPECT_FALSE(t.janela.picQuadro_KeyDown(TeclaDoQuadro::Direita, 0)) << s.nome;
    }
}

TEST(AdivinharNaJanela, ProximaShowsTheAnswerCountedAsMissedAndTheQuizGoesOn)
{
    Turma t(5);
    const Celula certa = t.Certa();
    t.janela.cmdContinua_Click();
    EXPECT_EQ(t.Passo(), 1);
    EXPECT_TRUE(t.janela.Adivinhar().Ativo());
    EXPECT_EQ(t.Cursor(), certa) << "the cursor goes where the number went";
    // For order 5 the 1 goes in row 1, column 3, the middle of the top row.
    EXPECT_TRUE(t.Texto().starts_with("O 1 vai na linha 1, coluna 3.")) << t.Texto();
    EXPECT_TRUE(Contem(t.Texto(), "acertos: 0 de 1"));
}

TEST(AdivinharNaJanela, IniciarStartsANewQuizAndTheSwitchIsRememberedAndStartsOneOnTheBoardShown)
{
    Turma t(3);
    t.Pressiona(t.Certa());
    // A new start resets the count to 0 of 0, on the board of the new order.
    t.Inicia(4);
    EXPECT_EQ(t.Passo(), 0);
    EXPECT_TRUE(Contem(t.Texto(), "acertos: 0 de 0"));

    t.tela.valorCaixa[Controle::chkAdivinhar] = 0;
    t.janela.chkAdivinhar_Click();
    EXPECT_EQ(t.tela.ajustes["adivinhar"], "0");
    EXPECT_FALSE(t.janela.Adivinhar().Ativo());
    EXPECT_FALSE(t.Cursor());

    // Without the quiz a start shows the board as before, finished when "Ver etapas" is clear.
    t.tela.valorCaixa[Controle::chkPausado] = 0;
    t.Inicia(5);
    // With "pausado" clear the start shows the finished board, and Enter is not taken.
    EXPECT_TRUE(t.Modelo().NoFim());
    EXPECT_FALSE(t.janela.picQuadro_KeyDown(TeclaDoQuadro::Entra, 0));

    t.tela.valorCaixa[Controle::chkAdivinhar] = 1;
    t.janela.chkAdivinhar_Click();
    EXPECT_EQ(t.tela.ajustes["adivinhar"], "1");
    EXPECT_EQ(t.Passo(), 0) << "ticked over a finished board, the quiz starts from the empty one";
    EXPECT_TRUE(Contem(t.Texto(), "Onde vai o 1?"));
}

TEST(AdivinharNaJanela, PageKeysWalkTheCursorThroughTheCellsInReadingOrderAndRound)
{
    Turma t(3);
    EXPECT_EQ(t.Cursor(), (Celula{1, 1}));
    t.janela.picQuadro_KeyDown(TeclaDoQuadro::Anterior, 0);
    // Anterior from (1,1) wraps to the last cell, (3,3). Two Seguinte presses then go (3,3) →
    // (1,1) → (1,2).
    EXPECT_EQ(t.Cursor(), (Celula{3, 3}));
    t.janela.picQuadro_KeyDown(TeclaDoQuadro::Seguinte, 0);
    t.janela.picQuadro_KeyDown(TeclaDoQuadro::Seguinte, 0);
    EXPECT_EQ(t.Cursor(), (Celula{1, 2}));
    // The arrows stop at the edge.
    t.janela.picQuadro_KeyDown(TeclaDoQuadro::Acima, 0);
    EXPECT_EQ(t.Cursor(), (Celula{1, 2}));
    // A press off the board answers nothing.
    t.janela.picQuadro_MouseDown(2, 2);
    EXPECT_EQ(t.Passo(), 0);
    EXPECT_TRUE(t.Marcas(Shows::WrongAnswer).empty());
}

}  // namespace
