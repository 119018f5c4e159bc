#pragma once

#include <optional>
#include <string>

#include "Anuncios.h"
#include "Clock.h"
#include "Construcao.h"
#include "Controls.h"
#include "DesenhoQuadro.h"
#include "Etapas.h"

// Stepping through the last construction both ways, by hand or played at a speed. Waiting
// for the user is this state, not a loop: every move redraws what changed and returns.
class Reproducao {
public:
    static constexpr int VelocidadeMinima = 1, VelocidadeMaxima = 60, VelocidadeInicial = 2;

    Reproducao(Controls& controles, Clock& relogio, DesenhoQuadro& desenho);

    // Start-up: nothing to step through yet.
    void Prepara();
    // A new construction, whatever the last one was doing: shown at its first step when paced,
    // else finished at once. The focus goes to the board.
    void Comeca(Construcao construcao, bool pausado);

    // The board's control round the board as it is laid out: it shows the focus there.
    void ColocaControleDoQuadro();

    // The board as it stands, again: after the window changed size.
    void Redesenha();

    // Moves by hand; each one pauses a play.
    void Proxima();
    void Anterior();
    void Inicio();
    void Fim();
    void FaseSeguinte();
    void FaseAnterior();
    void VaiPara(int passo);
    // "Ver etapas" cleared: the rest of the construction at once.
    void TerminaAgora() { Fim(); }

    // The step's place and the explanation's text again, after something else wrote there.
    void MostraTexto()
    {
        if (etapas_)
            MostraPosicao();
    }
    // "Explicar" ticked or cleared: the board drawn again with or without its explanation.
    void MudaExplicacao(bool explicar);
    // The board laid out and drawn anew at its step, after something else took its place.
    void Restaura();
    // A play stops: another mode takes the board, and says what it shows itself.
    void Pausa()
    {
        anuncios_.Dito();
        Para();
    }
    // The step's sentence under the switches with "Explicar" cleared too, as a projector shows it.
    void MostraFraseSempre(bool sempre) { fraseSempre_ = sempre; }

    // Play from the shown step (from the start when finished), or pause.
    void AlternaReproducao();
    void Tique();
    void MaisRapido();
    void MaisLento();
    void DefineVelocidade(int passosPorSegundo);

    bool Tocando() const { return tocando_; }
    int Velocidade() const { return velocidade_; }
    const Etapas* Modelo() const { return etapas_ ? &*etapas_ : nullptr; }

private:
    // Whether the step changed.
    template <class Movimento>
    bool Move(Movimento movimento);
    template <class Movimento>
    void PorMao(Movimento movimento);
    void Para();
    void MostraPosicao();
    // The sentence of the step shown; at the end, the square's properties too.
    std::string Explicacao() const;
    void MostraReproducao();
    // The step shown, told to a screen reader.
    void Anuncia();

    Controls& controles_;
    Clock& relogio_;
    DesenhoQuadro& desenho_;
    std::optional<Etapas> etapas_;
    Anuncios anuncios_;
    bool tocando_ = false;
    bool fraseSempre_ = false;
    int velocidade_ = VelocidadeInicial;
};
