// The check told line by line, each a whole sentence of the catalogue.
#include "Conferencia.h"
#include "Textos.h"

namespace {

std::string Str(long long valor) { return std::to_string(valor); }

// The catalogue's separator goes between names only, none before the first. An empty list gives an
// empty string.
std::string Celulas(const std::vector<Celula>& celulas)
{
    std::string lista;
    for (const Celula& celula : celulas)
        lista += (lista.empty() ? "" : Catalogo(Texto::SeparadorDeCelulas)) + NomeDaCelula(celula);
    return lista;
}

}  // namespace

std::vector<std::string> Relatorio(const Conferencia& c)
{
    // N*N is the top of the range the numbers must lie in.
    const std::string soma = Str(c.somaMagica), quadrado = Str(c.ordem * c.ordem);
    const std::string recuo = "  ";
    std::vector<std::string> linhas{c.veredito, Preenche(Texto::SomaDaOrdem, {{"ordem", Str(c.ordem)}, {"soma", soma}})};
    // The heading goes in once, just before the first line that misses the sum. A square whose
    // every line reaches the sum gets no heading.
    bool titulo = false;
    for (const SomaDaLinha& linha : c.linhas) {
        if (linha.Acerta(c.somaMagica))
            continue;
        if (!titulo)
            linhas.push_back(Preenche(Texto::TituloNaoSomam, {{"soma", soma}}));
        titulo = true;
        // A line with empty cells is told with its own sentence rather than as a plain wrong sum.
        linhas.push_back(recuo + Preenche(linha.completa ? Texto::LinhaSoma : Texto::LinhaIncompleta,
                                          {{"linha", NomeDaLinha(linha.tipo, linha.numero)},
                                           {"total", Str(linha.soma)}}));
    }
    if (!c.fora.empty())
        linhas.push_back(Preenche(Texto::TituloFora, {{"quadrado", quadrado}}));
    for (const NumeroForaDoIntervalo& fora : c.fora)
        linhas.push_back(recuo +
                         Preenche(Texto::ForaEm, {{"numero", Str(fora.numero)}, {"celula", NomeDaCelula(fora.celula)}}));
    if (!c.repetidos.empty())
        linhas.push_back(Catalogo(Texto::TituloRepetidos));
    for (const NumeroRepetido& repetido : c.repetidos)
        linhas.push_back(recuo + Preenche(Texto::RepetidoEm, {{"numero", Str(repetido.numero)},
                                                              {"vezes", Str(long(repetido.celulas.size()))},
                                                              {"celulas", Celulas(repetido.celulas)}}));
    if (!c.faltando.empty()) {
        std::string numeros;
        for (int numero : c.faltando)
            numeros += (numeros.empty() ? "" : ", ") + Str(numero);
        linhas.push_back(Preenche(Texto::Faltam, {{"numeros", numeros}}));
    }
    if (!c.vazias.empty())
        linhas.push_back(Preenche(Texto::CelulasVazias, {{"celulas", Celulas(c.vazias)}}));
    // With no properties judged, the report ends by naming the range 1..N*N. It returns early, so
    // no properties heading is written.
    if (c.propriedades.empty()) {
        linhas.push_back(Preenche(Texto::SemPropriedades, {{"quadrado", quadrado}}));
        return linhas;
    }
    linhas.push_back(Catalogo(Texto::TituloPropriedades));
    for (const Julgamento& julgamento : c.propriedades)
        linhas.push_back(recuo + julgamento.porque);
    return linhas;
}

// The same findings as Relatorio, shorter and with no indentation. Each kind becomes at most one
// line, its items joined by commas, and empty cells are only counted.
std::vector<std::string> Resumo(const Conferencia& c)
{
    std::vector<std::string> linhas{c.veredito};
    auto lista = [](const std::vector<std::string>& partes) {
        std::string texto;
        for (const std::string& parte : partes)
            texto += (texto.empty() ? "" : ", ") + parte;
        return texto;
    };
    std::vector<std::string> erradas;
    // Only complete lines are listed here, while Relatorio also lists the incomplete ones.
    for (const SomaDaLinha& linha : c.linhas)
        if (linha.completa && linha.soma != c.somaMagica)
            erradas.push_back(Preenche(Texto::ResumoLinha, {{"linha", NomeDaLinha(linha.tipo, linha.numero)},
                                                            {"total", Str(linha.soma)}}));
    if (!erradas.empty())
        linhas.push_back(Preenche(Texto::ResumoNaoSomam, {{"soma", Str(c.somaMagica)}, {"linhas", lista(erradas)}}));
    std::vector<std::string> fora, repetidos, faltando;
    for (const NumeroForaDoIntervalo& f : c.fora)
        fora.push_back(Str(f.numero));
    for (const NumeroRepetido& r : c.repetidos)
        repetidos.push_back(Preenche(Texto::ResumoRepetido, {{"numero", Str(r.numero)}, {"vezes", Str(long(r.celulas.size()))}}));
    for (int numero : c.faltando)
        faltando.push_back(Str(numero));
    if (!fora.empty())
        linhas.push_back(Preenche(Texto::ResumoFora, {{"quadrado", Str(c.ordem * c.ordem)}, {"numeros", lista(fora)}}));
    if (!repetidos.empty())
        linhas.push_back(Preenche(Texto::ResumoRepetidos, {{"numeros", lista(repetidos)}}));
    if (!faltando.empty())
        linhas.push_back(Preenche(Texto::Faltam, {{"numeros", lista(faltando)}}));
    if (!c.vazias.empty())
        linhas.push_back(Preenche(Texto::ResumoVazias, {{"quantas", Str(long(c.vazias.size()))}}));
    // The reasons follow a heading only when there are judgements to give.
    if (!c.propriedades.empty()) {
        linhas.push_back(Catalogo(Texto::TituloPropriedades));
        for (const Julgamento& julgamento : c.propriedades)
            linhas.push_back(julgamento.porque);
    }
    return linhas;
}
