#pragma once

// The program's time: the ticks that play a construction, and the end of the run, which stops
// every wait.
class Clock {
public:
    virtual ~Clock() = default;

    // The play timer raises tmrReproducao_Timer every interval; 0 stops it.
    virtual void SetTimerInterval(int milissegundos) = 0;
    // Ends the program: the window goes at once, and every wait gives up.
    virtual void EndProgram() = 0;
};
