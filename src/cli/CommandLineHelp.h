#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>

// The options of the command line, named in English, described in Portuguese.
namespace CommandLineHelp {

extern const QCommandLineOption kOrder, kStep, kExplain, kContrast, kSize, kBlanks, kPerPhase, kSpeed, kExport, kCheck,
    kHelp, kVersion;

// Every option, in the order the help lists them.
const QList<QCommandLineOption>& Options();
// Whether one of the options has this name, as given without its dashes.
bool IsOption(const QString& nome);
// What --help prints: the usage and every option, wrapped to 80 columns.
QString Help();

}  // namespace CommandLineHelp
