#pragma once

#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QSize>
#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Etapas.h"
#include "Paleta.h"
#include "Scene.h"
#include "ScenePainter.h"

class GifWriter;

// The frames of a board drawn whole at every step, as an explained board is, painted only where
// they differ: the board's scene at each step is compared with the one before, and only the
// pixels under the items that came or went are painted again, from the back colour up through
// every item that reaches them, into a small image a strip at a time, and handed to the writer
// row by row. No frame is ever held whole, so that a picture of thousands of pixels a side takes
// little memory.
class SceneFrames {
public:
    SceneFrames(std::int16_t ordem, bool explicar, const PixelPlacement& placement, QSize tamanho,
                const Paleta& cores = PaletaProjetada);
    SceneFrames(const SceneFrames&) = delete;
    SceneFrames& operator=(const SceneFrames&) = delete;

    // Writes the frame of the board at the model's step, shown for this many hundredths of a
    // second: the first whole, later ones where they may differ from the frame before.
    bool Write(const Etapas& etapas, GifWriter& escritor, int centesimos);

private:
    // Where the items that came or went lie, in the picture's pixels.
    QRegion Changed(const Scene& cena, const std::vector<QRect>& limites) const;
    // The rectangles of one band of the region, side by side over the same rows, a strip of
    // rows at a time.
    bool WriteBand(const Scene& cena, const std::vector<QRect>& limites, const std::vector<QRect>& banda,
                   GifWriter& escritor);
    // Paints this part of the picture into the small image; the area of it that holds the part.
    QRect Paint(const Scene& cena, const std::vector<QRect>& limites, const QRect& parte);

    std::int16_t ordem_;
    bool explicar_;
    Paleta cores_;
    PixelPlacement placement_;
    QSize tamanho_;
    Canvas canvas_;
    ScenePainter painter_;
    // A strip of a band's rows, its rectangles side by side.
    std::vector<QRgb> faixa_;
    Scene anterior_;
    std::vector<QRect> limitesAnteriores_;
    bool primeiro_ = true;
};
