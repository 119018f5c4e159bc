#include <gtest/gtest.h>

#include <string>

#include "Adivinhacao.h"
#include "Construcao.h"
#include "Explicacao.h"
#include "FalhaDoQuadrado.h"
#include "Regras.h"

namespace {

// A quiz on the construction of one order from the empty board, with a student who knows the
// finished square: a number goes where the square holds it, except during the natural fill of
// an order divisible by 4, which writes row by row before the exchanges move half the numbers.
struct Quiz {
    explicit Quiz(int ordem) : n(ordem), etapas(Grava(ordem, pronto)) { adivinhacao.Comeca(); }

    static Construcao Grava(int ordem, Grade& matriz)
    {
        return *GravaConstrucao(static_cast<std::int16_t>(ordem), matriz);
    }
    Celula Certa(int valor) const
    {
        if (n % 4 == 0 && etapas.Passo() < n * n)
            return {(valor - 1) / n + 1, (valor - 1) % n + 1};
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (pronto(i, j) == valor)
                    return {i, j};
        return {};
    }
    Celula Certa() const { return Certa(adivinhacao.Proxima(etapas)->valor); }
    // A cell of the board that is not the right one: the next row down, same column.
    Celula Errada() const { return {Certa().row % n + 1, Certa().column}; }
    // The answer, and the step taken as the window takes it.
    Adivinhacao::Resposta Responde(Celula celula)
    {
        const Adivinhacao::Resposta r = adivinhacao.Responde(etapas, celula);
        if (r.PassoDado())
            etapas.Avanca();
        return r;
    }
    // What "Explicar" says once the step asked about is shown.
    std::string FraseDoProximo() const
    {
        Etapas adiante = etapas;
        adiante.Avanca();
        return FraseDoPasso(adiante);
    }
    void AvancaAte(int passo)
    {
        while (etapas.Passo() < passo)
            ASSERT_EQ(Responde(Certa()).veredito, Adivinhacao::Veredito::Certo);
    }

