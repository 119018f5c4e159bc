/*
 * Fills catalogue templates by scanning for brace pairs, and splits a text into lines; both read
 * string_views and build new strings, sharing no state.
 */
#include "Textos.h"

std::string Preenche(std::string_view modelo, const std::vector<Parte>& partes)
{
    std::string texto;
    texto.reserve(modelo.size());
    std::size_t i = 0;
    while (i < modelo.size()) {
        const std::size_t abre = modelo.find('{', i);
        const std::size_t fecha = abre == std::string_view::npos ? abre : modelo.find('}', abre);
        if (fecha == std::string_view::npos) {
            texto += modelo.substr(i);
            break;
        }
        texto += modelo.substr(i, abre - i);
        const std::string_view nome = modelo.substr(abre + 1, fecha - abre - 1);
        const Parte* achada = nullptr;
        // With no break, the last part with a duplicate name wins.
        for (const Parte& parte : partes)
            if (parte.nome == nome)
                achada = &parte;
        if (achada) {
            texto += achada->valor;
            i = fecha + 1;
        } else {
            texto += '{';
            // For an unknown name, only the '{' is kept and the scan resumes after it, so in
            // "{a{b}" the inner "{b}" is still filled.
            i = abre + 1;
        }
    }
    return texto;
}

std::vector<std::string> Linhas(std::string_view texto)
{
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = texto.find('\n', inicio)) != std::string_view::npos; inicio = fim + 1)
        linhas.emplace_back(texto.substr(inicio, fim - inicio));
    // The piece after the last '\n' is always added, so "" gives one empty line and "a\n" gives
    // "a" and "".
    linhas.emplace_back(texto.substr(inicio));
    return linhas;
}
