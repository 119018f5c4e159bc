/*
 * Tests the window's checking mode. An order is typed, "Conferir…" is pressed with the square's
 * origin set in the fake scene, the cells are filled by keys, by mouse, from a worksheet or from a
 * file, and a second press or Enter judges the square in words and in marks on the board. Aluno
 * holds one fake scene and its window, runs Form_Load and then sets order 3. Each test or case
 * builds a fresh Aluno, so no state carries over. The tests also cover the errors, and the ways
 * back to the construction's board.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FakeFormScene.h"
#include "Ficha.h"
#include "QuadroEmLinha.h"
#include "frmQuadrado.h"

namespace {

bool Contem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }

// The window with an order typed, "Conferir…" pressed and the square chosen in its question.
struct Aluno {
    FakeFormScene tela;
    frmQuadrado janela{tela};

    Aluno()
    {
        // Form_Load runs first; after it, order 3 is set so that a test which never types an order
        // can still press Conferir.
        janela.Form_Load();
        Ordem(3);
    }
    void Ordem(int n)
    {
        // The order reaches the window only as a user gives it: text in the order box, then the
        // box's LostFocus handler.
        tela.textos[Controle::txtOrdem] = std::to_string(n);
        janela.txtOrdem_LostFocus();
    }
    void Confere(OrigemDoQuadro origem)
    {
        // The fake scene answers the window's question about which square to check with this
        // origin, so it must be set before the click.
        tela.origem = std::move(origem);
        janela.cmdConferir_Click();
    }
    // Numbers into the cells in reading order as a board's line writes them, "8 1 6 / 3 5 7 / …",
    // '.' leaving a cell as it is, each followed by Tab.
    void Digita(const std::string& linha)
    {
        std::istringstream palavras(linha);
        for (std::string palavra; palavras >> palavra;) {
            if (palavra == "/")
                continue;
            // A number is sent one digit at a time ("13" sends 1, then 3). A "." sends no digit
            // but still sends Tab, so the cursor moves past that cell.
            if (palavra != ".")
                for (const char c : palavra)
                    janela.picQuadro_KeyDown(TeclaDoQuadro::Digito, c - '0');
            janela.picQuadro_KeyDown(TeclaDoQuadro::Seguinte, 0);
        }
    }
    std::string Texto() { return tela.textos[Controle::lblExplicacao]; }
    std::vector<Meaning> Marcas(Shows o_que) const { return tela.Quadro().Showing(o_que); }
    // The sum lines marked as reached, over rows, columns and both diagonals. For "8 1 6 / 3 5 7 /
    // 4 9 9" the rows give 15, 15, 22, the columns 15, 15, 22, the diagonal 22 and the
    // antidiagonal 15, so 2 + 2 + 0 + 1 = 5.
    int Alcancadas() const
    {
        int n = 0;
        for (Shows s : {Shows::RowSum, Shows::ColumnSum, Shows::DiagonalSum, Shows::AntidiagonalSum})
            for (const Meaning& m : Marcas(s))
                n += m.reached;
        return n;
    }
};

struct Caso {
    const char* digitado;
    const char* veredito;
    Shows marca;  // the one kind of cell mark the check makes, Other for none
    // celulasMarcadas counts the marks of kind marca. somasAlcancadas is what Alcancadas must
    // return: 8 for a magic order 3 (3 + 3 + 1 + 1) and 10 for a magic order 4.
    int celulasMarcadas, somasAlcancadas;
    const char* propriedade = "";  // a property the words must give
};

TEST(ConferirNaJanela, TypedSquaresAreMarkedOnTheBoardAndJudgedInWords)
{
    const Caso casos[] = {
        {"8 1 6 / 3 5 7 / 4 9 2", "É um quadrado mágico de ordem 3", Shows::Other, 0, 8, "\nAssociativo: "},
        // Rows and columns right, diagonals 12 and 24: semi-magic.
        {"1 5 9 / 6 7 2 / 8 3 4", "Não é um quadrado mágico: a diagonal principal soma 12, não 15.", Shows::Other, 0, 6,
         "\nSemimágico: "},
        {"1 8 13 12 / 14 11 2 7 / 4 5 16 9 / 15 10 3 6", "É um quadrado mágico de ordem 4", Shows::Other, 0, 10,
         "\nPandiagonal: "},
        {"8 1 6 / 3 5 7 / 4 9 9", "Não é um quadrado mágico: o 9 aparece 2 vezes", Shows::Repeated, 2, 5},
        {"8 1 6 / 3 5 7 / 4 9 10", "Não é um quadrado mágico: o 10, na linha 3, coluna 3, está fora de 1 a 9.",
         Shows::OutOfRange, 1, 5},
        {"8 1 6 / 3 5 7 / 4 9 .", "Não é um quadrado mágico: a casa da linha 3, coluna 3 está vazia.", Shows::Empty, 1, 5},
    };
    for (const Caso& c : casos) {
        Aluno a;
        // The order is taken from the typed board itself, so the order-4 case sets order 4 before
        // asking.
        const int n = QuadroDe(c.digitado).ordem;
        a.Ordem(n);
        a.Confere(OrigemDoQuadro{});
        ASSERT_TRUE(a.janela.Conferir().Ativo());
        a.Digita(c.digitado);
        // n*n words each end with Tab, so the last Tab leaves the board for the button.
        EXPECT_EQ(a.tela.foco, Controle::cmdConferir) << "Tab past the last cell goes to Conferir";
        EXPECT_TRUE(a.Marcas(Shows::RowSum).empty()) << "no sums before the check";
        a.janela.cmdConferir_Click();
        EXPECT_TRUE(a.Texto().starts_with(c.veredito)) << c.digitado << "\n" << a.Texto();
        for (Shows s : {Shows::Repeated, Shows::OutOfRange, Shows::Empty})
            EXPECT_EQ(a.Marcas(s).size(), s == c.marca ? std::size_t(c.celulasMarcadas) : 0u) << c.digitado;
        EXPECT_EQ(a.Alcancadas(), c.somasAlcancadas) << c.digitado;
        EXPECT_TRUE(Contem(a.Texto(), c.propriedade)) << a.Texto();
        // The magic sum n(n²+1)/2 is marked even when the square fails: 3·10/2 = 15 for order 3,
        // 4·17/2 = 34 for order 4.
        EXPECT_EQ(a.Marcas(Shows::MagicSum), (std::vector<Meaning>{{Shows::MagicSum, 0, 0, n * (n * n + 1) / 2}}));
    }
}

TEST(ConferirNaJanela, EnterChecksAChangeDropsTheMarksAndTheFirstDigitInACellReplacesItsNumber)
{
    Aluno a;
    a.Confere(OrigemDoQuadro{});
    a.Digita("8 1 6 / 3 5 7 / 4 9 9");
    a.janela.picQuadro_KeyDown(TeclaDoQuadro::Entra, 0);  // the focus went to the button
    EXPECT_FALSE(a.Marcas(Shows::Repeated).empty());
    // Back to the last cell, where 2 takes the 9's place.
    a.janela.picQuadro_KeyDown(TeclaDoQuadro::Direita, 0);
    // This digit replaces the cell's 9 rather than extending it to 92, as the NumberAt check below
    // shows.
    a.janela.picQuadro_KeyDown(TeclaDoQuadro::Digito, 2);
    // Any edit after a check drops its marks.
    EXPECT_TRUE(a.Marcas(Shows::Repeated).empty()) << "the marks go with the change";
    a.janela.picQuadro_KeyDown(TeclaDoQuadro::Entra, 0);
    EXPECT_TRUE(a.Texto().starts_with("É um quadrado mágico")) << a.Texto();
    EXPECT_EQ(a.tela.Quadro().NumberAt({3, 3}), 2);
}

TEST(ConferirNaJanela, APressPicksTheCellUnderIt)
{
    Aluno a;
    a.Ordem(5);
    a.Confere(OrigemDoQuadro{});
    // Down the board's diagonal, a press in each cell, near a corner or in the middle; a press
    // off the board leaves the cursor, and the next digit goes on after the 5.
    const GeometriaDoQuadro& g = a.janela.Conferir().Geometria();
    for (int k = 1; k <= 5; ++k) {
        const Box b = g.CaixaDaCelula({k, k});
        // Odd k press one pixel inside the cell's bottom-left corner (x1 + 1, y2 - 1); even k
        // press its middle (x1 + Lado/2, y2 - Lado/2).
        a.janela.picQuadro_MouseDown(float(b.x1) + (k % 2 ? 1 : g.Lado / 2), float(b.y2) - (k % 2 ? 1 : g.Lado / 2));
        a.janela.picQuadro_KeyDown(TeclaDoQuadro::Digito, k);
        // A digit does not move the cursor, so it still stands on the pressed cell.
        EXPECT_EQ(a.Marcas(Shows::Cursor), (std::vector<Meaning>{{Shows::Cursor, k, k}}));
    }
    // Two pixels left of the board: the cursor stays at (5,5) and the press does not count as
    // picking the cell again, so 6 extends the 5 to 56 instead of replacing it.
    a.janela.picQuadro_MouseDown(float(g.Esquerda) - 2, float(g.Topo));
    a.janela.picQuadro_KeyDown(TeclaDoQuadro::Digito, 6);
    EXPECT_EQ(EmLinha(a.janela.Conferir().Edicao().Quadro()),
              "1 . . . . / . 2 . . . / . . 3 . . / . . . 4 . / . . . . 56");
}

TEST(ConferirNaJanela, TheWorksheetOfTheSquareShownComesWithItsBlanksAndFilledInIsMagic)
{
    Aluno a;
    a.Ordem(4);
    a.janela.cmdIniciar_Click();
    a.Confere({OrigemDoQuadro::Tipo::Ficha, {}, {}, 0.4});
    // The second number is 1 here, where the worksheet is offered for the square shown, and 0
    // below, where the typed order differs from it.
    EXPECT_EQ(a.tela.Com("AskQuadroToCheck").back(), "AskQuadroToCheck(4,1)");
    // Another order typed: no worksheet of the order-4 square is offered for it.
    Aluno b;
    b.Ordem(4);
    b.janela.cmdIniciar_Click();
    b.Ordem(5);
    b.janela.cmdConferir_Click();
    EXPECT_EQ(b.tela.Com("AskQuadroToCheck").back(), "AskQuadroToCheck(5,0)");
    const Etapas& e = *a.janela.Andamento().Modelo();
    // Which of the 16 cells the worksheet gives, row by row at index (i-1)*4 + j-1. For example,
    // cell (2,3) is at index 6.
    const std::vector<bool> mostra = CasasDaFicha(4, 0.4);
    std::string faltam;
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            const bool dada = mostra[std::size_t((i - 1) * 4 + j - 1)];
            // A given cell shows the construction's number; a blank shows nothing.
            EXPECT_EQ(a.tela.Quadro().NumberAt({i, j}), dada ? std::optional<int>(e.Matriz()(i, j)) : std::nullopt);
        }
    // At 0.4 the worksheet leaves 6 of the 16 cells blank.
    EXPECT_EQ(std::count(mostra.begin(), mostra.end(), false), 6);
    // The blanks filled with the square's own numbers: a magic square.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j) {
            // Only the blanks get digits; given cells are just passed with Tab, which keeps the
            // cursor in step with i and j.
            if (!mostra[std::size_t((i - 1) * 4 + j - 1)])
                for (const char d : std::to_string(e.Matriz()(i, j)))
                    a.janela.picQuadro_KeyDown(TeclaDoQuadro::Digito, d - '0');
            a.janela.picQuadro_KeyDown(TeclaDoQuadro::Seguinte, 0);
        }
    a.janela.cmdConferir_Click();
    EXPECT_TRUE(a.Texto().starts_with("É um quadrado mágico de ordem 4")) << a.Texto();
    EXPECT_TRUE(Contem(a.Texto(), "Propriedades:"));
}

TEST(ConferirNaJanela, AFileIsReadAsTheExportWritesItAndOneThatIsNoSquareIsSaidByItsLine)
{
    Aluno a;
    // CRLF line ends, as the export writes them; the three lines become an order-3 board.
    a.Confere({OrigemDoQuadro::Tipo::Arquivo, "2 7 6\r\n9 5 1\r\n4 3 8\r\n", "lo-shu.txt"});
    ASSERT_TRUE(a.janela.Conferir().Ativo());
    EXPECT_EQ(EmLinha(a.janela.Conferir().Edicao().Quadro()), "2 7 6 / 9 5 1 / 4 3 8");

    Aluno b;
    // The second line holds two numbers, so no square is read. The checker stays off, and exactly
    // one message names the file and the line.
    b.Confere({OrigemDoQuadro::Tipo::Arquivo, "1 2 3\n4 5\n", "torto.txt"});
    EXPECT_FALSE(b.janela.Conferir().Ativo());
    ASSERT_EQ(b.tela.Com("MessageBox").size(), 1u);
    EXPECT_TRUE(Contem(b.tela.Com("MessageBox")[0], "torto.txt: Linha 2:")) << b.tela.Com("MessageBox")[0];
}

TEST(ConferirNaJanela, AWrongOrderIsSaidAsForIniciarAndNothingIsAsked)
{
    Aluno a;
    // "31" is refused as Iniciar would refuse it: one message, and no question about the square to
    // check.
    a.tela.textos[Controle::txtOrdem] = "31";
    a.janela.cmdConferir_Click();
    EXPECT_EQ(a.tela.Com("MessageBox").size(), 1u);
    EXPECT_TRUE(a.tela.Com("AskQuadroToCheck").empty());
    EXPECT_FALSE(a.janela.Conferir().Ativo());
}

TEST(ConferirNaJanela, EscapeIniciarOrAnyMoveGivesTheBoardBackToTheConstruction)
{
    // Four ways out: Escape in the board, the Anterior button, the Início key and Iniciar.
    const std::function<void(frmQuadrado&)> saidas[] = {
        [](frmQuadrado& j) { j.picQuadro_KeyDown(TeclaDoQuadro::Sai, 0); },
        [](frmQuadrado& j) { j.cmdAnterior_Click(); },
        [](frmQuadrado& j) { j.Form_KeyDown(Tecla::Inicio, false); },
        [](frmQuadrado& j) { j.cmdIniciar_Click(); },
    };
    for (std::size_t k = 0; k < std::size(saidas); ++k) {
        Aluno a;
        // A construction is started first, so there is a model board to return to.
        a.janela.cmdIniciar_Click();
        a.Confere(OrigemDoQuadro{});
        // Exportar is off while checking, and each way out turns it on again.
        EXPECT_FALSE(a.tela.habilitado[Controle::cmdExportar]) << k;
        // A typed digit makes the board differ from the construction's, so the return is visible.
        a.Digita("1");
        saidas[k](a.janela);
        EXPECT_FALSE(a.janela.Conferir().Ativo()) << k;
        EXPECT_TRUE(a.tela.habilitado[Controle::cmdExportar]) << k;
        EXPECT_EQ(a.tela.textos[Controle::cmdConferir], "Conferir…") << k;
        // The construction's board again, with its numbers where the model has them.
        const Etapas& e = *a.janela.Andamento().Modelo();
        // A model value of 0 means the cell is shown empty.
        EXPECT_EQ(a.tela.Quadro().NumberAt({1, 1}), e.Matriz()(1, 1) ? std::optional<int>(e.Matriz()(1, 1)) : std::nullopt) << k;
        EXPECT_TRUE(a.Marcas(Shows::Cursor).empty()) << k;
    }
}

}  // namespace
