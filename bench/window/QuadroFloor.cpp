#include "QuadroFloor.h"

#include <QFontMetricsF>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <iterator>
#include <optional>
#include <string>

#include "ConstroiQuadrado.h"
#include "Desenho.h"
#include "DesenhoQuadro.h"
#include "FontFaces.h"
#include "SceneRecorder.h"
#include "TextoComSinal.h"

namespace {

const QColor kCorDoQuadro(255, 230, 200), kMoldura(0, 140, 100), kTitulo(16, 80, 150), kPreto(Qt::black),
    kBranco(Qt::white);
const char* const kLegenda[] = {"Soma dos números", "de uma linha, ou de", "uma coluna, ou de", "uma diagonal:"};
const char* const kCreditos[] = {
    "Trabalho de Conclusão", " do Curso de Matemática", "Aluna:", "Lunebra",
    "Orientadora:", "Prof. Dra. Sorvinda", "Colaborador:", "Davrelo",
};

// The layout's units, fitted into the client area at one scale and centred.
constexpr double kUnidadesNaLargura = LarguraDoDesenho, kUnidadesNaAltura = AlturaDoDesenho;
// Type keeps the proportion to the units it had on the screen the layout was drawn for.
constexpr double kPixelsPorUnidadeDoDesenho = double(PixelsNaLarguraDoDesenho) / LarguraDoDesenho;

// Hears only the type size the board's drawing chooses for the cells: the floor takes it from
// the program's own table rather than from a copy that could drift from it.
class TypeSizeListener final : public SceneRecorder {
public:
    float pontos = 0;

    void SetFontSize(float p) override { pontos = p; }
};

// The cells' type size by order, as the program chooses it.
double PontosDasCelulas(int n)
{
    TypeSizeListener ouvinte;
    DesenhoQuadro(ouvinte).DefineMetricas(std::int16_t(n));
    return ouvinte.pontos;
}

}  // namespace

QuadroFloor::QuadroFloor(QImage& imagem, const GeometriaDoQuadro& quadro, const Construcao& construcao)
    : imagem_(imagem), geometria_(quadro), construcao_(construcao)
{
    Reshape();
}

void QuadroFloor::Reshape()
{
    escala_ = qMin(double(imagem_.width()) / kUnidadesNaLargura, double(imagem_.height()) / kUnidadesNaAltura);
    margem_ = QPointF((double(imagem_.width()) - kUnidadesNaLargura * escala_) / 2,
                      (double(imagem_.height()) - kUnidadesNaAltura * escala_) / 2);
    escalaDoTexto_ = escala_ / kPixelsPorUnidadeDoDesenho * 96.0 / imagem_.logicalDpiY();

    const int n = construcao_.ordem;
    ShapeNumbers(Font("ARIAL", PontosDasCelulas(n)));
    legenda_ = ShapeLines(kLegenda, std::size(kLegenda), Font("ARIAL", 12), 400);
    soma_ = Shape(QString::fromStdString(TextoComSinal(CalculaSoma(std::int16_t(n)))), Font("ARIAL", 20));
    titulo_ = Shape(QStringLiteral("Tavrelin"), Font("comic sans ms", 36));
    creditos_ = ShapeLines(kCreditos, std::size(kCreditos), Font("ARIAL", 10.5), 550);
}

