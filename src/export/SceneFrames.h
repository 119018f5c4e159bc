#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <vector>

#include "Canvas.h"
#include "Etapas.h"
#include "Scene.h"
#include "ScenePainter.h"

class GifWriter;

// The frames of a board drawn whole at every step, as an explained board is, painted only where
// they differ: the board's scene at each step is compared with the one before, and only the
// pixels under the items that came or went are painted again, from the back colour up through
// every item that reaches them, into a small image a strip at a time. No frame is ever held
// whole, so that a picture of thousands of pixels a side takes little more than the writer's.
class SceneFrames {
public:
    SceneFrames(std::int16_t ordem, bool explicar, const PixelPlacement& placement, QSize tamanho);
    SceneFrames(const SceneFrames&) = delete;
    SceneFrames& operator=(const SceneFrames&) = delete;

    // Puts into the writer the pixels of the board at the model's step that may differ from the
    // frame put before; the first frame whole.
    void Put(const Etapas& etapas, GifWriter& escritor);

private:
    // Where the items that came or went lie, in the picture's pixels.
    QRegion Changed(const Scene& cena, const std::vector<QRect>& limites) const;
    void Paint(const Scene& cena, const std::vector<QRect>& limites, const QRect& area, GifWriter& escritor);

    std::int16_t ordem_;
    bool explicar_;
    PixelPlacement placement_;
    QSize tamanho_;
    Canvas canvas_;
    ScenePainter painter_;
    Scene anterior_;
    std::vector<QRect> limitesAnteriores_;
    bool primeiro_ = true;
};
