#include <QLabel>
#include <QtTest>
#include <algorithm>

#include "Explicacao.h"
#include "ScreenWindow.h"

namespace {

using namespace QuadroPixels;

}  // namespace

// Every board, 3 to 30, explained on the program's own window as Form_Load fits it to the
// screen the platform was given, at the steps that show the most marks, looked at in the kept
// image alone.
class ExplainedScreensTest : public QObject, ScreenWindow {
    Q_OBJECT

    // What is wrong with an explained board of order n as it stands: its sums and marks must
    // lie within the client area beside the texts and controls, no mark may touch a number,
    // and the text of the first and of the shown step must fit its label.
    QStringList ExplainedFaults(int n)
    {
        const QImage& imagem = Image();
        const qreal razao = imagem.devicePixelRatio();
        QStringList falhas;
        const QRect extensao = w_->Control(Controle::picQuadro)->geometry();
        const QRect cliente(QPoint(0, 0), Client());
        if (!cliente.contains(extensao))
            falhas << "the board with its sums leaves the client area";
        for (int c = 0; c < QuantidadeDeControles; ++c) {
            const QWidget* controle = w_->Control(Controle(c));
            if (Controle(c) != Controle::picQuadro && controle->isVisible() && extensao.intersects(controle->geometry()))
                falhas << QString("the board with its sums overlaps %1").arg(QString::fromUtf8(ControlName(Controle(c))));
        }
        const QRect emPixels = QRectF(QPointF(extensao.topLeft()) * razao, QSizeF(extensao.size()) * razao).toRect();
        for (const auto& [nome, caixa] : {std::pair{"title", titulo_}, std::pair{"credits", creditos_}})
            if (caixa.intersects(emPixels) || imagem.copy(caixa) != textos_.copy(caixa))
                falhas << QString("%1: reached by the board with its sums").arg(nome);

        // Number ink is dark and grey; every mark is of a strong colour.
        Quadro b;
        if (const QString f = FindQuadro(imagem, std::size_t(n), 2 * qCeil(razao), b); !f.isEmpty())
            return falhas << f;
        // The method's pattern and the marks leave the grid as it is, and the numbers centred.
        // Lines of two client pixels come to whole device pixels only at a whole pixel ratio.
        if (const QString f = LineWidthFault(imagem, b, Black, razao == std::floor(razao) ? 0 : 1); !f.isEmpty())
            falhas << f;
        if (const QString f = CentringFault(imagem, b, DarkGrey, razao + 0.5, 0.01); !f.isEmpty())
            falhas << f;

        // The focus frame, two pixels at the edge of the board's control, and a pixel inside it
        // touch nothing the board draws.
        const QRect foco = emPixels & imagem.rect();
        if (const auto p = FirstNot(imagem, Ring(foco, qCeil(3 * razao)), kWhite))
            falhas << "the focus frame touches what the board draws at " + Where(*p);
        // Once every line reaches the magic sum, each sum has its box, and no two boxes touch.
        if (w_->form.Andamento().Modelo()->NoFim()) {
            const QRect quadro = b.frame.adjusted(-1, -1, 1, 1);
            const std::vector<QRect> caixas = Groups(imagem, foco, [&](QRgb p, int x, int y) {
                return p == qRgb(0, 115, 55) && !quadro.contains(x, y);
            });
            if (caixas.size() != std::size_t(2 * n + 2))
                falhas << QString("%1 boxed sums apart, not %2").arg(caixas.size()).arg(2 * n + 2);
            for (std::size_t a = 0; a < caixas.size(); ++a)
                for (std::size_t c = a + 1; c < caixas.size(); ++c)
                    if (caixas[a].adjusted(-1, -1, 1, 1).intersects(caixas[c]))
                        falhas << "the sums boxed at " + Where(caixas[a].topLeft()) + " and " +
                                      Where(caixas[c].topLeft()) + " touch";
        }
        auto saturacao = [](QRgb p) {
            return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
        };
        for (std::size_t i = 0; i < std::size_t(n); ++i)
            for (std::size_t j = 0; j < std::size_t(n); ++j) {
                const QRect caixa = b.Inside(i, j);
                if (w_->form.Andamento().Modelo()->Matriz()(int(i) + 1, int(j) + 1) == 0)
                    continue;
                // The core of the number's strokes: dark grey, and not where a mark's edge blends
                // into the black of the box's outline.
                auto marca = [&](int x, int y) {
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx)
                            if (imagem.rect().contains(x + dx, y + dy) && saturacao(imagem.pixel(x + dx, y + dy)) >= 90)
                                return true;
                    return false;
                };
                const int borda = qCeil(2 * razao) + 1;
                const QRect numero = Bounds(imagem, caixa.adjusted(borda, borda, -borda, -borda), [&](QRgb p, int x, int y) {
                    return saturacao(p) < 40 && qGray(p) < 80 && !marca(x, y);
                });
                if (numero.isNull()) {
                    falhas << QString("cell (%1, %2) shows no number").arg(i + 1).arg(j + 1);
                    continue;
                }
                if (const QRect marca = Bounds(imagem, numero.adjusted(-1, -1, 1, 1) & caixa,
                                               [&](QRgb p, int, int) { return saturacao(p) >= 90; });
                    !marca.isNull())
                    falhas << QString("a mark touches the number of cell (%1, %2) at %3")
                                  .arg(i + 1).arg(j + 1).arg(Where(marca.topLeft()));
            }

