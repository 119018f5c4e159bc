#pragma once

#include <QHash>
#include <QList>
#include <QRgb>
#include <optional>
#include <utility>

#include "Paleta.h"

// The colour table of a GIF of a board in a palette, and the matching of a picture's colours
// to it.
class GifPalette {
public:
    explicit GifPalette(const Paleta& cores = PaletaProjetada);

    // The board's own colours, the shades of its antialiased type on the board, on the
    // background and on the shaded diagonals, the explanation's marks, and a spread of the rest
    // for whatever else is drawn: 256 entries.
    static QList<QRgb> ColoursOf(const Paleta& cores);
    // The table of the designed look.
    static const QList<QRgb>& Colours();
    const QList<QRgb>& Table() const { return tabela_; }

    // An entry that no colour is matched to, being the same as one before it: a frame's
    // see-through pixels.
    unsigned char Unused() const { return livre_; }

    // The entry nearest to a colour.
    unsigned char Index(QRgb cor);

private:
    unsigned char Nearest(QRgb cor) const;

    QList<QRgb> tabela_;
    unsigned char livre_;

    // Colours already matched; a board uses a few hundred at most.
    QHash<QRgb, unsigned char> achadas_;
    // Most pixels continue a run of the colour before them.
    std::optional<std::pair<QRgb, unsigned char>> ultima_;
};
