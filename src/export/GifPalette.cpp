#include "GifPalette.h"

#include "QtConversions.h"

#include <algorithm>
#include <climits>

namespace {

QRgb Mix(QRgb a, QRgb b, int passo, int passos)
{
    auto canal = [&](int x, int y) { return (x * (passos - passo) + y * passo) / passos; };
    return qRgb(canal(qRed(a), qRed(b)), canal(qGreen(a), qGreen(b)), canal(qBlue(a), qBlue(b)));
}

}  // namespace

QList<QRgb> GifPalette::ColoursOf(const Paleta& p)
{
    const QRgb tipo = ToQColor(p.numeros).rgb(), fundo = ToQColor(p.fundo).rgb(), quadro = ToQColor(p.quadro).rgb();
    QList<QRgb> cores = {fundo, tipo, quadro, ToQColor(p.moldura).rgb()};
    // The type on the board and on the background.
    for (int i = 1; i < 64; ++i)
        cores.append(Mix(tipo, quadro, i, 64));
    for (int i = 1; i < 48; ++i)
        cores.append(Mix(tipo, fundo, i, 48));
    for (int r = 0; r < 5; ++r)
        for (int g = 0; g < 5; ++g)
            for (int b = 0; b < 5; ++b)
                cores.append(qRgb(r * 255 / 4, g * 255 / 4, b * 255 / 4));
    // The explanation's marks as drawn, and the type over the shaded diagonal cells.
    for (Cor cor : CoresDaExplicacao(p))
        cores.append(ToQColor(cor).rgb());
    const QRgb diagonal = ToQColor(p.diagonal).rgb();
    for (int i = 1; i < 8; ++i)
        cores.append(Mix(tipo, diagonal, i, 8));
    while (cores.size() < 256)
        cores.append(fundo);
    return cores;
}

const QList<QRgb>& GifPalette::Colours()
{
    static const QList<QRgb> tabela = ColoursOf(PaletaProjetada);
    return tabela;
}

GifPalette::GifPalette(const Paleta& cores) : tabela_(ColoursOf(cores)), livre_(0)
{
    livre_ = static_cast<unsigned char>(tabela_.size() - 1);
    for (qsizetype i = tabela_.size() - 1; i > 0; --i)
        if (tabela_.indexOf(tabela_[i]) < i) {
            livre_ = static_cast<unsigned char>(i);
            break;
        }
}

unsigned char GifPalette::Nearest(QRgb cor) const
{
    const QList<QRgb>& paleta = tabela_;
    int melhor = 0, menor = INT_MAX;
    for (int i = 0; i < paleta.size(); ++i) {
        const int dr = qRed(cor) - qRed(paleta[i]), dg = qGreen(cor) - qGreen(paleta[i]),
                  db = qBlue(cor) - qBlue(paleta[i]);
        const int d = dr * dr + dg * dg + db * db;
        if (d < menor)
            menor = d, melhor = i;
    }
    return static_cast<unsigned char>(melhor);
}

unsigned char GifPalette::Index(QRgb cor)
{
    // Qt's conversion to a colour table matches every colour of every frame afresh, which took
    // more than half of a construction's encoding; a board's colours are matched once here.
    cor |= 0xff000000u;
    if (ultima_ && ultima_->first == cor)
        return ultima_->second;
    auto achada = achadas_.constFind(cor);
    if (achada == achadas_.constEnd()) {
        // Only a picture of many thousands of colours would grow it this far.
        if (achadas_.size() >= 1 << 16)
            achadas_.clear();
        achada = achadas_.insert(cor, Nearest(cor));
    }
    ultima_.emplace(cor, *achada);
    return *achada;
}
