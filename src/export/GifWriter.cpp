/*
 * Writes an animated GIF to a QIODevice through giflib. Begin writes the screen with the palette's
 * 256 colours and a looping extension, each frame adds one image, and Finish closes the file.
 * giflib's output passes through WriteToDevice into pendente_, which reaches the device whole in
 * blocks of 64 KiB. Frame maps pixels to palette indices and remembers in mostrado_ what has been
 * shown. It then encodes only the rectangle around the changed pixels and leaves the unchanged
 * ones transparent. The LZW codes come from GifLzw, and their finished sub-blocks go to giflib
 * with EGifPutCodeNext.
 */
#include "GifWriter.h"

#include <QIODevice>
#include <algorithm>
#include <gif_lib.h>

#include "WholeWrite.h"
#include "QtConversions.h"

namespace {

// giflib writes a few bytes at a time; they reach the device in large blocks.
constexpr qsizetype kBlock = 1 << 16;

int WriteToDevice(GifFileType* gif, const GifByteType* dados, int tamanho)
{
    auto* escritor = static_cast<GifWriter*>(gif->UserData);
    // Returning 0 instead of the size tells giflib that the write failed.
    return escritor->Put(reinterpret_cast<const char*>(dados), tamanho) ? tamanho : 0;
}

}  // namespace

// The transparent index is the palette's unused duplicate entry, and GifLzw repeats that same
// index for every pixel that is skipped.
GifWriter::GifWriter(const Paleta& cores) : paleta_(cores), transparente_(paleta_.Unused()), lzw_(transparente_) {}

GifWriter::~GifWriter()
{
    if (gif_)
        EGifCloseFile(gif_, nullptr);
}

bool GifWriter::Failed(int codigo)
{
    const char* texto = GifErrorString(codigo);
    erro_ = texto ? QString::fromUtf8(texto) : ToQString(Texto::ErroDoGif);
    return false;
}

bool GifWriter::Begin(QIODevice& saida, QSize tamanho)
{
    saida_ = &saida;
    tamanho_ = tamanho;
    int codigo = 0;
    gif_ = EGifOpen(this, WriteToDevice, &codigo);
    if (!gif_)
        return Failed(codigo);
    // Marks the file as GIF89, which the extensions below need.
    EGifSetGifVersion(gif_, true);

    const QList<QRgb>& paleta = paleta_.Table();
    GifColorType cores[256];
    for (int i = 0; i < 256; ++i)
        cores[i] = {GifByteType(qRed(paleta[i])), GifByteType(qGreen(paleta[i])), GifByteType(qBlue(paleta[i]))};
    ColorMapObject* mapa = GifMakeMapObject(256, cores);
    const int feito = EGifPutScreenDesc(gif_, tamanho.width(), tamanho.height(), 8, 0, mapa);
    GifFreeMapObject(mapa);
    if (feito == GIF_ERROR)
        return Failed(gif_->Error);

    // Loop for ever: a board in a slide plays as long as the slide is shown.
    static const char aplicacao[] = "NETSCAPE2.0";
    // The first byte is the sub-block's id, and the next two are a little-endian loop count, where
    // 0 means no end.
    const GifByteType repeticoes[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 11, aplicacao) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 3, repeticoes) == GIF_ERROR || EGifPutExtensionTrailer(gif_) == GIF_ERROR)
        return Failed(gif_->Error);
    return true;
}

bool GifWriter::BeginFrame(const QRect& parte, int centesimos)
{
    // A frame that changed nothing still takes its time: one pixel, unchanged.
    parte_ = parte & QRect(QPoint(0, 0), tamanho_);
    if (parte_.isEmpty())
        parte_ = QRect(0, 0, 1, 1);
    linha_ = parte_.top();
    GraphicsControlBlock controle{};
    controle.DisposalMode = DISPOSE_DO_NOT;
    controle.DelayTime = centesimos;
    // The first frame has no transparency, so every pixel is painted. In later frames, pixels of
    // the unused index show what lies beneath, which DISPOSE_DO_NOT keeps.
    controle.TransparentColor = quadros_ == 0 ? NO_TRANSPARENT_COLOR : transparente_;
    GifByteType extensao[4];
    EGifGCBToExtension(&controle, extensao);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extensao) == GIF_ERROR)
        return Failed(gif_->Error);
    // No local colour table, so the frame uses the global one; not interlaced.
    if (EGifPutImageDesc(gif_, parte_.x(), parte_.y(), parte_.width(), parte_.height(), false, nullptr) ==
        GIF_ERROR)
        return Failed(gif_->Error);
    lzw_.Start();
    return true;
}

bool GifWriter::Row(const std::vector<Span>& trechos)
{
    if (linha_ > parte_.bottom())
        return true;
    int x = parte_.left();
    for (const Span& trecho : trechos) {
        // Each span is clipped to the part and to what is left of the row. For example, with part
        // columns 10 to 19 and spans at 12 of width 3 and at 14 of width 4, pixels 12 to 14 and
        // then 15 to 17 are encoded, and columns 10, 11, 18 and 19 are repeated as transparent.
        const int de = std::max(trecho.x, x), ate = std::min(trecho.x + trecho.width, parte_.right() + 1);
        if (de >= ate)
            continue;
        lzw_.Repeat(std::size_t(de - x));
        indices_.resize(std::size_t(ate - de));
        const QRgb* origem = trecho.pixels + (de - trecho.x);
        for (std::size_t i = 0; i < indices_.size(); ++i)
            indices_[i] = paleta_.Index(origem[i]);
        lzw_.Put(indices_.data(), indices_.size());
        x = ate;
    }
    lzw_.Repeat(std::size_t(parte_.right() + 1 - x));
    ++linha_;
    return PassBlocks();
}

