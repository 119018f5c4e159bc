#pragma once

#include <optional>
#include <string>

#include "Adivinhacao.h"
#include "Controls.h"
#include "DesenhoQuadro.h"
#include "DrawingSurface.h"
#include "FormEvents.h"
#include "Reproducao.h"

// "Adivinhar" in the window: the question, the answer's word and the score in the explanation's
// place, the cell cursor and a wrong answer's mark over the board, and the step taken once an
// answer settles it. Waiting for the answer is this state.
class ModoAdivinhar {
public:
    ModoAdivinhar(Controls& controles, DrawingSurface& superficie, DesenhoQuadro& desenho, Reproducao& reproducao);

    // A quiz on the construction shown, from its empty board, the score at 0.
    void Comeca();
    // Back to plain stepping: the marks go, the explanation's text comes back.
    void Sai();
    bool Ativo() const { return quiz_.Ativa(); }

    // The student's answer: a cell pressed, or the cursor's cell on Enter.
    void Responde(Celula celula);
    // "Próxima" while asked: the number placed, and counted as not found.
    void Revela();
    // Arrows and Page Up / Page Down move the cursor; Enter answers. Whether the key was used.
    bool Tecla(TeclaDoQuadro tecla);
    // The board drawn again by the stepping, after a resize or a change of "Explicar": the
    // marks and the texts again over it.
    void Redesenha();
    // The cell cursor, while a question waits for its answer.
    std::optional<Celula> Cursor() const;

private:
    // The board at its step, then the marks and the texts of the question in force.
    void Mostra();
    void Escreve();
    // The question, the last answer's word and the score, as written under the switches.
    std::string Escrito() const;
    // What the last answer did, told to a screen reader in those words.
    void Anuncia() { controles_.Announce(Escrito()); }
    void MoveCursor(int linhas, int colunas);
    void PassoEmOrdem(int passo);

    Controls& controles_;
    DrawingSurface& superficie_;
    DesenhoQuadro& desenho_;
    Reproducao& reproducao_;
    Adivinhacao quiz_;
    Celula cursor_{1, 1};
    // The cell given wrong for the question in force, marked until the question is settled.
    std::optional<Celula> errada_;
    // What the last answer was told.
    std::string retorno_;
};
