#pragma once

#include <QSaveFile>
#include <QString>
#include <memory>
#include <optional>

#include "Etapas.h"
#include "Paleta.h"

class ConstructionGif;

// How a board is to be saved, beside the file's name.
struct ExportOptions {
    bool explicar = false;
    // The longer side of an image, in pixels.
    int lado = 800;
    // A PDF as a worksheet, with this share of the cells blank.
    std::optional<double> lacunas;
    bool gifPorFase = false;
    int gifVelocidade = 10;  // frames a second
    // The colours of the board and its marks.
    Paleta cores = PaletaProjetada;
};

// Saving the board as it stands, or its whole construction, into one file whose kind its
// extension names. The file is written whole or not at all: until the end the old file, if any,
// is untouched, and a failure or a cancel leaves nothing new behind. Long work is done a slice
// at a time, so that the caller can show progress and cancel in between.
class ExportJob {
public:
    enum class Format { Png, Svg, Pdf, Gif, Txt };
    // The kind a file name asks for by its extension, in any case; none for any other.
    static std::optional<Format> FormatOf(const QString& caminho);

    ExportJob(const Etapas& etapas, QString caminho, ExportOptions opcoes);
    ~ExportJob();

    // Checks the name and opens the file. False, with Error(), when it can't be written.
    bool Start();
    // One slice of the work; false once the job is over, done or failed.
    bool Next();
    bool Succeeded() const { return terminado_ && erro_.isEmpty(); }
    // Gives up: whatever was at the path before stays as it was.
    void Cancel();
    // Units of work, frames for a GIF.
    int Done() const;
    int Total() const;
    // What went wrong, in a sentence for the user.
    const QString& Error() const { return erro_; }

private:
    bool Fail(const QString& motivo);
    // Drops what was written so far.
    void Discard();
    QString WriteFailure() const;
    bool WriteAtOnce();
    bool Commit();

    Etapas etapas_;
    QString caminho_;
    ExportOptions opcoes_;
    std::optional<Format> formato_;
    QSaveFile arquivo_;
    std::unique_ptr<ConstructionGif> gif_;
    bool terminado_ = false;
    QString erro_;
};
