#include <gtest/gtest.h>

#include <string>

#include "FakeFormSurface.h"
#include "Paleta.h"
#include "frmQuadrado.h"

namespace {

std::string Preenche(Cor cor) { return "SetFillColor(" + std::to_string(cor) + ")"; }

// Whether a line or a box was drawn in this colour.
bool Traco(const FakeFormSurface& s, Cor cor)
{
    for (const char* verbo : {"DrawLine(", "DrawBox("})
        for (const std::string& c : s.Com(verbo))
            if (c.ends_with("," + std::to_string(cor) + ")"))
                return true;
    return false;
}

}  // namespace

TEST(AltoContraste, StartsAsLastLeftIsSavedWhenChangedAndRedrawsTheBoardAtOnce)
{
    FakeFormSurface superficie;
    superficie.ajustes["contraste"] = "1";
    superficie.ajustes["explicar"] = "1";
    frmQuadrado janela(superficie);
    janela.Form_Load();
    EXPECT_EQ(superficie.valorCaixa[Controle::chkContraste], 1);

    // An explained order 8 at its first exchange: the shaded diagonals and the outlines in the
    // high-contrast palette, none of the designed look's board, shade or outline.
    superficie.textos[Controle::txtOrdem] = "8";
    janela.txtOrdem_LostFocus();
    superficie.valorCaixa[Controle::chkPausado] = 1;
    janela.cmdIniciar_Click();
    janela.sldPasso_Change(65);
    EXPECT_FALSE(superficie.Com(Preenche(PaletaAltoContraste.diagonal)).empty());
    EXPECT_TRUE(Traco(superficie, PaletaAltoContraste.atual));
    for (const Cor projetada : {PaletaProjetada.quadro, PaletaProjetada.diagonal})
        EXPECT_TRUE(superficie.Com(Preenche(projetada)).empty()) << projetada;
    EXPECT_FALSE(Traco(superficie, PaletaProjetada.atual));
    janela.cmdExportar_Click();

    // Cleared: saved, and the board, its shade, its outlines and its numbers drawn again at once
    // in the designed look; an export takes it too.
    superficie.Limpa();
    superficie.valorCaixa[Controle::chkContraste] = 0;
    janela.chkContraste_Click();
    EXPECT_EQ(superficie.ajustes["contraste"], "0");
    EXPECT_FALSE(superficie.Com(Preenche(PaletaProjetada.quadro)).empty());
    EXPECT_FALSE(superficie.Com(Preenche(PaletaProjetada.diagonal)).empty());
    EXPECT_TRUE(Traco(superficie, PaletaProjetada.atual));
    EXPECT_EQ(superficie.Com("PrintCentred( 64,").size(), 1u);
    janela.cmdExportar_Click();
    EXPECT_EQ(superficie.Com("ExportQuadro"), (std::vector<std::string>{"ExportQuadro(65,1,0)"}));
}

TEST(AltoContraste, TickedDuringTheQuizDrawsTheCursorInItsPalette)
{
    FakeFormSurface superficie;
    frmQuadrado janela(superficie);
    janela.Form_Load();
    superficie.valorCaixa[Controle::chkAdivinhar] = 1;
    superficie.textos[Controle::txtOrdem] = "6";
    janela.txtOrdem_LostFocus();
    janela.cmdIniciar_Click();
    EXPECT_TRUE(Traco(superficie, PaletaProjetada.cursor));

    superficie.Limpa();
    superficie.valorCaixa[Controle::chkContraste] = 1;
    janela.chkContraste_Click();
    EXPECT_EQ(superficie.ajustes["contraste"], "1");
    EXPECT_TRUE(Traco(superficie, PaletaAltoContraste.cursor));
    EXPECT_TRUE(Traco(superficie, PaletaAltoContraste.blocoPerguntado));
    EXPECT_FALSE(superficie.Com(Preenche(PaletaAltoContraste.quadro)).empty());
    janela.cmdExportar_Click();
    EXPECT_EQ(superficie.Com("ExportQuadro"), (std::vector<std::string>{"ExportQuadro(0,0,1)"}));
}
