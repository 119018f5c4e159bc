/*
 * Draws a board the way the program does, straight into an image of its client area, so that its
 * cost can be set beside the program's own. The constructor shapes every number, the caption's
 * lines and the sum before any drawing. Move then paints whatever changes between two steps: it
 * draws one cell when the step advances by one, and otherwise the whole board with every cell
 * still standing. Box, Print and Wipe turn the logical coordinates into pixels through Pixel, at
 * the scale the constructor derived from the image's size.
 */
#include "BoardFloor.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include "ConstroiQuadrado.h"
#include "FontFaces.h"
#include "TextoComSinal.h"

namespace {

const QColor kTabuleiro(255, 230, 200), kMoldura(0, 140, 100), kPreto(Qt::black), kBranco(Qt::white);
const char* const kLegenda[] = {"Soma dos números", "de uma linha, ou de", "uma coluna, ou de", "uma diagonal:"};

// The cells' type size by order, as the program chooses it.
double PontosDasCelulas(int n)
{
    // Order 3 gives 32 points, orders 4 to 14 give 16, orders 15 to 24 give 12, and order 25 and
    // up give 10.
    return n < 4 ? 32 : n < 15 ? 16 : n < 25 ? 12 : 10;
}

}  // namespace

BoardFloor::BoardFloor(QImage& imagem, const EstadoFormulario& estado, const Construcao& construcao)
    : imagem_(imagem), estado_(estado), construcao_(construcao),
      porX_(double(imagem.width()) / double(estado.LarguraTela)),
      porY_(double(imagem.height()) / double(estado.AlturaTela))
{
    const int n = construcao.ordem;
    const QFont celulas = ProgramFont("ARIAL", PontosDasCelulas(n));
    // The numbers are indexed by their own value, 1 to n*n, so slot 0 stays an empty Texto and is
    // never printed.
    numeros_.resize(std::size_t(n * n + 1));
    for (int v = 1; v <= n * n; ++v)
        numeros_[std::size_t(v)] = Shape(QString::fromStdString(TextoComSinal(std::int16_t(v))), celulas);

    const QFont fonteLegenda = ProgramFont("ARIAL", 12);
    const double alturaDaLinha = QFontMetricsF(fonteLegenda, &imagem_).height();
    // The caption starts at logical height 400, and each line goes one font height lower, that
    // height turned back from pixels into units.
    float y = 400;
    for (const char* linha : kLegenda) {
        legenda_.push_back(Shape(QString::fromUtf8(linha), fonteLegenda));
        linhasDaLegenda_.push_back(y);
        // The program's text cursor moves down in logical units, kept in single precision.
        y += float(alturaDaLinha / porY_);
    }
    // The sum is shaped once, at 20 points, because it never changes for this construction.
    soma_ = Shape(QString::fromStdString(TextoComSinal(CalculaSoma(std::int16_t(n)))), ProgramFont("ARIAL", 20));
}

BoardFloor::Texto BoardFloor::Shape(const QString& texto, const QFont& fonte) const
{
    QTextLayout layout(texto, fonte, &imagem_);
    layout.beginLayout();
    QTextLine linha = layout.createLine();
    layout.endLayout();
    Texto pronto;
    pronto.ascent = qRound(QFontMetricsF(fonte, &imagem_).ascent());
    // Glyphs placed about the baseline, which is drawn a rounded ascent below the top.
    pronto.run = layout.glyphRuns().constFirst();
    QList<QPointF> posicoes = pronto.run.positions();
    for (QPointF& p : posicoes)
        p.ry() -= linha.ascent();
    pronto.run.setPositions(posicoes);
    return pronto;
}

QPoint BoardFloor::Pixel(double x, double y) const
{
    return QPoint(qRound(x * porX_), qRound(y * porY_));
}

void BoardFloor::Move(int antes, int agora)
{
    QPainter pintor(&imagem_);
    pintor.setPen(kPreto);
    // The caption was drawn when the board was finished, so moving away from the last step clears
    // its area first.
    if (antes == Total())
        Wipe(pintor, 4, 396, 178, 545);
    const auto& passos = construcao_.passos;
    // Step antes writes the cell that takes the board from antes to antes+1, so a forward move of
    // one draws just that cell.
    if (agora == antes + 1) {
        Cell(pintor, passos[std::size_t(antes)]);
    } else {
        Board(pintor);
        // Any other move, backwards included, redraws the empty board and then each earlier step
        // whose proximaEscrita is at or past agora. With agora 4, a step whose proximaEscrita is 5
        // is drawn and one whose proximaEscrita is 3 is not.
        for (int s = 0; s < agora; ++s)
            if (passos[std::size_t(s)].proximaEscrita >= agora)
                Cell(pintor, passos[std::size_t(s)]);
    }
    if (agora == Total())
        Caption(pintor);
}

