#include "GifPalette.h"

#include <algorithm>
#include <climits>

namespace {

QRgb Mix(QRgb a, QRgb b, int passo, int passos)
{
    auto canal = [&](int x, int y) { return (x * (passos - passo) + y * passo) / passos; };
    return qRgb(canal(qRed(a), qRed(b)), canal(qGreen(a), qGreen(b)), canal(qBlue(a), qBlue(b)));
}

}  // namespace

const QList<QRgb>& GifPalette::Colours()
{
    static const QList<QRgb> paleta = [] {
        const QRgb preto = qRgb(0, 0, 0), branco = qRgb(255, 255, 255), tabuleiro = qRgb(255, 230, 200);
        QList<QRgb> cores = {branco, preto, tabuleiro, qRgb(0, 140, 100)};
        // Black type on the board and on white.
        for (int i = 1; i < 64; ++i)
            cores.append(Mix(preto, tabuleiro, i, 64));
        for (int i = 1; i < 48; ++i)
            cores.append(Mix(preto, branco, i, 48));
        for (int r = 0; r < 5; ++r)
            for (int g = 0; g < 5; ++g)
                for (int b = 0; b < 5; ++b)
                    cores.append(qRgb(r * 255 / 4, g * 255 / 4, b * 255 / 4));
        while (cores.size() < 256)
            cores.append(branco);
        return cores;
    }();
    return paleta;
}

unsigned char GifPalette::Index(QRgb cor)
{
    // Qt's conversion to a colour table matches every colour of every frame afresh, which took
    // more than half of a construction's encoding; a board's colours are matched once here.
    cor |= 0xff000000u;
    // Most pixels continue a run of the colour before them.
    if (cor == ultima_.cor && ultima_.usada)
        return ultima_.indice;
    std::size_t h = (cor * 2654435761u) >> 20;
    for (;; h = (h + 1) % cores_.size()) {
        Entrada& e = cores_[h];
        if (e.usada && e.cor == cor) {
            ultima_ = e;
            return e.indice;
        }
        if (!e.usada)
            break;
    }
    const QList<QRgb>& paleta = Colours();
    int melhor = 0, menor = INT_MAX;
    for (int i = 0; i < paleta.size(); ++i) {
        const int dr = qRed(cor) - qRed(paleta[i]), dg = qGreen(cor) - qGreen(paleta[i]),
                  db = qBlue(cor) - qBlue(paleta[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < menor)
            menor = d, melhor = i;
    }
    // A half-full table is emptied: only a picture of thousands of colours would fill it.
    if (++usadas_ * 2 > cores_.size()) {
        std::fill(cores_.begin(), cores_.end(), Entrada{});
        usadas_ = 1;
        h = (cor * 2654435761u) >> 20;
    }
    cores_[h] = ultima_ = {cor, static_cast<unsigned char>(melhor), true};
    return static_cast<unsigned char>(melhor);
}
