/*
 * Moves a recorded construction's board forward and back by replaying or undoing the cells its
 * steps write. Every move, whether by step, by phase or by a jump, ends in VaiPara, which keeps
 * the step number and the grid in agreement.
 */
#include "Etapas.h"

#include <algorithm>

Etapas::Etapas(Construcao construcao) : construcao_(std::move(construcao)) {}

const Passo* Etapas::Ultimo() const
{
    return passo_ > 0 ? &construcao_.passos[static_cast<std::size_t>(passo_ - 1)] : nullptr;
}

bool Etapas::VaiPara(int passo)
{
    // An out-of-range target such as -1 from Recua at step 0 becomes 0, and the call reports no
    // change.
    passo = std::clamp(passo, 0, Total());
    if (passo == passo_)
        return false;
    // Each cell a step writes stores what it overwrote, so going back undoes steps one by one,
    // both cells of an exchange together.
    while (passo_ < passo)
        construcao_.passos[static_cast<std::size_t>(passo_++)].ParaCadaEscrita(
            [this](const Escrita& e) { matriz_(e.linha, e.coluna) = e.valor; });
    while (passo_ > passo)
        construcao_.passos[static_cast<std::size_t>(--passo_)].ParaCadaEscrita(
            [this](const Escrita& e) { matriz_(e.linha, e.coluna) = e.anterior; });
    return true;
}

bool Etapas::FaseSeguinte()
{
    const auto& inicios = construcao_.iniciosDasFases;
    // The first phase start after the step shown: with starts 0, 3, 6 and step 3 this gives 6;
    // past the last start it gives the end.
    const auto seguinte = std::upper_bound(inicios.begin(), inicios.end(), passo_);
    return VaiPara(seguinte == inicios.end() ? Total() : *seguinte);
}

bool Etapas::FaseAnterior()
{
    const auto& inicios = construcao_.iniciosDasFases;
    // The first start at or after the step; the start before it is the target. From step 4 or step
    // 6 with starts 0, 3, 6, this goes to 3.
    const auto anterior = std::lower_bound(inicios.begin(), inicios.end(), passo_);
    return VaiPara(anterior == inicios.begin() ? 0 : *std::prev(anterior));
}
