#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

#include "GifLzw.h"
#include "GifPalette.h"

class QIODevice;
struct GifFileType;

// An endlessly looping animated GIF written frame by frame with giflib into a device. The first
// frame is the whole picture; every later one only the rectangle round the pixels that changed
// since, those that did not see-through, which keeps a construction of a thousand steps small
// and quick to write. The picture shown is kept as the palette's indices, a quarter of an image.
class GifWriter {
public:
    GifWriter();
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    ~GifWriter();

    // The logical screen, of the first frame's size. False, with Error(), when writing fails.
    bool Begin(QIODevice& saida, QSize tamanho);
    // Pixels of the next frame: this area of the image, laid at `em` in the picture. The first
    // frame is put whole, later ones only where they may have changed.
    void Put(const QImage& imagem, const QRect& area, QPoint em);
    // The frame put so far, shown for this many hundredths of a second.
    bool EndFrame(int centesimos);
    // A whole picture as the next frame, changed only inside area since the frame before.
    bool Frame(const QImage& imagem, const QRect& area, int centesimos);
    // The trailer; the device then holds the whole file.
    bool Finish();
    const QString& Error() const { return erro_; }

    // Bytes from giflib, kept until a block is full; false when the device took less.
    bool Put(const char* dados, int tamanho);

private:
    bool Failed(int codigo);
    bool Flush();
    // Hands giflib the image's data blocks complete so far.
    bool PassBlocks();
    // Where the pixels from x on in row y stop being marked changed, or unmarked.
    int RunEnd(int y, int x, int fim, bool mudados) const;
    bool Encode(const QRect& parte, bool inteiro);

    GifFileType* gif_ = nullptr;
    QIODevice* saida_ = nullptr;
    QByteArray pendente_;
    GifPalette paleta_;
    QSize tamanho_;
    // The picture shown, one palette index a pixel, and which pixels the frame being put changed.
    std::vector<unsigned char> mostrado_;
    std::vector<std::uint64_t> mudados_;
    int palavrasPorLinha_ = 0;
    QRect mudado_;
    int quadros_ = 0;
    unsigned char transparente_;
    GifLzw lzw_;
    std::vector<unsigned char> linha_;
    QString erro_;
};
