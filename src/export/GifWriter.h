#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QRgb>
#include <vector>

#include "GifLzw.h"
#include "GifPalette.h"

class QIODevice;
struct GifFileType;

// An endlessly looping animated GIF written frame by frame with giflib into a device. The first
// frame is the whole picture; every later one only a rectangle round what changed since, the
// pixels not given see-through, which keeps a construction of a thousand steps small and quick
// to write. A frame given in rows is written as it comes, with no picture kept, so that a
// large one takes no more memory than the rows being written.
class GifWriter {
public:
    // A GIF whose colour table is made for a board in this palette.
    explicit GifWriter(const Paleta& cores = PaletaProjetada);
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    ~GifWriter();

    // The logical screen, of the first frame's size. False, with Error(), when writing fails.
    bool Begin(QIODevice& saida, QSize tamanho);

    // Pixels of one row of a frame, from x on in the picture.
    struct Span {
        const QRgb* pixels;
        int x, width;
    };
    // A frame over this rectangle of the picture, shown for this many hundredths of a second.
    bool BeginFrame(const QRect& parte, int centesimos);
    // Its next row: these pixels, in order across and apart, the others as shown before.
    bool Row(const std::vector<Span>& trechos);
    // The rows of the frame up to this row of the picture, if not given yet, left as shown before.
    bool SkipTo(int linha);
    // Its rows not given are left as shown before.
    bool EndFrame();
    // A whole picture as the next frame, changed only inside area since the frame before: the
    // picture shown is kept, as the palette's indices, to find the pixels that did change.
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

    GifFileType* gif_ = nullptr;
    QIODevice* saida_ = nullptr;
    QByteArray pendente_;
    GifPalette paleta_;
    QSize tamanho_;
    int quadros_ = 0;
    QRect parte_;
    int linha_ = 0;
    unsigned char transparente_;
    GifLzw lzw_;
    std::vector<unsigned char> indices_;
    // The picture shown, for whole pictures given, and which pixels of the area given changed.
    std::vector<unsigned char> mostrado_, mudou_;
    QString erro_;
};
