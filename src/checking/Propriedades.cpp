// The properties of a board holding 1..N*N once each, each with the reason it has it or not.
#include <optional>

#include "Conferencia.h"
#include "Textos.h"

namespace {

std::string Str(long long valor) { return std::to_string(valor); }

// The board read around its edges: rows and columns taken modulo N, from 1.
struct Toro {
    const QuadroAConferir& q;
    Celula Em(int i, int j) const
    {
        const int n = q.ordem;
        // The double modulo keeps the result in range when i or j falls below 1, where C++'s %
        // would give a negative remainder: with n = 5, row 0 gives ((-1 % 5) + 5) % 5 + 1 = 5, and
        // row 7 gives (6 % 5 + 5) % 5 + 1 = 2.
        return {((i - 1) % n + n) % n + 1, ((j - 1) % n + n) % n + 1};
    }
    // Reads the optional without checking it, so every cell it reaches must hold a number.
    long long operator()(Celula c) const { return *q.Em(c); }
};

// A line that misses the sum, named; none when every one reaches it.
struct Falha {
    std::string linha;
    long long total;
};

// Rows are summed first, then columns, and the first line that misses the sum is returned. A later
// line that also misses is never reported.
std::optional<Falha> LinhasEColunas(const Toro& t, long long soma)
{
    const int n = t.q.ordem;
    for (int tipo = 0; tipo < 2; ++tipo)
        for (int a = 1; a <= n; ++a) {
            long long total = 0;
            for (int k = 1; k <= n; ++k)
                total += t(tipo == 0 ? Celula{a, k} : Celula{k, a});
            if (total != soma)
                return Falha{NomeDaLinha(tipo == 0 ? TipoDeLinha::Linha : TipoDeLinha::Coluna, a), total};
        }
    return std::nullopt;
}

// The diagonals going down from row 1, column `coluna`, to the right (sentido 1) or the left
// (-1); only the two whole ones when `quebradas` is false.
std::optional<Falha> Diagonais(const Toro& t, long long soma, bool quebradas)
{
    const int n = t.q.ordem;
    for (int sentido : {1, -1})
        for (int coluna = 1; coluna <= n; ++coluna) {
            // The whole diagonals are the one going right from column 1 and the one going left
            // from column n. The others wrap around the edges through Em: with n = 3, going left
            // from column 1 reads (1,1), (2,3), (3,2).
            const bool inteira = (sentido == 1 && coluna == 1) || (sentido == -1 && coluna == n);
            if (!inteira && !quebradas)
                continue;
            long long total = 0;
            for (int k = 0; k < n; ++k)
                total += t(t.Em(1 + k, coluna + sentido * k));
            if (total == soma)
                continue;
            if (inteira)
                return Falha{Catalogo(sentido == 1 ? Texto::ADiagonalPrincipal : Texto::ADiagonalSecundaria), total};
            return Falha{Preenche(sentido == 1 ? Texto::AQuebradaDireita : Texto::AQuebradaEsquerda,
                                  {{"numero", Str(coluna)}}),
                         total};
        }
    return std::nullopt;
}

// The extra parts only fill the sentence for a property the board has. A failure always names the
// line, its total and the sum.
Julgamento PorSomas(Propriedade p, Texto sim, Texto nao, const std::optional<Falha>& falha, long long soma,
                    std::vector<Parte> partes)
{
    if (!falha) {
        partes.push_back({"soma", Str(soma)});
        return {p, true, Preenche(sim, partes)};
    }
    return {p, false, Preenche(nao, {{"linha", falha->linha}, {"total", Str(falha->total)}, {"soma", Str(soma)}})};
}

// Two numbers that should add up to `par` and don't.
std::string ParErrado(Texto modelo, const Toro& t, Celula a, Celula b, long long par, int meio)
{
    return Preenche(modelo, {{"a", Str(t(a))},
                             {"celulaA", NomeDaCelula(a)},
                             {"b", Str(t(b))},
                             {"celulaB", NomeDaCelula(b)},
                             {"total", Str(t(a) + t(b))},
                             {"par", Str(par)},
                             {"meio", Str(meio)}});
}

Julgamento Associativo(const Toro& t, long long par)
{
    const int n = t.q.ordem;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // b mirrors a through the centre: with n = 4, cell (1,2) pairs with (4,3). Each pair
            // is met twice, so a failure names the cell that comes first row by row.
            const Celula a{i, j}, b{n + 1 - i, n + 1 - j};
            if (t(a) + t(b) != par)
                return {Propriedade::Associativo, false, ParErrado(Texto::NaoAssociativo, t, a, b, par, 0)};
        }
    return {Propriedade::Associativo, true, Preenche(Texto::Associativo, {{"par", Str(par)}})};
}

