#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

#include "GifPalette.h"

class QIODevice;
struct GifFileType;

// An endlessly looping animated GIF written frame by frame with giflib into a device. The first
// frame is the whole picture; every later one only the pixels that changed since, laid over what
// was shown before, which keeps a construction of a thousand steps small and quick to write.
class GifWriter {
public:
    GifWriter() = default;
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;
    ~GifWriter();

    // The logical screen, of the first frame's size. False, with Error(), when writing fails.
    bool Begin(QIODevice& saida, QSize tamanho);
    // The picture shown for this many hundredths of a second, changed only inside area since the
    // frame before.
    bool Frame(const QImage& imagem, const QRect& area, int centesimos);
    // The trailer; the device then holds the whole file.
    bool Finish();
    const QString& Error() const { return erro_; }

    // Bytes from giflib, kept until a block is full; false when the device took less.
    bool Put(const char* dados, int tamanho);

private:
    bool Failed(int codigo);
    bool Flush();
    // The smallest rectangle of area whose pixels differ from the last frame's, which then takes them.
    QRect Changed(const QImage& imagem, const QRect& area);

    GifFileType* gif_ = nullptr;
    QIODevice* saida_ = nullptr;
    QByteArray pendente_;
    QImage anterior_;
    GifPalette paleta_;
    std::vector<unsigned char> linha_;
    QString erro_;
};
