/*
 * Tests the magic-square checker. Each case reads a board from text, runs Confere, and compares
 * the properties found, the verdict and each reason, and the lines Relatorio builds, with fixed
 * expectations. Known squares check which properties hold and that a reason starts with "Não é"
 * only for a failed property that applies; the program's own constructions must be judged magic;
 * boards with repeated, out-of-range or empty cells must have no properties and a report naming
 * each fault in order.
 */
#include <gtest/gtest.h>

#include "ConstroiQuadrado.h"
#include "Conferencia.h"
#include "Quadros.h"

namespace {

using P = Propriedade;

// The properties a board has, in the order they are judged.
std::vector<Propriedade> Tem(const Conferencia& c)
{
    // Keeps the judging order, which the expected lists follow; the indices used below take 0 as
    // Mágico, 2 Associativo, 3 Pandiagonal and 4 Mais-que-perfeito.
    std::vector<Propriedade> tem;
    for (const Julgamento& j : c.propriedades)
        if (j.tem)
            tem.push_back(j.propriedade);
    return tem;
}

struct Caso {
    const char* nome;
    const char* texto;
    std::vector<Propriedade> propriedades;
};

TEST(Confere, JudgesEachKnownSquaresPropertiesAndTellsWhy)
{
    // Swapping the Lo Shu's first two columns keeps every row and column at 15, but the main
    // diagonal becomes 7 + 9 + 8 = 24.
    const Caso casos[] = {
        {"Lo Shu", "2 7 6\n9 5 1\n4 3 8\n", {P::Magico, P::Semimagico, P::Associativo}},
        {"columns of the Lo Shu swapped: rows and columns only", "7 2 6\n5 9 1\n3 4 8\n", {P::Semimagico}},
        {"order 4, associative", "16 3 2 13\n5 10 11 8\n9 6 7 12\n4 15 14 1\n",
         {P::Magico, P::Semimagico, P::Associativo}},
        {"order 4, most-perfect", " 1  8 13 12\n14 11  2  7\n 4  5 16  9\n15 10  3  6\n",
         {P::Magico, P::Semimagico, P::Pandiagonal, P::MaisQuePerfeito}},
        {"order 5, pandiagonal and associative",
         " 1 15 24  8 17\n23  7 16  5 14\n20  4 13 22  6\n12 21 10 19  3\n 9 18  2 11 25\n",
         {P::Magico, P::Semimagico, P::Associativo, P::Pandiagonal}},
    };
    for (const Caso& caso : casos) {
        const Conferencia c = Confere(Quadro(caso.texto));
        EXPECT_EQ(Tem(c), caso.propriedades) << caso.nome;
        // magico is true exactly when Mágico is the first property found.
        EXPECT_EQ(c.magico, !caso.propriedades.empty() && caso.propriedades.front() == P::Magico) << caso.nome;
        // At orders 3 and 5 Mais-que-perfeito is not had yet reads "não se aplica", so it is kept
        // out of the "Não é" rule.
        for (const Julgamento& j : c.propriedades)
            // A property that doesn't apply is no failure of the square.
            EXPECT_EQ(j.porque.starts_with("Não é"), !j.tem && !(j.propriedade == P::MaisQuePerfeito && c.ordem % 4))
                << caso.nome << ": " << j.porque;
    }
}

TEST(Confere, NamesTheFirstLineOrPairThatBreaksAProperty)
{
    const Conferencia semi = Confere(Quadro("7 2 6\n5 9 1\n3 4 8\n"));
    EXPECT_EQ(semi.veredito, "Não é um quadrado mágico: a diagonal principal soma 24, não 15.");
    EXPECT_EQ(semi.propriedades[0].porque, "Não é mágico: a diagonal principal soma 24, não 15.");
    // The first pair is the corners, 7 and 8, summing 15 where order 3 asks 3² + 1 = 10.
    EXPECT_EQ(semi.propriedades[2].porque, "Não é associativo: o 7 (linha 1, coluna 1) e o 8 (linha 3, coluna 3), "
                                           "simétricos em relação ao centro, somam 15, não 10.");
    const Conferencia durer = Confere(Quadro("16 3 2 13\n5 10 11 8\n9 6 7 12\n4 15 14 1\n"));
    // The broken diagonal from row 1, column 2 runs 3, 11, 12 and wraps to 4, summing 30 against
    // 34.
    EXPECT_EQ(durer.propriedades[3].porque, "Não é pandiagonal: a diagonal quebrada que desce para a direita a partir "
                                            "da linha 1, coluna 2 soma 30, não 34.");
    // Mais-que-perfeito needs pandiagonal, so its reason names that failure instead of sums of its
    // own.
    EXPECT_EQ(durer.propriedades[4].porque, "Não é mais-que-perfeito: não é pandiagonal.");
    EXPECT_EQ(Confere(Quadro("2 7 6\n9 5 1\n4 3 8\n")).propriedades[4].porque,
              "Mais-que-perfeito: não se aplica à ordem 3, que não é múltipla de 4.");
}

// The program's own constructions, one of each method, are magic squares.
TEST(Confere, FindsEachConstructionMagic)
{
    // A placer that ignores each step, so only the finished grid is checked.
    struct Nada : Colocador {
        void Coloca(std::int16_t, std::int16_t, const Motivo&) override {}
    } nada;
    // 3 is odd, 4 a multiple of 4, 6 and 30 even but not multiples of 4, and 30 is the window's
    // largest order.
    for (int n : {3, 4, 6, 30}) {
        Grade matriz;
        ASSERT_TRUE(ConstroiQuadrado(std::int16_t(n), matriz, nada));
        QuadroAConferir quadro{n, {}};
        // Cells are read row by row from (1, 1), the order the checker's numbers follow.
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                quadro.numeros.emplace_back(matriz(i, j));
        const Conferencia c = Confere(quadro);
        EXPECT_TRUE(c.magico) << n << ": " << c.veredito;
        EXPECT_TRUE(c.veredito.starts_with("É um quadrado mágico de ordem " + std::to_string(n))) << c.veredito;
    }
}

struct Defeito {
    const char* nome;
    const char* texto;
    const char* veredito;
    std::vector<std::string> relatorio;  // lines of the report that must be there, in order
};

TEST(Confere, ReportsEveryCellOfAWrongNumberAndEveryLineThatMissesTheSum)
{
    // In the first case row 1 (2, 2, 6) and column 2 (2, 5, 3) both sum 10 while the diagonals
    // still make 15; in the last, the empty centre leaves the main diagonal 2 + 8 = 10.
    const Defeito casos[] = {
        {"a number twice, another missing", "2 2 6\n9 5 1\n4 3 8\n",
         "Não é um quadrado mágico: o 2 aparece 2 vezes, e cada número de 1 a 9 deve aparecer uma vez.",
         {"Linhas, colunas e diagonais que não somam 15:", "  a linha 1 soma 10.", "  a coluna 2 soma 10.",
          "Números repetidos:", "  o 2 aparece 2 vezes: linha 1, coluna 1; linha 1, coluna 2.",
          "Números que faltam: 7.", "Sem os números de 1 a 9 uma vez cada, as propriedades do quadrado não se aplicam."}},
        {"numbers out of range", "0 7 6\n9 5 1\n4 3 10\n",
         "Não é um quadrado mágico: o 0, na linha 1, coluna 1, está fora de 1 a 9.",
         {"Números fora de 1 a 9:", "  o 0 na linha 1, coluna 1.", "  o 10 na linha 3, coluna 3.",
          "Números que faltam: 2, 8."}},
        {"a worksheet half filled", "2 . 6\n. 5 .\n4 3 8\n", "Não é um quadrado mágico: 3 casas estão vazias.",
         {"  a linha 1 não está completa; as casas preenchidas somam 8.", "Números que faltam: 1, 7, 9.",
          "Casas vazias: linha 1, coluna 2; linha 2, coluna 1; linha 2, coluna 3."}},
        {"one empty cell", "2 7 6\n9 . 1\n4 3 8\n", "Não é um quadrado mágico: a casa da linha 2, coluna 2 está vazia.",
         {"  a diagonal principal não está completa; as casas preenchidas somam 10."}},
    };
    for (const Defeito& caso : casos) {
        const Conferencia c = Confere(Quadro(caso.texto));
        EXPECT_FALSE(c.magico) << caso.nome;
        // Without each of 1 to n² once, no property is judged at all.
        EXPECT_TRUE(c.propriedades.empty()) << caso.nome;
        EXPECT_EQ(c.veredito, caso.veredito) << caso.nome;
        const std::vector<std::string> relatorio = Relatorio(c);
        // The report opens with the verdict.
        EXPECT_EQ(relatorio.front(), caso.veredito);
        auto de = relatorio.begin();
        // Each expected line is searched from where the last was found, so they must come in this
        // order though other lines may lie between; a missing one leaves the start in place so the
        // rest are still checked.
        for (const std::string& linha : caso.relatorio) {
            const auto achada = std::find(de, relatorio.end(), linha);
            EXPECT_NE(achada, relatorio.end()) << caso.nome << ": no line, or out of order: " << linha;
            de = achada == relatorio.end() ? de : achada;
        }
    }
}

TEST(Relatorio, ListsNoLineAndNoNumberForAMagicSquareButItsProperties)
{
    // A magic square's report has no failing lines or numbers: the verdict, the magic sum, then
    // each property and its reason.
    const std::vector<std::string> relatorio = Relatorio(Confere(Quadro("2 7 6\n9 5 1\n4 3 8\n")));
    // The Lo Shu's broken diagonal from row 1, column 2 runs 7, 1 and wraps to 4, summing 12.
    EXPECT_EQ(relatorio, (std::vector<std::string>{
                             "É um quadrado mágico de ordem 3: cada número de 1 a 9 aparece uma vez, e as linhas, as "
                             "colunas e as duas diagonais somam 15.",
                             "A soma mágica da ordem 3 é 15.", "Propriedades:",
                             "  Mágico: as linhas, as colunas e as duas diagonais somam 15.",
                             "  Semimágico: todas as linhas e todas as colunas somam 15.",
                             "  Associativo: cada dois números simétricos em relação ao centro somam 10.",
                             "  Não é pandiagonal: a diagonal quebrada que desce para a direita a partir da linha 1, "
                             "coluna 2 soma 12, não 15.",
                             "  Mais-que-perfeito: não se aplica à ordem 3, que não é múltipla de 4."}));
}

}  // namespace
