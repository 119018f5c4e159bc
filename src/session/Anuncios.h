#pragma once

// When a played construction tells a screen reader its step. By hand every step is said at
// once; while playing, at most one step a second of play, so that 60 steps a second do not
// drown the reader, and the step the play stops on is always said. Time is the play's own, the
// timer's interval for each step, so the choice needs no clock.
class Anuncios {
public:
    // Between two steps said while playing, in milliseconds of play.
    static constexpr int Intervalo = 1000;

    // A step played so long after the one before: whether to say it now.
    bool Tocado(int milissegundos);
    // The play stopped: whether the step shown is still to be said.
    bool Parado();
    // A step said by hand, or one that its own move will say: nothing is owed, and the count
    // starts again.
    void Dito();

private:
    int decorrido_ = 0;
    bool devido_ = false;
};
