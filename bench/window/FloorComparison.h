#pragma once

#include <QImage>
#include <benchmark/benchmark.h>
#include <functional>
#include <set>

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
    // The same for a floor that draws into an image of its own, one for each size of the
    // client area: each image is checked against the program's the first time it is drawn.
    bool Time(benchmark::State& estado, const std::function<void()>& programa, const std::function<void()>& piso,
              const QImage& imagemDoPiso);
    // program_ms and floor_ms a move, and their ratio.
    void Report(benchmark::State& estado) const;

private:
    void Measure(benchmark::State& estado, const std::function<void()>& programa, const std::function<void()>& piso,
                 const QImage& imagemDoPiso);
    bool Compare(benchmark::State& estado, const QImage& imagemDoPiso) const;

    ProgramWindow& programa_;
    QImage piso_;
    bool conferido_ = false;
    std::set<const QImage*> conferidas_;
    double segundosPrograma_ = 0, segundosPiso_ = 0;
    int movimentos_ = 0;
};
