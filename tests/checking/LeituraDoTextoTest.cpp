/*
 * Tests LeQuadro, which turns a square's text into either a QuadroAConferir, with the order and
 * the cells row by row, or an ErroDeLeitura, with the line at fault and a message in Portuguese.
 * One test runs a table of texts that must be refused. The other reads one good text that uses
 * every allowance of the exported form.
 */
#include <gtest/gtest.h>

#include "LeituraDoTexto.h"

namespace {

// One refused text: the line the error must name, counted from 1 with blank lines included, and
// its exact message.
struct Erro {
    const char* nome;
    const char* texto;
    int linha;
    const char* mensagem;
};

TEST(LeQuadro, RefusesATextThatIsNoSquareNamingTheLineAtFault)
{
    const Erro casos[] = {
        {"empty", "\n  \n", 1, "Linha 1: o arquivo não traz números; um quadrado tem de 3 a 30 linhas de números."},
        {"order 2", "1 2\n3 4\n", 1, "Linha 1: um quadrado tem de 3 a 30 números por linha, e esta tem 2."},
        {"ragged", "2 7 6\n9 5\n4 3 8\n", 2,
         "Linha 2: a primeira linha tem 3 números, e esta tem 2; todas devem ter o mesmo tanto."},
        {"a word", "2 7 6\n9 5 1\n4 x 8\n", 3, "Linha 3: “x” não é um número inteiro nem “.” (casa vazia)."},
        {"a fraction", "2 7 6\n9 5.5 1\n4 3 8\n", 2, "Linha 2: “5.5” não é um número inteiro nem “.” (casa vazia)."},
        {"too large", "2 7 6\n9 5 99999999999\n4 3 8\n", 2,
         "Linha 2: “99999999999” é grande demais para um número do quadrado."},
        {"a line too many, after a blank one", "2 7 6\n9 5 1\n4 3 8\n\n1 1 1\n", 5,
         "Linha 5: linha a mais; o quadrado de ordem 3 tem 3 linhas."},
        {"a line short", "2 7 6\n9 5 1\n", 3,
         "Linha 3: o arquivo acaba com 2 linhas de números, e o quadrado de ordem 3, dada pela primeira linha, tem 3."},
    };
    // The ASSERT stops this case before std::get, which would throw on the other alternative.
    for (const Erro& caso : casos) {
        const auto lido = LeQuadro(caso.texto);
        ASSERT_TRUE(std::holds_alternative<ErroDeLeitura>(lido)) << caso.nome;
        EXPECT_EQ(std::get<ErroDeLeitura>(lido).linha, caso.linha) << caso.nome;
        EXPECT_EQ(std::get<ErroDeLeitura>(lido).mensagem, caso.mensagem) << caso.nome;
    }
}

TEST(LeQuadro, ReadsTheExportedFormWithEmptyCellsTabsAndWindowsLineEnds)
{
    // This text has leading bytes, extra spaces, a tab, CR LF ends, a blank line, a minus sign and
    // a leading zero, and all are accepted. The blank line is not a row, so the order stays 3, and
    // 03 reads as 3.
    const auto lido = LeQuadro("\xEF\xBB\xBF 2  .  6\r\n-9\t5 1\r\n\r\n 4 03 8");
    ASSERT_TRUE(std::holds_alternative<QuadroAConferir>(lido));
    const QuadroAConferir& q = std::get<QuadroAConferir>(lido);
    EXPECT_EQ(q.ordem, 3);
    EXPECT_EQ(q.numeros, (std::vector<std::optional<int>>{2, std::nullopt, 6, -9, 5, 1, 4, 3, 8}));
}

}  // namespace
