// An unpaced Start command on the program's window, beside a floor: the same boxes, lines and
// numbers drawn with one QPainter straight into an image of the same size, in the same font.
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "ConstroiQuadrado.h"
#include "FontFaces.h"
#include "ProgramWindow.h"

namespace {

ProgramWindow& Program()
{
    static const auto programa = std::make_unique<ProgramWindow>();
    return *programa;
}

void StartCommand(benchmark::State& estado)
{
    const int n = static_cast<int>(estado.range(0));
    ProgramWindow& p = Program();
    if (!p.UseOrder(n)) {
        estado.SkipWithError("the order box refused the order");
        return;
    }
    for (auto _ : estado) {
        p.form.cmdIniciar_Click();
        // The repaints the window asks for, as the event loop would handle them after the click.
        estado.PauseTiming();
        QApplication::processEvents();
        estado.ResumeTiming();
    }
}

// The placements of one construction, in order, with the number each shows.
struct Colocacao {
    int i, j, v;
};
class Registro : public Colocador {
public:
    Registro(const Grade& g, std::vector<Colocacao>& c) : grade_(g), colocacoes_(c) {}
    void Coloca(std::int16_t i, std::int16_t j) override { colocacoes_.push_back({i, j, grade_(i, j)}); }

private:
    const Grade& grade_;
    std::vector<Colocacao>& colocacoes_;
};

// Cell side, insets and type size of the board of order n, as the Start command chooses them.
struct Medidas {
    int lado, recuoX1, recuoX2, recuoX3, recuoY;
    double pontos;
};
Medidas MedidasDe(int n)
{
    if (n < 4)
        return {120, 36, 0, 0, 36, 32};
    if (n < 15)
        return {60, 20, 15, 7, 24, 16};
    if (n < 25)
        return {38, 11, 7, 2, 11, 12};
    return {30, 9, 6, 1, 8, 10};
}

void Floor(benchmark::State& estado)
{
    const int n = static_cast<int>(estado.range(0));
    ProgramWindow& p = Program();
    const QSize cliente = p.window.Drawing().ClientSize();
    const double sx = double(cliente.width()) / p.form.Estado().LarguraTela;
    const double sy = double(cliente.height()) / p.form.Estado().AlturaTela;
    auto ponto = [&](double x, double y) { return QPoint(qRound(x * sx), qRound(y * sy)); };
    auto caixa = [&](double x1, double y1, double x2, double y2) {
        const QPoint a = ponto(x1, y1), b = ponto(x2, y2);
        return QRectF(a.x(), a.y(), b.x() - a.x(), b.y() - a.y());
    };

    Grade grade;
    std::vector<Colocacao> colocacoes;
    Registro registro(grade, colocacoes);
    ConstroiQuadrado(static_cast<std::int16_t>(n), grade, registro);
    const Medidas m = MedidasDe(n);
    const int esquerda = 640 - (n / 2) * m.lado, topo = 540 - (n / 2) * m.lado;
    const int direita = esquerda + n * m.lado, base = topo + n * m.lado;
    const QColor tabuleiro(255, 230, 200), moldura(0, 140, 100);
    const QPen preta(Qt::black, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen verde(moldura, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const char* legenda[] = {"Soma dos números", "de uma linha, ou de", "uma coluna, ou de", "uma diagonal:"};

    QImage imagem(p.window.Image().size(), QImage::Format_RGB32);
    imagem.fill(Qt::white);
    for (auto _ : estado) {
        QPainter pintor(&imagem);
        pintor.setPen(preta);
        pintor.setBrush(tabuleiro);
        pintor.drawRect(caixa(esquerda, topo, direita, base));
        pintor.setPen(verde);
        pintor.setBrush(Qt::NoBrush);
        pintor.drawRect(caixa(esquerda - 2, topo - 2, direita + 2, base + 2));
        pintor.setPen(preta);
        for (int k = 0; k <= n; ++k) {
            pintor.drawLine(ponto(esquerda + k * m.lado, topo), ponto(esquerda + k * m.lado, base));
            pintor.drawLine(ponto(esquerda, topo + k * m.lado), ponto(direita, topo + k * m.lado));
        }
        const QFont fonte = ProgramFont("ARIAL", m.pontos);
        pintor.setFont(fonte);
        const double acima = QFontMetricsF(fonte, &imagem).ascent();
        pintor.setBrush(tabuleiro);
        for (const Colocacao& c : colocacoes) {
            const int x = esquerda + (c.j - 1) * m.lado, y = topo + (c.i - 1) * m.lado;
            pintor.drawRect(caixa(x + 1, y + 1, x + m.lado - 1, y + m.lado - 1));
            const int recuo = c.v < 10 ? m.recuoX1 : c.v < 100 ? m.recuoX2 : m.recuoX3;
            const QPoint canto = ponto(x + recuo, y + m.recuoY);
            pintor.drawText(QPointF(canto.x(), canto.y() + qRound(acima)), " " + QString::number(c.v));
        }
        const QFont fonteLegenda = ProgramFont("ARIAL", 12);
        pintor.setFont(fonteLegenda);
        const QFontMetricsF medidas(fonteLegenda, &imagem);
        for (int linha = 0; linha < 4; ++linha) {
            const QPoint canto = ponto(12, 400 + linha * medidas.height() / sy);
            pintor.drawText(QPointF(canto.x(), canto.y() + qRound(medidas.ascent())), QString::fromUtf8(legenda[linha]));
        }
        pintor.setPen(Qt::white);
        pintor.setBrush(Qt::white);
        pintor.drawRect(caixa(38, 488, 178, 545));
        pintor.setPen(Qt::black);
        const QFont fonteSoma = ProgramFont("ARIAL", 20);
        pintor.setFont(fonteSoma);
        const QPoint canto = ponto(40, 490);
        pintor.drawText(QPointF(canto.x(), canto.y() + qRound(QFontMetricsF(fonteSoma, &imagem).ascent())),
                        " " + QString::number(n * (n * n + 1) / 2));
        pintor.end();
        benchmark::DoNotOptimize(imagem.constBits());
    }
    estado.counters["placements"] = double(colocacoes.size());
}

}  // namespace

// The largest doubly even order (most placements: 3 N^2 / 2) and the largest order.
BENCHMARK(StartCommand)->Arg(28)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Arg(28)->Arg(30)->Unit(benchmark::kMillisecond);
