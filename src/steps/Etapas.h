#pragma once

#include "Construcao.h"
#include "Grade.h"

// A recorded construction seen at one step k, 0 <= k <= T: the board after its first k
// steps. Every move lands inside 0..T and reports whether the step changed.
class Etapas {
public:
    explicit Etapas(Construcao construcao);

    const Construcao& Gravada() const { return construcao_; }
    int Passo() const { return passo_; }
    int Total() const { return construcao_.Total(); }
    bool NoFim() const { return passo_ == Total(); }
    // The grid as the first k steps left it; rows and columns 1..N.
    const Grade& Matriz() const { return matriz_; }
    // The last step shown, if any.
    const ::Passo* Ultimo() const;

    bool Avanca() { return VaiPara(passo_ + 1); }
    bool Recua() { return VaiPara(passo_ - 1); }
    bool Inicio() { return VaiPara(0); }
    bool Fim() { return VaiPara(Total()); }
    // To the first step of the next phase (the end after the last), or of the phase before:
    // from inside a phase, back to that phase's first step.
    bool FaseSeguinte();
    bool FaseAnterior();
    // Clamped to 0..T.
    bool VaiPara(int passo);

private:
    Construcao construcao_;
    int passo_ = 0;
    Grade matriz_;
};