        // The sentence is read from the back of a classroom: 9 pixels from ascender to
        // baseline on a screen 768 pixels tall or more; and the longest of the construction
        // fits its label.
        const auto* rotulo = static_cast<const QLabel*>(w_->Control(Controle::lblExplicacao));
        const int letra = rotulo->fontMetrics().tightBoundingRect("dhl").height();
        if (w_->window.screen()->geometry().height() >= 768 && letra < 9)
            falhas << QString("the explanation's letters are %1 pixels high").arg(letra);
        Etapas etapas = *w_->form.Andamento().Modelo();
        QList<QPair<int, int>> comprimentos;
        for (int passo = 0; passo <= etapas.Total(); ++passo) {
            etapas.VaiPara(passo);
            comprimentos << qMakePair(-int(Frase(etapas).size()), passo);
        }
        std::sort(comprimentos.begin(), comprimentos.end());
        for (int k = 0; k < std::min<int>(5, comprimentos.size()); ++k) {
            const int passo = comprimentos[k].second;
            etapas.VaiPara(passo);
            const QString frase = QString::fromStdString(Frase(etapas));
            const int altura = rotulo->fontMetrics()
                                   .boundingRect(QRect(0, 0, rotulo->width(), 100000), Qt::TextWordWrap, frase)
                                   .height();
            if (altura > rotulo->height())
                falhas << QString("the text of step %1 does not fit its label").arg(passo);
        }
        return falhas;
    }

private slots:
    void initTestCase() { OpenOnTheNamedScreen(); }
    void cleanupTestCase() { w_.reset(); }

    void everyExplainedBoardFitsWithItsSumsBesideTheTextsAndControlsAndNoMarkTouchesANumber_data()
    {
        QTest::addColumn<int>("order");
        for (int n = 3; n <= 30; ++n)
            QTest::newRow(qPrintable(QString("order %1").arg(n))) << n;
    }
    void everyExplainedBoardFitsWithItsSumsBesideTheTextsAndControlsAndNoMarkTouchesANumber()
    {
        QFETCH(int, order);
        if (w_->surface.CheckBoxValue(Controle::chkExplicar) == 0)
            w_->Tick(Controle::chkExplicar);
        QVERIFY(Build(order));
        // The finished board, and the first step that marks a second cell, the one tried or an
        // exchange's mirror, or that starts a LUX block.
        const auto& passos = w_->form.Andamento().Modelo()->Gravada().passos;
        const auto outra = std::find_if(passos.begin(), passos.end(), [](const Passo& p) {
            return p.motivo.regra == Regra::OcupadaDesce || p.motivo.regra == Regra::Troca ||
                   (p.motivo.regra >= Regra::BlocoL && p.valor > 4);
        });
        // And for LUX, the first block the walk reaches by going down, past a filled one.
        const auto abaixo = std::adjacent_find(passos.begin(), passos.end(), [](const Passo& a, const Passo& b) {
            return b.motivo.regra >= Regra::BlocoL && b.motivo.celulaDoBloco == 0 &&
                   b.motivo.blocoColuna == a.motivo.blocoColuna && b.motivo.blocoLinha != a.motivo.blocoLinha;
        });
        std::vector<int> vistos{int(passos.size()), int(outra - passos.begin()) + 1, 0};
        if (abaixo != passos.end())
            vistos.push_back(int(abaixo - passos.begin()) + 2);
        for (const int passo : vistos) {
            w_->form.sldPasso_Change(passo);
            const QStringList falhas = ExplainedFaults(order);
            QVERIFY2(falhas.isEmpty(), qPrintable(QString("step %1: %2").arg(passo).arg(falhas.join("; "))));
        }
    }
};

QTEST_MAIN(ExplainedScreensTest)
#include "ExplainedScreensTest.moc"
