#include "SceneFrames.h"

#include <QRegion>
#include <algorithm>
#include <functional>
#include <unordered_map>

#include "GifWriter.h"
#include "QuadroAvulso.h"
#include "SceneRecorder.h"

namespace {

// The pixels painted at once: a strip of rows of a wide picture, cut across into pieces, a
// megabyte or so with the type they reach into.
constexpr qsizetype kStripPixels = 1 << 18;
constexpr int kPieceWidth = 1024;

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

SceneFrames::SceneFrames(std::int16_t ordem, bool explicar, const PixelPlacement& placement, QSize tamanho,
                         const Paleta& cores)
    : ordem_(ordem), explicar_(explicar), cores_(cores), placement_(placement), tamanho_(tamanho), painter_(canvas_, placement)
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

QRect SceneFrames::Paint(const Scene& cena, const std::vector<QRect>& limites, const QRect& parte)
{
    // The image takes in whole what the part's edges must not cut.
    QRect imagem = parte;
    for (std::size_t i = 0; i < cena.items.size(); ++i)
        if (PaintedWhole(cena.items[i]) && limites[i].intersects(parte))
            imagem |= limites[i];
    imagem &= QRect(QPoint(0, 0), tamanho_);
    canvas_.Resize(imagem.size(), 1, QPointF(96, 96));
    canvas_.Fill(Qt::white);
    canvas_.PartOf(QRect(-imagem.topLeft(), tamanho_));
    PixelPlacement aqui = placement_;
    aqui.origin += imagem.topLeft();
    painter_.Place(aqui);
    painter_.Paint(cena, limites, parte);
    return parte.translated(-imagem.topLeft());
}

bool SceneFrames::WriteBand(const Scene& cena, const std::vector<QRect>& limites, const std::vector<QRect>& banda,
                            GifWriter& escritor)
{
    int largura = 0;
    for (const QRect& r : banda)
        largura += r.width();
    const QRect& primeiro = banda.front();
    const int linhas = int(std::max<qsizetype>(1, kStripPixels / largura));
    for (int y = primeiro.top(); y <= primeiro.bottom(); y += linhas) {
        const int altura = std::min(linhas, primeiro.bottom() + 1 - y);
        faixa_.resize(std::size_t(altura) * std::size_t(largura));
        int coluna = 0;
        for (const QRect& r : banda) {
            const QRect area = Paint(cena, limites, QRect(r.left(), y, r.width(), altura));
            const QImage& imagem = canvas_.Image();
            for (int k = 0; k < altura; ++k) {
                const auto* origem = reinterpret_cast<const QRgb*>(imagem.constScanLine(area.top() + k)) + area.left();
                std::copy_n(origem, r.width(), faixa_.begin() + std::ptrdiff_t(k) * largura + coluna);
            }
            coluna += r.width();
        }
        if (!escritor.SkipTo(y))
            return false;
        std::vector<GifWriter::Span> trechos;
        for (int k = 0; k < altura; ++k) {
            trechos.clear();
            coluna = 0;
            for (const QRect& r : banda) {
                trechos.push_back({faixa_.data() + std::ptrdiff_t(k) * largura + coluna, r.left(), r.width()});
                coluna += r.width();
            }
            if (!escritor.Row(trechos))
                return false;
        }
    }
    return true;
}

bool SceneFrames::Write(const Etapas& etapas, GifWriter& escritor, int centesimos)
{
    SceneRecorder gravador;
    QuadroAvulso(gravador, ordem_, explicar_, cores_).Desenha(etapas);
    Scene cena = gravador.Recorded();
    painter_.Place(placement_);
    std::vector<QRect> limites = painter_.Bounds(cena);
    const QRegion mudado = primeiro_ ? QRegion(QRect(QPoint(0, 0), tamanho_)) : Changed(cena, limites);
    // Painted from where it is kept for the next frame's comparison.
    anterior_ = std::move(cena);
    limitesAnteriores_ = std::move(limites);
    primeiro_ = false;
    if (!escritor.BeginFrame(mudado.boundingRect(), centesimos))
        return false;
    // The region's rectangles come in bands of rows, top to bottom, each band left to right.
    std::vector<QRect> banda;
    for (const QRect& r : mudado) {
        if (!banda.empty() && r.top() != banda.front().top()) {
            if (!WriteBand(anterior_, limitesAnteriores_, banda, escritor))
                return false;
            banda.clear();
        }
        for (int x = r.left(); x <= r.right(); x += kPieceWidth)
            banda.push_back(QRect(x, r.top(), std::min(kPieceWidth, r.right() + 1 - x), r.height()));
    }
    if (!banda.empty() && !WriteBand(anterior_, limitesAnteriores_, banda, escritor))
        return false;
    return escritor.EndFrame();
}
