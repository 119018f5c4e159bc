#pragma once

#include <QList>
#include <QRgb>
#include <cstddef>
#include <vector>

// The one colour table of every GIF the program writes, and the matching of a picture's colours
// to it.
class GifPalette {
public:
    // The board's own colours, the shades of its antialiased type on the board and on white, and
    // a spread of the rest for whatever else is drawn: 256 entries.
    static const QList<QRgb>& Colours();

    // The entry nearest to a colour.
    unsigned char Index(QRgb cor);

private:
    // Colours already matched, by a hash of the colour; a board uses a few hundred at most.
    struct Entrada {
        QRgb cor;
        unsigned char indice;
        bool usada;
    };
    std::vector<Entrada> cores_ = std::vector<Entrada>(4096);
    Entrada ultima_{};
    std::size_t usadas_ = 0;
};
