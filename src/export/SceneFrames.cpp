#include "SceneFrames.h"

#include <QRegion>
#include <functional>
#include <unordered_map>

#include "GifWriter.h"
#include "QuadroAvulso.h"
#include "SceneRecorder.h"

namespace {

// The pixels painted at once: a strip of a wide picture, a few megabytes.
constexpr qsizetype kStripPixels = 1 << 20;

// What makes an item's pixels, where it lands: not what it stands for.
bool SamePixels(const SceneItem& a, const QRect& ra, const SceneItem& b, const QRect& rb)
{
    return ra == rb && a.kind == b.kind && a.at == b.at && a.colour == b.colour && a.fill == b.fill &&
           a.lineWidth == b.lineWidth && a.text == b.text && a.font == b.font && a.points == b.points &&
           a.line == b.line;
}

std::size_t Hash(const SceneItem& item, const QRect& area)
{
    std::size_t h = std::hash<std::string>{}(item.text);
    auto mistura = [&](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mistura(std::size_t(item.kind));
    mistura(std::size_t(item.colour));
    for (int v : {area.left(), area.top(), area.right(), area.bottom(), item.lineWidth, item.line})
        mistura(std::size_t(v));
    return h;
}

// Items whose pixels the edge of the image painted into would change where it cuts them: type,
// whose glyphs a cut draws otherwise, and a sloping line, whose steps a cut starts afresh.
bool PaintedWhole(const SceneItem& item)
{
    return item.kind == SceneItem::Kind::Text || item.kind == SceneItem::Kind::Number ||
           (item.kind == SceneItem::Kind::Line && item.at.x1 != item.at.x2 && item.at.y1 != item.at.y2);
}

}  // namespace

SceneFrames::SceneFrames(std::int16_t ordem, bool explicar, const PixelPlacement& placement, QSize tamanho)
    : ordem_(ordem), explicar_(explicar), placement_(placement), tamanho_(tamanho), painter_(canvas_, placement)
{
    canvas_.Resize(QSize(1, 1), 1, QPointF(96, 96));
    canvas_.Fill(Qt::white);
}

QRegion SceneFrames::Changed(const Scene& cena, const std::vector<QRect>& limites) const
{
    // The items of the frame before by what makes their pixels, each matched once.
    std::unordered_multimap<std::size_t, std::size_t> antes;
    antes.reserve(anterior_.items.size());
    for (std::size_t i = 0; i < anterior_.items.size(); ++i)
        antes.emplace(Hash(anterior_.items[i], limitesAnteriores_[i]), i);
    QRegion mudado;
    for (std::size_t i = 0; i < cena.items.size(); ++i) {
        auto [de, ate] = antes.equal_range(Hash(cena.items[i], limites[i]));
        for (; de != ate; ++de)
            if (SamePixels(anterior_.items[de->second], limitesAnteriores_[de->second], cena.items[i], limites[i]))
                break;
        if (de == ate)
            mudado += limites[i];
        else
            antes.erase(de);
    }
    for (const auto& [hash, i] : antes)
        mudado += limitesAnteriores_[i];
    return mudado & QRect(QPoint(0, 0), tamanho_);
}

void SceneFrames::Paint(const Scene& cena, const std::vector<QRect>& limites, const QRect& area, GifWriter& escritor)
{
    const int linhas = int(std::max<qsizetype>(1, kStripPixels / area.width()));
    for (int y = area.top(); y <= area.bottom(); y += linhas) {
        const QRect faixa(area.left(), y, area.width(), std::min(linhas, area.bottom() + 1 - y));
        // The image takes in whole what the strip's edges must not cut.
        QRect imagem = faixa;
        for (std::size_t i = 0; i < cena.items.size(); ++i)
            if (PaintedWhole(cena.items[i]) && limites[i].intersects(faixa))
                imagem |= limites[i];
        imagem &= QRect(QPoint(0, 0), tamanho_);
        canvas_.Resize(imagem.size(), 1, QPointF(96, 96));
        canvas_.Fill(Qt::white);
        canvas_.PartOf(QRect(-imagem.topLeft(), tamanho_));
        PixelPlacement aqui = placement_;
        aqui.origin += imagem.topLeft();
        painter_.Place(aqui);
        painter_.Paint(cena, limites, faixa);
        escritor.Put(canvas_.Image(), faixa.translated(-imagem.topLeft()), faixa.topLeft());
    }
}

void SceneFrames::Put(const Etapas& etapas, GifWriter& escritor)
{
    SceneRecorder gravador;
    QuadroAvulso(gravador, ordem_, explicar_).Desenha(etapas);
    Scene cena = gravador.Recorded();
    painter_.Place(placement_);
    std::vector<QRect> limites = painter_.Bounds(cena);
    const QRegion mudado = primeiro_ ? QRegion(QRect(QPoint(0, 0), tamanho_)) : Changed(cena, limites);
    for (const QRect& area : mudado)
        Paint(cena, limites, area, escritor);
    anterior_ = std::move(cena);
    limitesAnteriores_ = std::move(limites);
    primeiro_ = false;
}
