#include "QuadroImage.h"

#include <QtMath>
#include <algorithm>

#include "Desenho.h"
#include "QuadroAvulso.h"

namespace {

// White round the frame, in pixels of an image, so that no zoom cuts the frame's outer line.
constexpr int kMargin = 4;

}  // namespace

QuadroImage::Framing QuadroImage::FrameQuadro(std::int16_t ordem, bool explicar, int lado)
{
    SceneRecorder medida;
    const DesenhoQuadro::Retangulo r = QuadroAvulso(medida, ordem, explicar).Extensao();
    const QRectF ext(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2));
    const double porUnidade = double(lado - 2 * kMargin) / std::max(ext.width(), ext.height());
    Framing f;
    // The whole layout at that scale, fitting its client area exactly, of which the board is cut.
    f.placement.map.UseLogical(0, 0, LarguraDoDesenho, AlturaDoDesenho);
    f.placement.client = QSizeF(LarguraDoDesenho * porUnidade, AlturaDoDesenho * porUnidade);
    f.placement.origin = QPoint(qRound(ext.left() * porUnidade) - kMargin, qRound(ext.top() * porUnidade) - kMargin);
    f.placement.textScale = f.placement.map.TextScale(f.placement.client, 96);
    f.image = QSize(ext.width() >= ext.height() ? lado : qRound(ext.width() * porUnidade) + 2 * kMargin,
                    ext.height() >= ext.width() ? lado : qRound(ext.height() * porUnidade) + 2 * kMargin);
    return f;
}

QuadroImage::QuadroImage(std::int16_t ordem, bool explicar, int lado) : QuadroImage(FrameQuadro(ordem, explicar, lado)) {}

QuadroImage::QuadroImage(const Framing& framing) : picture_(canvas_, framing.placement)
{
    canvas_.Resize(framing.image, 1, QPointF(96, 96));
    canvas_.Fill(Qt::white);
}
