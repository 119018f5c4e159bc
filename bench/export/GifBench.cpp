// The animated GIF of the longest constructions against drawing the same frames into an image
// alone, both as the GIF draws them (each step's cell over the frame before) and each frame
// whole: what giflib and the mapping to its palette add to the drawing. An explained board
// changes all round it at every step and is drawn whole for each frame: its GIF, which paints
// only what changed, stands beside drawing its frames once.
#include <QBuffer>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <climits>

#include "QuadroFiles.h"
#include "QuadroImage.h"
#include "ConstructionGif.h"
#include "Construcao.h"
#include "FontFaces.h"
#include "QuadroAvulso.h"

namespace {

Etapas Construction(int n)
{
    Grade grade;
    return Etapas(*GravaConstrucao(std::int16_t(n), grade));
}

// Every frame as the GIF draws it, one step's cell after another, each image handed out with
// the area it changed, and nothing encoded.
void BM_DrawFrames(benchmark::State& state)
{
    const Etapas etapas = Construction(int(state.range(0)));
    const int lado = int(state.range(1));
    for (auto _ : state) {
        QuadroImage imagem(etapas.Gravada().ordem, false, lado);
        QuadroAvulso quadro(imagem.Drawing(), etapas.Gravada().ordem, false);
        Etapas vazio = etapas;
        vazio.Inicio();
        quadro.Desenha(vazio);
        for (const Passo& p : etapas.Gravada().passos) {
            p.ParaCadaEscrita([&](const Escrita& e) { quadro.Celula(e.linha, e.coluna, e.valor); });
            benchmark::DoNotOptimize(imagem.Image().constBits());
            benchmark::DoNotOptimize(imagem.TakeChanged());
        }
    }
    state.counters["frames"] = double(etapas.Total());
}

// Every frame drawn whole, the board at that step from scratch, as a picture of each step alone
// is drawn: into the same image, so that no frame pays for making one.
void BM_DrawWholeFrames(benchmark::State& state)
{
    const Etapas etapas = Construction(int(state.range(0)));
    const int lado = int(state.range(1));
    for (auto _ : state) {
        QuadroImage imagem(etapas.Gravada().ordem, false, lado);
        QuadroAvulso quadro(imagem.Drawing(), etapas.Gravada().ordem, false);
        Etapas passo = etapas;
        for (int k = 1; k <= etapas.Total(); ++k) {
            passo.VaiPara(k);
            quadro.Desenha(passo);
            benchmark::DoNotOptimize(imagem.Image().constBits());
        }
    }
    state.counters["frames"] = double(etapas.Total());
}

// Every frame of an explained board drawn whole, as the window draws one, into the same image.
void BM_DrawExplainedFrames(benchmark::State& state)
{
    const Etapas etapas = Construction(int(state.range(0)));
    const int lado = int(state.range(1));
    for (auto _ : state) {
        QuadroImage imagem(etapas.Gravada().ordem, true, lado);
        QuadroAvulso quadro(imagem.Drawing(), etapas.Gravada().ordem, true);
        Etapas passo = etapas;
        for (int k = 0; k <= etapas.Total(); ++k) {
            passo.VaiPara(k);
            quadro.Desenha(passo);
            benchmark::DoNotOptimize(imagem.Image().constBits());
        }
    }
    state.counters["frames"] = double(etapas.Total() + 1);
}

void BM_Gif(benchmark::State& state)
{
    const Etapas etapas = Construction(int(state.range(0)));
    const int lado = int(state.range(1));
    const bool explicar = state.range(2) != 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray gif;
        QBuffer saida(&gif);
        saida.open(QIODevice::WriteOnly);
        ConstructionGif animacao(etapas, explicar, lado, false, 10);
        if (!animacao.Begin(saida) || !animacao.Next(INT_MAX) || !animacao.Finish())
            state.SkipWithError("GIF not written");
        bytes = gif.size();
    }
    state.counters["frames"] = double(etapas.Total());
    state.counters["bytes"] = double(bytes);
}

// The first frame alone, the whole picture: the floor under any GIF of a board of that size.
void BM_GifFirstFrame(benchmark::State& state)
{
    const Etapas etapas = Construction(int(state.range(0)));
    for (auto _ : state) {
        QByteArray gif;
        QBuffer saida(&gif);
        saida.open(QIODevice::WriteOnly);
        ConstructionGif animacao(etapas, false, int(state.range(1)), false, 10);
        if (!animacao.Begin(saida) || !animacao.Next(1))
            state.SkipWithError("GIF not written");
    }
}

// Order 30 takes 900 steps, order 28 the most of all, 980.
void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"order", "side"})->Args({30, 800})->Args({28, 800})->Args({30, 2000})->Unit(benchmark::kMillisecond);
}
// The explained board's frames and its GIF, one beside the other.
void ExplainedSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"order", "side"})->Args({30, 800})->Args({28, 800})->Unit(benchmark::kMillisecond);
}
void GifSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"order", "side", "explain"})->Unit(benchmark::kMillisecond);
    for (auto [ordem, lado] : {std::pair{30, 800}, {28, 800}, {30, 2000}})
        b->Args({ordem, lado, 0});
    b->Args({30, 800, 1})->Args({28, 800, 1});
}
BENCHMARK(BM_DrawFrames)->Apply(Sizes);
BENCHMARK(BM_DrawWholeFrames)->Apply(Sizes);
BENCHMARK(BM_DrawExplainedFrames)->Apply(ExplainedSizes);
BENCHMARK(BM_Gif)->Apply(GifSizes);
BENCHMARK(BM_GifFirstFrame)->Apply(Sizes);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    InstallFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