    int n;
    Grade pronto;
    Etapas etapas;
    Adivinhacao adivinhacao;
};

class AdivinharPorOrdem : public testing::TestWithParam<int> {};

TEST_P(AdivinharPorOrdem, RightAnswersWalkTheWholeConstructionToTheMagicSquareWithAPerfectScore)
{
    Quiz q(GetParam());
    while (const auto pergunta = q.adivinhacao.Proxima(q.etapas)) {
        const std::string numero = std::to_string(pergunta->valor);
        EXPECT_EQ(pergunta->frase.rfind("Onde vai o " + numero, 0), 0u) << pergunta->frase;
        EXPECT_EQ(pergunta->bloco.empty(), q.n % 4 != 2);
        const int antes = q.etapas.Passo();
        const auto r = q.Responde(q.Certa(pergunta->valor));
        ASSERT_EQ(r.veredito, Adivinhacao::Veredito::Certo) << "step " << antes << ", number " << numero;
        EXPECT_EQ(r.frase.rfind("Certo! ", 0), 0u);
        EXPECT_EQ(r.frase, "Certo! " + Frase(q.etapas));
        EXPECT_EQ(q.etapas.Passo(), antes + 1);
    }
    EXPECT_TRUE(q.etapas.NoFim());
    EXPECT_EQ(FalhaDoQuadradoMagico(q.etapas.Matriz(), q.n), "");
    EXPECT_EQ(q.adivinhacao.Acertos(), q.etapas.Total());
    EXPECT_EQ(q.adivinhacao.Respondidos(), q.etapas.Total());
    EXPECT_EQ(q.adivinhacao.Placar(),
              "acertos: " + std::to_string(q.etapas.Total()) + " de " + std::to_string(q.etapas.Total()));
    EXPECT_EQ(q.Responde({1, 1}).veredito, Adivinhacao::Veredito::Ignorada);
}

class AdivinharLux : public testing::TestWithParam<int> {};

TEST_P(AdivinharLux, QuestionsShowTheBlockTheNumberGoesInto)
{
    Quiz q(GetParam());
    while (const auto pergunta = q.adivinhacao.Proxima(q.etapas)) {
        const Celula certa = q.Certa(pergunta->valor);
        const int bl = (certa.row + 1) / 2, bc = (certa.column + 1) / 2;
        const std::vector<Celula> bloco = {
            {2 * bl - 1, 2 * bc - 1}, {2 * bl - 1, 2 * bc}, {2 * bl, 2 * bc - 1}, {2 * bl, 2 * bc}};
        EXPECT_EQ(pergunta->bloco, bloco) << "number " << pergunta->valor;
        const std::string letra(1, LetraDoBloco(q.n, bl, bc));
        EXPECT_NE(pergunta->frase.find("bloco " + letra), std::string::npos) << pergunta->frase;
        q.Responde(certa);
    }
}

INSTANTIATE_TEST_SUITE_P(TresMetodos, AdivinharPorOrdem, testing::Values(3, 5, 4, 8, 6, 10));
INSTANTIATE_TEST_SUITE_P(OrdensLux, AdivinharLux, testing::Values(6, 10));

// A step of each kind: the odd walk's first and a step down from a taken cell, an exchange,
// a LUX number opening a block and one inside it.
struct Caso {
    int ordem, passo;
};
class AdivinharUmPasso : public testing::TestWithParam<Caso> {};

TEST_P(AdivinharUmPasso, AWrongAnswerMarksTheCellGivesTheHintAndTheSecondTryIsRightButNotCounted)
{
    Quiz q(GetParam().ordem);
    q.AvancaAte(GetParam().passo);
    const int acertos = q.adivinhacao.Acertos();
    const Celula errada = q.Errada(), certa = q.Certa();
    const std::string dica = q.FraseDoProximo();

    const auto r = q.Responde(errada);
    EXPECT_EQ(r.veredito, Adivinhacao::Veredito::Errado);
    EXPECT_FALSE(r.PassoDado());
    EXPECT_EQ(r.tentada, errada);
    EXPECT_EQ(q.etapas.Passo(), GetParam().passo);
    EXPECT_NE(r.frase.find("linha " + std::to_string(errada.row) + ", coluna " + std::to_string(errada.column)),
              std::string::npos) << r.frase;
    EXPECT_NE(r.frase.find("Dica: " + dica), std::string::npos) << r.frase;
    EXPECT_EQ(r.frase.find("Pronto"), std::string::npos) << "the hint says the square is done: " << r.frase;
    EXPECT_TRUE(q.adivinhacao.Proxima(q.etapas).has_value());

    EXPECT_EQ(q.Responde(certa).veredito, Adivinhacao::Veredito::Certo);
    EXPECT_EQ(q.etapas.Passo(), GetParam().passo + 1);
    EXPECT_EQ(q.adivinhacao.Acertos(), acertos);
    EXPECT_EQ(q.adivinhacao.Respondidos(), GetParam().passo + 1);

    // The next step starts afresh: right at the first try counts again.
    if (q.etapas.NoFim())
        return;
    EXPECT_EQ(q.Responde(q.Certa()).veredito, Adivinhacao::Veredito::Certo);
    EXPECT_EQ(q.adivinhacao.Acertos(), acertos + 1);
}

TEST_P(AdivinharUmPasso, TwoWrongAnswersRevealAndPlaceTheRightCell)
{
    Quiz q(GetParam().ordem);
    q.AvancaAte(GetParam().passo);
    const int valor = q.adivinhacao.Proxima(q.etapas)->valor;
    const Celula errada = q.Errada(), certa = q.Certa();

    EXPECT_EQ(q.Responde(errada).veredito, Adivinhacao::Veredito::Errado);
    const auto r = q.Responde(errada);
    EXPECT_EQ(r.veredito, Adivinhacao::Veredito::Revelado);
    EXPECT_EQ(r.certa, certa);
    EXPECT_NE(r.frase.find("linha " + std::to_string(certa.row) + ", coluna " + std::to_string(certa.column)),
              std::string::npos) << r.frase;
    EXPECT_EQ(q.etapas.Passo(), GetParam().passo + 1);
    EXPECT_EQ(q.etapas.Matriz()(certa.row, certa.column), valor);
    EXPECT_EQ(q.adivinhacao.Acertos(), GetParam().passo);
    EXPECT_EQ(q.adivinhacao.Placar(), "acertos: " + std::to_string(GetParam().passo) + " de " +
                                          std::to_string(GetParam().passo + 1));
}

INSTANTIATE_TEST_SUITE_P(Passos, AdivinharUmPasso,
                         testing::Values(Caso{3, 0}, Caso{3, 3}, Caso{5, 24}, Caso{4, 16}, Caso{4, 19}, Caso{6, 4},
                                         Caso{6, 6}));

TEST(Adivinhar, LeavingEndsTheQuizAndANewStartBeginsWithTheScoreAtZero)
{
    Quiz q(5);
    q.AvancaAte(3);
    EXPECT_EQ(q.Responde(q.Errada()).veredito, Adivinhacao::Veredito::Errado);

    q.adivinhacao.Sai();
    EXPECT_FALSE(q.adivinhacao.Ativa());
    EXPECT_FALSE(q.adivinhacao.Proxima(q.etapas).has_value());
    EXPECT_EQ(q.Responde(q.Certa(4)).veredito, Adivinhacao::Veredito::Ignorada);
    EXPECT_EQ(q.etapas.Passo(), 3);
    EXPECT_EQ(q.adivinhacao.Placar(), "acertos: 0 de 0");

    // A new start, on the empty board: the wrong try before leaving is forgotten too.
    q.etapas.Inicio();
    q.adivinhacao.Comeca();
    EXPECT_TRUE(q.adivinhacao.Ativa());
    EXPECT_EQ(q.adivinhacao.Proxima(q.etapas)->valor, 1);
    EXPECT_EQ(q.Responde(q.Errada()).veredito, Adivinhacao::Veredito::Errado);
    EXPECT_EQ(q.Responde(q.Certa()).veredito, Adivinhacao::Veredito::Certo);
    EXPECT_EQ(q.adivinhacao.Placar(), "acertos: 0 de 1");
}

}  // namespace
