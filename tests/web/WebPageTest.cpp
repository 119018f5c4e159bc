// The window as the page runs it: what it leaves the page to do, read as a user would see it
// carried out (a control's text, a place, a painted number, a file saved).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "PageCommands.h"
#include "WebPage.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// A page the size of the layout's units, so that places in pixels are the layout's own.
WebPage Loaded(std::string_view ajustes = "", bool estreita = false)
{
    WebPage pagina(estreita ? 948 : 1280, 1024, ajustes);
    pagina.Load(estreita);
    return pagina;
}

std::string Command(std::initializer_list<PageCommands::Valor> partes, std::string_view nome)
{
    PageCommands c;
    c.Add(nome, partes);
    const std::string json = c.Take();
    return json.substr(1, json.size() - 2);
}

std::string Text(std::string_view controle, std::string_view texto)
{
    return Command({controle, texto}, "text");
}

}  // namespace

TEST(PaginaWeb, LoadingPlacesTheControlsWhereTheLayoutPutsThemAndPaintsTheTitle)
{
    WebPage pagina(1280, 1024, "");
    const std::string feito = pagina.Load(false);
    EXPECT_THAT(feito, HasSubstr(Command({std::string_view("cmdIniciar"), 20, 180, 80, 32}, "place")));
    EXPECT_THAT(feito, HasSubstr(Command({std::string_view("sldPasso"), 1104, 248, 172, 26}, "place")));
    // The page has no "Fechar": its link takes that row, as wide as the column above.
    EXPECT_THAT(feito, HasSubstr(Command({std::string_view("cmdCopiarLink"), 1104, 980, 172, 30}, "place")));
    EXPECT_THAT(feito, HasSubstr("\"Tavrelin\",\"comic sans ms\""));
}

TEST(PaginaWeb, APhoneHeldUprightShowsTheBoardAcrossItsWholeWidth)
{
    // The last place given to a control, in pixels.
    const auto lugar = [](const std::string& feito, std::string_view nome) {
        const std::string chave = "[\"place\",\"" + std::string(nome) + "\",";
        const std::size_t i = feito.rfind(chave);
        std::array<int, 4> r{};
        if (i != std::string::npos)
            std::sscanf(feito.c_str() + i + chave.size(), "%d,%d,%d,%d", &r[0], &r[1], &r[2], &r[3]);
        return r;
    };
    for (const int ordem : {3, 5, 30}) {
        WebPage pagina(390, 844, "");
        pagina.Load(true);
        const std::string feito = pagina.Open({ordem, 0, false, false});
        const auto [x, y, w, h] = lugar(feito, "picQuadro");
        EXPECT_GE(x, 0) << ordem;
        EXPECT_LE(x + w, 390) << ordem;
        // The board and the sums an explanation puts beside it take the width between them.
        EXPECT_GT(w, 280) << ordem;
        EXPECT_THAT(feito, HasSubstr("[\"area\",390,")) << ordem;
    }
}

TEST(PaginaWeb, ALinkShowsItsStateAsTheUserWouldReachIt)
{
    struct Caso {
        EstadoDoLink link;
        std::string passo;   // what "passo k de T" says
        std::string estado;  // what a link to it says again
    };
    const Caso casos[] = {
        {{6, 20, true, false}, "passo 20 de 36", "[[\"state\",6,20,36,true,false]]"},
        {{7, std::nullopt, false, true}, "passo 49 de 49", "[[\"state\",7,49,49,false,true]]"},
        // A step past the end is the end.
        {{4, 999, false, false}, "passo 20 de 20", "[[\"state\",4,20,20,false,false]]"},
    };
    for (const Caso& c : casos) {
        WebPage pagina = Loaded();
        EXPECT_THAT(pagina.Open(c.link), HasSubstr(Text("lblPasso", c.passo))) << c.passo;
        EXPECT_EQ(pagina.State(), c.estado);
    }
}

TEST(PaginaWeb, ALinkToAWrongOrderSaysWhatTheWindowSaysAndShowsNoSquare)
{
    WebPage pagina = Loaded();
    const std::string feito = pagina.Open({31, 3, false, false});
    EXPECT_THAT(feito, HasSubstr("[\"message\",\"Entrada incorreta\\tReentre!"));
    EXPECT_EQ(pagina.State(), "[[\"state\",0,0,0,false,false]]");
}

TEST(PaginaWeb, ALinkStartsNoQuizAndKeepsTheQuizSwitchForLater)
{
    WebPage pagina = Loaded("adivinhar=1");
    const std::string feito = pagina.Open({5, 3, false, false});
    EXPECT_THAT(feito, HasSubstr(Text("lblPasso", "passo 3 de 25")));
    EXPECT_THAT(feito, Not(HasSubstr("[\"setting\",\"adivinhar\"")));
    EXPECT_THAT(feito, Not(HasSubstr("Onde vai")));
}

