/*
 * Builds the screen reader's view of the board from the program's state: the checker's edit while
 * it is active, otherwise the construction at its step with the quiz's cursor. NomeDaCelula words
 * one cell through the catalogue's texts, with or without its number.
 */
#include "QuadroNaTela.h"

#include "ModoAdivinhar.h"
#include "ModoConferir.h"
#include "Reproducao.h"
#include "Textos.h"

QuadroNaTela LeQuadroNaTela(const Reproducao& reproducao, const ModoAdivinhar& adivinhar, const ModoConferir& conferir)
{
    // The checker, when active, takes precedence over the stepping and the quiz.
    if (conferir.Ativo())
        return {conferir.Edicao().Quadro(), conferir.Edicao().Cursor()};
    QuadroNaTela lido;
    const Etapas* etapas = reproducao.Modelo();
    // With no construction yet, the view stays empty: order 0, no numbers and no cursor.
    if (!etapas)
        return lido;
    const int n = etapas->Gravada().ordem;
    lido.quadro.ordem = n;
    lido.quadro.numeros.reserve(std::size_t(n * n));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const int numero = etapas->Matriz()(i, j);
            // A 0 in the matrix is an empty cell and becomes nullopt, row by row.
            lido.quadro.numeros.push_back(numero == 0 ? std::nullopt : std::optional(numero));
        }
    lido.cursor = adivinhar.Cursor();
    return lido;
}

std::string NomeDaCelula(const QuadroAConferir& quadro, Celula celula)
{
    const std::optional<int> numero = quadro.Em(celula);
    std::vector<Parte> partes{{"linha", std::to_string(celula.row)}, {"coluna", std::to_string(celula.column)}};
    // Row and column go into both texts; only a filled cell adds its number.
    if (!numero)
        return Preenche(Texto::CelulaVazia, partes);
    partes.push_back({"numero", std::to_string(*numero)});
    return Preenche(Texto::CelulaComNumero, partes);
}
