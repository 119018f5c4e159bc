#pragma once

#include <QProcess>
#include <QStringList>
#include <csignal>
#include <sys/resource.h>

#include "Construcao.h"
#include "Etapas.h"

// The program from a command line, as the tests run it.
namespace ProgramRun {

// The program as a script runs it: no display of any kind in its environment.
struct Run {
    int status = -1;
    QString out, err;
};
inline Run Program(const QStringList& argumentos, qint64 limiteDeArquivo = 0,
                   const QString& programa = QStringLiteral(QM_PROGRAM))
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(v);
    processo.setProcessEnvironment(ambiente);
    if (limiteDeArquivo > 0)
        // A file size limit: writes past it fail, as on a full disk, with no signal.
        processo.setChildProcessModifier([limiteDeArquivo] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{rlim_t(limiteDeArquivo), rlim_t(limiteDeArquivo)};
            setrlimit(RLIMIT_FSIZE, &limite);
        });
    processo.start(programa, argumentos);
    if (!processo.waitForFinished(120000))
        return {};
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            QString::fromUtf8(processo.readAllStandardOutput()), QString::fromUtf8(processo.readAllStandardError())};
}

// Order n's construction at step passo, finished without one.
inline Etapas Construction(int n, int passo = -1)
{
    Grade grade;
    Etapas etapas(*GravaConstrucao(std::int16_t(n), grade));
    passo < 0 ? etapas.Fim() : etapas.VaiPara(passo);
    return etapas;
}

}  // namespace ProgramRun
