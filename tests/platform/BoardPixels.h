#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

// A board as the kept image shows it, found from its pixels alone, without the program's
// metrics: the frame by its colour, the grid by the rows and columns that are black nearly
// all across the frame, and each box's inside between them. Places are image pixels.
namespace BoardPixels {

constexpr QRgb kFrame = qRgb(0, 140, 100);
constexpr QRgb kBoard = qRgb(255, 230, 200);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

inline const QRgb* Row(const QImage& imagem, int y)
{
    return reinterpret_cast<const QRgb*>(imagem.constScanLine(y));
}

// The smallest rectangle holding every pixel of the area that passes teste(pixel, x, y).
template <class Test>
QRect Bounds(const QImage& imagem, const QRect& area, Test teste)
{
    const QRect a = area & imagem.rect();
    int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
    for (int y = a.top(); y <= a.bottom(); ++y) {
        const QRgb* linha = Row(imagem, y);
        for (int x = a.left(); x <= a.right(); ++x)
            if (teste(linha[x], x, y)) {
                x1 = std::min(x1, x), x2 = std::max(x2, x);
                y1 = std::min(y1, y), y2 = std::max(y2, y);
            }
    }
    return x1 > x2 ? QRect() : QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// The first pixel of the areas that is not of the colour; every area must lie in the image.
inline std::optional<QPoint> FirstNot(const QImage& imagem, const std::vector<QRect>& areas, QRgb cor)
{
    for (const QRect& a : areas)
        for (int y = a.top(); y <= a.bottom(); ++y) {
            const QRgb* linha = Row(imagem, y);
            for (int x = a.left(); x <= a.right(); ++x)
                if (linha[x] != cor)
                    return QPoint(x, y);
        }
    return std::nullopt;
}

// The band of this width just inside the rectangle's edges, as four strips.
inline std::vector<QRect> Ring(const QRect& r, int largura)
{
    return {QRect(r.left(), r.top(), r.width(), largura), QRect(r.left(), r.bottom() - largura + 1, r.width(), largura),
            QRect(r.left(), r.top() + largura, largura, r.height() - 2 * largura),
            QRect(r.right() - largura + 1, r.top() + largura, largura, r.height() - 2 * largura)};
}

inline QString Where(QPoint p) { return QString("(%1, %2)").arg(p.x()).arg(p.y()); }

struct Span {
    int first, last;
};

struct Board {
    QRect frame;  // the frame's outer edge
    // Each grid line with the box outlines on either side of it, left to right, top to bottom.
    std::vector<Span> columns, rows;

    // The inside of the box of cell (i, j), counted from 0: what its outline encloses.
    QRect Inside(std::size_t i, std::size_t j) const
    {
        return QRect(QPoint(columns[j].last + 1, rows[i].last + 1),
                     QPoint(columns[j + 1].first - 1, rows[i + 1].first - 1));
    }
};

// Runs of the counts at nine tenths of the whole or more. A grid line and the outlines of the
// boxes beside it stand a pixel or two apart at large scales: runs up to `juntar` pixels apart
// are one line. A number never blackens nine tenths of a row or a column of the board.
inline std::vector<Span> BlackRuns(const std::vector<int>& pretos, int todos, int inicio, int juntar)
{
    std::vector<Span> linhas;
    for (std::size_t k = 0; k < pretos.size(); ++k) {
        if (pretos[k] * 10 < todos * 9)
            continue;
        const int p = inicio + int(k);
        if (!linhas.empty() && p - linhas.back().last <= juntar + 1)
            linhas.back().last = p;
        else
            linhas.push_back({p, p});
    }
    return linhas;
}

// The frame round a board of order n and the grid inside it, or what is wrong with them.
inline QString FindBoard(const QImage& imagem, std::size_t n, int juntar, Board& b)
{
    b.frame = Bounds(imagem, imagem.rect(), [](QRgb p, int, int) { return p == kFrame; });
    if (b.frame.isNull())
        return "no frame";
    if (!imagem.rect().adjusted(1, 1, -1, -1).contains(b.frame))
        return "the frame reaches the client area's edge";
    // Two units are less than the frame's two pixels below one pixel to the unit: the grid's
    // outer lines may then cover the frame's inner edge, and only its outer edge is whole.
    if (const auto p = FirstNot(imagem, Ring(b.frame, 1), kFrame))
        return QString("the frame is broken at %1").arg(Where(*p));

    const QRect dentro = b.frame.adjusted(1, 1, -1, -1);
    std::vector<int> porColuna(std::size_t(dentro.width()), 0), porLinha(std::size_t(dentro.height()), 0);
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        const QRgb* linha = Row(imagem, y);
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (linha[x] == kBlack) {
                ++porColuna[std::size_t(x - dentro.left())];
                ++porLinha[std::size_t(y - dentro.top())];
            }
    }
    b.columns = BlackRuns(porColuna, dentro.height(), dentro.left(), juntar);
    b.rows = BlackRuns(porLinha, dentro.width(), dentro.top(), juntar);
    if (b.columns.size() != n + 1 || b.rows.size() != n + 1)
        return QString("%1 lines down and %2 across inside the frame, not %3")
            .arg(b.columns.size())
            .arg(b.rows.size())
            .arg(n + 1);
    return {};
}

// Every box as wide and as tall as every other, and the boxes as far apart across as down,
// within the tolerance.
inline QString SquareFault(const Board& b, int tolerancia)
{
    const std::size_t n = b.columns.size() - 1;
    std::vector<int> lados, passos;
    for (std::size_t k = 0; k < n; ++k) {
        lados.push_back(b.Inside(0, k).width());
        lados.push_back(b.Inside(k, 0).height());
        if (k > 0) {
            passos.push_back(b.Inside(0, k).left() - b.Inside(0, k - 1).left());
            passos.push_back(b.Inside(k, 0).top() - b.Inside(k - 1, 0).top());
        }
    }
    const auto [menorLado, maiorLado] = std::minmax_element(lados.begin(), lados.end());
    if (*maiorLado - *menorLado > tolerancia)
        return QString("boxes from %1 to %2 pixels across and down").arg(*menorLado).arg(*maiorLado);
    if (!passos.empty()) {
        const auto [menorPasso, maiorPasso] = std::minmax_element(passos.begin(), passos.end());
        if (*maiorPasso - *menorPasso > tolerancia)
            return QString("cells from %1 to %2 pixels apart across and down").arg(*menorPasso).arg(*maiorPasso);
    }
    return {};
}

// A number clear of everything drawn round it. The grid found above gives each box's inside,
// whose edge is the inner edge of the box's outline: no number's ink reaches into a band of
// `folga` pixels along that edge, which is the board colour alone, and there is ink within.
// Looking at the band rather than at where a number's ink ends needs no threshold on
// antialiased edges: any trace of a glyph is off the board colour. A number that reached its
// outline, a grid line or a neighbouring number would have to cross the band.
inline QString NumbersFault(const QImage& imagem, const Board& b, int folga)
{
    const std::size_t n = b.columns.size() - 1;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const QRect caixa = b.Inside(i, j);
            if (const auto p = FirstNot(imagem, Ring(caixa, folga), kBoard))
                return QString("the number in cell (%1, %2) comes within %3 pixels of its box's outline at %4, "
                               "the box's inside being %5 x %6 at %7")
                    .arg(i + 1).arg(j + 1).arg(folga).arg(Where(*p)).arg(caixa.width()).arg(caixa.height())
                    .arg(Where(caixa.topLeft()));
            if (Bounds(imagem, caixa, [](QRgb p, int, int) { return p != kBoard; }).isNull())
                return QString("cell (%1, %2) shows no number").arg(i + 1).arg(j + 1);
        }
    return {};
}

}  // namespace BoardPixels
