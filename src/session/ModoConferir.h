#pragma once

#include "Controls.h"
#include "DesenhoConferencia.h"
#include "DesenhoQuadro.h"
#include "EdicaoDoQuadro.h"
#include "Etapas.h"
#include "FormEvents.h"
#include "Messages.h"
#include "OrigemDoQuadro.h"

// "Conferir…" in the window: the board becomes a grid the student types into, and "Conferir"
// (the same button, or Enter) marks on it and says in words what checking found. Typing is this
// state; leaving it gives the board back to the construction.
class ModoConferir {
public:
    ModoConferir(Controls& controles, Messages& mensagens, DrawingSurface& superficie, DesenhoQuadro& quadro);

    // The square chosen: an empty one of the order, the worksheet of the construction shown, or
    // a file's. A file that is no square is said so, and nothing changes.
    void Abre(const OrigemDoQuadro& origem, int ordem, const Etapas* mostrada);
    // Back to the construction: the caller draws it again.
    void Sai();
    bool Ativo() const { return ativo_; }

    void Confere();
    // A press on the board picks its cell.
    void Pressiona(float x, float y);
    // Whether the key was used: Shift+Tab before the first cell leaves the board to the control
    // before it.
    bool Tecla(TeclaDoQuadro tecla, int digito);
    // The grid again, after the window changed size.
    void Redesenha();

    const EdicaoDoQuadro& Edicao() const { return edicao_; }
    // Where the grid stands, for what reads the window from outside.
    const GeometriaDoQuadro& Geometria() const { return desenho_.Geometria(); }

private:
    // The grid and its text; told to a screen reader too when the text is news: a check, or how
    // to type on opening.
    void Mostra(bool anuncia = false);

    Controls& controles_;
    Messages& mensagens_;
    DesenhoQuadro& quadro_;
    DesenhoConferencia desenho_;
    EdicaoDoQuadro edicao_;
    bool ativo_ = false;
};
