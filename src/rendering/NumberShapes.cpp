#include "NumberShapes.h"

#include <QTextLayout>
#include <algorithm>

QList<QGlyphRun> NumberShapes::LaidOut(const QString& texto, const QFont& fonte, QPaintDevice* aparelho)
{
    QTextLayout layout(texto, fonte, aparelho);
    QTextOption opcoes;
    opcoes.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(opcoes);
    layout.beginLayout();
    const QTextLine linha = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
        QList<QPointF> posicoes = run.positions();
        for (QPointF& p : posicoes)
            p.ry() -= linha.ascent();
        run.setPositions(posicoes);
    }
    return runs;
}

QString NumberShapes::Pairs()
{
    QString pares;
    pares.reserve(qsizetype(2 * kCount * kCount));
    for (char a : kCharacters)
        for (char b : kCharacters)
            pares.append(QLatin1Char(a)).append(QLatin1Char(b));
    return pares;
}

bool NumberShapes::IsNumber(std::string_view texto)
{
    return texto.size() >= 2 && (texto.front() == ' ' || texto.front() == '-') &&
           std::all_of(texto.begin() + 1, texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

NumberShapes::NumberShapes(const QList<QGlyphRun>& pares)
{
    if (pares.size() != 1)
        return;
    const QList<quint32> glifos = pares.front().glyphIndexes();
    const QList<QPointF> lugares = pares.front().positions();
    const qsizetype quantos = qsizetype(2 * kCount * kCount);
    if (glifos.size() != quantos || lugares.size() != quantos)
        return;
    // A character shaped differently by what surrounds it, or a glyph moved off the baseline,
    // would not be where the pairs put it.
    std::array<bool, kCount> visto{};
    auto mesmo = [&](std::size_t c, qsizetype i) {
        if (!visto[c]) {
            visto[c] = true;
            glifos_[c] = glifos[i];
        }
        return glifos_[c] == glifos[i] && lugares[i].y() == lugares.front().y();
    };
    qsizetype i = 0;
    for (std::size_t a = 0; a < kCount; ++a)
        for (std::size_t b = 0; b < kCount; ++b, i += 2) {
            if (!mesmo(a, i) || !mesmo(b, i + 1))
                return;
            passos_[a][b] = lugares[i + 1].x() - lugares[i].x();
        }
    inicio_ = lugares.front();
    modelo_ = pares.front();
}

std::optional<QGlyphRun> NumberShapes::Run(std::string_view texto) const
{
    if (!modelo_ || !IsNumber(texto))
        return std::nullopt;
    QList<quint32> glifos;
    QList<QPointF> lugares;
    glifos.reserve(qsizetype(texto.size()));
    lugares.reserve(qsizetype(texto.size()));
    // The layout's positions are sums of whole 64ths of a pixel, as are the steps: added up
    // again they come to the layout's own, to the last bit.
    QPointF lugar = inicio_;
    std::size_t antes = kCount;
    for (char c : texto) {
        const std::size_t este = Index(c);
        if (antes < kCount)
            lugar.rx() += passos_[antes][este];
        glifos.append(glifos_[este]);
        lugares.append(lugar);
        antes = este;
    }
    QGlyphRun run = *modelo_;
    run.setGlyphIndexes(glifos);
    run.setPositions(lugares);
    // The pairs' bounds would be wrong for a number, and drawing does not read them.
    run.setBoundingRect(QRectF());
    return run;
}
