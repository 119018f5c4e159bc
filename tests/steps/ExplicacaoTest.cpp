/*
 * Checks Frase, the sentence that tells one step of a recorded construction, in three ways. A
 * table of exact sentences covers odd, divisible-by-4 and LUX orders at chosen steps. A sweep over
 * every step of orders 3 to 30 checks that each number the step wrote appears in its sentence. A
 * second sweep checks that no sentence is empty or still holds a brace. Each case records a
 * construction with GravaConstrucao into a fresh Grade, wraps it in Etapas, and moves it to a step
 * before asking for the sentence.
 */
#include <gtest/gtest.h>

#include "Explicacao.h"

namespace {

// Dereferences the recording without checking it, so it must only be given orders the recording
// accepts. Step 0 is the empty board, and step k shows the board after k recorded steps.
Etapas NoPasso(int ordem, int passo)
{
    Grade matriz;
    Etapas etapas(*GravaConstrucao(static_cast<std::int16_t>(ordem), matriz));
    etapas.VaiPara(passo);
    return etapas;
}

struct FraseEsperada {
    int ordem, passo;
    const char* frase;
    // Gives the failure output a readable name for each case, such as "order 5 at step 6", in
    // place of the raw struct bytes.
    friend void PrintTo(const FraseEsperada& f, std::ostream* saida)
    {
        *saida << "order " << f.ordem << " at step " << f.passo;
    }
};

class FraseDoPasso : public testing::TestWithParam<FraseEsperada> {};

TEST_P(FraseDoPasso, NamesTheRuleTheStepFollowedWithItsNumbers)
{
    const FraseEsperada& f = GetParam();
    EXPECT_EQ(Frase(NoPasso(f.ordem, f.passo)), f.frase);
}

INSTANTIATE_TEST_SUITE_P(Regras, FraseDoPasso, testing::Values(
    FraseEsperada{5, 0, "Quadro vazio. Método ímpar: cada número vai uma casa acima e à direita do anterior; "
                        "o 1 começa no meio da linha de cima."},
    FraseEsperada{5, 1, "O 1 vai no meio da linha de cima."},
    FraseEsperada{5, 2, "Acima do 1 não há linha: o 2 sai por cima e entra na última linha, uma coluna à direita."},
    FraseEsperada{5, 3, "O 3 vai uma casa acima e à direita do 2."},
    FraseEsperada{5, 4, "À direita do 3 não há coluna: o 4 sai pela direita e entra na primeira coluna, "
                        "uma linha acima."},
    FraseEsperada{5, 6, "A casa acima e à direita do 5 já tem o 1: o 6 vai logo abaixo do 5."},
    FraseEsperada{5, 16, "O 15 está no canto de cima à direita: o 16 vai logo abaixo dele."},
    FraseEsperada{5, 25, "Acima do 24 não há linha: o 25 sai por cima e entra na última linha, uma coluna à "
                         "direita. Pronto: cada linha, coluna e diagonal soma 65."},
    FraseEsperada{8, 7, "Em ordem, linha por linha: o 7 vai na linha 1, coluna 7."},
    FraseEsperada{8, 65, "A casa do 1 está numa diagonal de um bloco 4×4 e recebe 65 − 1 = 64; a casa simétrica, "
                         "que tinha o 64, recebe o 1: o 1 e o 64 trocaram de lugar."},
    FraseEsperada{8, 66, "A casa do 4 está numa diagonal de um bloco 4×4 e recebe 65 − 4 = 61; a casa simétrica, "
                         "que tinha o 61, recebe o 4: o 4 e o 61 trocaram de lugar."},
    FraseEsperada{4, 20, "A casa do 7 está numa diagonal de um bloco 4×4 e recebe 17 − 7 = 10; a casa simétrica, "
                         "que tinha o 10, recebe o 7: o 7 e o 10 trocaram de lugar. Pronto: cada linha, coluna e "
                         "diagonal soma 34."},
    FraseEsperada{6, 1, "O primeiro bloco é o do meio da linha de cima: bloco L (linha 1, coluna 2 de blocos). "
                        "O 1 vai na casa de cima à direita, a 1ª da ordem do L."},
    FraseEsperada{6, 2, "O 2 vai na casa de baixo à esquerda do bloco L (linha 1, coluna 2 de blocos), "
                        "a 2ª da ordem do L."},
    FraseEsperada{6, 5, "Acima do bloco anterior não há blocos; o passeio entra na última linha de blocos, uma "
                        "coluna à direita: bloco U (linha 3, coluna 3 de blocos). O 5 vai na casa de cima à esquerda, "
                        "a 1ª da ordem do U."},
    FraseEsperada{6, 9, "À direita do bloco anterior não há blocos; o passeio entra na primeira coluna de blocos, "
                        "uma linha acima: bloco L (linha 2, coluna 1 de blocos). O 9 vai na casa de cima à direita, "
                        "a 1ª da ordem do L."},
    FraseEsperada{6, 13, "O bloco acima e à direita já está preenchido; o próximo é o de baixo: bloco U "
                         "(linha 3, coluna 1 de blocos). O 13 vai na casa de cima à esquerda, a 1ª da ordem do U."},
    FraseEsperada{10, 9, "O próximo bloco é o de acima e à direita: bloco U (linha 4, coluna 5 de blocos). O 9 vai "
                         "na casa de cima à esquerda, a 1ª da ordem do U."}));

// Every step of every order is told, and the telling names every number it placed: both of an
// exchange.
TEST(Frase, EveryStepOfEveryOrderNamesTheNumbersItPlaced)
{
    // Avanca runs before the first Frase here, so the empty board at step 0 is never checked by
    // this loop; the loop sees steps 1 through the last.
    for (int n = 3; n <= 30; ++n) {
        Grade matriz;
        Etapas etapas(*GravaConstrucao(static_cast<std::int16_t>(n), matriz));
        while (etapas.Avanca()) {
            const std::string frase = Frase(etapas);
            // Ultimo is the step just applied. ParaCadaEscrita visits each cell that step wrote,
            // so an exchange checks both of its numbers.
            etapas.Ultimo()->ParaCadaEscrita([&](const Escrita& e) {
                const std::string numero = std::to_string(e.valor);
                // The trailing space stops "o 1" from matching inside "o 16". "= N." catches the
                // partner number in the arithmetic of an exchange: at order 8, step 65 ends its
                // arithmetic with "= 64.".
                EXPECT_TRUE(frase.find("o " + numero + " ") != std::string::npos ||
                            frase.find("O " + numero + " ") != std::string::npos ||
                            frase.find("= " + numero + ".") != std::string::npos)
                    << "order " << n << " step " << etapas.Passo() << ": " << frase;
            });
        }
    }
}

// Each sentence is a whole template of the catalogue: a part the code left unfilled would show
// its braces. A few orders of each method, from the empty board to the sum at the end.
TEST(Frase, FillsEveryNamedPartOfItsSentenceAtEveryStep)
{
    // Covers odd orders (3, 5, 9), orders divisible by 4 (4, 8, 12) and the remaining even orders
    // (6, 10, 14, 30).
    for (int n : {3, 5, 9, 4, 8, 12, 6, 10, 14, 30}) {
        Grade matriz;
        Etapas etapas(*GravaConstrucao(static_cast<std::int16_t>(n), matriz));
        // This is a do-while, unlike the loop above, so the sentence for the empty board at step 0
        // is checked too.
        do {
            const std::string frase = Frase(etapas);
            EXPECT_FALSE(frase.empty()) << "order " << n << " step " << etapas.Passo();
            EXPECT_EQ(frase.find_first_of("{}"), std::string::npos)
                << "order " << n << " step " << etapas.Passo() << ": " << frase;
        } while (etapas.Avanca());
    }
}

}  // namespace