TEST(PaginaWeb, ExportingSavesTheBoardAsAPngNamedAsTheWindowNamesIt)
{
    WebPage pagina = Loaded();
    pagina.Open({6, 20, true, false});
    const std::string feito = pagina.Raise("cmdExportar_Click");
    const std::size_t comeco = feito.find("[\"png\",\"quadrado-ordem-6.png\",");
    const std::size_t fim = feito.find("[\"pngend\"]");
    ASSERT_NE(comeco, std::string::npos) << feito.substr(0, 200);
    ASSERT_NE(fim, std::string::npos);
    // The longer side as the window's export makes it by default.
    int largura = 0, altura = 0;
    std::sscanf(feito.c_str() + comeco, "[\"png\",\"quadrado-ordem-6.png\",%d,%d", &largura, &altura);
    EXPECT_EQ(std::max(largura, altura), 800);
    // Every number placed by step 20 is painted into the file, and none placed after it.
    const std::string imagem = feito.substr(comeco, fim - comeco);
    for (int n = 1; n <= 36; ++n)
        EXPECT_EQ(imagem.find(",\"" + std::to_string(n) + "\",\"ARIAL\"") != std::string::npos, n <= 20)
            << n;
}

TEST(PaginaWeb, APressOnTheBoardInThePagesPixelsAnswersTheQuizAtThatCell)
{
    // Half the layout's size: a pixel is two units.
    WebPage pagina(640, 512, "");
    pagina.Load(false);
    pagina.UserCheck("chkAdivinhar", 1);
    pagina.Raise("chkAdivinhar_Click");
    pagina.UserText("txtOrdem", "3");
    ASSERT_THAT(pagina.Raise("cmdIniciar_Click"), HasSubstr("Onde vai o 1?"));
    // The 1 of order 3 goes in the middle of the top row.
    const Box casa = pagina.Geometria().CaixaDaCelula({1, 2});
    EXPECT_THAT(pagina.MouseDown((casa.x1 + casa.x2) / 4, (casa.y1 + casa.y2) / 4), HasSubstr("Certo!"));
    EXPECT_THAT(pagina.MouseDown((casa.x1 + casa.x2) / 4, (casa.y1 + casa.y2) / 4), HasSubstr("Onde vai o 2?"));
}

TEST(PaginaWeb, AScreenReaderIsToldTheBoardWheneverItChangesAndOnlyThen)
{
    WebPage pagina = Loaded();
    // Order 3: the 1 in the top row's middle, the 2 in the bottom right corner.
    EXPECT_THAT(pagina.Open({3, 2, false, false}),
                HasSubstr("[\"board\",3,0,0,[null,1,null,null,null,null,null,null,2]]"));
    EXPECT_THAT(pagina.Raise("cmdAnterior_Click"),
                HasSubstr("[\"board\",3,0,0,[null,1,null,null,null,null,null,null,null]]"));
    EXPECT_THAT(pagina.UserValue("spnVelocidade", 5), Not(HasSubstr("\"board\"")));
    // The quiz's cursor is the cell in focus.
    pagina.UserCheck("chkAdivinhar", 1);
    EXPECT_THAT(pagina.Raise("chkAdivinhar_Click"), HasSubstr("[\"board\",3,1,1,[null,null,null,"));
}

TEST(PaginaWeb, ASavedSettingIsShownAndAChangeIsKept)
{
    WebPage pagina = Loaded("explicar=1\ncontraste=0");
    EXPECT_EQ(pagina.State(), "[[\"state\",0,0,0,true,false]]");
    pagina.UserCheck("chkContraste", 1);
    EXPECT_THAT(pagina.Raise("chkContraste_Click"), HasSubstr("[\"setting\",\"contraste\",\"1\"]"));
}

TEST(ComandosDaPagina, TextsGoAsJsonWhateverTheyHold)
{
    const std::pair<std::string, std::string> casos[] = {
        {"passo 1 de 9", "\"passo 1 de 9\""},
        {"aspas \" e \\ barra", "\"aspas \\\" e \\\\ barra\""},
        {"Entrada\tReentre!\r\n", "\"Entrada\\tReentre!\\r\\n\""},
        {std::string("\x01", 1), "\"\\u0001\""},
        {"mágico ×", "\"mágico ×\""},
    };
    for (const auto& [texto, json] : casos) {
        std::string saida;
        AppendJsonString(saida, texto);
        EXPECT_EQ(saida, json);
    }
}
