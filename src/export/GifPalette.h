#pragma once

#include <QHash>
#include <QList>
#include <QRgb>
#include <optional>
#include <utility>

// The one colour table of every GIF the program writes, and the matching of a picture's colours
// to it.
class GifPalette {
public:
    // The board's own colours, the shades of its antialiased type on the board, on white and on
    // the shaded diagonals, the explanation's marks, and a spread of the rest for whatever else
    // is drawn: 256 entries.
    static const QList<QRgb>& Colours();

    // An entry that no colour is matched to, being the same as one before it: a frame's
    // see-through pixels.
    static unsigned char Unused();

    // The entry nearest to a colour.
    unsigned char Index(QRgb cor);

private:
    static unsigned char Nearest(QRgb cor);

    // Colours already matched; a board uses a few hundred at most.
    QHash<QRgb, unsigned char> achadas_;
    // Most pixels continue a run of the colour before them.
    std::optional<std::pair<QRgb, unsigned char>> ultima_;
};
