#include "Canvas.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QtMath>
#include <algorithm>

namespace {

// A board's every number is printed again on each move back, so a font keeps the shapes of
// more texts than the largest board has cells; a few fonts cover a board with its caption.
constexpr std::size_t kTextsPerFont = 2048;
constexpr std::size_t kFontsKept = 8;

// A copy of the font in force is the usual case, and much cheaper to tell than an equal font.
bool SameFont(const QFont& a, const QFont& b)
{
    return a.isCopyOf(b) || a == b;
}

// Text that a one-line layout places as the painter would: printable (no tabs, breaks or
// direction marks) and without right-to-left characters, whose order depends on the direction
// each of them starts from.
bool PlainLine(const QString& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) {
        const QChar::Direction d = c.direction();
        return c.isPrint() && d != QChar::DirR && d != QChar::DirAL && d != QChar::DirAN;
    });
}

}  // namespace

const Canvas::Measures& Canvas::Metrics(const QFont& fonte)
{
    if (!fonteMedida_ || !SameFont(*fonteMedida_, fonte)) {
        fonteMedida_ = fonte;
        Materialize();
        const QFontMetricsF medidas(fonte, &image_);
        medidas_ = Measures{medidas.ascent(), medidas.height(), medidas.maxWidth()};
    }
    return *medidas_;
}

const Canvas::Shaped& Canvas::Shape(std::string_view utf8, const QFont& fonte)
{
    Materialize();
    auto usada = std::find_if(formas_.rbegin(), formas_.rend(),
                              [&](const FontShapes& f) { return SameFont(f.fonte, fonte); });
    if (usada == formas_.rend()) {
        if (formas_.size() >= kFontsKept)
            formas_.erase(formas_.begin());
        formas_.push_back({fonte, {}, {}, {}});
    } else {
        // The font in force is made again whenever its size changes: keeping the latest copy
        // lets the next lookups tell it by identity.
        if (!usada->fonte.isCopyOf(fonte))
            usada->fonte = fonte;
        if (usada != formas_.rbegin())
            std::rotate(std::prev(usada.base()), usada.base(), formas_.end());
    }
    FontShapes& daFonte = formas_.back();
    auto& textos = daFonte.textos;
    if (const auto feita = textos.find(utf8); feita != textos.end())
        return feita->second;
    if (textos.size() >= kTextsPerFont)
        textos.clear();

    // Laying a text out costs more than drawing its glyphs: it is done once, as the painter
    // would do it, and the glyphs are drawn from here on. A board's numbers, all laid out again
    // whenever the type changes size, are built from one layout of their characters' pairs.
    Shaped forma;
    forma.texto = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    if (NumberShapes::IsNumber(utf8) && !daFonte.numeros)
        daFonte.numeros.emplace(NumberShapes::LaidOut(NumberShapes::Pairs(), fonte, &image_));
    if (auto numero = daFonte.numeros ? daFonte.numeros->Run(utf8) : std::nullopt)
        forma.runs = {*std::move(numero)};
    else if (PlainLine(forma.texto))
        forma.runs = NumberShapes::LaidOut(forma.texto, fonte, &image_);
    else
        forma.laidOutByPainter = true;
    return textos.emplace(utf8, std::move(forma)).first->second;
}

QRect Canvas::Text(QPoint topoEsquerdo, std::string_view utf8, const QFont& fonte, const QColor& cor)
{
    // Made first: making the image anew forgets the measures.
    Materialize();
    const Measures& medidas = Metrics(fonte);
    const QPointF linhaDeBase(topoEsquerdo.x(), topoEsquerdo.y() + qRound(medidas.ascent));
    const Shaped& forma = Shape(utf8, fonte);
    // A whole line more on either side than the area reported below: ink a glyph puts past
    // the rows written would be lost under the back colour written there later.
    const int altura = qCeil(medidas.height);
    PrepareFor(QRect(topoEsquerdo, QSize(1, altura)), altura);
    QPainter& pintor = Painter();
    if (pintor.pen().style() != Qt::SolidLine || pintor.pen().color() != cor)
        pintor.setPen(cor);
    if (forma.laidOutByPainter) {
        if (!fontePintor_ || !SameFont(*fontePintor_, fonte)) {
            fontePintor_ = fonte;
            pintor.setFont(fonte);
        }
        pintor.drawText(linhaDeBase, forma.texto);
    } else {
        for (const QGlyphRun& run : forma.runs)
            pintor.drawGlyphRun(linhaDeBase, run);
    }
    return Cover(topoEsquerdo, medidas, forma);
}

QRect Canvas::TextArea(QPoint topoEsquerdo, std::string_view utf8, const QFont& fonte)
{
    const Measures& medidas = Metrics(fonte);
    return Cover(topoEsquerdo, medidas, Shape(utf8, fonte));
}

QRect Canvas::Cover(QPoint topoEsquerdo, const Measures& medidas, const Shaped& forma)
{
    // What the text may cover: every character as wide as the widest glyph, and at least a
    // line's height wide, on a line widened by a quarter on every side for ink past it
    // (overhangs, accents above the ascent). The glyphs' own bounds would cost a pass over them.
    const qreal folga = medidas.height / 4, largura = qMax(medidas.maxWidth, medidas.height);
    const QRectF linha(topoEsquerdo, QSizeF(forma.texto.size() * largura, medidas.height));
    return Grown(linha.adjusted(-folga, -folga, folga, folga).toAlignedRect(), 2);
}

qreal Canvas::LineHeight(const QFont& fonte)
{
    return Metrics(fonte).height;
}


QRectF Canvas::Ink(const Shaped& forma, const QFont& fonte)
{
    if (forma.laidOutByPainter)
        return QFontMetricsF(fonte, &image_).tightBoundingRect(forma.texto);
    QRectF tinta;
    for (const QGlyphRun& run : forma.runs) {
        const QRawFont fonteCrua = run.rawFont();
        const QList<quint32> glifos = run.glyphIndexes();
        const QList<QPointF> lugares = run.positions();
        for (qsizetype g = 0; g < glifos.size(); ++g)
            if (const QRectF caixa = fonteCrua.boundingRect(glifos[g]); !caixa.isEmpty())
                tinta |= caixa.translated(lugares[g]);
    }
    return tinta;
}

QPoint Canvas::CentredCorner(QPointF centro, std::string_view utf8, const QFont& fonte)
{
    const qreal ascent = Metrics(fonte).ascent;
    const Shaped& forma = Shape(utf8, fonte);
    if (!forma.tinta)
        forma.tinta = Ink(forma, fonte);
    const QRectF tinta = *forma.tinta;
    // Shape leaves the font's shapes last.
    std::optional<qreal>& altura = formas_.back().alturaDosAlgarismos;
    if (!altura)
        altura = -QFontMetricsF(fonte, &image_).tightBoundingRect(QStringLiteral("0123456789")).top();
    // Whole pixels, as Text places a line: the baseline, and the line's top above it.
    const int linhaDeBase = qRound(centro.y() + *altura / 2);
    return QPoint(qRound(centro.x() - tinta.center().x()), linhaDeBase - qRound(ascent));
}

QRect Canvas::CentredText(QPointF centro, std::string_view utf8, const QFont& fonte, const QColor& cor)
{
    return Text(CentredCorner(centro, utf8, fonte), utf8, fonte, cor);
}

QRect Canvas::CentredTextArea(QPointF centro, std::string_view utf8, const QFont& fonte)
{
    return TextArea(CentredCorner(centro, utf8, fonte), utf8, fonte);
}