void BoardFloor::Board(QPainter& pintor)
{
    const int n = construcao_.ordem, lado = estado_.Lado;
    const int esquerda = estado_.Esquerda, topo = estado_.Topo;
    const int direita = esquerda + n * lado, base = topo + n * lado;
    Box(pintor, esquerda, topo, direita, base, kPreto, &kTabuleiro);
    // The frame is drawn two units outside the board, as an outline only, so the board's fill is
    // left alone.
    Box(pintor, esquerda - 2, topo - 2, direita + 2, base + 2, kMoldura, nullptr);
    const QPoint a = Pixel(esquerda, topo), b = Pixel(direita, base);
    for (int k = 0; k <= n; ++k) {
        const QPoint p = Pixel(esquerda + k * lado, topo + k * lado);
        // A 2-pixel line with square ends covers the pixel before its ends and its ends.
        pintor.fillRect(QRect(QPoint(p.x() - 1, a.y() - 1), QPoint(p.x(), b.y())), kPreto);
        pintor.fillRect(QRect(QPoint(a.x() - 1, p.y() - 1), QPoint(b.x(), p.y())), kPreto);
    }
}

void BoardFloor::Cell(QPainter& pintor, const Passo& p)
{
    const int lado = estado_.Lado;
    // linha and coluna count from 1, so cell (1,1) sits at the board's top-left corner.
    const int x = estado_.Esquerda + (p.coluna - 1) * lado, y = estado_.Topo + (p.linha - 1) * lado;
    // The box is inset one unit, which keeps the grid lines around the cell.
    Box(pintor, x + 1, y + 1, x + lado - 1, y + lado - 1, kPreto, &kTabuleiro);
    // The indent depends on the number of digits: RecuoX1 below 10, RecuoX2 below 100, and RecuoX3
    // from 100 up.
    const int recuo = p.valor < 10 ? estado_.RecuoX1 : p.valor < 100 ? estado_.RecuoX2 : estado_.RecuoX3;
    Print(pintor, Pixel(x + recuo, y + estado_.RecuoY), numeros_[std::size_t(p.valor)]);
}

void BoardFloor::Box(QPainter& pintor, int x1, int y1, int x2, int y2, const QColor& contorno, const QColor* dentro)
{
    // A 2-pixel outline through both corners covers from the pixel before the first corner to
    // the second corner; the inside starts one pixel past the first and ends two before the second.
    const QPoint a = Pixel(x1, y1), b = Pixel(x2, y2);
    // With a at (10,10) and b at (20,20), the outline covers pixels 9 to 20 and the inside covers
    // 11 to 18.
    const QRect fora(QPoint(a.x() - 1, a.y() - 1), b), dentroDaBorda(a + QPoint(1, 1), b - QPoint(2, 2));
    if (dentro) {
        pintor.fillRect(fora, contorno);
        pintor.fillRect(dentroDaBorda, *dentro);
        return;
    }
    // Without a fill, four strips are drawn, top, bottom, left and right, each two pixels thick,
    // so the inside keeps whatever was there.
    pintor.fillRect(QRect(fora.topLeft(), QPoint(fora.right(), a.y())), contorno);
    pintor.fillRect(QRect(QPoint(fora.left(), b.y() - 1), fora.bottomRight()), contorno);
    pintor.fillRect(QRect(QPoint(fora.left(), a.y() + 1), QPoint(a.x(), b.y() - 2)), contorno);
    pintor.fillRect(QRect(QPoint(b.x() - 1, a.y() + 1), QPoint(b.x(), b.y() - 2)), contorno);
}

void BoardFloor::Print(QPainter& pintor, QPoint canto, const Texto& texto)
{
    // Shape put the glyphs about their baseline, so adding the rounded ascent puts the text's top
    // at canto.
    pintor.drawGlyphRun(QPointF(canto.x(), canto.y() + texto.ascent), texto.run);
}

void BoardFloor::Caption(QPainter& pintor)
{
    for (std::size_t linha = 0; linha < legenda_.size(); ++linha)
        Print(pintor, Pixel(12.0, double(linhasDaLegenda_[linha])), legenda_[linha]);
    // The sum's area is blanked before the sum is printed, so no earlier print shows through.
    Wipe(pintor, 38, 488, 178, 545);
    Print(pintor, Pixel(40, 490), soma_);
}

void BoardFloor::Wipe(QPainter& pintor, int x1, int y1, int x2, int y2)
{
    Box(pintor, x1, y1, x2, y2, kBranco, &kBranco);
}