void QuadroFloor::ShapeNumbers(const QFont& fonte)
{
    // A number is a blank and digits. Their glyphs are looked up once, and the step from one
    // glyph to the next, kerning included, depends only on the pair: every pair laid out once,
    // in one line, places every number as laying it out alone would.
    const QString algarismos = QStringLiteral(" 0123456789");
    const qsizetype k = algarismos.size();
    QString pares;
    for (QChar a : algarismos)
        for (QChar b : algarismos)
            pares.append(a).append(b);
    const Texto todos = Shape(pares, fonte);
    // One glyph a character, from one face; else every number is laid out alone.
    const bool umAUm = todos.runs.size() == 1 && todos.runs.front().glyphIndexes().size() == pares.size();
    const QList<quint32> glifos = umAUm ? todos.runs.front().glyphIndexes() : QList<quint32>();
    const QList<QPointF> posicoes = umAUm ? todos.runs.front().positions() : QList<QPointF>();
    auto par = [k](qsizetype a, qsizetype b) { return 2 * (a * k + b); };

    const int n = construcao_.ordem;
    numeros_.assign(std::size_t(n * n + 1), Texto{});
    for (int v = 1; v <= n * n; ++v) {
        const QString texto = QString::fromStdString(TextoComSinal(std::int16_t(v)));
        Texto& numero = numeros_[std::size_t(v)];
        if (!umAUm || texto.front() != u' ') {
            numero = Shape(texto, fonte);
            continue;
        }
        QList<quint32> seus;
        QList<QPointF> lugares;
        QPointF lugar(0, posicoes.front().y());
        qsizetype antes = -1;
        for (QChar c : texto) {
            const qsizetype este = c == u' ' ? 0 : c.unicode() - u'0' + 1;
            if (antes >= 0)
                lugar.rx() += posicoes[par(antes, este) + 1].x() - posicoes[par(antes, este)].x();
            seus.append(glifos[par(este, 0)]);
            lugares.append(lugar);
            antes = este;
        }
        QGlyphRun run = todos.runs.front();
        run.setGlyphIndexes(seus);
        run.setPositions(lugares);
        run.setBoundingRect(QRectF());
        numero.runs = {run};
        numero.ascent = todos.ascent;
    }
    // Every number placed by its ink, as the program places a cell's.
    for (Texto& numero : numeros_) {
        QRectF tinta;
        for (const QGlyphRun& run : numero.runs)
            for (qsizetype g = 0; g < run.glyphIndexes().size(); ++g)
                if (const QRectF caixa = run.rawFont().boundingRect(run.glyphIndexes()[g]); !caixa.isEmpty())
                    tinta |= caixa.translated(run.positions()[g]);
        numero.meioDaTinta = tinta.center().x();
    }
    alturaDosAlgarismos_ = -QFontMetricsF(fonte, &imagem_).tightBoundingRect(QStringLiteral("0123456789")).top();
}

QFont QuadroFloor::Font(const char* face, double pontos) const
{
    return ProgramFont(face, pontos * escalaDoTexto_);
}

QuadroFloor::Texto QuadroFloor::Shape(const QString& texto, const QFont& fonte) const
{
    QTextLayout layout(texto, fonte, &imagem_);
    QTextOption opcoes;
    opcoes.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(opcoes);
    layout.beginLayout();
    QTextLine linha = layout.createLine();
    layout.endLayout();
    Texto pronto;
    pronto.ascent = qRound(QFontMetricsF(fonte, &imagem_).ascent());
    // Glyphs placed about the baseline, which is drawn a rounded ascent below the top.
    pronto.runs = layout.glyphRuns();
    for (QGlyphRun& run : pronto.runs) {
        QList<QPointF> posicoes = run.positions();
        for (QPointF& p : posicoes)
            p.ry() -= linha.ascent();
        run.setPositions(posicoes);
    }
    return pronto;
}

QuadroFloor::Linhas QuadroFloor::ShapeLines(const char* const* linhas, std::size_t quantas, const QFont& fonte,
                                          float y) const
{
    const double alturaDaLinha = QFontMetricsF(fonte, &imagem_).height();
    Linhas prontas;
    for (std::size_t i = 0; i < quantas; ++i) {
        prontas.textos.push_back(Shape(QString::fromUtf8(linhas[i]), fonte));
        prontas.alturas.push_back(y);
        // The program's text cursor moves down in logical units, kept in single precision.
        y += float(alturaDaLinha / escala_);
    }
    return prontas;
}

QPoint QuadroFloor::Pixel(double x, double y) const
{
    return QPoint(qRound(x * escala_ + margem_.x()), qRound(y * escala_ + margem_.y()));
}

void QuadroFloor::Move(int antes, int agora)
{
    QPainter pintor(&imagem_);
    pintor.setPen(kPreto);
    if (antes == Total())
        Wipe(pintor, 4, 396, 178, 545);
    if (agora == antes + 1) {
        construcao_.passos[std::size_t(antes)].ParaCadaEscrita([&](const Escrita& e) { Celula(pintor, e); });
    } else {
        Quadro(pintor);
        Celulas(pintor, agora);
    }
    if (agora == Total())
        Caption(pintor);
}

void QuadroFloor::Redraw()
{
    imagem_.fill(kBranco);
    QPainter pintor(&imagem_);
    pintor.setPen(kTitulo);
    Print(pintor, Pixel(430, 10), titulo_);
    pintor.setPen(kPreto);
    PrintLines(pintor, 0, creditos_);
    Quadro(pintor);
    Celulas(pintor, Total());
    Caption(pintor);
}

