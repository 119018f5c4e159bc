#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Construcao.h"
#include "RecordedSteps.h"

// The rule each recorded step names, against the one its cell shows from where the walk was.
namespace {

using namespace RecordedSteps;

struct Casa {
    int linha, coluna;
    bool operator==(const Casa&) const = default;
};

// Where each number of the Siamese square of odd order m sits, from the closed formula for its
// entries rather than from a walk: casas[v - 1].
std::vector<Casa> CasasSiamesas(int m)
{
    std::vector<Casa> casas(static_cast<std::size_t>(m * m));
    for (int i = 1; i <= m; ++i) {
        for (int j = 1; j <= m; ++j) {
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
            if (agora != Casa{1, (n + 1) / 2})
                ADD_FAILURE() << "the walk of order " << n << " does not start mid-top";
        } else {
            const Casa antes = casas[k - 1];
            const Casa tentada{antes.linha == 1 ? n : antes.linha - 1, antes.coluna == n ? 1 : antes.coluna + 1};
            const Casa abaixo{antes.linha + 1, antes.coluna};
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
    const int a = (i - 1) % 4, b = (j - 1) % 4;
    return a == b || a + b == 3;
}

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
    static constexpr int L[4] = {4, 1,  //
                                 2, 3};
    static constexpr int U[4] = {1, 4,  //
                                 2, 3};
    static constexpr int X[4] = {1, 4,  //
                                 3, 2};
    return letra == 'L' ? L : letra == 'U' ? U : X;
}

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
    return n % 4 == 0 ? PassosDuplamentePares(n) : PassosLux(n);
}

TEST_P(ConstrucaoGravada, EachStepNamesTheRuleItsCoordinatesShow)
{
    EXPECT_EQ(PrimeiraDiferenca(PassosPelasCoordenadas(n), TextosDosPassos(gravada)), "");
}

}  // namespace
