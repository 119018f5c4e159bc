#include "ExportJob.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <locale.h>
#include <unistd.h>

#include "QuadroFiles.h"
#include "ConstructionGif.h"
#include "WholeWrite.h"
#include "QtConversions.h"

namespace {

// Frames a slice draws and writes: a tenth of a second or so at the largest sizes.
constexpr int kFramesPerSlice = 8;

// Why a file could not be written, in the user's words for the causes met most; any other as
// the system words it. A device that takes less than it is given says nothing at all.
QString Reason(const QFileDevice& arquivo)
{
    const QString dito = arquivo.errorString();
    if (arquivo.error() == QFileDevice::NoError || dito.isEmpty() || dito == QLatin1String("Unknown error"))
        return ToQString(Texto::DiscoNaoAceitou);
    static const struct {
        int codigo;
        Texto texto;
    } kCausas[] = {
        {ENOSPC, Texto::DiscoCheio},
        {EDQUOT, Texto::CotaAcabou},
        {EFBIG, Texto::ArquivoGrandeDemais},
        {ENAMETOOLONG, Texto::NomeDoArquivoLongo},
        {EACCES, Texto::SemPermissao},
        {EPERM, Texto::SemPermissao},
        {EROFS, Texto::SoLeitura},
        {EIO, Texto::ErroDeEscrita},
    };
    // Qt words the error as the system does, in English or in the user's language.
    static const locale_t ingles = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    for (const auto& causa : kCausas)
        if (dito == QString::fromLocal8Bit(std::strerror(causa.codigo)) ||
            (ingles && dito == QString::fromLocal8Bit(strerror_l(causa.codigo, ingles))))
            return ToQString(causa.texto);
    return dito;
}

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
        return Fail(ToQString(Texto::ExtensaoNaoConhecida, {{"arquivo", caminho_}}));
    const QFileInfo alvo(caminho_), pasta(alvo.absolutePath());
    if (!pasta.exists())
        return Fail(ToQString(Texto::PastaNaoExiste, {{"pasta", QDir::toNativeSeparators(pasta.filePath())}}));
    if (!pasta.isDir())
        return Fail(ToQString(Texto::NaoEPasta, {{"pasta", QDir::toNativeSeparators(pasta.filePath())}}));
    // Replacing a device, a pipe or a folder with a plain file would be no export at all.
    if (alvo.exists() && !alvo.isFile())
        return Fail(ToQString(Texto::NaoEArquivoComum, {{"arquivo", caminho_}}));
    // Said now rather than once every frame is made: the file is written under another name and
    // only given its own at the end.
    const long maximo = pathconf(QFile::encodeName(pasta.filePath()).constData(), _PC_NAME_MAX);
    if (maximo > 0 && QFile::encodeName(alvo.fileName()).size() > maximo)
        return Fail(ToQString(Texto::NomeLongoDemais, {{"arquivo", caminho_}, {"maximo", QString::number(maximo)}}));
    // Unbuffered, so that each write's count is what reached the disk: a short count is a full
    // disk, which a buffer would report nowhere and the commit would then take for a whole file.
    if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Fail(ToQString(Texto::NaoFoiPossivelEscrever, {{"arquivo", caminho_}, {"motivo", Reason(arquivo_)}}));
    if (formato_ == Format::Gif) {
        gif_ = std::make_unique<ConstructionGif>(etapas_, opcoes_.explicar, opcoes_.lado, opcoes_.gifPorFase,
                                                 opcoes_.gifVelocidade, opcoes_.cores);
        if (!gif_->Begin(arquivo_))
            return Fail(ToQString(Texto::NaoFoiPossivelEscrever, {{"arquivo", caminho_}, {"motivo", gif_->Error()}}));
    }
    return true;
}

bool ExportJob::WriteAtOnce()
{
    // Made in memory, then written whole or not at all: the painters writing SVG and PDF never
    // look at what a device took.
    QByteArray conteudo;
    QBuffer memoria(&conteudo);
    memoria.open(QIODevice::WriteOnly);
    bool feito = false;
    switch (*formato_) {
    case Format::Png: feito = QuadroFiles::Png(etapas_, opcoes_.explicar, opcoes_.lado, opcoes_.cores).save(&memoria, "PNG"); break;
    case Format::Svg: feito = QuadroFiles::WriteSvg(memoria, etapas_, opcoes_.explicar, opcoes_.lado, opcoes_.cores); break;
    case Format::Pdf: feito = QuadroFiles::WritePdf(memoria, etapas_, opcoes_.explicar, opcoes_.lacunas, opcoes_.cores); break;
    case Format::Txt: feito = memoria.write(QuadroFiles::Text(etapas_)) >= 0; break;
    case Format::Gif: break;
    }
    return feito && WriteWhole(arquivo_, conteudo);
}

QString ExportJob::WriteFailure() const
{
    return ToQString(Texto::NaoFoiPossivelGravar, {{"arquivo", caminho_}, {"motivo", Reason(arquivo_)}});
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
    erro_ = ToQString(Texto::ExportacaoCancelada);
}

int ExportJob::Done() const
{
    return gif_ ? gif_->Written() : (terminado_ ? 1 : 0);
}

int ExportJob::Total() const
{
    return gif_ ? gif_->Total() : 1;
}
