/*
 * Checks the text catalogue and the two helpers that shape its texts. Every Texto below Quantidade
 * must give a non-null, non-empty template. In each template, the braces must pair up around
 * purely alphabetic names. Preenche must replace every occurrence of each given {name} without
 * rereading an inserted value, and leave unknown names and stray braces as they are. Linhas must
 * split at each newline, keeping empty and space-led lines.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "Textos.h"

namespace {

// Builds the failure label from the enum's integer, so a failing entry can be traced back without
// a table of names.
std::string Nome(Texto texto) { return "text number " + std::to_string(static_cast<int>(texto)); }

TEST(Catalogo, GivesEveryTextWords)
{
    for (int i = 0; i < static_cast<int>(Texto::Quantidade); ++i) {
        const Texto texto = static_cast<Texto>(i);
        // ASSERT ends the test on a null entry, so the string checks below never read through a
        // null pointer.
        ASSERT_NE(Catalogo(texto), nullptr) << Nome(texto);
        EXPECT_STRNE(Catalogo(texto), "") << Nome(texto);
        EXPECT_STRNE(Catalogo(texto), "?") << Nome(texto);
    }
}

// A brace left open or a name mistyped would reach the user as it stands.
TEST(Catalogo, WritesEveryNamedPartAsBracesAroundAName)
{
    for (int i = 0; i < static_cast<int>(Texto::Quantidade); ++i) {
        const std::string modelo = Catalogo(static_cast<Texto>(i));
        std::size_t abre = 0;
        // find_first_of stops at either brace; landing on a '}' first means a closing brace with
        // nothing before it to open it.
        while ((abre = modelo.find_first_of("{}", abre)) != std::string::npos) {
            ASSERT_EQ(modelo[abre], '{') << Nome(static_cast<Texto>(i)) << ": a } with no {";
            // A second '{' before the close ends up inside the name and fails isalpha: "{a{b}"
            // gives the name "a{b".
            const std::size_t fecha = modelo.find('}', abre);
            ASSERT_NE(fecha, std::string::npos) << Nome(static_cast<Texto>(i)) << ": a { never closed";
            const std::string nome = modelo.substr(abre + 1, fecha - abre - 1);
            ASSERT_FALSE(nome.empty()) << Nome(static_cast<Texto>(i));
            for (unsigned char c : nome)
                EXPECT_TRUE(std::isalpha(c)) << Nome(static_cast<Texto>(i)) << ": {" << nome << "}";
            // The search resumes after the closing brace, so each pair is checked once.
            abre = fecha + 1;
        }
    }
}

struct Caso {
    const char* modelo;
    std::vector<Parte> partes;
    const char* esperado;
};

TEST(Preenche, ReplacesEachNamedPartWhereverItStandsAndLeavesTheRest)
{
    const Caso casos[] = {
        {"O {numero} vai à direita do {anterior}.", {{"numero", "7"}, {"anterior", "6"}}, "O 7 vai à direita do 6."},
        {"{a}{a} e {b}", {{"a", "x"}, {"b", "y"}}, "xx e y"},
        // A value is never read for names: a file called "{arquivo}" stays so.
        {"“{arquivo}”: {motivo}", {{"arquivo", "{motivo}"}, {"motivo", "cheio"}}, "“{motivo}”: cheio"},
        // A part not given shows, so that a test can find it.
        {"soma {soma} de {total}", {{"soma", "15"}}, "soma 15 de {total}"},
        {"sem partes { nem } fim {", {{"x", "1"}}, "sem partes { nem } fim {"},
        {"", {{"x", "1"}}, ""},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(Preenche(caso.modelo, caso.partes), caso.esperado) << caso.modelo;
}

// The value " 30" brings its own space, so "a  30" has two spaces; the tab and the CRLF must come
// out untouched.
TEST(Preenche, KeepsTheMessageOfAWrongOrderByteForByte)
{
    EXPECT_EQ(Preenche(Texto::OrdemErrada, {{"maxima", " 30"}}),
              "Entrada incorreta\tReentre!\r\nDigite um inteiro menor ou igual a  30 ou maior ou igual a 3 \r\n");
}

TEST(Linhas, SplitsATextAtEachLineEndKeepingEmptyAndSpacedLines)
{
    EXPECT_EQ(Linhas("a\n b\n\nc"), (std::vector<std::string>{"a", " b", "", "c"}));
    EXPECT_EQ(Linhas("só uma"), (std::vector<std::string>{"só uma"}));
    // The sum's caption is expected to split into exactly four lines.
    EXPECT_EQ(Linhas(Catalogo(Texto::LegendaDaSoma)).size(), 4u);
}

}  // namespace
