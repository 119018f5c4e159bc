// Resizing the window with the finished board of order 30 on it. Each new size is timed until
// the image is finished: the kept image follows the size, the controls are placed and the type
// scaled again, and the title, the credits and the board with its caption are drawn again.
// Beside it, the floor lays out its type for the new size and draws the same pixels into an
// image of that size. Each should take under 16 ms and under 1.5 times the floor.
#include <QApplication>
#include <QEvent>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "QuadroFloor.h"
#include "FloorComparison.h"
#include "ProgramWindow.h"

namespace {

double Seconds(const std::function<void()>& trabalho)
{
    const auto inicio = std::chrono::steady_clock::now();
    trabalho();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

// A visible window's resize() is meant to hand it the resize event before it returns, so that
// the time taken by the call is the whole of the work; these counts show whether it did, and
// whether the platform sends another one later.
class ResizeEvents : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Resize)
            ++count;
        return QObject::eventFilter(objeto, evento);
    }
};

void ResizeWindow(benchmark::State& estado)
{
    ProgramWindow& p = SharedProgram();
    if (!p.Start(int(estado.range(0)), false)) {
        estado.SkipWithError("the order was refused");
        return;
    }
    const Construcao& construcao = p.form.Andamento().Modelo()->Gravada();
    // The size the window opened at, then a wider and a smaller one, in turn. Wider than the
    // screen is allowed: the offscreen platform keeps any size asked for.
    const std::array<QSize, 3> tamanhos{p.window.size(), QSize(1500, 1000), QSize(1000, 700)};

    // Each size's floor draws into an image of that size with the program's resolution, copied
    // from the window's once it has been there.
    std::array<QImage, 3> imagens;
    std::vector<std::unique_ptr<QuadroFloor>> pisos;
    for (std::size_t i = 0; i < tamanhos.size(); ++i) {
        p.window.resize(tamanhos[i]);
        QApplication::processEvents();
        if (p.window.size() != tamanhos[i] || p.window.Image().size() != tamanhos[i]) {
            estado.SkipWithError("the window did not take the size asked for");
            return;
        }
        imagens[i] = p.window.Image().copy();
        pisos.push_back(std::make_unique<QuadroFloor>(imagens[i], p.form.Geometria(), construcao));
    }
    p.window.resize(tamanhos[0]);
    QApplication::processEvents();

    FloorComparison comparacao(p);
    ResizeEvents eventos;
    p.window.installEventFilter(&eventos);
    int naChamada = 0, depois = 0, redimensionamentos = 0;
    double segundosDeForma = 0, segundosDeDesenho = 0;
    std::size_t proximo = 1;
    for (auto _ : estado) {
        const std::size_t i = proximo;
        proximo = (proximo + 1) % tamanhos.size();
        // Whatever the last resize left queued comes first, untimed, and is counted apart.
        const int antes = eventos.count;
        QApplication::processEvents();
        depois += eventos.count - antes;
        const bool certo = comparacao.Time(
            estado,
            [&] {
                const int noInicio = eventos.count;
                p.window.resize(tamanhos[i]);
                naChamada += eventos.count - noInicio;
            },
            [&] {
                // A size the floor has not seen needs its type laid out before it draws.
                segundosDeForma += Seconds([&] { pisos[i]->Reshape(); });
                segundosDeDesenho += Seconds([&] { pisos[i]->Redraw(); });
            },
            imagens[i]);
        if (!certo)
            break;
        ++redimensionamentos;
        if (p.window.Image().size() != tamanhos[i]) {
            estado.SkipWithError("the image did not follow the window's size");
            break;
        }
    }
    p.window.removeEventFilter(&eventos);
    // The next benchmark finds the window as it opened.
    p.window.resize(tamanhos[0]);
    QApplication::processEvents();
    if (redimensionamentos == 0)
        return;
    comparacao.Report(estado);
    estado.counters["resize_events_in_call"] = double(naChamada) / redimensionamentos;
    estado.counters["resize_events_later"] = double(depois) / redimensionamentos;
    // The floor's two parts: the layout of its type, and the drawing, which the other floors time alone.
    estado.counters["floor_layout_ms"] = 1e3 * segundosDeForma / redimensionamentos;
    estado.counters["floor_drawing_ms"] = 1e3 * segundosDeDesenho / redimensionamentos;
}

}  // namespace

BENCHMARK(ResizeWindow)->Arg(30)->UseManualTime()->Unit(benchmark::kMillisecond);
