// Stepping through the construction of order 30 on the program's window, each move timed until
// the image is finished, beside the floor drawing the same move. Every one of these moves
// redraws the whole board; each should take under 16 ms and under 1.5 times the floor.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>

#include "QuadroFloor.h"
#include "FloorComparison.h"
#include "ProgramWindow.h"

namespace {

int Shown(const ProgramWindow& p)
{
    return p.form.Andamento().Modelo()->Passo();
}

// The finished board of the order and its floor beside it. Before every move, untimed,
// `preparar` sets the window up and `destino` names the step the move goes to; `mover` is the
// move timed, on the window's handlers.
template <class Preparar, class Destino, class Mover>
void Replay(benchmark::State& estado, Preparar preparar, Destino destino, Mover mover)
{
    ProgramWindow& p = SharedProgram();
    if (!p.Start(int(estado.range(0)), false)) {
        estado.SkipWithError("the order was refused");
        return;
    }
    FloorComparison comparacao(p);
    QuadroFloor piso(comparacao.FloorImage(), p.form.Geometria(), p.form.Andamento().Modelo()->Gravada());
    for (auto _ : estado) {
        preparar(p);
        const int antes = Shown(p), agora = destino(p);
        if (!comparacao.Time(estado, [&] { mover(p, agora); }, [&] { piso.Move(antes, agora); }))
            return;
        if (Shown(p) != agora) {
            estado.SkipWithError("the move did not reach the step the floor drew");
            return;
        }
    }
    comparacao.Report(estado);
}

int Total(const ProgramWindow& p)
{
    return p.form.Andamento().Modelo()->Total();
}

// Steps back from the finished board: the caption goes, and the board is drawn again without
// its last number.
void StepBack(benchmark::State& estado)
{
    Replay(
        estado, [](ProgramWindow& p) { p.form.cmdFim_Click(); }, [](ProgramWindow& p) { return Total(p) - 1; },
        [](ProgramWindow& p, int) { p.form.cmdAnterior_Click(); });
}

// Jumps on the position slider to steps spread over the whole construction, the same ones every
// run. A jump to the step shown or to the next one would draw nothing or one cell: those are
// left out.
void Jump(benchmark::State& estado)
{
    std::uint32_t semente = 12345;
    Replay(
        estado, [](ProgramWindow&) {},
        [&semente](ProgramWindow& p) {
            const int antes = Shown(p);
            int passo;
            do {
                semente = semente * 1664525u + 1013904223u;
                passo = int((semente >> 8) % std::uint32_t(Total(p) + 1));
            } while (passo == antes || passo == antes + 1);
            return passo;
        },
        [](ProgramWindow& p, int passo) { p.form.sldPasso_Change(passo); });
}

// "Fim" from the empty board: every number and the caption.
void Fim(benchmark::State& estado)
{
    Replay(
        estado, [](ProgramWindow& p) { p.form.cmdInicio_Click(); }, [](ProgramWindow& p) { return Total(p); },
        [](ProgramWindow& p, int) { p.form.cmdFim_Click(); });
}

// "Início" from the finished board: the caption goes and the empty board is drawn.
void Inicio(benchmark::State& estado)
{
    Replay(
        estado, [](ProgramWindow& p) { p.form.cmdFim_Click(); }, [](ProgramWindow&) { return 0; },
        [](ProgramWindow& p, int) { p.form.cmdInicio_Click(); });
}

// One step forward with "Explicar" on, from steps spread over the construction, timed until the
// image is finished: the board, its marks and every sum are drawn again, which no plain board's
// floor does. At 60 steps a second each must take well under 16 ms.
void StepExplained(benchmark::State& estado)
{
    ProgramWindow& p = SharedProgram();
    if (!p.Start(int(estado.range(0)), false)) {
        estado.SkipWithError("the order was refused");
        return;
    }
    p.surface.SetCheckBoxValue(Controle::chkExplicar, 1);
    p.form.chkExplicar_Click();
    std::uint32_t semente = 6789;
    for (auto _ : estado) {
        semente = semente * 1664525u + 1013904223u;
        p.form.sldPasso_Change(int((semente >> 8) % std::uint32_t(Total(p))));
        (void)p.window.Image();
        const auto inicio = std::chrono::steady_clock::now();
        p.form.cmdContinua_Click();
        benchmark::DoNotOptimize(p.window.Image().constBits());
        estado.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
    p.surface.SetCheckBoxValue(Controle::chkExplicar, 0);
    p.form.chkExplicar_Click();
}

}  // namespace

BENCHMARK(StepExplained)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StepBack)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Jump)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Fim)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Inicio)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);
