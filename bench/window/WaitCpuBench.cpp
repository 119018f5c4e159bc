// The processor time a paced construction uses while it waits for "Próxima": the wait should
// sleep in the event loop, not spin.
#include <QAbstractButton>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

#include "ProgramWindow.h"

namespace {

double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
double WallSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void WaitForProxima(benchmark::State& estado)
{
    const int espera = static_cast<int>(estado.range(0));
    ProgramWindow p;
    if (!p.UseOrder(5)) {
        estado.SkipWithError("the order box refused the order");
        return;
    }
    p.surface.SetCheckBoxValue(Controle::chkPausado, 1);
    double processador = 0, parede = 0;
    for (auto _ : estado) {
        bool medido = false;
        // Inside the first wait: measure over the span, then clear "Ver etapas" and press
        // "Próxima" once, so that the rest of the construction runs unpaced.
        QTimer::singleShot(0, [&] {
            const double cpu0 = ProcessSeconds(), t0 = WallSeconds();
            QTimer::singleShot(espera, Qt::PreciseTimer, &p.window, [&, cpu0, t0] {
                processador += ProcessSeconds() - cpu0;
                parede += WallSeconds() - t0;
                medido = true;
                p.surface.SetCheckBoxValue(Controle::chkPausado, 0);
                static_cast<QAbstractButton*>(p.window.Control(Controle::cmdContinua))->click();
            });
        });
        p.form.cmdIniciar_Click();
        if (!medido) {
            estado.SkipWithError("the construction did not wait");
            return;
        }
        p.surface.SetCheckBoxValue(Controle::chkPausado, 1);
    }
    estado.counters["cpu_percent_of_a_core"] = 100.0 * processador / parede;
    estado.counters["wall_s"] = parede;
}

}  // namespace

BENCHMARK(WaitForProxima)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
