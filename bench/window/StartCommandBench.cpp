// An unpaced Start command on the program's window beside the floor: the finished board and
// its caption drawn as directly as plain QPainter allows, into an image of the same size.
#include <benchmark/benchmark.h>

#include "QuadroFloor.h"
#include "FloorComparison.h"
#include "ProgramWindow.h"

namespace {

void StartCommand(benchmark::State& estado)
{
    ProgramWindow& p = SharedProgram();
    if (!p.Start(int(estado.range(0)), false)) {
        estado.SkipWithError("the order was refused");
        return;
    }
    FloorComparison comparacao(p);
    QuadroFloor piso(comparacao.FloorImage(), p.form.Geometria(), p.form.Andamento().Modelo()->Gravada());
    for (auto _ : estado)
        if (!comparacao.Time(estado, [&] { p.form.cmdIniciar_Click(); }, [&] { piso.Start(); }))
            return;
    comparacao.Report(estado);
    estado.counters["steps"] = double(piso.Total());
}

}  // namespace

// The largest doubly even order (most steps: 3 N^2 / 2) and the largest order.
BENCHMARK(StartCommand)->Arg(28)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);
