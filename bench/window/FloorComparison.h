#pragma once

#include <QImage>
#include <benchmark/benchmark.h>
#include <functional>

#include "ProgramWindow.h"

// A move on the program's window timed until its image is finished, beside the floor's drawing
// of the same move. The first move also checks that the floor leaves exactly the program's
// pixels: a floor that draws something else measures nothing.
class FloorComparison {
public:
    explicit FloorComparison(ProgramWindow& programa);

    // The floor draws into this copy of the client area.
    QImage& FloorImage() { return piso_; }
    // The repaints of the move before are handled first, untimed. False once the benchmark
    // has been failed.
    bool Time(benchmark::State& estado, const std::function<void()>& programa, const std::function<void()>& piso);
    // program_ms and floor_ms a move, and their ratio.
    void Report(benchmark::State& estado) const;

private:
    bool Compare(benchmark::State& estado) const;

    ProgramWindow& programa_;
    QImage piso_;
    bool conferido_ = false;
    double segundosPrograma_ = 0, segundosPiso_ = 0;
    int movimentos_ = 0;
};
