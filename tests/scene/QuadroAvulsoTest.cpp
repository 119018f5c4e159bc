/*
 * These tests check that the worksheet prints only the cells the predicate keeps, each with the
 * finished square's number, in row-major order, even when the steps given stand early in the
 * construction.
 */
#include <gtest/gtest.h>

#include "FakeDrawingSurface.h"
#include "QuadroAvulso.h"
#include "TextoComSinal.h"

namespace {

Etapas NoPasso(std::int16_t n, int passo)
{
    Grade grade;
    Etapas etapas(*GravaConstrucao(n, grade));
    etapas.VaiPara(passo);
    return etapas;
}

}  // namespace

TEST(QuadroAvulso, WorksheetPrintsTheFinishedNumbersOfTheCellsKeptOnly)
{
    // Taken at an early step: the sheet is always of the finished square.
    const Etapas etapas = NoPasso(3, 2);
    Etapas pronto = etapas;
    pronto.Fim();
    RegistroDeChamadas registro;
    FakeDrawingSurface superficie(registro);
    // Keeps the cells where i + j is even: five of order 3's nine.
    QuadroAvulso(superficie, 3, false).DesenhaLacunado(etapas, [](int i, int j) { return (i + j) % 2 == 0; });

    std::vector<std::string> esperados;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j)
            if ((i + j) % 2 == 0)
                esperados.push_back("PrintCentred(" + TextoComSinal(pronto.Matriz()(i, j)));
    std::vector<std::string> numeros;
    // Cuts each call at its first comma, leaving the verb and the number only.
    for (const std::string& c : registro.Com("PrintCentred"))
        numeros.push_back(c.substr(0, c.find(',')));
    EXPECT_EQ(numeros, esperados);
}
