#include <gtest/gtest.h>

#include <string>

#include "FakeFormScene.h"
#include "frmQuadrado.h"

namespace {

// Every cell's name, row by row, as a screen reader would read the board the window shows.
std::string Lido(const frmQuadrado& janela)
{
    const QuadroNaTela q = janela.QuadroMostrado();
    std::string nomes;
    for (int i = 1; i <= q.quadro.ordem; ++i)
        for (int j = 1; j <= q.quadro.ordem; ++j)
            nomes += NomeDaCelula(q.quadro, {i, j}) + "; ";
    return nomes;
}

// The board a reader is given is the one on the screen: the construction at its step, the
// quiz's cursor while it asks, and the square typed in while the checker has the board.
TEST(QuadroNaTela, IsTheConstructionAtItsStepTheQuizCursorOrTheSquareTypedIn)
{
    FakeFormScene tela;
    frmQuadrado janela{tela};
    janela.Form_Load();
    EXPECT_EQ(janela.QuadroMostrado().quadro.ordem, 0);
    tela.textos[Controle::txtOrdem] = "3";
    tela.valorCaixa[Controle::chkPausado] = 1;
    janela.txtOrdem_LostFocus();
    janela.cmdIniciar_Click();
    janela.cmdContinua_Click();
    EXPECT_EQ(Lido(janela), "linha 1, coluna 1: vazia; linha 1, coluna 2: 1; linha 1, coluna 3: vazia; "
                            "linha 2, coluna 1: vazia; linha 2, coluna 2: vazia; linha 2, coluna 3: vazia; "
                            "linha 3, coluna 1: vazia; linha 3, coluna 2: vazia; linha 3, coluna 3: vazia; ");
    EXPECT_FALSE(janela.QuadroMostrado().cursor);

    tela.valorCaixa[Controle::chkAdivinhar] = 1;
    janela.chkAdivinhar_Click();
    janela.picQuadro_KeyDown(TeclaDoQuadro::Abaixo, 0);
    EXPECT_EQ(janela.QuadroMostrado().cursor, (Celula{2, 1}));

    tela.origem = OrigemDoQuadro{};
    janela.cmdConferir_Click();
    for (int digito : {1, 2})
        janela.picQuadro_KeyDown(TeclaDoQuadro::Digito, digito);
    janela.picQuadro_KeyDown(TeclaDoQuadro::Seguinte, 0);
    const QuadroNaTela q = janela.QuadroMostrado();
    EXPECT_EQ(NomeDaCelula(q.quadro, {1, 1}), "linha 1, coluna 1: 12");
    EXPECT_EQ(NomeDaCelula(q.quadro, {1, 2}), "linha 1, coluna 2: vazia");
    EXPECT_EQ(q.cursor, (Celula{1, 2}));
}

}  // namespace
