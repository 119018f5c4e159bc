// The window benchmarks run on the offscreen platform, on a screen large enough for the
// largest boards to be drawn whole, so that no cell is clipped away from the work measured.
#include <QApplication>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

#include "ProgramWindow.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QM_SCREEN_CONFIG);
    QApplication aplicacao(argc, argv);
    // What the benchmarks switch on stays out of the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    DropSharedProgram();
    benchmark::Shutdown();
    return 0;
}