Julgamento MaisQuePerfeito(const Toro& t, bool pandiagonal, long long par)
{
    const int n = t.q.ordem;
    const Propriedade p = Propriedade::MaisQuePerfeito;
    // The property is judged only for orders divisible by 4. Any other order is reported as not
    // applying, before any sum is taken.
    if (n % 4 != 0)
        return {p, false, Preenche(Texto::MaisQuePerfeitoNaoSeAplica, {{"ordem", Str(n)}})};
    if (!pandiagonal)
        return {p, false, Catalogo(Texto::NaoMaisQuePerfeitoPandiagonal)};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // Every 2x2 block is summed, the ones that wrap past the edges included, and must
            // reach twice par: with n = 4, par is 17 and each block must sum to 34.
            const long long bloco = t({i, j}) + t(t.Em(i, j + 1)) + t(t.Em(i + 1, j)) + t(t.Em(i + 1, j + 1));
            if (bloco != 2 * par)
                return {p, false, Preenche(Texto::NaoMaisQuePerfeitoBloco, {{"celula", NomeDaCelula({i, j})},
                                                                           {"total", Str(bloco)},
                                                                           {"bloco", Str(2 * par)}})};
        }
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // Each cell pairs with the one half the order further down and to the right, wrapping;
            // with n = 4, (1,1) pairs with (3,3).
            const Celula a{i, j}, b = t.Em(i + n / 2, j + n / 2);
            if (t(a) + t(b) != par)
                return {p, false, ParErrado(Texto::NaoMaisQuePerfeitoPar, t, a, b, par, n / 2)};
        }
    return {p, true,
            Preenche(Texto::MaisQuePerfeito, {{"bloco", Str(2 * par)}, {"meio", Str(n / 2)}, {"par", Str(par)}})};
}

}  // namespace

std::vector<Julgamento> JulgaPropriedades(const QuadroAConferir& quadro)
{
    const Toro t{quadro};
    const int n = quadro.ordem;
    // For n = 4: soma = 4 * 17 / 2 = 34 and par = 4 * 4 + 1 = 17.
    const long long soma = (long long)n * (n * n + 1) / 2, par = (long long)n * n + 1;
    const auto semi = LinhasEColunas(t, soma);
    // Each result takes the failure of the weaker property before it, so a square that fails a row
    // is reported as not magic because of that row. Only when the rows, the columns and then the
    // two whole diagonals pass are the broken diagonals summed.
    const auto magico = semi ? semi : Diagonais(t, soma, false);
    const auto pan = magico ? magico : Diagonais(t, soma, true);
    return {
        PorSomas(Propriedade::Magico, Texto::Magico, Texto::NaoMagico, magico, soma, {}),
        PorSomas(Propriedade::Semimagico, Texto::Semimagico, Texto::NaoSemimagico, semi, soma, {}),
        Associativo(t, par),
        PorSomas(Propriedade::Pandiagonal, Texto::Pandiagonal, Texto::NaoPandiagonal, pan, soma,
                 {{"quantas", Str(2 * n)}}),
        MaisQuePerfeito(t, !pan, par),
    };
}