bool GifWriter::SkipTo(int linha)
{
    // Rows that were never given go out wholly transparent.
    while (linha_ < std::min(linha, parte_.bottom() + 1))
        if (!Row({}))
            return false;
    return true;
}

bool GifWriter::EndFrame()
{
    // The part's remaining rows must be filled before the LZW stream ends.
    if (!SkipTo(parte_.bottom() + 1))
        return false;
    lzw_.Finish();
    if (!PassBlocks())
        return false;
    if (EGifPutCodeNext(gif_, nullptr) == GIF_ERROR)
        return Failed(gif_->Error);
    ++quadros_;
    return true;
}

bool GifWriter::Frame(const QImage& imagem, const QRect& area, int centesimos)
{
    // Any other format is converted, and this call is made once more.
    if (imagem.format() != QImage::Format_RGB32 && imagem.format() != QImage::Format_ARGB32)
        return Frame(imagem.convertToFormat(QImage::Format_RGB32), area, centesimos);
    const QRect dentro = area & imagem.rect() & QRect(QPoint(0, 0), tamanho_);
    // mostrado_ starts at all zeros, but the first frame still writes every pixel, because
    // quadros_ is then 0.
    if (mostrado_.empty())
        mostrado_.assign(std::size_t(tamanho_.width()) * std::size_t(tamanho_.height()), 0);
    // What a drawing call reports is its text's widest possible extent: a number's few pixels
    // are found by comparing, which costs less than encoding the rest again.
    mudou_.assign(std::size_t(dentro.width()) * std::size_t(dentro.height()), 0);
    QRect mudado;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        const auto* origem = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        unsigned char* indices = mostrado_.data() + std::size_t(y) * std::size_t(tamanho_.width());
        unsigned char* mudou = mudou_.data() + std::size_t(y - dentro.top()) * std::size_t(dentro.width());
        int primeiro = -1, ultimo = -1;
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            const unsigned char indice = paleta_.Index(origem[x]);
            if (indice == indices[x] && quadros_ > 0)
                continue;
            indices[x] = indice;
            mudou[x - dentro.left()] = 1;
            primeiro = primeiro < 0 ? x : primeiro;
            ultimo = x;
        }
        if (primeiro >= 0)
            mudado |= QRect(primeiro, y, ultimo - primeiro + 1, 1);
    }
    if (!BeginFrame(mudado, centesimos))
        return false;
    // The pixels that changed as shown, the others see-through.
    for (; !mudado.isEmpty() && linha_ <= parte_.bottom(); ++linha_) {
        const unsigned char* indices = mostrado_.data() + std::size_t(linha_) * std::size_t(tamanho_.width());
        // mudou is offset by dentro.left(), so that it is indexed by image column like indices;
        // parte_ lies within dentro because every changed pixel does.
        const unsigned char* mudou = mudou_.data() + std::size_t(linha_ - dentro.top()) * std::size_t(dentro.width()) -
                                     dentro.left();
        for (int x = parte_.left(); x <= parte_.right();) {
            int fim = x;
            // Runs of equal flags go out together: changed pixels as their indices, unchanged ones
            // as a transparent run.
            while (fim <= parte_.right() && mudou[fim] == mudou[x])
                ++fim;
            if (mudou[x])
                lzw_.Put(indices + x, std::size_t(fim - x));
            else
                lzw_.Repeat(std::size_t(fim - x));
            x = fim;
        }
        if (!PassBlocks())
            return false;
    }
    return EndFrame();
}

bool GifWriter::PassBlocks()
{
    std::vector<unsigned char>& blocos = lzw_.Blocks();
    std::size_t i = 0;
    // Walks the sub-blocks by their length bytes and hands giflib only the complete ones; the open
    // block stays for later.
    for (; i < lzw_.Complete(); i += std::size_t(blocos[i]) + 1)
        if (EGifPutCodeNext(gif_, blocos.data() + i) == GIF_ERROR)
            return Failed(gif_->Error);
    lzw_.Drop(i);
    return true;
}

bool GifWriter::Put(const char* dados, int tamanho)
{
    pendente_.append(dados, tamanho);
    // The device is written only once 64 KiB have gathered, and a failed write returns false up to
    // giflib.
    return pendente_.size() < kBlock || Flush();
}

bool GifWriter::Flush()
{
    // The buffer is emptied even when the write fails.
    const bool inteiro = WriteWhole(*saida_, pendente_);
    pendente_.clear();
    return inteiro;
}

bool GifWriter::Finish()
{
    int codigo = 0;
    const int feito = EGifCloseFile(gif_, &codigo);
    // Cleared so that the destructor does not close the file a second time.
    gif_ = nullptr;
    if (feito == GIF_ERROR)
        return Failed(codigo);
    // The last buffered bytes reach the device only now; a failed write is reported with giflib's
    // write-failure text.
    return Flush() || Failed(E_GIF_ERR_WRITE_FAILED);
}
