#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "Controls.h"

// One transcript shared by the fakes of several roles, every call one line with its numbers
// printed shortest ("DrawBox(520,420,880,780,-)", "PrintLine( 15)", "SetFocus(cmdFechar)"), so
// that a test sees the drawing and the controls in the order they happened.
struct RegistroDeChamadas {
    std::vector<std::string> chamadas;

    // The calls whose line starts with this prefix.
    std::vector<std::string> Com(const std::string& prefixo) const;
    void Limpa() { chamadas.clear(); }
    void Registra(const std::string& nome, std::initializer_list<std::string> argumentos);
};

// How the transcript writes a number, a colour ("-" for none) and a control.
std::string Numero(double valor);
std::string CorOuNada(std::optional<Cor> cor);
std::string NomeDoControle(Controle controle);
