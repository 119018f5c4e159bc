#include "ExportJob.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include "BoardFiles.h"
#include "ConstructionGif.h"

namespace {

// Frames a slice draws and writes: a tenth of a second or so at the largest sizes.
constexpr int kFramesPerSlice = 8;

}  // namespace

std::optional<ExportJob::Format> ExportJob::FormatOf(const QString& caminho)
{
    const QString sufixo = QFileInfo(caminho).suffix().toLower();
    if (sufixo == "png") return Format::Png;
    if (sufixo == "svg") return Format::Svg;
    if (sufixo == "pdf") return Format::Pdf;
    if (sufixo == "gif") return Format::Gif;
    if (sufixo == "txt") return Format::Txt;
    return std::nullopt;
}

ExportJob::ExportJob(const Etapas& etapas, QString caminho, ExportOptions opcoes)
    : etapas_(etapas), caminho_(std::move(caminho)), opcoes_(opcoes), formato_(FormatOf(caminho_)),
      arquivo_(caminho_)
{
}

ExportJob::~ExportJob()
{
    Cancel();
}

bool ExportJob::Fail(const QString& motivo)
{
    erro_ = motivo;
    terminado_ = true;
    gif_.reset();
    Discard();
    return false;
}

void ExportJob::Discard()
{
    if (!arquivo_.isOpen())
        return;
    // A commit after a cancel removes the new file at once rather than when this job goes.
    arquivo_.cancelWriting();
    arquivo_.commit();
}

bool ExportJob::Start()
{
    if (!formato_)
        return Fail(QString::fromUtf8("“%1” não tem uma extensão conhecida: use .png, .svg, .pdf, .gif ou .txt.")
                        .arg(caminho_));
    const QFileInfo alvo(caminho_), pasta(alvo.absolutePath());
    if (!pasta.exists())
        return Fail(QString::fromUtf8("A pasta “%1” não existe.").arg(QDir::toNativeSeparators(pasta.filePath())));
    if (!pasta.isDir())
        return Fail(QString::fromUtf8("“%1” não é uma pasta.").arg(QDir::toNativeSeparators(pasta.filePath())));
    // Replacing a device, a pipe or a folder with a plain file would be no export at all.
    if (alvo.exists() && !alvo.isFile())
        return Fail(QString::fromUtf8("“%1” existe e não é um arquivo comum.").arg(caminho_));
    // Unbuffered, so that each write's count is what reached the disk: a short count is a full
    // disk, which a buffer would report nowhere and the commit would then take for a whole file.
    if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(
            QString::fromUtf8("Não foi possível escrever “%1”: %2.").arg(caminho_, arquivo_.errorString()));
    if (formato_ == Format::Gif) {
        gif_ = std::make_unique<ConstructionGif>(etapas_, opcoes_.explicar, opcoes_.lado, opcoes_.gifPorFase,
                                                 opcoes_.gifVelocidade);
        if (!gif_->Begin(arquivo_))
            return Fail(QString::fromUtf8("Não foi possível escrever “%1”: %2.").arg(caminho_, gif_->Error()));
    }
    return true;
}

bool ExportJob::WriteAtOnce()
{
    // Made in memory, then written with one call whose count is checked: a device that takes
    // only part of a write reports no error, and the painters writing SVG and PDF never look.
    QByteArray conteudo;
    QBuffer memoria(&conteudo);
    memoria.open(QIODevice::WriteOnly);
    bool feito = false;
    switch (*formato_) {
    case Format::Png: feito = BoardFiles::Png(etapas_, opcoes_.explicar, opcoes_.lado).save(&memoria, "PNG"); break;
    case Format::Svg: feito = BoardFiles::WriteSvg(memoria, etapas_, opcoes_.explicar, opcoes_.lado); break;
    case Format::Pdf: feito = BoardFiles::WritePdf(memoria, etapas_, opcoes_.explicar, opcoes_.lacunas); break;
    case Format::Txt: feito = memoria.write(BoardFiles::Text(etapas_)) >= 0; break;
    case Format::Gif: break;
    }
    return feito && arquivo_.write(conteudo) == conteudo.size();
}

QString ExportJob::WriteFailure() const
{
    // The device's own reason, "No space left on device" and the like, when it gave one.
    const bool razao = arquivo_.error() != QFileDevice::NoError && !arquivo_.errorString().isEmpty() &&
                       arquivo_.errorString() != QLatin1String("Unknown error");
    return QString::fromUtf8("Não foi possível gravar “%1”: o disco está cheio ou não aceita a escrita%2.")
        .arg(caminho_, razao ? QStringLiteral(" (%1)").arg(arquivo_.errorString()) : QString());
}

bool ExportJob::Commit()
{
    // Writes the data still buffered, then puts the new file in the old one's place.
    if (!arquivo_.commit())
        return Fail(WriteFailure());
    terminado_ = true;
    return false;
}

bool ExportJob::Next()
{
    if (terminado_ || !arquivo_.isOpen())
        return false;
    if (!gif_)
        return WriteAtOnce() ? Commit() : Fail(WriteFailure());
    if (!gif_->Next(kFramesPerSlice))
        return Fail(WriteFailure());
    if (!gif_->Finished())
        return true;
    return gif_->Finish() ? Commit() : Fail(WriteFailure());
}

void ExportJob::Cancel()
{
    if (terminado_ || !arquivo_.isOpen())
        return;
    gif_.reset();
    Discard();
    terminado_ = true;
    erro_ = QString::fromUtf8("Exportação cancelada.");
}

int ExportJob::Done() const
{
    return gif_ ? gif_->Written() : (terminado_ ? 1 : 0);
}

int ExportJob::Total() const
{
    return gif_ ? gif_->Total() : 1;
}
