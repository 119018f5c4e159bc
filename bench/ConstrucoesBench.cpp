// The three constructions alone, with a callback that does nothing: the cost of the walks
// themselves, without any drawing.
#include <benchmark/benchmark.h>

#include "ConstroiQuadrado.h"

namespace {

class Nada : public Colocador {
public:
    void Coloca(std::int16_t i, std::int16_t j, const Motivo&) override { benchmark::DoNotOptimize(i + j); }
};

void Constroi(benchmark::State& estado)
{
    const auto ordem = static_cast<std::int16_t>(estado.range(0));
    Grade matriz;
    Nada nada;
    for (auto _ : estado) {
        matriz.Esvazia();
        ConstroiQuadrado(ordem, matriz, nada);
        benchmark::ClobberMemory();
    }
    estado.counters["placements"] = ClasseDaOrdem(ordem) == ClasseOrdem::DuplamentePar ? 3 * ordem * ordem / 2 : ordem * ordem;
}

}  // namespace

// Odd (3, 29), doubly even (4, 28) and singly even (6, 30), smallest and largest of each.
BENCHMARK(Constroi)->Arg(3)->Arg(29)->Arg(4)->Arg(28)->Arg(6)->Arg(30);
