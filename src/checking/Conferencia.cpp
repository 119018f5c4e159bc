/*
 * Checks a board given as numbers by cell. Confere sorts every cell into empty, out of range or
 * placed, and Somas totals every row, column and both diagonals. Veredito then writes one sentence
 * naming the first fault in a fixed order. The magic flag and the properties are set after both
 * passes, and properties are judged only when the numbers are 1..N*N once each.
 */
#include "Conferencia.h"

#include <map>

#include "Textos.h"

namespace {

std::string Str(long long valor) { return std::to_string(valor); }

std::vector<SomaDaLinha> Somas(const QuadroAConferir& q)
{
    const int n = q.ordem;
    std::vector<SomaDaLinha> linhas;
    // Each line starts complete at sum zero; an empty cell adds nothing but clears completa, so a
    // line with a gap never matches the magic sum even if its numbers add up to it.
    auto soma = [&](TipoDeLinha tipo, int numero, auto celula) {
        SomaDaLinha linha{tipo, numero, 0, true};
        for (int k = 1; k <= n; ++k) {
            const auto valor = q.Em(celula(k));
            linha.soma += valor.value_or(0);
            linha.completa = linha.completa && valor.has_value();
        }
        linhas.push_back(linha);
    };
    for (int i = 1; i <= n; ++i)
        soma(TipoDeLinha::Linha, i, [i](int k) { return Celula{i, k}; });
    for (int j = 1; j <= n; ++j)
        soma(TipoDeLinha::Coluna, j, [j](int k) { return Celula{k, j}; });
    soma(TipoDeLinha::DiagonalPrincipal, 0, [](int k) { return Celula{k, k}; });
    // The other diagonal runs from the top right down: for n = 3 it visits (1,3), (2,2), (3,1).
    soma(TipoDeLinha::DiagonalSecundaria, 0, [n](int k) { return Celula{k, n + 1 - k}; });
    return linhas;
}

// One sentence: the first thing found that keeps the board from being a magic square.
std::string Veredito(const Conferencia& c)
{
    const std::string quadrado = Str(c.ordem * c.ordem);
    // Only one fault is named, in this order: empty cells, numbers out of range, repeats, then the
    // first line that misses the sum, taking rows, columns and diagonals in turn.
    if (c.vazias.size() == 1)
        return Preenche(Texto::ConferenciaUmaVazia, {{"celula", NomeDaCelula(c.vazias.front())}});
    if (!c.vazias.empty())
        return Preenche(Texto::ConferenciaVazias, {{"quantas", Str(long(c.vazias.size()))}});
    if (!c.fora.empty())
        return Preenche(Texto::ConferenciaForaDoIntervalo, {{"numero", Str(c.fora.front().numero)},
                                                            {"celula", NomeDaCelula(c.fora.front().celula)},
                                                            {"quadrado", quadrado}});
    // The map that fills repetidos is ordered, so the repeat named is the smallest repeated
    // number.
    if (!c.repetidos.empty())
        return Preenche(Texto::ConferenciaRepetido, {{"numero", Str(c.repetidos.front().numero)},
                                                     {"vezes", Str(long(c.repetidos.front().celulas.size()))},
                                                     {"quadrado", quadrado}});
    for (const SomaDaLinha& linha : c.linhas)
        if (!linha.Acerta(c.somaMagica))
            return Preenche(Texto::ConferenciaNaoSoma, {{"linha", NomeDaLinha(linha.tipo, linha.numero)},
                                                        {"total", Str(linha.soma)},
                                                        {"soma", Str(c.somaMagica)}});
    return Preenche(Texto::ConferenciaMagico,
                    {{"ordem", Str(c.ordem)}, {"quadrado", quadrado}, {"soma", Str(c.somaMagica)}});
}

}  // namespace

std::string NomeDaLinha(TipoDeLinha tipo, int numero)
{
    switch (tipo) {
    case TipoDeLinha::Linha: return Preenche(Texto::ALinha, {{"numero", Str(numero)}});
    case TipoDeLinha::Coluna: return Preenche(Texto::AColuna, {{"numero", Str(numero)}});
    case TipoDeLinha::DiagonalPrincipal: return Catalogo(Texto::ADiagonalPrincipal);
    case TipoDeLinha::DiagonalSecundaria: return Catalogo(Texto::ADiagonalSecundaria);
    }
    return {};
}

std::string NomeDaCelula(Celula celula)
{
    return Preenche(Texto::NomeDaCelula, {{"linha", Str(celula.row)}, {"coluna", Str(celula.column)}});
}

Conferencia Confere(const QuadroAConferir& quadro)
{
    Conferencia c;
    const int n = c.ordem = quadro.ordem;
    // Widened before the multiplication: n = 3 gives 3 * 10 / 2 = 15, and n = 30 gives 13515.
    c.somaMagica = (long long)n * (n * n + 1) / 2;
    std::map<int, std::vector<Celula>> onde;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const auto valor = quadro.Em({i, j});
            if (!valor)
                c.vazias.push_back({i, j});
            else if (*valor < 1 || *valor > n * n)
                c.fora.push_back({*valor, {i, j}});
            else
                onde[*valor].push_back({i, j});
        }
    for (const auto& [numero, celulas] : onde)
        if (celulas.size() > 1)
            c.repetidos.push_back({numero, celulas});
    // Empty and out-of-range cells never enter onde, so a board with either always leaves at least
    // one number missing.
    for (int numero = 1; numero <= n * n; ++numero)
        if (!onde.contains(numero))
            c.faltando.push_back(numero);
    c.linhas = Somas(quadro);
    // The verdict reads only the lists and the line sums, so it can be built before magico is set.
    c.veredito = Veredito(c);
    const bool numerosCertos = c.vazias.empty() && c.fora.empty() && c.repetidos.empty();
    c.magico = numerosCertos;
    for (const SomaDaLinha& linha : c.linhas)
        c.magico = c.magico && linha.Acerta(c.somaMagica);
    // Properties are judged whenever the numbers are right, even when some line misses the sum.
    if (numerosCertos)
        c.propriedades = JulgaPropriedades(quadro);
    return c;
}
