#include <gtest/gtest.h>

#include <string>

#include "EdicaoDoQuadro.h"
#include "QuadroEmLinha.h"

namespace {

// Keys as the window hands them on: a digit, 'b' Backspace, 'x' Delete, 't' Tab, 'T' Shift+Tab,
// 'u' 'd' 'l' 'r' the arrows; blanks are only for reading. Counts the keys refused.
int Tecla(EdicaoDoQuadro& e, const std::string& teclas)
{
    int recusadas = 0;
    for (const char c : teclas) {
        bool aceita = true;
        switch (c) {
        case 'b': aceita = e.Apaga(); break;
        case 'x': aceita = e.Limpa(); break;
        case 't': aceita = e.Seguinte(); break;
        case 'T': aceita = e.Anterior(); break;
        case 'u': e.Move(-1, 0); break;
        case 'd': e.Move(1, 0); break;
        case 'l': e.Move(0, -1); break;
        case 'r': e.Move(0, 1); break;
        case ' ': break;
        default: aceita = e.Digita(c - '0');
        }
        recusadas += aceita ? 0 : 1;
    }
    return recusadas;
}

struct Teclas {
    const char* comeco;  // the board opened, or an order of empty cells
    const char* teclas;
    const char* quadro;
    int recusadas;
};

TEST(EdicaoDoQuadro, TypesErasesAndMovesAsTheKeysSay)
{
    const Teclas casos[] = {
        {"3", "8t1t6t 3t5t7t 4t9t2", "8 1 6 / 3 5 7 / 4 9 2", 0},
        {"3", "12b3", "13 . . / . . . / . . .", 0},
        // Four digits, so that 1000 shows out of range; a fifth is refused.
        {"3", "1000 7", "1000 . . / . . . / . . .", 1},
        {"3", "0", "0 . . / . . . / . . .", 0},
        {"3", "05", "5 . . / . . . / . . .", 0},
        {"3", "7b b", ". . . / . . . / . . .", 1},
        {"3", "12x x", ". . . / . . . / . . .", 1},
        // The arrows stop at the edges; Tab goes on at the next row's start, Shift+Tab back.
        {"3", "dddd rrrr 9 uuuu llll 1", "1 . . / . . . / . . 9", 0},
        {"3", "rr t 4 T 6", ". . 6 / 4 . . / . . .", 0},
        // Tab at the last cell and Shift+Tab at the first are refused, and the cursor stays.
        {"3", "T 5", "5 . . / . . . / . . .", 1},
        {"3", "dd rr t 2 TTTTTTTT T 1", "1 . . / . . . / . . 2", 2},
        // The first digit in a cell just reached takes the number's place; the next ones follow it.
        {"8 1 6 / 3 5 7 / 4 9 2", "r 23 d 5", "8 23 6 / 3 5 7 / 4 9 2", 0},
        {"8 1 6 / 3 5 7 / 4 9 2", "r b 3", "8 3 6 / 3 5 7 / 4 9 2", 0},
        // A board from a file: Backspace goes on from its numbers, a negative one as its text does.
        {"-3 . 1 / 2 2 2 / . . 12345", "4", "4 . 1 / 2 2 2 / . . 12345", 0},
        {"-34 . 1 / 2 2 2 / . . 12345", "b 5", "-35 . 1 / 2 2 2 / . . 12345", 0},
        {"-3 . 1 / 2 2 2 / . . 12345", "b b b", ". . 1 / 2 2 2 / . . 12345", 2},
        {"-3 . 1 / 2 2 2 / . . 12345", "dd rr b 6", "-3 . 1 / 2 2 2 / . . 1234", 1},
    };
    for (const Teclas& caso : casos) {
        EdicaoDoQuadro e;
        if (std::string(caso.comeco).size() <= 2)
            e.Abre(std::stoi(caso.comeco));
        else
            e.Abre(QuadroDe(caso.comeco));
        const int recusadas = Tecla(e, caso.teclas);
        EXPECT_EQ(EmLinha(e.Quadro()), caso.quadro) << caso.comeco << " + " << caso.teclas;
        EXPECT_EQ(recusadas, caso.recusadas) << caso.comeco << " + " << caso.teclas;
    }
}

TEST(EdicaoDoQuadro, TabRunsThroughEveryCellInReadingOrderAndStopsAtTheEnds)
{
    for (int n : {3, 30}) {
        EdicaoDoQuadro e;
        e.Abre(n);
        int passos = 0;
        while (e.Seguinte()) {
            ++passos;
            EXPECT_EQ(e.Cursor(), (Celula{passos / n + 1, passos % n + 1}));
        }
        EXPECT_EQ(passos, n * n - 1);
        while (e.Anterior())
            --passos;
        EXPECT_EQ(passos, 0);
        EXPECT_EQ(e.Cursor(), (Celula{1, 1}));
    }
}

TEST(EdicaoDoQuadro, AClickOffTheBoardLeavesTheCursorWhereItWas)
{
    EdicaoDoQuadro e;
    e.Abre(4);
    EXPECT_TRUE(e.Seleciona({4, 2}));
    for (const Celula fora : {Celula{0, 1}, Celula{5, 1}, Celula{1, 5}, Celula{2, 0}})
        EXPECT_FALSE(e.Seleciona(fora));
    EXPECT_EQ(e.Cursor(), (Celula{4, 2}));
    // Before any board is opened, no key does anything.
    EdicaoDoQuadro nenhum;
    EXPECT_EQ(Tecla(nenhum, "1bxtT"), 5);
    Tecla(nenhum, "drul");
    EXPECT_EQ(nenhum.Cursor(), (Celula{1, 1}));
    // A new board starts at the top-left cell, whatever the last one did.
    e.Abre(QuadroDe("8 1 6 / 3 5 7 / 4 9 2"));
    EXPECT_EQ(e.Cursor(), (Celula{1, 1}));
}

// The marks of a check go with the first change of the numbers; moving about keeps them.
TEST(EdicaoDoQuadro, AnyChangeOfTheNumbersDropsTheCheckAndMovingKeepsIt)
{
    const char* mudancas[] = {"9", "b", "x", "t 4"};
    for (const char* teclas : mudancas) {
        EdicaoDoQuadro e;
        e.Abre(QuadroDe("8 1 6 / 3 5 7 / 4 9 2"));
        e.Confere();
        ASSERT_TRUE(e.Conferida());
        Tecla(e, teclas);
        EXPECT_FALSE(e.Conferida()) << teclas;
    }
    // Refused keys change nothing either.
    const char* sem[] = {"t", "T", "d r u l", "b x"};
    for (const char* teclas : sem) {
        EdicaoDoQuadro e;
        e.Abre(QuadroDe("8 1 6 / 3 5 7 / 4 9 ."));
        e.Move(2, 2);
        e.Confere();
        Tecla(e, teclas);
        EXPECT_TRUE(e.Conferida()) << teclas;
    }
    // A board opened anew has no check.
    EdicaoDoQuadro e;
    e.Abre(QuadroDe("8 1 6 / 3 5 7 / 4 9 2"));
    e.Confere();
    e.Abre(3);
    EXPECT_FALSE(e.Conferida());
}

TEST(EdicaoDoQuadro, SaysHowToTypeThenTheVerdictTheReportAndWhatTheMarksMean)
{
    EdicaoDoQuadro e;
    e.Abre(3);
    ASSERT_EQ(e.Explicacao().size(), 1u);
    EXPECT_NE(e.Explicacao()[0].find("Backspace"), std::string::npos);
    EXPECT_NE(e.Explicacao()[0].find("Conferir"), std::string::npos);

    e.Abre(QuadroDe("8 1 6 / 3 5 7 / 4 9 2"));
    const Conferencia& magico = e.Confere();
    EXPECT_EQ(e.Explicacao(), Resumo(magico));
    EXPECT_EQ(e.Explicacao().front(), magico.veredito);

    // Faults found: the short report, then one sentence on the marks, every part filled in. The
    // board shows the incomplete lines' sums: the words leave them out.
    e.Abre(QuadroDe("8 1 6 / 3 . 7 / 4 9 8"));
    e.Confere();
    const std::vector<std::string> linhas = e.Explicacao();
    EXPECT_EQ(linhas, (std::vector<std::string>{
                          "Não é um quadrado mágico: a casa da linha 2, coluna 2 está vazia.",
                          "Não somam 15: a linha 3 (21), a coluna 3 (21).",
                          "Repetidos: 8 (2 vezes).",
                          "Números que faltam: 2, 5.",
                          "Casas vazias: 1.",
                          linhas.back(),
                      }));
    EXPECT_NE(linhas.back().find("1 a 9"), std::string::npos) << linhas.back();
    EXPECT_NE(linhas.back().find("15"), std::string::npos) << linhas.back();
    EXPECT_EQ(linhas.back().find('{'), std::string::npos) << linhas.back();
}

}  // namespace