void QuadroFloor::Quadro(QPainter& pintor)
{
    const int n = construcao_.ordem, lado = geometria_.Lado;
    const int esquerda = geometria_.Esquerda, topo = geometria_.Topo;
    const int direita = esquerda + n * lado, base = topo + n * lado;
    Box(pintor, esquerda, topo, direita, base, kPreto, &kCorDoQuadro);
    Box(pintor, esquerda - 2, topo - 2, direita + 2, base + 2, kMoldura, nullptr);
    const QPoint a = Pixel(esquerda, topo), b = Pixel(direita, base);
    for (int k = 0; k <= n; ++k) {
        const QPoint p = Pixel(esquerda + k * lado, topo + k * lado);
        // A 2-pixel line with square ends covers the pixel before its ends and its ends.
        pintor.fillRect(QRect(QPoint(p.x() - 1, a.y() - 1), QPoint(p.x(), b.y())), kPreto);
        pintor.fillRect(QRect(QPoint(a.x() - 1, p.y() - 1), QPoint(b.x(), p.y())), kPreto);
    }
}

void QuadroFloor::Celulas(QPainter& pintor, int agora)
{
    const auto& passos = construcao_.passos;
    for (int s = 0; s < agora; ++s)
        passos[std::size_t(s)].ParaCadaEscrita([&](const Escrita& e) {
            if (e.proximaEscrita >= agora)
                Celula(pintor, e);
        });
}

void QuadroFloor::Celula(QPainter& pintor, const Escrita& p)
{
    const int lado = geometria_.Lado;
    const int x = geometria_.Esquerda + (p.coluna - 1) * lado, y = geometria_.Topo + (p.linha - 1) * lado;
    Box(pintor, x, y, x + lado, y + lado, kPreto, &kCorDoQuadro);
    // The middle between the box's lines, the number's ink centred on it.
    const QPointF centro = QPointF(Pixel(x, y) + Pixel(x + lado, y + lado)) / 2;
    const Texto& numero = numeros_[std::size_t(p.valor)];
    const int linhaDeBase = qRound(centro.y() + alturaDosAlgarismos_ / 2);
    Print(pintor, QPoint(qRound(centro.x() - numero.meioDaTinta), linhaDeBase - numero.ascent), numero);
}

void QuadroFloor::Box(QPainter& pintor, int x1, int y1, int x2, int y2, const QColor& contorno, const QColor* dentro)
{
    // A 2-pixel outline through both corners covers from the pixel before the first corner to
    // the second corner; the inside starts one pixel past the first and ends two before the second.
    const QPoint a = Pixel(x1, y1), b = Pixel(x2, y2);
    const QRect fora(QPoint(a.x() - 1, a.y() - 1), b), dentroDaBorda(a + QPoint(1, 1), b - QPoint(2, 2));
    if (dentro) {
        pintor.fillRect(fora, contorno);
        pintor.fillRect(dentroDaBorda, *dentro);
        return;
    }
    pintor.fillRect(QRect(fora.topLeft(), QPoint(fora.right(), a.y())), contorno);
    pintor.fillRect(QRect(QPoint(fora.left(), b.y() - 1), fora.bottomRight()), contorno);
    pintor.fillRect(QRect(QPoint(fora.left(), a.y() + 1), QPoint(a.x(), b.y() - 2)), contorno);
    pintor.fillRect(QRect(QPoint(b.x() - 1, a.y() + 1), QPoint(b.x(), b.y() - 2)), contorno);
}

void QuadroFloor::Print(QPainter& pintor, QPoint canto, const Texto& texto)
{
    const QPointF linhaDeBase(canto.x(), canto.y() + texto.ascent);
    for (const QGlyphRun& run : texto.runs)
        pintor.drawGlyphRun(linhaDeBase, run);
}

void QuadroFloor::PrintLines(QPainter& pintor, double x, const Linhas& linhas)
{
    for (std::size_t linha = 0; linha < linhas.textos.size(); ++linha)
        Print(pintor, Pixel(x, double(linhas.alturas[linha])), linhas.textos[linha]);
}

void QuadroFloor::Caption(QPainter& pintor)
{
    PrintLines(pintor, 12, legenda_);
    Print(pintor, Pixel(40, 490), soma_);
}

void QuadroFloor::Wipe(QPainter& pintor, int x1, int y1, int x2, int y2)
{
    Box(pintor, x1, y1, x2, y2, kBranco, &kBranco);
}
