/*
 * Times a move on the program's window against a floor's drawing of the same move, and checks that
 * the floor leaves exactly the program's pixels. Time first lets pending repaints happen untimed,
 * then Measure runs both and adds up their seconds. Compare checks each floor image once against
 * the program's image. Report turns the totals into milliseconds per move.
 */
#include "FloorComparison.h"

#include <QApplication>
#include <chrono>
#include <string>

namespace {

double Seconds(const std::function<void()>& trabalho)
{
    const auto inicio = std::chrono::steady_clock::now();
    trabalho();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

}  // namespace

FloorComparison::FloorComparison(ProgramWindow& programa)
    : programa_(programa), piso_(programa.window.Image().copy())
{
}

bool FloorComparison::Time(benchmark::State& estado, const std::function<void()>& programa,
                           const std::function<void()>& piso)
{
    QApplication::processEvents();
    if (conferido_) {
        Measure(estado, programa, piso, piso_);
        return true;
    }
    // The floor starts from the program's image as it stands before the move, so both sides draw
    // over the same pixels.
    piso_ = programa_.window.Image().copy();
    Measure(estado, programa, piso, piso_);
    conferido_ = true;
    // The check is made only once, on the first move, and later moves are timed alone.
    return Compare(estado, piso_);
}

bool FloorComparison::Time(benchmark::State& estado, const std::function<void()>& programa,
                           const std::function<void()>& piso, const QImage& imagemDoPiso)
{
    QApplication::processEvents();
    Measure(estado, programa, piso, imagemDoPiso);
    // insert reports the image as new only on its first appearance, so each image's address is
    // compared just once.
    return !conferidas_.insert(&imagemDoPiso).second || Compare(estado, imagemDoPiso);
}

void FloorComparison::Measure(benchmark::State& estado, const std::function<void()>& programa,
                              const std::function<void()>& piso, const QImage& imagemDoPiso)
{
    auto noPrograma = [&] {
        return Seconds([&] {
            programa();
            // Ends the painter: the picture is whole from here on.
            benchmark::DoNotOptimize(programa_.window.Image().constBits());
        });
    };
    auto noPiso = [&] {
        return Seconds([&] {
            piso();
            benchmark::DoNotOptimize(imagemDoPiso.constBits());
        });
    };
    // Whichever goes first finds the caches as the window's repaint left them, and the second
    // finds the fonts' glyphs and the painting code warm: each goes first every other move.
    double segundos = 0;
    if (movimentos_ % 2 == 0) {
        segundos = noPrograma();
        segundosPiso_ += noPiso();
    } else {
        segundosPiso_ += noPiso();
        segundos = noPrograma();
    }
    segundosPrograma_ += segundos;
    ++movimentos_;
    // The iteration's time is the program's seconds alone; the floor's seconds only go into its
    // total.
    estado.SetIterationTime(segundos);
}

bool FloorComparison::Compare(benchmark::State& estado, const QImage& piso) const
{
    const QImage& imagem = programa_.window.Image();
    if (imagem.size() != piso.size()) {
        estado.SkipWithError("the floor's image is not the client area's size");
        return false;
    }
    QRect diferentes;
    for (int y = 0; y < imagem.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(piso.constScanLine(y));
        // This collects the bounding box of every differing pixel, so the error names one
        // rectangle rather than each pixel.
        for (int x = 0; x < imagem.width(); ++x)
            if (a[x] != b[x])
                diferentes |= QRect(x, y, 1, 1);
    }
    if (diferentes.isEmpty())
        return true;
    const std::string onde = std::to_string(diferentes.x()) + "," + std::to_string(diferentes.y()) + " " +
                             std::to_string(diferentes.width()) + "x" + std::to_string(diferentes.height());
    estado.SkipWithError(("the floor's pixels differ from the program's in " + onde).c_str());
    return false;
}

void FloorComparison::Report(benchmark::State& estado) const
{
    if (movimentos_ == 0)
        return;
    // Each average is in milliseconds per move. A ratio of 2 means the program took twice as long
    // as the floor did.
    const double programa = 1e3 * segundosPrograma_ / movimentos_, piso = 1e3 * segundosPiso_ / movimentos_;
    estado.counters["program_ms"] = programa;
    estado.counters["floor_ms"] = piso;
    estado.counters["ratio"] = piso > 0 ? programa / piso : 0;
}
