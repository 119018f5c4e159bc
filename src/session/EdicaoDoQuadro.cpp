/*
 * Keeps a board the student types in. Each key handler either changes the cursor cell's number or
 * moves the cursor, and every change of a number drops the stored check. chegou_ marks a cell just
 * reached, so the next digit replaces that cell's number instead of extending it. Confere stores
 * the check that Explicacao reads to choose between typing help and the report.
 */
#include "EdicaoDoQuadro.h"

#include <algorithm>
#include <cstdlib>

#include "Textos.h"

namespace {

constexpr int MaisAlgarismos = 4;

// Counts the decimal digits of the magnitude, with 0 counting as one: -340 gives 3. llabs on a
// long long keeps the most negative int from overflowing.
int Algarismos(int valor)
{
    int quantos = 1;
    for (long long resto = std::llabs(valor) / 10; resto > 0; resto /= 10)
        ++quantos;
    return quantos;
}

}  // namespace

void EdicaoDoQuadro::Abre(int ordem)
{
    // An order n gives n*n empty cells, row by row.
    Abre(QuadroAConferir{ordem, std::vector<std::optional<int>>(std::size_t(ordem) * std::size_t(ordem))});
}

void EdicaoDoQuadro::Abre(QuadroAConferir quadro)
{
    quadro_ = std::move(quadro);
    cursor_ = {1, 1};
    chegou_ = true;
    conferida_.reset();
}

std::optional<int>& EdicaoDoQuadro::Casa()
{
    // Row-major index: on order 4, cell (2,3) is (2-1)*4+3-1 = 6. at() throws if the cursor lies
    // outside the numbers.
    return quadro_.numeros.at(std::size_t((cursor_.row - 1) * quadro_.ordem + cursor_.column - 1));
}

bool EdicaoDoQuadro::Digita(int digito)
{
    if (digito < 0 || digito > 9 || quadro_.numeros.empty())
        return false;
    std::optional<int>& casa = Casa();
    // An empty cell, or one just reached, takes the digit as a new number; later digits then
    // extend it.
    if (!casa || chegou_) {
        casa = digito;
        chegou_ = false;
    } else {
        if (Algarismos(*casa) >= MaisAlgarismos)
            return false;
        // A negative number read from a file grows as its text does: -3 then 4 is -34.
        *casa = *casa < 0 ? *casa * 10 - digito : *casa * 10 + digito;
    }
    conferida_.reset();
    return true;
}

bool EdicaoDoQuadro::Apaga()
{
    if (quadro_.numeros.empty())
        return false;
    std::optional<int>& casa = Casa();
    if (!casa)
        return false;
    // After Backspace, the next digit extends what is left, as in editing text.
    chegou_ = false;
    // Dropping the only digit would leave 0, so the cell empties instead; otherwise the division
    // truncates toward zero, and -34 becomes -3.
    if (Algarismos(*casa) == 1)
        casa.reset();
    else
        *casa /= 10;
    conferida_.reset();
    return true;
}

bool EdicaoDoQuadro::Limpa()
{
    if (quadro_.numeros.empty())
        return false;
    std::optional<int>& casa = Casa();
    if (!casa)
        return false;
    casa.reset();
    conferida_.reset();
    return true;
}

void EdicaoDoQuadro::Move(int linhas, int colunas)
{
    // With no board opened, the order is below 1 and the cursor stays put; otherwise it is clamped
    // to the edges.
    if (quadro_.ordem < 1)
        return;
    cursor_.row = std::clamp(cursor_.row + linhas, 1, quadro_.ordem);
    cursor_.column = std::clamp(cursor_.column + colunas, 1, quadro_.ordem);
    chegou_ = true;
}

bool EdicaoDoQuadro::Seguinte()
{
    // Wraps to the start of the next row: on order 3, (1,3) goes to (2,1).
    if (cursor_.column < quadro_.ordem)
        ++cursor_.column;
    else if (cursor_.row < quadro_.ordem)
        cursor_ = {cursor_.row + 1, 1};
    else
        return false;
    chegou_ = true;
    return true;
}

bool EdicaoDoQuadro::Anterior()
{
    if (cursor_.column > 1)
        --cursor_.column;
    else if (cursor_.row > 1)
        cursor_ = {cursor_.row - 1, quadro_.ordem};
    else
        return false;
    chegou_ = true;
    return true;
}

bool EdicaoDoQuadro::NoQuadro(Celula celula) const
{
    return celula.row >= 1 && celula.row <= quadro_.ordem && celula.column >= 1 && celula.column <= quadro_.ordem;
}

bool EdicaoDoQuadro::Seleciona(Celula celula)
{
    if (!NoQuadro(celula))
        return false;
    cursor_ = celula;
    chegou_ = true;
    return true;
}

const Conferencia& EdicaoDoQuadro::Confere()
{
    // Replaces any earlier check; the returned reference lasts only until a change or Abre resets
    // it.
    conferida_ = ::Confere(quadro_);
    return *conferida_;
}

std::vector<std::string> EdicaoDoQuadro::Explicacao() const
{
    if (!conferida_)
        return {Catalogo(Texto::ConferirComoDigitar)};
    std::vector<std::string> linhas = Resumo(*conferida_);
    // Only a board that is not magic carries marks, so only then is their meaning added, with the
    // cell count and the magic sum filled in.
    if (!conferida_->magico)
        linhas.push_back(Preenche(Texto::ConferirMarcas, {{"quadrado", std::to_string(quadro_.ordem * quadro_.ordem)},
                                                          {"soma", std::to_string(conferida_->somaMagica)}}));
    return linhas;
}
