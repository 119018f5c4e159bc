#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Etapas.h"
#include "Geometry.h"

// "Adivinhar": the student is asked where each next number of a construction goes and answers
// with a cell. A value: it reads the construction as the window shows it and says, for each
// answer, whether the window should take the step; waiting for the student is this state.
class Adivinhacao {
public:
    // The question for the step after the one shown.
    struct Pergunta {
        int valor = 0;
        std::string frase;
        // LUX: the four cells of the 2 x 2 block the number goes into, for the window to show;
        // empty for the other methods.
        std::vector<Celula> bloco;
    };

    enum class Veredito {
        Certo,     // the step is taken
        Errado,    // try again: the tried cell is marked and the rule given as a hint
        Revelado,  // the second wrong answer: the right cell is shown and the step taken
        Ignorada,  // no quiz on, or nothing left to ask
    };

    struct Resposta {
        Veredito veredito = Veredito::Ignorada;
        // The cell the student gave, to be marked when wrong.
        Celula tentada;
        // Where the number goes (for an exchange, the cell the number is moved to).
        Celula certa;
        std::string frase;
        // Whether the window moves the construction one step on now.
        bool PassoDado() const { return veredito == Veredito::Certo || veredito == Veredito::Revelado; }
    };

    // A new quiz on the construction just started, the score back at 0.
    void Comeca();
    // Going back, jumping or playing leaves the quiz; the score goes with it.
    void Sai();
    bool Ativa() const { return ativa_; }

    // None when the quiz is off or the construction is finished.
    std::optional<Pergunta> Proxima(const Etapas& etapas) const;
    // The answer to the question for the step after the one shown.
    Resposta Responde(const Etapas& etapas, Celula celula);
    // The student asks to be shown: the step is taken and counted as not found.
    Resposta Revela(const Etapas& etapas);

    // Steps answered right at the first try, out of the steps settled so far (right at any
    // try, or revealed): a second-try answer is not counted right.
    int Acertos() const { return acertos_; }
    int Respondidos() const { return respondidos_; }
    std::string Placar() const;

private:
    bool ativa_ = false;
    // The step (0-based) the wrong answers were given for, and how many; an answer for another
    // step, after the window moved, starts afresh.
    int passoTentado_ = -1;
    int erros_ = 0;
    int acertos_ = 0;
    int respondidos_ = 0;
};
