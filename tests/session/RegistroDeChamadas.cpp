/*
 * Builds the transcript's lines. Registra joins a name and its already formatted arguments as
 * "Name(a,b)", and Com selects lines by their start. The helpers format a number, an optional
 * colour and a control as the lines show them.
 */
#include "RegistroDeChamadas.h"

#include <cstdio>

std::string Numero(double valor)
{
    char texto[32];
    // %.9g drops trailing zeros, so 15.0 prints "15" and 0.5 prints "0.5".
    std::snprintf(texto, sizeof texto, "%.9g", valor);
    return texto;
}

std::string CorOuNada(std::optional<Cor> cor) { return cor ? std::to_string(*cor) : "-"; }

std::string NomeDoControle(Controle controle) { return std::string(ControlName(controle)); }

void RegistroDeChamadas::Registra(const std::string& nome, std::initializer_list<std::string> argumentos)
{
    std::string linha = nome + "(";
    bool primeiro = true;
    for (const auto& a : argumentos) {
        if (!primeiro)
            linha += ",";
        linha += a;
        primeiro = false;
    }
    chamadas.push_back(linha + ")");
}

std::vector<std::string> RegistroDeChamadas::Com(const std::string& prefixo) const
{
    std::vector<std::string> achadas;
    for (const auto& c : chamadas)
        if (c.rfind(prefixo, 0) == 0)
            achadas.push_back(c);
    return achadas;
}
