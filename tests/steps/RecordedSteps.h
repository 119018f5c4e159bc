#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Construcao.h"

// The recorded steps as text, for the tests of the recording to compare with what they expect,
// and a construction recorded into a grid left dirty on purpose.
namespace RecordedSteps {

inline const char* NomeDaRegra(Regra regra)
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
inline std::string TextoDoPasso(int linha, int coluna, int valor, const Motivo& motivo)
{
    std::ostringstream texto;
    texto << "(" << linha << "," << coluna << ")=" << valor << " " << NomeDaRegra(motivo.regra);
    if (motivo.outraLinha != 0 || motivo.outraColuna != 0)
        texto << " outra(" << int{motivo.outraLinha} << "," << int{motivo.outraColuna} << ")";
    if (motivo.blocoLinha != 0 || motivo.blocoColuna != 0 || motivo.celulaDoBloco != 0)
        texto << " bloco(" << int{motivo.blocoLinha} << "," << int{motivo.blocoColuna} << ")#"
              << int{motivo.celulaDoBloco};
    return texto.str();
}

// An exchange's second cell, written in the same step as its first.
inline std::string TextoDoEspelho(int linha, int coluna, int valor)
{
    return " + (" + std::to_string(linha) + "," + std::to_string(coluna) + ")=" + std::to_string(valor);
}

inline std::vector<std::string> TextosDosPassos(const Construcao& construcao)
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
inline std::string PrimeiraDiferenca(const std::vector<std::string>& esperados, const std::vector<std::string>& gravados)
{
    const std::size_t comum = std::min(esperados.size(), gravados.size());
    for (std::size_t k = 0; k < comum; ++k) {
        if (esperados[k] != gravados[k])
            return "step " + std::to_string(k) + ": expected " + esperados[k] + ", recorded " + gravados[k];
    }
    if (esperados.size() != gravados.size())
        return std::to_string(esperados.size()) + " steps expected, " + std::to_string(gravados.size()) + " recorded";
    return {};
}

// Folds every run of white space to one blank, so fixtures can be laid out freely.
inline std::string Normaliza(const std::string& texto)
{
    std::istringstream entrada(texto);
    std::string palavra, saida;
    while (entrada >> palavra)
        saida += (saida.empty() ? "" : " ") + palavra;
    return saida;
}

// Nothing left at zero, row and column 0 included: whatever survives must have been written.
inline void Suja(Grade& matriz)
{
    for (int i = 0; i < Grade::Tamanho; ++i)
        for (int j = 0; j < Grade::Tamanho; ++j)
            matriz(i, j) = static_cast<std::int16_t>(1 + (7 * i + 13 * j) % 900);
}

inline std::string NomeDaOrdem(int n) { return (n < 0 ? "Menos" : "") + std::to_string(std::abs(n)); }

// Records into a grid left dirty on purpose: the recording must start from an empty one.
class ConstrucaoGravada : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Suja(matriz);
        auto gravacao = GravaConstrucao(static_cast<std::int16_t>(n), matriz);
        ASSERT_TRUE(gravacao.has_value());
        gravada = std::move(*gravacao);
    }

    const int n = GetParam();
    Grade matriz;
    Construcao gravada;
};

}  // namespace RecordedSteps
