/*
 * Drives the window's order box through a fake surface and checks what the user sees as the
 * recorded calls. Leaving the box validates its text: a good order is stored silently, digits out
 * of range get a message, and any other text gets a beep, with the focus sent back either way. Key
 * presses turn '/' into a space and make Enter confirm at once, and entering the box selects its
 * text by character count. A wrong text is reported once on leaving but again on every Start,
 * which keeps the board already shown. Janela loads the form and clears the record, so each test
 * reads only its own calls.
 */
#include <gtest/gtest.h>

#include "FakeFormSurface.h"
#include "frmQuadrado.h"

namespace {

// The whole MessageBox call is compared as one string, tab and CR-LF included; any difference
// shows up as the raw call instead of "Message".
const std::string Mensagem =
    "MessageBox(\"Entrada incorreta\tReentre!\r\nDigite um inteiro menor ou igual a  30 ou maior ou igual a 3 \r\n\",16)";

struct Janela {
    FakeFormSurface superficie;
    frmQuadrado janela{superficie};
    Janela()
    {
        janela.Form_Load();
        superficie.Limpa();
    }
    // The user leaves the box holding this text.
    void Sai(const std::string& texto)
    {
        superficie.textos[Controle::txtOrdem] = texto;
        janela.txtOrdem_LostFocus();
    }
};

// The ordem field starts from 17 because each case first leaves the box holding "17".
struct Caso {
    const char* texto;
    const char* reacao;  // what the user sees, as the calls made
    int ordem;           // Ordem afterwards, starting from 17
    bool invalida;
};

void PrintTo(const Caso& c, std::ostream* saida) { *saida << "\"" << c.texto << "\""; }

class Validacao : public testing::TestWithParam<Caso> {};

TEST_P(Validacao, ReportsAWrongOrderAndSendsTheFocusBack)
{
    const Caso& caso = GetParam();
    Janela j;
    // A known good order is stored first and the record cleared, so a rejected text that leaves
    // Ordem untouched reads back as 17.
    j.Sai("17");
    j.superficie.Limpa();

    j.Sai(caso.texto);
    std::string reacao;
    // The calls are joined with single spaces, with the exact message collapsed into "Message", so
    // the expected reactions stay short.
    for (const auto& c : j.superficie.chamadas)
        reacao += (reacao.empty() ? "" : " ") + (c == Mensagem ? std::string("Message") : c);
    EXPECT_EQ(reacao, caso.reacao);
    EXPECT_EQ(j.janela.Estado().Ordem, caso.ordem);
    EXPECT_EQ(j.janela.Estado().EntradaInvalida, caso.invalida);
}

// Text with any non-digit, including signs, a dot, an inner blank or a tab, gets a beep, and Ordem
// keeps its value (17 in the table).
constexpr const char* Bipe = "Beep() SetFocus(txtOrdem)";
// Digit-only text out of range gets the message with the focus set twice, and Ordem takes the
// parsed value capped at 32767: "40000" gives 32767, while "" and blanks give 0.
constexpr const char* Recusa = "Message SetFocus(txtOrdem) SetFocus(txtOrdem)";

INSTANTIATE_TEST_SUITE_P(Textos, Validacao, testing::Values(
    Caso{"4", "", 4, false},
    Caso{"3", "", 3, false},
    Caso{"30", "", 30, false},
    Caso{" 7 ", "", 7, false},
    Caso{"007", "", 7, false},
    Caso{"", Recusa, 0, true},
    Caso{"   ", Recusa, 0, true},
    Caso{"0", Recusa, 0, true},
    Caso{"2", Recusa, 2, true},
    Caso{"02", Recusa, 2, true},
    Caso{"31", Recusa, 31, true},
    Caso{"99", Recusa, 99, true},
    Caso{"00031", Recusa, 31, true},
    Caso{"32767", Recusa, 32767, true},
    Caso{"40000", Recusa, 32767, true},
    Caso{"99999999999999999999999", Recusa, 32767, true},
    Caso{"a", Bipe, 17, true},
    Caso{"5a", Bipe, 17, true},
    Caso{"-4", Bipe, 17, true},
    Caso{"+4", Bipe, 17, true},
    Caso{"4.0", Bipe, 17, true},
    Caso{"1 2", Bipe, 17, true},
    Caso{"\t5", Bipe, 17, true},
    Caso{"\xd9\xa3", Bipe, 17, true}));  // ARABIC-INDIC DIGIT THREE is no digit here

// Even a thousand nines stay capped at 32767 instead of wrapping to another value.
TEST(Validacao, AThousandDigitsGetTheMessageAndNoWrappedOrder)
{
    Janela j;
    j.Sai(std::string(1000, '9'));
    EXPECT_EQ(j.superficie.Com("MessageBox").size(), 1u);
    EXPECT_EQ(j.janela.Estado().Ordem, 32767);
}

TEST(Validacao, ASuccessClearsTheEarlierFailure)
{
    Janela j;
    j.Sai("x");
    ASSERT_TRUE(j.janela.Estado().EntradaInvalida);
    j.Sai("5");
    EXPECT_FALSE(j.janela.Estado().EntradaInvalida);
    EXPECT_EQ(j.janela.Estado().Ordem, 5);
}

TEST(Digitacao, SlashBecomesASpaceAndOtherKeysPass)
{
    // Each row gives the key code, the KeyAscii expected afterwards, and the one call expected, if
    // any. Only '/' is cleared to 0 and replaced by a sent space.
    const std::tuple<int, int, const char*> casos[] = {
        {'/', 0, "SendKeys(\" \")"},
        {'7', '7', nullptr},
        {'a', 'a', nullptr},
        {' ', ' ', nullptr},
        {0x663, 0x663, nullptr},
    };
    for (const auto& [tecla, depois, envio] : casos) {
        Janela j;
        std::int16_t KeyAscii = static_cast<std::int16_t>(tecla);
        j.janela.txtOrdem_KeyPress(KeyAscii);
        EXPECT_EQ(KeyAscii, depois) << "key " << tecla;
        EXPECT_EQ(j.superficie.chamadas, envio ? std::vector<std::string>{envio} : std::vector<std::string>{})
            << "key " << tecla;
    }
}

TEST(Digitacao, TheBoxSelectsItsWholeTextInCharactersOnEntry)
{
    // The length counts characters, not bytes: "ação" has 4 and the last text has 2, though each
    // of their two-byte characters takes more space in UTF-8.
    const std::pair<const char*, int> casos[] = {{"4", 1}, {"", 0}, {"12 34", 5}, {"ação", 4}, {"\xd9\xa3\xd9\xa3", 2}};
    for (const auto& [texto, caracteres] : casos) {
        Janela j;
        j.superficie.textos[Controle::txtOrdem] = texto;
        j.janela.txtOrdem_GotFocus();
        EXPECT_EQ(j.superficie.chamadas,
                  std::vector<std::string>{"SetSelection(txtOrdem,0," + std::to_string(caracteres) + ")"});
    }
}

// Enter confirms the text where it stands: a good order starts at once, a wrong one gets the
// same report as leaving the box and the text selected to be typed over.
TEST(Digitacao, EnterStartsAGoodOrderAtOnceAndReportsAWrongOneInPlace)
{
    const std::tuple<const char*, bool, const char*> casos[] = {
        {"5", true, nullptr}, {" 30 ", true, nullptr}, {"2", false, "MessageBox"}, {"5a", false, "Beep"},
        {"", false, "MessageBox"}};
    for (const auto& [texto, constroi, relato] : casos) {
        Janela j;
        j.superficie.textos[Controle::txtOrdem] = texto;
        // A key code of 13 is Enter, and it is swallowed (KeyAscii becomes 0) whether or not the
        // order is good.
        std::int16_t KeyAscii = 13;
        j.janela.txtOrdem_KeyPress(KeyAscii);
        EXPECT_EQ(KeyAscii, 0);
        EXPECT_EQ(j.janela.Andamento().Modelo() != nullptr, constroi) << "\"" << texto << "\"";
        if (constroi) {
            EXPECT_EQ(j.superficie.foco, Controle::picQuadro);
            continue;
        }
        EXPECT_EQ(j.superficie.Com(relato).size(), 1u) << "\"" << texto << "\"";
        EXPECT_EQ(j.superficie.foco, Controle::txtOrdem);
        EXPECT_EQ(j.superficie.Com("SetSelection").size(), 1u) << "the text is selected again";
        EXPECT_TRUE(j.superficie.Com("SendKeys").empty());
    }
}

// A wrong text is reported the first time the box is left with it; left again with the same
// text, the focus goes on and the controls work on the board shown, while every start asked for
// reports it again and builds nothing.
TEST(Validacao, AWrongTextIsReportedOnceOnLeavingAndAgainOnEveryStart)
{
    struct {
        const char* texto;
        const char* relato;
    } casos[] = {{"50", "MessageBox"}, {"2", "MessageBox"}, {"abc", "Beep"}, {"", "MessageBox"}};
    for (const auto& caso : casos) {
        Janela j;
        // An order-5 square is started first, so it shows all 25 steps and the checks below can
        // tell whether it survives.
        j.Sai("5");
        j.janela.cmdIniciar_Click();
        const Etapas* mostrado = j.janela.Andamento().Modelo();
        ASSERT_NE(mostrado, nullptr);

        j.superficie.Limpa();
        j.Sai(caso.texto);
        EXPECT_EQ(j.superficie.Com(caso.relato).size(), 1u) << caso.texto;
        EXPECT_EQ(j.superficie.foco, Controle::txtOrdem);

        // Leaving again with the same wrong text reports nothing, and Anterior still works on the
        // shown square, going from 25 to 24 and then to 23.
        for (int vez = 0; vez < 2; ++vez) {
            j.superficie.Limpa();
            j.superficie.foco = Controle::cmdAnterior;
            j.Sai(caso.texto);
            EXPECT_TRUE(j.superficie.chamadas.empty()) << caso.texto << ": reported twice";
            j.janela.cmdAnterior_Click();
            EXPECT_EQ(j.janela.Andamento().Modelo()->Passo(), 24 - vez) << caso.texto;
        }

        j.superficie.Limpa();
        // Start reports the wrong text again, and the step staying at 23 shows that the order-5
        // construction was kept.
        j.janela.cmdIniciar_Click();
        EXPECT_EQ(j.superficie.Com(caso.relato).size(), 1u) << caso.texto;
        EXPECT_EQ(j.superficie.foco, Controle::txtOrdem);
        EXPECT_EQ(j.superficie.Com("SetSelection").size(), 1u) << "the text is selected again";
        EXPECT_EQ(j.janela.Andamento().Modelo()->Passo(), 23) << "no new construction";

        // Put right, the text starts its square; a later wrong text is reported afresh.
        j.Sai("7");
        j.janela.cmdIniciar_Click();
        EXPECT_EQ(j.janela.Andamento().Modelo()->Gravada().ordem, 7);
        j.superficie.Limpa();
        j.Sai(caso.texto);
        EXPECT_EQ(j.superficie.Com(caso.relato).size(), 1u) << caso.texto;
    }
}

}  // namespace
