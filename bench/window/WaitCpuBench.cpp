// The processor time the program's window uses while the user watches a paced construction:
// paused on a step, and playing at 2 steps a second. Waiting is a state, not a loop, so the
// event loop should sleep nearly all the time: well under 1 % of one core.
#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

#include "ProgramWindow.h"

namespace {

double Seconds(clockid_t relogio)
{
    timespec t{};
    clock_gettime(relogio, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Argument 0: paused on the first step; 1: playing. Argument 1: how long the event loop runs.
void Watch(benchmark::State& estado)
{
    const bool tocando = estado.range(0) != 0;
    const int milissegundos = int(estado.range(1));
    ProgramWindow& p = SharedProgram();
    if (!p.Start(30, true)) {
        estado.SkipWithError("the order was refused");
        return;
    }
    p.form.spnVelocidade_Change(2);
    if (tocando)
        p.form.cmdReproduzir_Click();
    if (tocando != p.form.Andamento().Tocando()) {
        estado.SkipWithError("the construction did not start or stop playing");
        return;
    }
    const int primeiro = p.form.Andamento().Modelo()->Passo();
    double processador = 0, parede = 0;
    for (auto _ : estado) {
        const double cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID), t0 = Seconds(CLOCK_MONOTONIC);
        QEventLoop laco;
        QTimer::singleShot(milissegundos, Qt::PreciseTimer, &laco, &QEventLoop::quit);
        laco.exec();
        const double gasto = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0, decorrido = Seconds(CLOCK_MONOTONIC) - t0;
        processador += gasto;
        parede += decorrido;
        estado.SetIterationTime(decorrido);
    }
    estado.counters["cpu_percent_of_a_core"] = parede > 0 ? 100.0 * processador / parede : 0;
    estado.counters["steps_shown"] = p.form.Andamento().Modelo()->Passo() - primeiro;
    if (p.form.Andamento().Tocando())
        p.form.cmdReproduzir_Click();
}

}  // namespace

BENCHMARK(Watch)
    ->ArgNames({"playing", "ms"})
    ->Args({0, 3000})
    ->Args({1, 3000})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
