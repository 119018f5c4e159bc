/*
 * Checks what a Start of a given order does to the fake surface and to the stepping. Orders
 * outside 3 to 30 draw nothing and leave no construction. A start without "Ver etapas" shows the
 * finished square and its sum at the last step, and one with it shows the empty board at step 0. A
 * later start replaces whatever construction or play came before. Each case builds a fresh Quadro,
 * starts it, and reads the surface's recorded calls, texts and focus, or the construction's model.
 */
#include <gtest/gtest.h>

#include "FalhaDoQuadrado.h"
#include "Quadro.h"

namespace {

TEST(ComandoIniciar, DrawsNothingForAnOrderOutsideThreeToThirty)
{
    for (int ordem : {0, 1, 2, 31, 99, 32767, -1, -32768}) {
        Quadro q;
        q.Inicia(ordem);
        EXPECT_TRUE(q.superficie.chamadas.empty()) << "order " << ordem;
        EXPECT_EQ(q.reproducao.Modelo(), nullptr);
    }
}

TEST(ComandoIniciar, WithoutVerEtapasShowsTheFinishedSquareAndItsSumAtOnce)
{
    for (int ordem : {3, 4, 6, 29}) {
        Quadro q;
        q.Inicia(ordem);
        const auto d = q.Desenhado();
        EXPECT_EQ(FalhaDoQuadradoMagico(d.celulas, ordem), "") << "order " << ordem;
        // The magic sum is n(n²+1)/2; for order 4 that is 4·17/2 = 34.
        EXPECT_EQ(d.soma, ordem * (ordem * ordem + 1) / 2);
        EXPECT_EQ(q.superficie.foco, Controle::picQuadro);
        EXPECT_EQ(q.superficie.textos[Controle::lblPasso],
                  "passo " + std::to_string(q.reproducao.Modelo()->Total()) + " de " +
                      std::to_string(q.reproducao.Modelo()->Total()));
    }
}

TEST(ComandoIniciar, WithVerEtapasShowsTheEmptyBoardWithNoSumAndTheFocusOnIt)
{
    Quadro q;
    q.Inicia(5, true);
    // With "Ver etapas" no sum is printed, so no PrintLine call is recorded at all.
    EXPECT_EQ(q.superficie.Com("PrintLine").size(), 0u);
    EXPECT_EQ(q.superficie.foco, Controle::picQuadro);
    EXPECT_EQ(q.superficie.textos[Controle::lblPasso], "passo 0 de 25");
    EXPECT_TRUE(q.superficie.habilitado[Controle::cmdAnterior]);
}

TEST(ComandoIniciar, EveryStartBuildsACorrectSquareWhateverCameBefore)
{
    // Each start follows an equal, larger or smaller order, and both the state's Matriz and the
    // drawn cells must form a magic square.
    const std::vector<int> sequencias[] = {{5, 5}, {6, 10}, {30, 3, 30}, {29, 6, 28, 14}};
    for (const auto& sequencia : sequencias) {
        Quadro q;
        for (int ordem : sequencia) {
            q.Inicia(ordem);
            EXPECT_EQ(FalhaDoQuadradoMagico(q.estado.Matriz, ordem), "") << "order " << ordem;
            EXPECT_EQ(FalhaDoQuadradoMagico(q.Desenhado().celulas, ordem), "") << "order " << ordem;
        }
    }
}

TEST(ComandoIniciar, AStartDuringAPlayDropsTheOldConstructionAndStopsTheTimer)
{
    Quadro q;
    // One tick after AlternaReproducao puts the play mid-way, so the second start must stop it:
    // interval 0, button text back to "Reproduzir", step 0 of order 4.
    q.Inicia(9, true);
    q.reproducao.AlternaReproducao();
    q.reproducao.Tique();
    ASSERT_TRUE(q.reproducao.Tocando());
    q.Inicia(4, true);
    EXPECT_FALSE(q.reproducao.Tocando());
    EXPECT_EQ(q.superficie.intervalo, 0);
    EXPECT_EQ(q.reproducao.Modelo()->Gravada().ordem, 4);
    EXPECT_EQ(q.reproducao.Modelo()->Passo(), 0);
    EXPECT_EQ(q.superficie.textos[Controle::cmdReproduzir], "Reproduzir");
}

}  // namespace
