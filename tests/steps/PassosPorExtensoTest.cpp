/*
 * Writes recorded constructions out as compact text and compares them, after Normaliza, with
 * fixtures laid out by hand. One fixture is the LUX letter of each block for orders 6, 10, 14 and
 * 30. Another is each exchange of order 8 with its mirror, and another is every step of order 4. A
 * last test checks the number of steps for several orders and which order from 3 to 30 takes the
 * most. The writers also turn malformed recordings into visible markers or error lines, so a bad
 * recording fails the comparison instead of passing silently.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Construcao.h"
#include "RecordedSteps.h"

// Recordings written out for a few orders: the letter of every LUX block, the exchanges of order
// 8, the steps of order 4, and how many steps each order takes.
namespace {

using namespace RecordedSteps;

// One row of letters per block row, read off the reasons of the recorded steps. A block written
// other than four times shows '#', one with mixed letters '?', a step of another rule '!'.
std::string LetrasDosBlocos(const Construcao& construcao)
{
    // The board is split into 2×2 blocks, giving m per side: for order 6, m = 3 and 9 blocks of
    // four steps each, 36 in all.
    const int m = construcao.ordem / 2;
    // '.' marks a block no step has reached yet.
    std::vector<std::string> linhas(static_cast<std::size_t>(m), std::string(static_cast<std::size_t>(m), '.'));
    std::vector<int> vezes(static_cast<std::size_t>(m * m));
    for (const Passo& p : construcao.passos) {
        const Motivo& motivo = p.motivo;
        const char letra = motivo.regra == Regra::BlocoL   ? 'L'
                           : motivo.regra == Regra::BlocoU ? 'U'
                           : motivo.regra == Regra::BlocoX ? 'X'
                                                           : '!';
        // Block coordinates are 1-based. An unset coordinate of 0 or one past m ends the whole
        // text with a single error instead of a grid.
        if (motivo.blocoLinha < 1 || motivo.blocoLinha > m || motivo.blocoColuna < 1 || motivo.blocoColuna > m)
            return "block outside the board";
        const auto u = static_cast<std::size_t>(motivo.blocoLinha - 1), c = static_cast<std::size_t>(motivo.blocoColuna - 1);
        char& celula = linhas[u][c];
        // The first letter a block gets is kept while later steps agree with it. Any disagreement,
        // including a '!', turns the block into '?'.
        celula = (celula == '.' || celula == letra) ? letra : '?';
        ++vezes[u * static_cast<std::size_t>(m) + c];
    }
    std::string texto;
    for (std::size_t u = 0; u < linhas.size(); ++u) {
        for (std::size_t c = 0; c < linhas.size(); ++c)
            texto += vezes[u * linhas.size() + c] == 4 ? linhas[u][c] : '#';
        texto += '\n';
    }
    return texto;
}

struct LetrasEsperadas {
    int ordem;
    const char* linhas;
    friend void PrintTo(const LetrasEsperadas& l, std::ostream* saida) { *saida << "order " << l.ordem; }
};

class LetrasLux : public testing::TestWithParam<LetrasEsperadas> {};

TEST_P(LetrasLux, EveryBlockCarriesItsLetterInTheRecordedSteps)
{
    Grade matriz;
    const auto gravada = GravaConstrucao(static_cast<std::int16_t>(GetParam().ordem), matriz);
    ASSERT_TRUE(gravada.has_value());
    // Normaliza folds the raw string's line breaks and indentation to single blanks on both sides,
    // so only the letters and their row breaks are compared.
    EXPECT_EQ(Normaliza(LetrasDosBlocos(*gravada)), Normaliza(GetParam().linhas));
}

INSTANTIATE_TEST_SUITE_P(Ordens, LetrasLux, testing::Values(
    LetrasEsperadas{6, R"(LLL
                          LUL
                          ULU)"},
    LetrasEsperadas{10, R"(LLLLL
                           LLLLL
                           LLULL
                           UULUU
                           XXXXX)"},
    LetrasEsperadas{14, R"(LLLLLLL
                           LLLLLLL
                           LLLLLLL
                           LLLULLL
                           UUULUUU
                           XXXXXXX
                           XXXXXXX)"},
    LetrasEsperadas{30, R"(LLLLLLLLLLLLLLL
                           LLLLLLLLLLLLLLL
                           LLLLLLLLLLLLLLL
                           LLLLLLLLLLLLLLL
                           LLLLLLLLLLLLLLL
                           LLLLLLLLLLLLLLL
                           LLLLLLLLLLLLLLL
                           LLLLLLLULLLLLLL
                           UUUUUUULUUUUUUU
                           XXXXXXXXXXXXXXX
                           XXXXXXXXXXXXXXX
                           XXXXXXXXXXXXXXX
                           XXXXXXXXXXXXXXX
                           XXXXXXXXXXXXXXX
                           XXXXXXXXXXXXXXX)"}),
    [](const auto& info) { return "Ordem" + std::to_string(info.param.ordem); });

// One exchange step per line: "(i,j) before>after (mirror) before>after". An exchange without its
// mirror, a mirror on another step or a pair that does not name each other shows as an error line.
std::string TrocasEmTexto(const Construcao& construcao)
{
    std::ostringstream texto;
    const auto casa = [](const Escrita& e) {
        return "(" + std::to_string(e.linha) + "," + std::to_string(e.coluna) + ")";
    };
    const auto& passos = construcao.passos;
    for (std::size_t k = 0; k < passos.size(); ++k) {
        const Passo& a = passos[k];
        // Steps of other rules write nothing unless they carry a mirror or are themselves
        // TrocaEspelho. A mirror must live inside its exchange step, never as a step of its own.
        if (a.motivo.regra != Regra::Troca) {
            if (a.TemEspelho() || a.motivo.regra == Regra::TrocaEspelho)
                texto << "a mirror outside an exchange at step " << k << "\n";
            continue;
        }
        if (!a.TemEspelho()) {
            texto << "exchange without mirror at step " << k << "\n";
            continue;
        }
        const Escrita& b = a.espelho;
        // The exchange's reason must name the same cell its mirror actually wrote.
        const bool nomeia = a.motivo.outraLinha == b.linha && a.motivo.outraColuna == b.coluna;
        texto << casa(a) << " " << a.anterior << ">" << a.valor << " " << casa(b) << " " << b.anterior << ">"
              << b.valor << (nomeia ? "" : " not naming its mirror") << "\n";
    }
    return texto.str();
}

TEST(TrocasDaOrdem8, EachDiagonalCellOfTheTopHalfSwapsWithItsMirrorInOneStep)
{
    Grade matriz;
    const auto gravada = GravaConstrucao(8, matriz);
    ASSERT_TRUE(gravada.has_value());
    // Sixteen exchanges, which is 8 × 8 / 4. Each cell on a block diagonal in the top half takes
    // 65 minus its natural number, and its mirror (9 − i, 9 − j) takes that natural number. For
    // example, (1,4) goes from 4 to 61 while (8,5) goes from 61 to 4.
    EXPECT_EQ(Normaliza(TrocasEmTexto(*gravada)), Normaliza(R"(
        (1,1)  1>64  (8,8) 64>1
        (1,4)  4>61  (8,5) 61>4
        (1,5)  5>60  (8,4) 60>5
        (1,8)  8>57  (8,1) 57>8
        (2,2) 10>55  (7,7) 55>10
        (2,3) 11>54  (7,6) 54>11
        (2,6) 14>51  (7,3) 51>14
        (2,7) 15>50  (7,2) 50>15
        (3,2) 18>47  (6,7) 47>18
        (3,3) 19>46  (6,6) 46>19
        (3,6) 22>43  (6,3) 43>22
        (3,7) 23>42  (6,2) 42>23
        (4,1) 25>40  (5,8) 40>25
        (4,4) 28>37  (5,5) 37>28
        (4,5) 29>36  (5,4) 36>29
        (4,8) 32>33  (5,1) 33>32
    )"));
}

// Every step as "(i,j)v", the cells it writes and their numbers, steps separated by ';'.
std::string PassosEmTexto(const Construcao& construcao)
{
    std::ostringstream texto;
    for (const Passo& p : construcao.passos) {
        // The separator is empty before a step's first write and a blank afterwards, so an
        // exchange prints both of its cells within one step.
        const char* separador = "";
        p.ParaCadaEscrita([&](const Escrita& e) {
            // int{} widens each coordinate so it streams as a number rather than a character;
            // brace initialization also refuses to compile if the type would have to narrow.
            texto << separador << "(" << int{e.linha} << "," << int{e.coluna} << ")" << e.valor;
            separador = " ";
        });
        texto << ";\n";
    }
    return texto.str();
}

TEST(PassosDaOrdem4, SixteenNumbersInOrderThenFourExchangesEachOneStepOfTwoCells)
{
    Grade matriz;
    const auto gravada = GravaConstrucao(4, matriz);
    ASSERT_TRUE(gravada.has_value());
    // Sixteen natural placements row by row, then four exchanges. Each exchange gives a diagonal
    // cell 17 minus its number, so (1,1) goes from 1 to 16, and gives the mirror cell the old
    // number.
    EXPECT_EQ(Normaliza(PassosEmTexto(*gravada)), Normaliza(R"(
        (1,1)1;  (1,2)2;  (1,3)3;  (1,4)4;
        (2,1)5;  (2,2)6;  (2,3)7;  (2,4)8;
        (3,1)9;  (3,2)10; (3,3)11; (3,4)12;
        (4,1)13; (4,2)14; (4,3)15; (4,4)16;
        (1,1)16 (4,4)1;
        (1,4)13 (4,1)4;
        (2,2)11 (3,3)6;
        (2,3)10 (3,2)7;
    )"));
    // Two phases at order 4: the fill starting at step 0 and the exchanges starting at step 16.
    EXPECT_EQ(gravada->iniciosDasFases, (std::vector<int>{0, 16}));
}

struct TotalEsperado {
    int ordem, passos;
};

// N * N numbers, and for an order divisible by 4 one step more for each of its N * N / 4
// exchanges: order 28 has the most.
TEST(PassosDaOrdem, EveryNumberIsAStepAndSoIsEachExchange)
{
    // N × N steps, plus N × N / 4 exchanges when N is divisible by 4: 8 gives 64 + 16 = 80, 12
    // gives 144 + 36 = 180, and 28 gives 784 + 196 = 980.
    for (const auto [ordem, passos] : {TotalEsperado{3, 9}, TotalEsperado{4, 20}, TotalEsperado{6, 36},
                                       TotalEsperado{8, 80}, TotalEsperado{12, 180}, TotalEsperado{28, 980},
                                       TotalEsperado{29, 841}, TotalEsperado{30, 900}}) {
        Grade matriz;
        // Dereferences the recording without a check, which relies on every listed order being
        // accepted.
        EXPECT_EQ(GravaConstrucao(static_cast<std::int16_t>(ordem), matriz)->Total(), passos) << "order " << ordem;
    }
    int maior = 0, daMaior = 0;
    // Order 30 takes only 900 steps because it is not divisible by 4, so 28 leads the range with
    // 980.
    for (int n = 3; n <= 30; ++n) {
        Grade matriz;
        // The strict > keeps the first order to reach a maximum if two orders tie.
        if (const int total = GravaConstrucao(static_cast<std::int16_t>(n), matriz)->Total(); total > maior)
            std::tie(maior, daMaior) = std::pair{total, n};
    }
    EXPECT_EQ(daMaior, 28);
    EXPECT_EQ(maior, 980);
}

}  // namespace
