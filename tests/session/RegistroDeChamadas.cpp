#include "RegistroDeChamadas.h"

#include <cstdio>

std::string Numero(double valor)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.9g", valor);
    return texto;
}

std::string CorOuNada(std::optional<Cor> cor) { return cor ? std::to_string(*cor) : "-"; }

std::string NomeDoControle(Controle controle)
{
    switch (controle) {
    case Controle::cmdContinua: return "cmdContinua";
    case Controle::chkPausado: return "chkPausado";
    case Controle::cmdIniciar: return "cmdIniciar";
    case Controle::cmdFechar: return "cmdFechar";
    case Controle::txtOrdem: return "txtOrdem";
    case Controle::lblOrdem: return "lblOrdem";
    case Controle::Label1: return "Label1";
    case Controle::cmdAnterior: return "cmdAnterior";
    case Controle::cmdReproduzir: return "cmdReproduzir";
    case Controle::cmdInicio: return "cmdInicio";
    case Controle::cmdFim: return "cmdFim";
    case Controle::spnVelocidade: return "spnVelocidade";
    case Controle::lblPasso: return "lblPasso";
    case Controle::sldPasso: return "sldPasso";
    case Controle::chkExplicar: return "chkExplicar";
    case Controle::lblExplicacao: return "lblExplicacao";
    case Controle::cmdExportar: return "cmdExportar";
    case Controle::chkAdivinhar: return "chkAdivinhar";
    case Controle::cmdConferir: return "cmdConferir";
    case Controle::chkContraste: return "chkContraste";
    case Controle::cmdApresentar: return "cmdApresentar";
    case Controle::picQuadro: return "picQuadro";
    }
    return "?";
}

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
