#pragma once

#include <cstdint>
#include <string>

// A number as the program shows it: a blank holds the sign position of a non-negative one
// (" 30", "-4"). The cell insets are laid out for that blank.
inline std::string TextoComSinal(std::int16_t numero)
{
    std::string texto = std::to_string(numero);
    if (numero >= 0)
        texto.insert(texto.begin(), ' ');
    return texto;
}
