#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Explicacao.h"
#include "FakeFormScene.h"
#include "Quadro.h"
#include "frmQuadrado.h"

namespace {

bool ComecaCom(const std::string& texto, const std::string& inicio) { return texto.rfind(inicio, 0) == 0; }

// The sentence of the step shown, as the explanation words it.
std::string FraseMostrada(const Quadro& q) { return Frase(*q.reproducao.Modelo()); }

TEST(Anuncios, EveryMoveByHandSaysItsStepInTheExplanationsWordsWithExplicarCleared)
{
    Quadro q;
    q.Inicia(3, true);
    ASSERT_EQ(q.superficie.anuncios.size(), 1u);
    EXPECT_EQ(q.superficie.anuncios.back(), FraseMostrada(q));
    const std::pair<const char*, std::function<void(Reproducao&)>> movimentos[] = {
        {"Proxima", [](Reproducao& r) { r.Proxima(); }},     {"Proxima", [](Reproducao& r) { r.Proxima(); }},
        {"Anterior", [](Reproducao& r) { r.Anterior(); }},   {"VaiPara 7", [](Reproducao& r) { r.VaiPara(7); }},
        {"Inicio", [](Reproducao& r) { r.Inicio(); }},       {"FaseSeguinte", [](Reproducao& r) { r.FaseSeguinte(); }},
        {"Fim", [](Reproducao& r) { r.Fim(); }},
    };
    for (const auto& [nome, movimento] : movimentos) {
        const std::size_t antes = q.superficie.anuncios.size();
        movimento(q.reproducao);
        ASSERT_EQ(q.superficie.anuncios.size(), antes + 1) << nome;
        // At the end the square's properties follow the sentence.
        EXPECT_TRUE(ComecaCom(q.superficie.anuncios.back(), FraseMostrada(q))) << nome;
        EXPECT_EQ(q.superficie.textos[Controle::lblExplicacao], "") << nome;
    }
    // A move that cannot be made says nothing.
    q.reproducao.Fim();
    EXPECT_EQ(q.superficie.anuncios.size(), 1u + std::size(movimentos));
}

// Sixty steps a second would drown a screen reader: while playing, one step is said for every
// second of play, and the step the play stops on is said whichever way it stops.
TEST(Anuncios, PlayingSaysAtMostOneStepASecondAndAlwaysTheStepItStopsOn)
{
    Quadro q;
    q.Inicia(10, true);
    q.reproducao.DefineVelocidade(60);
    q.superficie.anuncios.clear();
    q.reproducao.AlternaReproducao();
    for (int tique = 0; tique < 90; ++tique)
        q.reproducao.Tique();
    // 90 steps of 16 ms are 1.44 s of play: one sentence, after the 63rd step.
    ASSERT_EQ(q.superficie.anuncios.size(), 1u);
    q.reproducao.AlternaReproducao();
    ASSERT_EQ(q.superficie.anuncios.size(), 2u);
    EXPECT_EQ(q.superficie.anuncios.back(), FraseMostrada(q));

    // Paused right after a step that was said, nothing is said twice.
    q.reproducao.DefineVelocidade(1);
    q.reproducao.AlternaReproducao();
    q.reproducao.Tique();
    q.reproducao.AlternaReproducao();
    EXPECT_EQ(q.superficie.anuncios.size(), 3u);

    // Played to the end: the finished square is said when the play ends by itself.
    q.reproducao.DefineVelocidade(60);
    q.reproducao.AlternaReproducao();
    while (q.reproducao.Tocando())
        q.reproducao.Tique();
    EXPECT_EQ(q.superficie.anuncios.size(), 4u);
    EXPECT_TRUE(ComecaCom(q.superficie.anuncios.back(), FraseMostrada(q)));
    EXPECT_TRUE(q.reproducao.Modelo()->NoFim());

    // A move by hand during play says its own step, not the one the play left unsaid.
    q.reproducao.AlternaReproducao();
    for (int tique = 0; tique < 5; ++tique)
        q.reproducao.Tique();
    const std::size_t antes = q.superficie.anuncios.size();
    q.reproducao.Anterior();
    ASSERT_EQ(q.superficie.anuncios.size(), antes + 1);
    EXPECT_EQ(q.superficie.anuncios.back(), FraseMostrada(q));
}

// The quiz and the checker say what they write under the switches: the answer's word with the
// next question, the verdict of a check.
TEST(Anuncios, TheQuizAndTheCheckerSayWhatTheirTextSays)
{
    FakeFormScene tela;
    frmQuadrado janela{tela};
    tela.ajustes["adivinhar"] = "1";
    janela.Form_Load();
    tela.textos[Controle::txtOrdem] = "3";
    janela.txtOrdem_LostFocus();
    janela.cmdIniciar_Click();
    ASSERT_FALSE(tela.anuncios.empty());
    EXPECT_EQ(tela.anuncios.back(), tela.textos[Controle::lblExplicacao]);
    janela.cmdContinua_Click();
    EXPECT_EQ(tela.anuncios.back(), tela.textos[Controle::lblExplicacao]);
    EXPECT_NE(tela.anuncios.back().find("Onde vai o 2?"), std::string::npos) << tela.anuncios.back();

    tela.origem = OrigemDoQuadro{};
    janela.cmdConferir_Click();
    for (int digito : {8, 1, 6})
        janela.picQuadro_KeyDown(TeclaDoQuadro::Digito, digito), janela.picQuadro_KeyDown(TeclaDoQuadro::Seguinte, 0);
    const std::size_t antes = tela.anuncios.size();
    janela.picQuadro_KeyDown(TeclaDoQuadro::Entra, 0);
    ASSERT_EQ(tela.anuncios.size(), antes + 1) << "typing says nothing, Enter says the verdict";
    EXPECT_EQ(tela.anuncios.back(), tela.textos[Controle::lblExplicacao]);
}

}  // namespace
