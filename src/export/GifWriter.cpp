#include "GifWriter.h"

#include <QIODevice>
#include <algorithm>
#include <climits>
#include <cstring>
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

bool GifWriter::Frame(const QImage& imagem, const QRect& area, int centesimos)
{
    if (imagem.format() != QImage::Format_RGB32 && imagem.format() != QImage::Format_ARGB32)
        return Frame(imagem.convertToFormat(QImage::Format_RGB32), area, centesimos);
    // A frame that changed nothing still takes its time: one pixel, unchanged.
    QRect parte = Changed(imagem, area & imagem.rect());
    if (parte.isEmpty())
        parte = QRect(0, 0, 1, 1);
    GraphicsControlBlock controle{};
    controle.DisposalMode = DISPOSE_DO_NOT;
    controle.DelayTime = centesimos;
    controle.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extensao[4];
    EGifGCBToExtension(&controle, extensao);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extensao) == GIF_ERROR)
        return Failed(gif_->Error);

    if (EGifPutImageDesc(gif_, parte.x(), parte.y(), parte.width(), parte.height(), false, nullptr) == GIF_ERROR)
        return Failed(gif_->Error);
    linha_.resize(std::size_t(parte.width()));
    for (int y = parte.top(); y <= parte.bottom(); ++y) {
        const auto* origem = reinterpret_cast<const QRgb*>(imagem.constScanLine(y)) + parte.left();
        for (std::size_t x = 0; x < linha_.size(); ++x)
            linha_[x] = paleta_.Index(origem[x]);
        if (EGifPutLine(gif_, linha_.data(), parte.width()) == GIF_ERROR)
            return Failed(gif_->Error);
    }
    return true;
}

QRect GifWriter::Changed(const QImage& imagem, const QRect& area)
{
    if (anterior_.size() != imagem.size()) {
        anterior_ = imagem.copy();
        return imagem.rect();
    }
    // What a drawing call reports is its text's widest possible extent: a number's few pixels
    // are found by comparing, which costs less than encoding the rest again.
    int x1 = INT_MAX, x2 = INT_MIN, y1 = INT_MAX, y2 = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* novo = reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
        const auto* velho = reinterpret_cast<const QRgb*>(anterior_.constScanLine(y));
        int a = area.left(), b = area.right();
        while (a <= b && novo[a] == velho[a])
            ++a;
        if (a > b)
            continue;
        while (novo[b] == velho[b])
            --b;
        x1 = std::min(x1, a), x2 = std::max(x2, b), y1 = std::min(y1, y), y2 = std::max(y2, y);
    }
    if (x1 > x2)
        return {};
    const QRect mudado(QPoint(x1, y1), QPoint(x2, y2));
    for (int y = mudado.top(); y <= mudado.bottom(); ++y)
        std::memcpy(anterior_.scanLine(y) + mudado.left() * 4, imagem.constScanLine(y) + mudado.left() * 4,
                    std::size_t(mudado.width()) * 4);
    return mudado;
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
