#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "Construcao.h"
#include "Etapas.h"

// The program from a command line, as the tests run it.
namespace ProgramRun {

// A folder of the test's own for the files the program writes, emptied before each test.
struct Folder {
    QTemporaryDir pasta;
    QString Path(const QString& nome) const { return pasta.filePath(nome); }
    QStringList Entries() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    bool Empty()
    {
        for (const QString& f : Entries())
            QFile::remove(Path(f));
        return pasta.isValid() && Entries().isEmpty();
    }
};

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
