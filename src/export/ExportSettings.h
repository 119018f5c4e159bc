#pragma once

#include <QString>

#include "QuadroFiles.h"
#include "ConstructionGif.h"

// What the export dialog was last given, kept between runs beside the program's other settings,
// so that the next export starts from it rather than from the defaults.
struct ExportChoice {
    QString pasta;
    // The extension, which picks the kind of file.
    QString tipo = QStringLiteral("png");
    int lado = QuadroFiles::kDefaultSide;
    bool folha = false;
    int lacunas = QuadroFiles::kDefaultBlanks;
    bool porFase = false;
    int velocidade = ConstructionGif::kDefaultSpeed;
    // The whole name of an export that left no file, failed or cancelled: offered again, to be
    // put right, rather than a new one.
    QString pendente;

    // The last choice, each value brought into its range; the home folder and the defaults on a
    // first run.
    static ExportChoice Load();
    // Kept as the user answers, before the file is written: a failure keeps it too.
    void Save() const;
    // The file was written: the next export proposes a name of its own.
    static void Written();
};
