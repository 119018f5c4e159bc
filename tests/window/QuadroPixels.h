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
namespace QuadroPixels {

constexpr QRgb kFrame = qRgb(0, 140, 100);
constexpr QRgb kQuadroColour = qRgb(255, 230, 200);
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

struct Quadro {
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

// The n + 1 lines each way within the area, of pixels passing the test, or what is wrong with them.
template <class Test>
QString GridInside(const QImage& imagem, const QRect& dentro, std::size_t n, int juntar, Quadro& b, Test linha)
{
    std::vector<int> porColuna(std::size_t(dentro.width()), 0), porLinha(std::size_t(dentro.height()), 0);
    for (int y = dentro.top(); y <= dentro.bottom(); ++y) {
        const QRgb* pixels = Row(imagem, y);
        for (int x = dentro.left(); x <= dentro.right(); ++x)
            if (linha(pixels[x])) {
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

// The frame round a board of order n and the grid inside it, or what is wrong with them.
inline QString FindQuadro(const QImage& imagem, std::size_t n, int juntar, Quadro& b)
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

    return GridInside(imagem, b.frame.adjusted(1, 1, -1, -1), n, juntar, b, [](QRgb p) { return p == kBlack; });
}

// Every box as wide and as tall as every other, and the boxes as far apart across as down,
// within the tolerance.
inline QString SquareFault(const Quadro& b, int tolerancia)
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
inline QString NumbersFault(const QImage& imagem, const Quadro& b, int folga)
{
    const std::size_t n = b.columns.size() - 1;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const QRect caixa = b.Inside(i, j);
            if (const auto p = FirstNot(imagem, Ring(caixa, folga), kQuadroColour))
                return QString("the number in cell (%1, %2) comes within %3 pixels of its box's outline at %4, "
                               "the box's inside being %5 x %6 at %7")
                    .arg(i + 1).arg(j + 1).arg(folga).arg(Where(*p)).arg(caixa.width()).arg(caixa.height())
                    .arg(Where(caixa.topLeft()));
            if (Bounds(imagem, caixa, [](QRgb p, int, int) { return p != kQuadroColour; }).isNull())
                return QString("cell (%1, %2) shows no number").arg(i + 1).arg(j + 1);
        }
    return {};
}

// A pixel of a number's or a line's ink where either is drawn smooth: dark and grey, whatever
// colour a mark beside it has, and past the middle of an edge blended into the board colour.
inline bool DarkGrey(QRgb p)
{
    const int maior = std::max({qRed(p), qGreen(p), qBlue(p)}), menor = std::min({qRed(p), qGreen(p), qBlue(p)});
    return maior < 110 && maior - menor < 40;
}
inline bool Black(QRgb p) { return p == kBlack; }

// The run of pixels passing the test through (x, y), across or down; none when that one fails.
template <class Test>
int RunThrough(const QImage& imagem, int x, int y, bool across, Test teste)
{
    auto passa = [&](int k) {
        const QPoint p = across ? QPoint(k, y) : QPoint(x, k);
        return imagem.rect().contains(p) && teste(imagem.pixel(p));
    };
    const int meio = across ? x : y;
    if (!passa(meio))
        return 0;
    int antes = meio, depois = meio;
    while (passa(antes - 1))
        --antes;
    while (passa(depois + 1))
        ++depois;
    return depois - antes + 1;
}

// How wide each grid line is drawn where it crosses the middle of every row and every column
// of cells: a line thickened by what a cell beside it holds shows there.
template <class Test>
std::vector<int> LineWidths(const QImage& imagem, const Quadro& b, Test linha)
{
    std::vector<int> larguras;
    const std::size_t n = b.columns.size() - 1;
    for (std::size_t c = 0; c < n; ++c) {
        const int y = (b.rows[c].last + b.rows[c + 1].first) / 2;
        const int x = (b.columns[c].last + b.columns[c + 1].first) / 2;
        for (const Span& s : b.columns)
            larguras.push_back(RunThrough(imagem, (s.first + s.last) / 2, y, true, linha));
        for (const Span& s : b.rows)
            larguras.push_back(RunThrough(imagem, x, (s.first + s.last) / 2, false, linha));
    }
    return larguras;
}

// Every grid line one width wherever it is, or what is wrong with them.
template <class Test>
QString LineWidthFault(const QImage& imagem, const Quadro& b, Test linha, int tolerancia = 0)
{
    const std::vector<int> larguras = LineWidths(imagem, b, linha);
    const auto [menor, maior] = std::minmax_element(larguras.begin(), larguras.end());
    if (*maior - *menor > tolerancia)
        return QString("grid lines from %1 to %2 pixels wide").arg(*menor).arg(*maior);
    return {};
}

// How far the middle of a cell's number lies from the middle of the cell's inside, across and
// down, at worst over the cells that show one: the number's ink is the pixels passing the
// test, from the tops of its digits to the baseline, and `margem` pixels clear of the inside's
// edges, where a smooth line blends into the cell.
template <class Test>
QPointF WorstCentring(const QImage& imagem, const Quadro& b, Test tinta, QString& onde, int margem = 0)
{
    QPointF pior;
    const std::size_t n = b.columns.size() - 1;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            const QRect caixa = b.Inside(i, j);
            const QRect numero = Bounds(imagem, caixa.adjusted(margem, margem, -margem, -margem),
                                        [&](QRgb p, int, int) { return tinta(p); });
            if (numero.isNull())
                continue;
            const double dx = (numero.left() + numero.right() - caixa.left() - caixa.right()) / 2.0;
            const double dy = (numero.top() + numero.bottom() - caixa.top() - caixa.bottom()) / 2.0;
            if (std::abs(dx) > std::abs(pior.x()) || std::abs(dy) > std::abs(pior.y())) {
                pior = QPointF(std::abs(dx) > std::abs(pior.x()) ? dx : pior.x(),
                               std::abs(dy) > std::abs(pior.y()) ? dy : pior.y());
                onde = QString("cell (%1, %2), its number's ink %3 x %4 at %5 in a box of %6 x %7")
                           .arg(i + 1).arg(j + 1).arg(numero.width()).arg(numero.height())
                           .arg(Where(numero.topLeft())).arg(caixa.width()).arg(caixa.height());
            }
        }
    return pior;
}

// Whether the numbers stand in the middle of their cells, within so many pixels and so large a
// share of a cell's inside, or how far off the worst one is.
template <class Test>
QString CentringFault(const QImage& imagem, const Quadro& b, Test tinta, double pixels, double parte, int margem = 0)
{
    QString onde;
    const QPointF pior = WorstCentring(imagem, b, tinta, onde, margem);
    const double tolerancia = pixels + parte * b.Inside(0, 0).width();
    if (std::abs(pior.x()) > tolerancia || std::abs(pior.y()) > tolerancia)
        return QString("numbers off the middle of their cells by up to %1 pixels across and %2 down, more than "
                       "%3: %4").arg(pior.x()).arg(pior.y()).arg(tolerancia).arg(onde);
    return {};
}

// The bounds of each group of touching pixels (corners included) of the area that pass the
// test, leaving out those within another group's bounds: a box and the text inside it are one.
template <class Test>
std::vector<QRect> Groups(const QImage& imagem, const QRect& area, Test teste)
{
    const QRect a = area & imagem.rect();
    std::vector<bool> visto(std::size_t(a.width()) * std::size_t(a.height()), false);
    auto indice = [&](QPoint p) { return std::size_t(p.y() - a.top()) * std::size_t(a.width()) + std::size_t(p.x() - a.left()); };
    std::vector<QRect> grupos;
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x) {
            if (visto[indice({x, y})] || !teste(imagem.pixel(x, y), x, y))
                continue;
            QRect grupo(x, y, 1, 1);
            std::vector<QPoint> pilha{{x, y}};
            visto[indice({x, y})] = true;
            while (!pilha.empty()) {
                const QPoint p = pilha.back();
                pilha.pop_back();
                grupo |= QRect(p, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q = p + QPoint(dx, dy);
                        if (a.contains(q) && !visto[indice(q)] && teste(imagem.pixel(q), q.x(), q.y())) {
                            visto[indice(q)] = true;
                            pilha.push_back(q);
                        }
                    }
            }
            grupos.push_back(grupo);
        }
    std::vector<QRect> fora;
    for (const QRect& g : grupos)
        if (std::none_of(grupos.begin(), grupos.end(), [&](const QRect& h) { return h != g && h.contains(g); }))
            fora.push_back(g);
    return fora;
}

}  // namespace QuadroPixels
