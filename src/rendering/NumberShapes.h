#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

// The glyphs of signed numbers in one font, as a one-line layout of each would place them,
// without laying each out. A number is a blank or a minus sign and digits; their glyphs are
// found once, and the step from one glyph to the next, kerning included, depends only on the
// pair: one line holding every pair, laid out once, places every number.
class QPaintDevice;

class NumberShapes {
public:
    // The glyphs of a text laid out alone on one line, placed about the start of its baseline:
    // what the constructor takes for the Pairs line, and what Run stands in for.
    static QList<QGlyphRun> LaidOut(const QString& texto, const QFont& fonte, QPaintDevice* aparelho);
    // The line to lay out, in the font and on the device the numbers will be drawn in.
    static QString Pairs();
    // Whether the text is one that Run builds.
    static bool IsNumber(std::string_view texto);

    // The glyph runs of the Pairs line, placed about the start of its baseline. Refused unless
    // they are one run of one glyph a character, each character always the same glyph on the
    // same baseline.
    explicit NumberShapes(const QList<QGlyphRun>& pares);
    bool Accepted() const { return modelo_.has_value(); }

    // The number's glyphs about the start of its baseline; nothing for other texts, or when the
    // pairs were refused.
    std::optional<QGlyphRun> Run(std::string_view texto) const;

private:
    static constexpr std::string_view kCharacters = " -0123456789";
    static constexpr std::size_t kCount = kCharacters.size();
    static std::size_t Index(char c) { return kCharacters.find(c); }

    std::array<quint32, kCount> glifos_{};
    std::array<std::array<qreal, kCount>, kCount> passos_{};
    // Where the first glyph of a line lands.
    QPointF inicio_;
    // The font, flags and the like of every number's run.
    std::optional<QGlyphRun> modelo_;
};
