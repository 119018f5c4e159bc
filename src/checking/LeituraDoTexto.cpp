/*
 * Reads a board typed as text, one row per line, into a QuadroAConferir, or stops at the first
 * problem with its 1-based line number and a sentence. The first non-blank line's word count fixes
 * the order, and every later row is held to it.
 */
#include "LeituraDoTexto.h"

#include <charconv>
#include <vector>

#include "Regras.h"
#include "Textos.h"

namespace {

std::string Str(long long valor) { return std::to_string(valor); }

std::vector<std::string_view> Palavras(std::string_view linha)
{
    std::vector<std::string_view> palavras;
    std::size_t i = 0;
    // Newline is not a separator here because LeQuadro splits lines first; carriage return is, so
    // CR LF endings read like LF.
    while ((i = linha.find_first_not_of(" \t\r\v\f", i)) != std::string_view::npos) {
        const std::size_t fim = std::min(linha.find_first_of(" \t\r\v\f", i), linha.size());
        palavras.push_back(linha.substr(i, fim - i));
        i = fim;
    }
    return palavras;
}

}  // namespace

std::variant<QuadroAConferir, ErroDeLeitura> LeQuadro(std::string_view texto)
{
    // A leading UTF-8 byte order mark is dropped so that it does not spoil the first number.
    if (texto.starts_with("\xEF\xBB\xBF"))
        texto.remove_prefix(3);
    QuadroAConferir quadro;
    int lidas = 0, numeroDaLinha = 0;
    // Running up to inicio == size reads a last line with no newline; text ending in a newline
    // yields one more empty line, which is skipped.
    for (std::size_t inicio = 0; inicio <= texto.size(); ++numeroDaLinha) {
        const std::size_t fim = std::min(texto.find('\n', inicio), texto.size());
        const auto palavras = Palavras(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
        const int linha = numeroDaLinha + 1;
        // Blank lines are skipped anywhere but still counted, so reported line numbers match the
        // text.
        if (palavras.empty())
            continue;
        const std::string quantos = Str(long(palavras.size()));
        if (lidas == 0) {
            if (palavras.size() < std::size_t(OrdemMinima) || palavras.size() > std::size_t(OrdemMaxima))
                return ErroDeLeitura{linha, Preenche(Texto::LeituraOrdemForaDoIntervalo,
                                                     {{"linha", Str(linha)}, {"quantos", quantos}})};
            quadro.ordem = int(palavras.size());
        }
        const std::string ordem = Str(quadro.ordem);
        // Checked before the width, so a row past the order is reported as one too many, whatever
        // its length.
        if (lidas == quadro.ordem)
            return ErroDeLeitura{linha, Preenche(Texto::LeituraLinhaAMais, {{"linha", Str(linha)}, {"ordem", ordem}})};
        if (palavras.size() != std::size_t(quadro.ordem))
            return ErroDeLeitura{linha, Preenche(Texto::LeituraLinhaTamanho,
                                                 {{"linha", Str(linha)}, {"quantos", quantos}, {"ordem", ordem}})};
        for (std::string_view palavra : palavras) {
            if (palavra == ".") {
                quadro.numeros.emplace_back();
                continue;
            }
            int valor = 0;
            const auto [fimDoNumero, erro] = std::from_chars(palavra.data(), palavra.data() + palavra.size(), valor);
            if (erro == std::errc::result_out_of_range)
                return ErroDeLeitura{linha, Preenche(Texto::LeituraGrandeDemais,
                                                     {{"linha", Str(linha)}, {"palavra", std::string(palavra)}})};
            // The whole word must be used, so 12a fails here; from_chars takes no leading plus,
            // but it accepts a minus.
            if (erro != std::errc() || fimDoNumero != palavra.data() + palavra.size())
                return ErroDeLeitura{linha, Preenche(Texto::LeituraNaoNumero,
                                                     {{"linha", Str(linha)}, {"palavra", std::string(palavra)}})};
            quadro.numeros.emplace_back(valor);
        }
        ++lidas;
    }
    if (lidas == 0)
        return ErroDeLeitura{1, Catalogo(Texto::LeituraVazia)};
    // By now numeroDaLinha counts every line read, so the error points at the end of the text.
    if (lidas < quadro.ordem)
        return ErroDeLeitura{numeroDaLinha, Preenche(Texto::LeituraFaltamLinhas, {{"lidas", Str(lidas)},
                                                                                 {"ordem", Str(quadro.ordem)},
                                                                                 {"linha", Str(numeroDaLinha)}})};
    return quadro;
}
