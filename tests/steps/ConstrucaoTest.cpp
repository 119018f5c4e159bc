/*
 * Checks that GravaConstrucao records the magic-square construction step by step, against three
 * references. The first is ConstroiQuadrado run directly with an Anotador that writes down each
 * placement as it happens. The second is the rule each step must carry, worked out from
 * coordinates alone: the Siamese formula for odd orders, the natural fill plus block-diagonal
 * exchanges for orders divisible by 4, and LUX blocks otherwise. The third is hand-written
 * fixtures for small orders. Steps are compared as strings in one shared format, so a failure
 * shows the first step where they part. Further tests check each write's previous value and next
 * writer, the phase boundaries, refused orders and step totals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ConstroiQuadrado.h"
#include "Construcao.h"
#include "FalhaDoQuadrado.h"

namespace {

// A value outside the listed rules prints "?" rather than aborting the message.
const char* NomeDaRegra(Regra regra)
{
    switch (regra) {
    case Regra::Inicio: return "Inicio";
    case Regra::AcimaDireita: return "AcimaDireita";
    case Regra::AtravessaTopo: return "AtravessaTopo";
    case Regra::AtravessaDireita: return "AtravessaDireita";
    case Regra::CantoDesce: return "CantoDesce";
    case Regra::OcupadaDesce: return "OcupadaDesce";
    case Regra::Natural: return "Natural";
    case Regra::Troca: return "Troca";
    case Regra::TrocaEspelho: return "TrocaEspelho";
    case Regra::BlocoL: return "BlocoL";
    case Regra::BlocoU: return "BlocoU";
    case Regra::BlocoX: return "BlocoX";
    }
    return "?";
}

// "(i,j)=v Rule", then whichever other fields of the reason are set, so a stray one shows too.
std::string TextoDoPasso(int linha, int coluna, int valor, const Motivo& motivo)
{
    std::ostringstream texto;
    texto << "(" << linha << "," << coluna << ")=" << valor << " " << NomeDaRegra(motivo.regra);
    // A pair of zeros counts as unset. The int{} casts print the one-byte fields as numbers rather
    // than as characters.
    if (motivo.outraLinha != 0 || motivo.outraColuna != 0)
        texto << " outra(" << int{motivo.outraLinha} << "," << int{motivo.outraColuna} << ")";
    if (motivo.blocoLinha != 0 || motivo.blocoColuna != 0 || motivo.celulaDoBloco != 0)
        texto << " bloco(" << int{motivo.blocoLinha} << "," << int{motivo.blocoColuna} << ")#"
              << int{motivo.celulaDoBloco};
    return texto.str();
}

// An exchange's second cell, written in the same step as its first.
std::string TextoDoEspelho(int linha, int coluna, int valor)
{
    return " + (" + std::to_string(linha) + "," + std::to_string(coluna) + ")=" + std::to_string(valor);
}

// Uses the same text as Anotador, so the recorded steps and the directly observed placements can
// be compared as equal strings.
std::vector<std::string> TextosDosPassos(const Construcao& construcao)
{
    std::vector<std::string> textos;
    for (const Passo& p : construcao.passos) {
        textos.push_back(TextoDoPasso(p.linha, p.coluna, p.valor, p.motivo));
        if (p.TemEspelho())
            textos.back() += TextoDoEspelho(p.espelho.linha, p.espelho.coluna, p.espelho.valor);
    }
    return textos;
}

// The first step where two runs part, or "" when they agree throughout.
std::string PrimeiraDiferenca(const std::vector<std::string>& esperados, const std::vector<std::string>& gravados)
{
    const std::size_t comum = std::min(esperados.size(), gravados.size());
    for (std::size_t k = 0; k < comum; ++k) {
        if (esperados[k] != gravados[k])
            return "step " + std::to_string(k) + ": expected " + esperados[k] + ", recorded " + gravados[k];
    }
    // A length mismatch is reported only when the shared prefix agrees, so a differing step always
    // takes precedence.
    if (esperados.size() != gravados.size())
        return std::to_string(esperados.size()) + " steps expected, " + std::to_string(gravados.size()) + " recorded";
    return {};
}

// Folds every run of white space to one blank, so fixtures can be laid out freely.
std::string Normaliza(const std::string& texto)
{
    std::istringstream entrada(texto);
    std::string palavra, saida;
    while (entrada >> palavra)
        saida += (saida.empty() ? "" : " ") + palavra;
    return saida;
}

// Nothing left at zero, row and column 0 included: whatever survives must have been written.
void Suja(Grade& matriz)
{
    // (7i + 13j) % 900 lies in 0..899, so every cell gets 1..900 and never 0; for example, (0,0)
    // holds 1.
    for (int i = 0; i < Grade::Tamanho; ++i)
        for (int j = 0; j < Grade::Tamanho; ++j)
            matriz(i, j) = static_cast<std::int16_t>(1 + (7 * i + 13 * j) % 900);
}

// Each placement as the construction itself reports it, the number read from the grid then; the
// mirror of an exchange joins the placement of the cell it names, which it must follow.
class Anotador : public Colocador {
public:
    explicit Anotador(const Grade& matriz) : matriz_(matriz) {}
    // The value is read through the grid reference at the moment of placement, so it is the number
    // just written, even if a later exchange changes the cell.
    void Coloca(std::int16_t i, std::int16_t j, const Motivo& motivo) override
    {
        // A mirror is accepted only when it names the cell placed just before it. Otherwise an
        // error line is added, which then fails the comparison.
        if (motivo.regra != Regra::TrocaEspelho)
            textos.push_back(TextoDoPasso(i, j, matriz_(i, j), motivo));
        else if (textos.empty() || motivo.outraLinha != ultimaLinha_ || motivo.outraColuna != ultimaColuna_)
            textos.push_back("a mirror not after its exchange");
        else
            textos.back() += TextoDoEspelho(i, j, matriz_(i, j));
        // The last cell is updated for mirrors too, so two mirrors in a row cannot both attach to
        // the same exchange.
        ultimaLinha_ = i;
        ultimaColuna_ = j;
    }
    std::vector<std::string> textos;

private:
    // This is the grid that ConstroiQuadrado writes into; it must outlive the Anotador.
    const Grade& matriz_;
    int ultimaLinha_ = 0, ultimaColuna_ = 0;
};

// A 1-based row and column on the board.
struct Casa {
    int linha, coluna;
    bool operator==(const Casa&) const = default;
};

// Where each number of the Siamese square of odd order m sits, from the closed formula for its
// entries rather than from a walk: casas[v - 1].
std::vector<Casa> CasasSiamesas(int m)
{
    // Each (i,j) gives a number v, so casas ends up indexed by v - 1 rather than by cell.
    std::vector<Casa> casas(static_cast<std::size_t>(m * m));
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= m; ++j) {
            // For m = 3: (1,2) gives 3 * 0 + 0 + 1 = 1, the middle of the top row, and (3,1) gives
            // 3 * 1 + 0 + 1 = 4.
            const int v = m * ((i + j - 1 + m / 2) % m) + (i + 2 * j - 2) % m + 1;
            casas[static_cast<std::size_t>(v - 1)] = {i, j};
        }
    }
    return casas;
}

Motivo ComOutra(Regra regra, int linha, int coluna)
{
    Motivo motivo{regra};
    motivo.outraLinha = static_cast<std::int8_t>(linha);
    motivo.outraColuna = static_cast<std::int8_t>(coluna);
    return motivo;
}

// The rule of each move of the odd walk, told by where it goes from where it was.
std::vector<std::string> PassosImpares(int n)
{
    const auto casas = CasasSiamesas(n);
    std::vector<std::string> passos;
    for (std::size_t k = 0; k < casas.size(); ++k) {
        const Casa agora = casas[k];
        Motivo motivo{Regra::Inicio};
        if (k == 0) {
            // The walk must begin at the middle of the top row; the step itself is still recorded
            // as Inicio.
            if (agora != Casa{1, (n + 1) / 2})
                ADD_FAILURE() << "the walk of order " << n << " does not start mid-top";
        } else {
            const Casa antes = casas[k - 1];
            const Casa tentada{antes.linha == 1 ? n : antes.linha - 1, antes.coluna == n ? 1 : antes.coluna + 1};
            const Casa abaixo{antes.linha + 1, antes.coluna};
            // The top-right corner is tested before the general "down" case, so the corner move
            // gets CantoDesce rather than OcupadaDesce.
            if (antes == Casa{1, n} && agora == abaixo)
                motivo = {Regra::CantoDesce};
            else if (agora == abaixo)
                motivo = ComOutra(Regra::OcupadaDesce, tentada.linha, tentada.coluna);
            else if (agora != tentada)
                ADD_FAILURE() << "order " << n << ", number " << k + 1 << " neither up-right nor down";
            else if (antes.linha == 1)
                motivo = {Regra::AtravessaTopo};
            else if (antes.coluna == n)
                motivo = {Regra::AtravessaDireita};
            else
                motivo = {Regra::AcimaDireita};
        }
        passos.push_back(TextoDoPasso(agora.linha, agora.coluna, static_cast<int>(k) + 1, motivo));
    }
    return passos;
}

// On a diagonal of its 4 x 4 block.
bool NaDiagonalDoBloco(int i, int j)
{
    // a and b are the position within the 4 x 4 block, 0..3. For example, (1,4) gives a = 0 and b
    // = 3, which lies on the anti-diagonal.
    const int a = (i - 1) % 4, b = (j - 1) % 4;
    return a == b || a + b == 3;
}

// First n * n Natural steps fill row by row. Then each block-diagonal cell of the top half swaps
// with its point mirror (n+1-i, n+1-j). Only the top half is walked because one exchange covers
// both cells.
std::vector<std::string> PassosDuplamentePares(int n)
{
    std::vector<std::string> passos;
    const auto natural = [n](int i, int j) { return n * (i - 1) + j; };
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            passos.push_back(TextoDoPasso(i, j, natural(i, j), {Regra::Natural}));
    for (int i = 1; i <= n / 2; ++i) {
        for (int j = 1; j <= n; ++j) {
            if (!NaDiagonalDoBloco(i, j))
                continue;
            const int mi = n + 1 - i, mj = n + 1 - j;
            // The cell takes n*n + 1 - natural and its mirror takes natural. For n = 4, (1,1)
            // becomes 16 and (4,4) becomes 1, as in the order-4 fixture.
            passos.push_back(TextoDoPasso(i, j, n * n + 1 - natural(i, j), ComOutra(Regra::Troca, mi, mj)) +
                             TextoDoEspelho(mi, mj, natural(i, j)));
        }
    }
    return passos;
}

// Rows of L down to the middle, one row of U, X below; the middle blocks of the last L row and
// the U row trade letters.
char LetraEsperada(int m, int u, int c)
{
    // For m = 3, linhasL and meio are both 2: block (2,2) is U, block (3,2) is L, and everything
    // else follows its row. This gives "LLL / LUL / ULU".
    const int linhasL = (m + 1) / 2, meio = (m + 1) / 2;
    if (c == meio && u == linhasL)
        return 'U';
    if (c == meio && u == linhasL + 1)
        return 'L';
    return u <= linhasL ? 'L' : u == linhasL + 1 ? 'U' : 'X';
}

// Where the 1st..4th number of a block goes, drawn as the block shows them.
const int* DisposicaoDaLetra(char letra)
{
    // The entry at a row-major position is the number 1..4 that goes there. For L, 1 goes
    // top-right and 4 goes top-left.
    static constexpr int L[4] = {4, 1,  //
                                 2, 3};
    static constexpr int U[4] = {1, 4,  //
                                 2, 3};
    static constexpr int X[4] = {1, 4,  //
                                 3, 2};
    // Any letter other than L or U gets the X layout.
    return letra == 'L' ? L : letra == 'U' ? U : X;
}

// Blocks are visited in the Siamese order of m = n / 2, and block b holds numbers 4b+1..4b+4. For
// n = 6 the first block is (1,2), an L, so 1 lands at (1,4) and 2 at (2,3).
std::vector<std::string> PassosLux(int n)
{
    const int m = n / 2;
    const auto blocos = CasasSiamesas(m);
    std::vector<std::string> passos;
    for (std::size_t b = 0; b < blocos.size(); ++b) {
        const auto [u, c] = blocos[b];
        const char letra = LetraEsperada(m, u, c);
        const int* disposicao = DisposicaoDaLetra(letra);
        for (int q = 0; q < 4; ++q) {
            // onde is the row-major position of number q+1 in the layout: onde / 2 is the row
            // offset and onde % 2 the column offset within the block.
            const int onde = static_cast<int>(std::find(disposicao, disposicao + 4, q + 1) - disposicao);
            Motivo motivo{letra == 'L' ? Regra::BlocoL : letra == 'U' ? Regra::BlocoU : Regra::BlocoX};
            motivo.blocoLinha = static_cast<std::int8_t>(u);
            motivo.blocoColuna = static_cast<std::int8_t>(c);
            motivo.celulaDoBloco = static_cast<std::int8_t>(q);
            passos.push_back(TextoDoPasso(2 * u - 1 + onde / 2, 2 * c - 1 + onde % 2,
                                          4 * static_cast<int>(b) + q + 1, motivo));
        }
    }
    return passos;
}

std::vector<std::string> PassosPelasCoordenadas(int n)
{
    if (n % 2 == 1)
        return PassosImpares(n);
    // Orders of the form 4k+2 fall through to LUX, which relies on n / 2 being odd.
    return n % 4 == 0 ? PassosDuplamentePares(n) : PassosLux(n);
}

// A negative order is spelled "Menos" because a test name cannot contain '-'.
std::string NomeDaOrdem(int n) { return (n < 0 ? "Menos" : "") + std::to_string(std::abs(n)); }

// Records into a grid left dirty on purpose: the recording must start from an empty one.
class ConstrucaoGravada : public testing::TestWithParam<int> {
protected:
    // The grid is dirtied before recording, so a value that was never written cannot match by
    // chance.
    void SetUp() override
    {
        Suja(matriz);
        auto gravacao = GravaConstrucao(static_cast<std::int16_t>(n), matriz);
        // A fatal assertion in SetUp keeps the test body from running on an empty recording.
        ASSERT_TRUE(gravacao.has_value());
        gravada = std::move(*gravacao);
    }

    const int n = GetParam();
    Grade matriz;
    Construcao gravada;
};

// The direct run writes into a separate fresh grid. The grid given to GravaConstrucao, dirty as it
// was, must come out passing FalhaDoQuadradoMagico for order n.
TEST_P(ConstrucaoGravada, RecordsThePlacementsOfTheConstructionInTheirOrderWithTheirRulesAnExchangeAsOneStep)
{
    Grade direta;
    Anotador anotador(direta);
    ASSERT_TRUE(ConstroiQuadrado(static_cast<std::int16_t>(n), direta, anotador));
    EXPECT_EQ(gravada.ordem, n);
    EXPECT_EQ(PrimeiraDiferenca(anotador.textos, TextosDosPassos(gravada)), "");
    EXPECT_EQ(FalhaDoQuadradoMagico(matriz, n), "");
}

// Replays every recorded write onto a fresh grid. Each write's anterior must match what the replay
// shows, and proximaEscrita must be the index of the next step touching that cell, or total when
// no later step does.
TEST_P(ConstrucaoGravada, EachCellAStepWritesKnowsWhatItHeldAndWhichStepWritesItNext)
{
    const int total = gravada.Total();
    const auto escreve = [](const Passo& q, int linha, int coluna) {
        return (q.linha == linha && q.coluna == coluna) ||
               (q.TemEspelho() && q.espelho.linha == linha && q.espelho.coluna == coluna);
    };
    Grade mostrado;
    for (int k = 0; k < total; ++k) {
        const Passo& p = gravada.passos[static_cast<std::size_t>(k)];
        // An exchange's mirror must be a different cell from its first write.
        ASSERT_TRUE(!p.TemEspelho() || p.espelho.linha != p.linha || p.espelho.coluna != p.coluna) << "step " << k;
        p.ParaCadaEscrita([&](const Escrita& e) {
            ASSERT_EQ(e.anterior, mostrado(e.linha, e.coluna)) << "step " << k;
            mostrado(e.linha, e.coluna) = e.valor;
            int seguinte = k + 1;
            while (seguinte < total && !escreve(gravada.passos[static_cast<std::size_t>(seguinte)], e.linha, e.coluna))
                ++seguinte;
            ASSERT_EQ(e.proximaEscrita, seguinte) << "step " << k;
        });
        // An ASSERT inside the lambda only leaves the lambda, so the outer loop stops here
        // instead.
        if (HasFatalFailure())
            return;
    }
}

TEST_P(ConstrucaoGravada, PhasesAreRunsOfTheOrderOrTheFillAndTheExchangesOrBlocksOfFour)
{
    // Odd orders change phase every n steps: order 3 gives starts 0, 3, 6. For orders divisible by
    // 4, the fill is phase 0 and the exchanges phase 1. Other even orders use one phase per block
    // of four.
    const auto faseDoPasso = [n = n](int k) {
        if (n % 2 == 1)
            return k / n;
        if (n % 4 == 0)
            return k < n * n ? 0 : 1;
        return k / 4;
    };
    std::vector<int> inicios;
    for (int k = 0; k < gravada.Total(); ++k) {
        const int fase = faseDoPasso(k);
        ASSERT_EQ(gravada.passos[static_cast<std::size_t>(k)].fase, fase) << "step " << k;
        if (k == 0 || fase != faseDoPasso(k - 1))
            inicios.push_back(k);
    }
    EXPECT_EQ(gravada.iniciosDasFases, inicios);
}

TEST_P(ConstrucaoGravada, EachStepNamesTheRuleItsCoordinatesShow)
{
    EXPECT_EQ(PrimeiraDiferenca(PassosPelasCoordenadas(n), TextosDosPassos(gravada)), "");
}

// Range's end is exclusive, so orders 3..30 are run.
INSTANTIATE_TEST_SUITE_P(Ordens, ConstrucaoGravada, testing::Range(3, 31),
                         [](const auto& info) { return "Ordem" + NomeDaOrdem(info.param); });

class OrdemRecusada : public testing::TestWithParam<int> {};

// Every cell is compared, row and column 0 included, after a refused order.
TEST_P(OrdemRecusada, RecordsNothingAndLeavesTheGridAsItWas)
{
    Grade matriz;
    Suja(matriz);
    const Grade antes = matriz;
    EXPECT_FALSE(GravaConstrucao(static_cast<std::int16_t>(GetParam()), matriz).has_value());
    for (int i = 0; i < Grade::Tamanho; ++i)
        for (int j = 0; j < Grade::Tamanho; ++j)
            ASSERT_EQ(matriz(i, j), antes(i, j)) << "cell (" << i << ", " << j << ")";
}

// 32767 is the largest std::int16_t, the order type GravaConstrucao takes.
INSTANTIATE_TEST_SUITE_P(Ordens, OrdemRecusada, testing::Values(0, 1, 2, 31, -1, 32767),
                         [](const auto& info) { return "Ordem" + NomeDaOrdem(info.param); });

// One row of letters per block row, read off the reasons of the recorded steps. A block written
// other than four times shows '#', one with mixed letters '?', a step of another rule '!'.
std::string LetrasDosBlocos(const Construcao& construcao)
{
    const int m = construcao.ordem / 2;
    std::vector<std::string> linhas(static_cast<std::size_t>(m), std::string(static_cast<std::size_t>(m), '.'));
    std::vector<int> vezes(static_cast<std::size_t>(m * m));
    for (const Passo& p : construcao.passos) {
        const Motivo& motivo = p.motivo;
        const char letra = motivo.regra == Regra::BlocoL   ? 'L'
                           : motivo.regra == Regra::BlocoU ? 'U'
                           : motivo.regra == Regra::BlocoX ? 'X'
                                                           : '!';
        // Any step whose block coordinates fall outside 1..m ends the whole reading with this
        // message.
        if (motivo.blocoLinha < 1 || motivo.blocoLinha > m || motivo.blocoColuna < 1 || motivo.blocoColuna > m)
            return "block outside the board";
        const auto u = static_cast<std::size_t>(motivo.blocoLinha - 1), c = static_cast<std::size_t>(motivo.blocoColuna - 1);
        char& celula = linhas[u][c];
        // A block seen with two different letters stays '?' for good.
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
    EXPECT_EQ(Normaliza(LetrasDosBlocos(*gravada)), Normaliza(GetParam().linhas));
}

// Normaliza strips the indentation of these raw strings, so only the letters and row breaks count.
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
        // A step that is not an exchange must neither carry a mirror nor use the mirror's rule.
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
        // The exchange's rule must name its own mirror cell.
        const bool nomeia = a.motivo.outraLinha == b.linha && a.motivo.outraColuna == b.coluna;
        texto << casa(a) << " " << a.anterior << ">" << a.valor << " " << casa(b) << " " << b.anterior << ">"
              << b.valor << (nomeia ? "" : " not naming its mirror") << "\n";
    }
    return texto.str();
}

// Order 8 has 64 / 4 = 16 exchanges. For example, (1,1) trades 1 for 64 with (8,8).
TEST(TrocasDaOrdem8, EachDiagonalCellOfTheTopHalfSwapsWithItsMirrorInOneStep)
{
    Grade matriz;
    const auto gravada = GravaConstrucao(8, matriz);
    ASSERT_TRUE(gravada.has_value());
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
        // The separator is empty before the first write of each step, so a step never starts with
        // a blank.
        const char* separador = "";
        p.ParaCadaEscrita([&](const Escrita& e) {
            texto << separador << "(" << int{e.linha} << "," << int{e.coluna} << ")" << e.valor;
            separador = " ";
        });
        texto << ";\n";
    }
    return texto.str();
}

// Order 4 gives 16 placements and then 4 exchanges, for 20 steps, with the exchanges starting at
// step 16.
TEST(PassosDaOrdem4, SixteenNumbersInOrderThenFourExchangesEachOneStepOfTwoCells)
{
    Grade matriz;
    const auto gravada = GravaConstrucao(4, matriz);
    ASSERT_TRUE(gravada.has_value());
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
    EXPECT_EQ(gravada->iniciosDasFases, (std::vector<int>{0, 16}));
}

struct TotalEsperado {
    int ordem, passos;
};

// N * N numbers, and for an order divisible by 4 one step more for each of its N * N / 4
// exchanges: order 28 has the most.
TEST(PassosDaOrdem, EveryNumberIsAStepAndSoIsEachExchange)
{
    // Order 8 gives 64 + 16 = 80 steps and order 28 gives 784 + 196 = 980. Orders 29 and 30 are
    // not divisible by 4, so they stay at 841 and 900.
    for (const auto [ordem, passos] : {TotalEsperado{3, 9}, TotalEsperado{4, 20}, TotalEsperado{6, 36},
                                       TotalEsperado{8, 80}, TotalEsperado{12, 180}, TotalEsperado{28, 980},
                                       TotalEsperado{29, 841}, TotalEsperado{30, 900}}) {
        Grade matriz;
        EXPECT_EQ(GravaConstrucao(static_cast<std::int16_t>(ordem), matriz)->Total(), passos) << "order " << ordem;
    }
    // The strict > keeps the first order that reaches the largest total. 28 is the largest
    // multiple of 4 up to 30, and its 980 beats 30's 900.
    int maior = 0, daMaior = 0;
    for (int n = 3; n <= 30; ++n) {
        Grade matriz;
        if (const int total = GravaConstrucao(static_cast<std::int16_t>(n), matriz)->Total(); total > maior)
            std::tie(maior, daMaior) = std::pair{total, n};
    }
    EXPECT_EQ(daMaior, 28);
    EXPECT_EQ(maior, 980);
}

}  // namespace
