/*
 * Checks ConstroiQuadrado for every order from 3 to 30. The result must be a magic square, and the
 * Gravador must see each placement only after its number is stored. A reused grid, once emptied,
 * must give the same placements, and out-of-range orders must be refused with nothing touched. It
 * also pins the class choice, the magic sum, Grade's index bounds, and that the order is read
 * once.
 */
#include "ConstroiQuadrado.h"

#include <gtest/gtest.h>

#include "FalhaDoQuadrado.h"
#include "Gravador.h"

namespace {

// What must hold after a construction of order n on an empty grid.
void EsperaQuadradoMagico(const Grade& matriz, int n)
{
    // FalhaDoQuadradoMagico gives an empty text only when rows and columns 1..n hold 1..n*n once
    // with every line at the magic sum and every other cell zero, so the order streamed after it
    // names the failing case.
    EXPECT_EQ(FalhaDoQuadradoMagico(matriz, n), "") << "order " << n;
}

class TodaOrdem : public testing::TestWithParam<int> {};

TEST_P(TodaOrdem, BuildsAMagicSquareReportingEveryPlacementAfterItsStore)
{
    const int n = GetParam();
    Grade matriz;
    Gravador gravador(matriz);
    ASSERT_TRUE(ConstroiQuadrado(static_cast<std::int16_t>(n), matriz, gravador));

    EsperaQuadradoMagico(matriz, n);
    // Orders divisible by four report every cell once and then the n*n/2 cells the exchanges
    // rewrite; for n = 4 that is 16 + 8 = 24, while other orders report n*n placements.
    const int esperadas = n % 4 == 0 ? 3 * n * n / 2 : n * n;
    ASSERT_EQ(static_cast<int>(gravador.colocacoes.size()), esperadas);
    // The last report of each cell shows its final number, and no number is reported as 0.
    Grade vistas;
    // Gravador reads the grid at the moment of the call, so a nonzero value shows the store came
    // first; replaying the reports in order into vistas must rebuild the finished square.
    for (const auto& c : gravador.colocacoes) {
        EXPECT_NE(c.valor, 0);
        vistas(c.i, c.j) = static_cast<std::int16_t>(c.valor);
    }
    EXPECT_EQ(TextoDoQuadrado(vistas, n), TextoDoQuadrado(matriz, n));
    // For n = 3: 3 * (9 + 1) / 2 = 15.
    EXPECT_EQ(CalculaSoma(static_cast<std::int16_t>(n)), n * (n * n + 1) / 2);
}

TEST_P(TodaOrdem, GivesTheSameSquareAndPlacementsOnAGridLeftByAnyEarlierConstruction)
{
    const int n = GetParam();
    Grade limpa;
    Gravador primeira(limpa);
    ConstroiQuadrado(static_cast<std::int16_t>(n), limpa, primeira);

    // The earlier orders span the odd, singly even and doubly even classes, the largest of each
    // included; after Esvazia none may change the placements.
    for (int anterior : {3, 29, 30, 28}) {
        Grade matriz;
        Gravador lixo(matriz);
        ConstroiQuadrado(static_cast<std::int16_t>(anterior), matriz, lixo);
        matriz.Esvazia();
        Gravador segunda(matriz);
        ConstroiQuadrado(static_cast<std::int16_t>(n), matriz, segunda);
        EXPECT_EQ(segunda.colocacoes, primeira.colocacoes) << "after order " << anterior;
    }
}

// testing::Range leaves out its end, so this runs orders 3 through 30.
INSTANTIATE_TEST_SUITE_P(Ordens3a30, TodaOrdem, testing::Range(3, 31));

TEST(ClasseDaOrdem, IsChosenByOddThenDivisibleByFourThenTheRest)
{
    EXPECT_EQ(ClasseDaOrdem(3), ClasseOrdem::Impar);
    EXPECT_EQ(ClasseDaOrdem(29), ClasseOrdem::Impar);
    EXPECT_EQ(ClasseDaOrdem(4), ClasseOrdem::DuplamentePar);
    EXPECT_EQ(ClasseDaOrdem(28), ClasseOrdem::DuplamentePar);
    EXPECT_EQ(ClasseDaOrdem(6), ClasseOrdem::SimplesmentePar);
    EXPECT_EQ(ClasseDaOrdem(30), ClasseOrdem::SimplesmentePar);
}

TEST(CalculaSoma, IsTheMagicSumOfTheOrder)
{
    const std::pair<int, int> casos[] = {{3, 15},   {4, 34},    {5, 65},     {6, 111},   {7, 175},
                                         {8, 260},  {12, 870},  {22, 5335},  {29, 12209}, {30, 13515}};
    for (auto [ordem, soma] : casos)
        EXPECT_EQ(CalculaSoma(static_cast<std::int16_t>(ordem)), soma) << "order " << ordem;
}

// Orders the entry can leave behind after a failed validation, and values no entry can make.
class OrdemForaDaFaixa : public testing::TestWithParam<int> {};

TEST_P(OrdemForaDaFaixa, BuildsNothingAndSaysSo)
{
    Grade matriz;
    // The grid is not cleared on refusal: the 7 planted here must survive, and no placement may be
    // reported.
    matriz(1, 1) = 7;
    Gravador gravador(matriz);
    EXPECT_FALSE(ConstroiQuadrado(static_cast<std::int16_t>(GetParam()), matriz, gravador));
    EXPECT_TRUE(gravador.colocacoes.empty());
    EXPECT_EQ(matriz(1, 1), 7);
}

// Near misses 2 and 31, negatives of each parity, and the int16_t extremes.
INSTANTIATE_TEST_SUITE_P(Limites, OrdemForaDaFaixa,
                         testing::Values(0, 1, 2, 31, 32, 99, 32767, -1, -3, -4, -6, -32768));

// A grid that an earlier construction left dirty must never lead a walk out of the grid.
TEST(GradeSuja, NoOrderLeavesTheGridWhateverAnEarlierConstructionLeftInIt)
{
    // One grid is shared by every pass and never emptied, so each construction starts on whatever
    // the one before it left.
    Grade matriz;
    for (int anterior = 3; anterior <= 30; ++anterior) {
        for (int n : {3, 5, 6, 10, 29, 30}) {
            Gravador lixo(matriz);
            ConstroiQuadrado(static_cast<std::int16_t>(anterior), matriz, lixo);
            Gravador gravador(matriz);
            EXPECT_NO_THROW(ConstroiQuadrado(static_cast<std::int16_t>(n), matriz, gravador))
                << anterior << " then " << n;
            for (const auto& c : gravador.colocacoes) {
                ASSERT_GE(c.i, 1);
                ASSERT_LE(c.i, n);
                ASSERT_GE(c.j, 1);
                ASSERT_LE(c.j, n);
            }
        }
    }
}

// Index 0 is accepted too, so both axes run 0..30, and Esvazia zeroes the whole grid, corner
// included.
TEST(Grade, RefusesEveryIndexOutsideZeroToThirty)
{
    Grade matriz;
    EXPECT_NO_THROW(matriz(0, 0) = 1);
    EXPECT_NO_THROW(matriz(30, 30) = 1);
    EXPECT_THROW(matriz(31, 1), std::out_of_range);
    EXPECT_THROW(matriz(1, 31), std::out_of_range);
    EXPECT_THROW(matriz(-1, 1), std::out_of_range);
    matriz.Esvazia();
    EXPECT_EQ(matriz(30, 30), 0);
}

// The order is read once: what the caller's variable holds later cannot bend a running walk.
TEST(ConstroiQuadrado, TakesItsOrderOnceWhenItStarts)
{
    for (int n : {9, 12, 14}) {
        Grade matriz;
        std::int16_t ordem = static_cast<std::int16_t>(n);
        Gravador gravador(matriz);
        // The first placement sets the caller's variable to 30; a square of the starting order
        // shows the construction kept the value it began with. Orders 9, 12 and 14 take one of
        // each class.
        gravador.aoColocar = [&ordem] { ordem = 30; };
        ASSERT_TRUE(ConstroiQuadrado(ordem, matriz, gravador));
        EsperaQuadradoMagico(matriz, n);
    }
}

}  // namespace
