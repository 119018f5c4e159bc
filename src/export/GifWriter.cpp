#include "GifWriter.h"

#include <QIODevice>
#include <algorithm>
#include <bit>
#include <gif_lib.h>

#include "WholeWrite.h"
#include "QtConversions.h"

namespace {

// giflib writes a few bytes at a time; they reach the device in large blocks.
constexpr qsizetype kBlock = 1 << 16;

int WriteToDevice(GifFileType* gif, const GifByteType* dados, int tamanho)
{
    auto* escritor = static_cast<GifWriter*>(gif->UserData);
    return escritor->Put(reinterpret_cast<const char*>(dados), tamanho) ? tamanho : 0;
}

}  // namespace

GifWriter::GifWriter() : transparente_(GifPalette::Unused()), lzw_(transparente_) {}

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
    mostrado_.assign(std::size_t(tamanho.width()) * std::size_t(tamanho.height()), 0);
    palavrasPorLinha_ = (tamanho.width() + 63) / 64;
    mudados_.assign(std::size_t(palavrasPorLinha_) * std::size_t(tamanho.height()), 0);
    int codigo = 0;
    gif_ = EGifOpen(this, WriteToDevice, &codigo);
    if (!gif_)
        return Failed(codigo);
    EGifSetGifVersion(gif_, true);

    const QList<QRgb>& paleta = GifPalette::Colours();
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
    const GifByteType repeticoes[] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 11, aplicacao) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, 3, repeticoes) == GIF_ERROR || EGifPutExtensionTrailer(gif_) == GIF_ERROR)
        return Failed(gif_->Error);
    return true;
}

void GifWriter::Put(const QImage& imagem, const QRect& area, QPoint em)
{
    if (imagem.format() != QImage::Format_RGB32 && imagem.format() != QImage::Format_ARGB32)
        return Put(imagem.convertToFormat(QImage::Format_RGB32), area, em);
    const QRect destino = area.translated(em - area.topLeft()) & QRect(QPoint(0, 0), tamanho_);
    const QPoint de = destino.topLeft() - em + area.topLeft();
    for (int y = 0; y < destino.height(); ++y) {
        const auto* origem = reinterpret_cast<const QRgb*>(imagem.constScanLine(de.y() + y)) + de.x();
        const int linha = destino.top() + y;
        unsigned char* indices = mostrado_.data() + std::size_t(linha) * std::size_t(tamanho_.width());
        std::uint64_t* marcas = mudados_.data() + std::size_t(linha) * std::size_t(palavrasPorLinha_);
        int primeiro = -1, ultimo = -1;
        for (int x = 0; x < destino.width(); ++x) {
            const int px = destino.left() + x;
            const unsigned char indice = paleta_.Index(origem[x]);
            if (indice == indices[px] && quadros_ > 0)
                continue;
            indices[px] = indice;
            marcas[px / 64] |= std::uint64_t(1) << (px % 64);
            if (primeiro < 0)
                primeiro = px;
            ultimo = px;
        }
        if (primeiro >= 0)
            mudado_ |= QRect(primeiro, linha, ultimo - primeiro + 1, 1);
    }
}

bool GifWriter::Frame(const QImage& imagem, const QRect& area, int centesimos)
{
    const QRect dentro = area & imagem.rect();
    Put(imagem, dentro, dentro.topLeft());
    return EndFrame(centesimos);
}

bool GifWriter::EndFrame(int centesimos)
{
    const bool inteiro = quadros_ == 0;
    // A frame that changed nothing still takes its time: one pixel, unchanged.
    QRect parte = inteiro ? QRect(QPoint(0, 0), tamanho_) : mudado_;
    if (parte.isEmpty())
        parte = QRect(0, 0, 1, 1);
    GraphicsControlBlock controle{};
    controle.DisposalMode = DISPOSE_DO_NOT;
    controle.DelayTime = centesimos;
    controle.TransparentColor = inteiro ? NO_TRANSPARENT_COLOR : transparente_;
    GifByteType extensao[4];
    EGifGCBToExtension(&controle, extensao);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extensao) == GIF_ERROR)
        return Failed(gif_->Error);
    if (EGifPutImageDesc(gif_, parte.x(), parte.y(), parte.width(), parte.height(), false, nullptr) == GIF_ERROR)
        return Failed(gif_->Error);
    if (!Encode(parte, inteiro))
        return false;
    for (int y = mudado_.top(); !mudado_.isEmpty() && y <= mudado_.bottom(); ++y)
        std::fill_n(mudados_.begin() + std::ptrdiff_t(y) * palavrasPorLinha_, palavrasPorLinha_, 0);
    mudado_ = QRect();
    ++quadros_;
    return true;
}

int GifWriter::RunEnd(int y, int x, int fim, bool mudados) const
{
    const std::uint64_t* marcas = mudados_.data() + std::size_t(y) * std::size_t(palavrasPorLinha_);
    while (x < fim) {
        const int bit = x % 64;
        // The first pixel of the other kind is the first set bit.
        const std::uint64_t palavra = mudados ? ~(marcas[x / 64] >> bit) : marcas[x / 64] >> bit;
        const int ate = std::countr_zero(palavra);
        if (ate < 64 - bit)
            return std::min(x + ate, fim);
        x += 64 - bit;
    }
    return fim;
}

bool GifWriter::Encode(const QRect& parte, bool inteiro)
{
    lzw_.Start();
    for (int y = parte.top(); y <= parte.bottom(); ++y) {
        const unsigned char* indices = mostrado_.data() + std::size_t(y) * std::size_t(tamanho_.width());
        const int fim = parte.right() + 1;
        if (inteiro) {
            lzw_.Put(indices + parte.left(), std::size_t(parte.width()));
        } else {
            // The changed pixels as shown, the others see-through.
            for (int x = parte.left(); x < fim;) {
                const int mudadosAte = RunEnd(y, x, fim, true);
                lzw_.Put(indices + x, std::size_t(mudadosAte - x));
                const int iguaisAte = RunEnd(y, mudadosAte, fim, false);
                lzw_.Repeat(std::size_t(iguaisAte - mudadosAte));
                x = iguaisAte;
            }
        }
        if (!PassBlocks())
            return false;
    }
    lzw_.Finish();
    if (!PassBlocks())
        return false;
    if (EGifPutCodeNext(gif_, nullptr) == GIF_ERROR)
        return Failed(gif_->Error);
    return true;
}

bool GifWriter::PassBlocks()
{
    std::vector<unsigned char>& blocos = lzw_.Blocks();
    std::size_t i = 0;
    for (; i < lzw_.Complete(); i += std::size_t(blocos[i]) + 1)
        if (EGifPutCodeNext(gif_, blocos.data() + i) == GIF_ERROR)
            return Failed(gif_->Error);
    lzw_.Drop(i);
    return true;
}

bool GifWriter::Put(const char* dados, int tamanho)
{
    pendente_.append(dados, tamanho);
    return pendente_.size() < kBlock || Flush();
}

bool GifWriter::Flush()
{
    const bool inteiro = WriteWhole(*saida_, pendente_);
    pendente_.clear();
    return inteiro;
}

bool GifWriter::Finish()
{
    int codigo = 0;
    const int feito = EGifCloseFile(gif_, &codigo);
    gif_ = nullptr;
    if (feito == GIF_ERROR)
        return Failed(codigo);
    return Flush() || Failed(E_GIF_ERR_WRITE_FAILED);
}
