#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "DesenhoQuadro.h"
#include "EstadoFormulario.h"
#include "Etapas.h"
#include "FalhaDoQuadrado.h"

// What a finished construction of order n must have left behind: a magic square of that order
// in the grid, and the board of that order drawn where the window put it, with a number in
// every cell and the sum printed. Each check answers with what is wrong, or an empty text.
namespace QuadroChecks {

inline QString MagicSquareFault(const EstadoFormulario& e, int n)
{
    const std::string falha = FalhaDoQuadradoMagico(e.Matriz, n);
    return falha.empty() ? QString() : QString::fromStdString("grid " + falha);
}

// The kept image against the layout's 1280 x 1024 units, fitted into the client area at one
// scale and centred.
class Picture {
public:
    Picture(const QImage& imagem, QSize cliente)
        : imagem_(imagem),
          sx_(std::min(cliente.width() / 1280.0, cliente.height() / 1024.0) * imagem.devicePixelRatio()),
          sy_(sx_),
          ox_((cliente.width() * imagem.devicePixelRatio() - 1280 * sx_) / 2),
          oy_((cliente.height() * imagem.devicePixelRatio() - 1024 * sy_) / 2)
    {
    }

    // The image pixels of a logical rectangle, less a margin of pixels on every side.
    QRect Pixels(double x1, double y1, double x2, double y2, int margem = 0) const
    {
        return QRect(QPoint(int(std::ceil(ox_ + x1 * sx_)) + margem, int(std::ceil(oy_ + y1 * sy_)) + margem),
                     QPoint(int(std::floor(ox_ + x2 * sx_)) - margem, int(std::floor(oy_ + y2 * sy_)) - margem));
    }
    double PixelsPerUnitX() const { return sx_; }

    template <class Test>
    int Count(const QRect& area, Test teste) const
    {
        int n = 0;
        const QRect dentro = area & imagem_.rect();
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            for (int x = dentro.left(); x <= dentro.right(); ++x)
                n += teste(imagem_.pixel(x, y));
        return n;
    }
    template <class Test>
    bool Any(const QRect& area, Test teste) const
    {
        const QRect dentro = area & imagem_.rect();
        for (int y = dentro.top(); y <= dentro.bottom(); ++y)
            for (int x = dentro.left(); x <= dentro.right(); ++x)
                if (teste(imagem_.pixel(x, y)))
                    return true;
        return false;
    }
    bool Contains(const QRect& area) const { return imagem_.rect().contains(area); }

private:
    const QImage& imagem_;
    double sx_, sy_, ox_, oy_;
};

inline bool Ink(QRgb p) { return qRed(p) < 100 && qGreen(p) < 100 && qBlue(p) < 100; }
inline bool FrameGreen(QRgb p) { return qRed(p) < 60 && qGreen(p) > 100 && qGreen(p) < 180 && qBlue(p) > 60 && qBlue(p) < 140; }
inline QRgb ToRgb(Cor cor) { return qRgb(int(cor & 0xff), int((cor >> 8) & 0xff), int((cor >> 16) & 0xff)); }

inline QString QuadroFault(const QImage& imagem, QSize cliente, const GeometriaDoQuadro& e, int n,
                           const Paleta& cores = PaletaProjetada)
{
    auto moldura = [&](QRgb p) { return cores == PaletaProjetada ? FrameGreen(p) : p == ToRgb(cores.moldura); };
    const Picture quadro(imagem, cliente);
    const int esquerda = e.Esquerda, topo = e.Topo, lado = e.Lado;
    const int direita = esquerda + n * lado, base = topo + n * lado;
    // Clear of the grid lines and of the outline of the cell's own box.
    const int margem = std::max(4, int(0.15 * lado * quadro.PixelsPerUnitX()));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const int x = esquerda + (j - 1) * lado, y = topo + (i - 1) * lado;
            const QRect celula = quadro.Pixels(x, y, x + lado, y + lado, margem);
            if (!quadro.Contains(celula))
                return QString("cell (%1, %2) lies outside the client area").arg(i).arg(j);
            if (!quadro.Any(celula, Ink))
                return QString("cell (%1, %2) shows no number").arg(i).arg(j);
        }
    // The frame two units outside the board's right and bottom edges says how wide it was drawn.
    const int meio = (topo + base) / 2, centro = (esquerda + direita) / 2;
    if (!quadro.Any(quadro.Pixels(direita, meio, direita + 5, meio + 4), moldura) ||
        !quadro.Any(quadro.Pixels(centro, base, centro + 4, base + 5), moldura))
        return QString("no frame round a board of %1 x %1 cells of %2").arg(n).arg(lado);
    if (!quadro.Any(quadro.Pixels(40, 490, 178, 545), Ink))
        return "no sum printed";
    return {};
}

// The board of the model's construction as its step leaves it: a number in exactly the cells
// the model has filled, the board colour alone in the others, and the sum only at the end.
inline QString StepFault(const Picture& quadro, const GeometriaDoQuadro& e, const Etapas& etapas,
                         const Paleta& cores = PaletaProjetada)
{
    const QRgb fundo = ToRgb(cores.quadro);
    const int n = etapas.Gravada().ordem, lado = e.Lado;
    const int margem = std::max(4, int(0.15 * lado * quadro.PixelsPerUnitX()));
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            const int x = e.Esquerda + (j - 1) * lado, y = e.Topo + (i - 1) * lado;
            const QRect celula = quadro.Pixels(x, y, x + lado, y + lado, margem);
            const bool cheia = etapas.Matriz()(i, j) != 0;
            const bool tinta = quadro.Any(celula, Ink);
            if (cheia != tinta)
                return QString("cell (%1, %2) %3").arg(i).arg(j).arg(cheia ? "shows no number" : "is not empty");
            if (!cheia && quadro.Any(celula, [fundo](QRgb p) { return p != fundo; }))
                return QString("empty cell (%1, %2) is not all board colour").arg(i).arg(j);
        }
    if (quadro.Any(quadro.Pixels(40, 490, 178, 545), Ink) != etapas.NoFim())
        return etapas.NoFim() ? "no sum printed at the end" : "a sum printed before the end";
    return {};
}

}  // namespace QuadroChecks
