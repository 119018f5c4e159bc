#pragma once

#include <gtest/gtest.h>
#include <string>
#include <variant>

#include "LeituraDoTexto.h"

// A board from its text form, as the fixtures write it; a failure names the fixture.
inline QuadroAConferir Quadro(const std::string& texto)
{
    auto lido = LeQuadro(texto);
    if (auto* erro = std::get_if<ErroDeLeitura>(&lido)) {
        ADD_FAILURE() << erro->mensagem << "\n" << texto;
        return {};
    }
    return std::get<QuadroAConferir>(lido);
}
