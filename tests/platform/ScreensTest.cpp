#include <QScreen>
#include <QtTest>
#include <memory>

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>

#include "BoardChecks.h"
#include "Explicacao.h"
#include "BoardPixels.h"
#include "RealWindow.h"

namespace {

using namespace BoardPixels;

// The controls by their names, in the order of Controle.
constexpr const char* kNomes[QuantidadeDeControles] = {
    "cmdContinua", "chkPausado", "cmdIniciar", "cmdFechar",     "txtOrdem", "lblOrdem", "Label1",    "cmdAnterior",
    "cmdReproduzir", "cmdInicio", "cmdFim",   "spnVelocidade", "lblPasso", "sldPasso",
    "chkExplicar",   "lblExplicacao", "cmdExportar", "picQuadro",
};

}  // namespace

// Every board, 3 to 30, on the program's own window as Form_Load fits it to the screen the
// platform was given, and after the user resizes it, looked at in the kept image alone.
class ScreensTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RealWindow> w_;
    // The window at its present size before any board: the title and the credits alone.
    QImage textos_;
    QRect titulo_, creditos_;

    const QImage& Image() { return w_->window.Image(); }
    QSize Client() { return w_->window.Drawing().ClientSize(); }

    [[nodiscard]] bool OpenWindow()
    {
        w_.reset();
        w_ = std::make_unique<RealWindow>();
        return w_->Open();
    }

    void TakeTexts()
    {
        textos_ = Image().copy();
        // The credits start at 550 units down, the title ends well above 300.
        const BoardChecks::Picture quadro(textos_, Client());
        const QRect acima = quadro.Pixels(0, 0, 1280, 300);
        auto tinta = [](QRgb p, int, int) { return p != kWhite; };
        titulo_ = Bounds(textos_, QRect(0, 0, textos_.width(), acima.bottom() + 1), tinta);
        creditos_ = Bounds(textos_, QRect(0, acima.bottom() + 1, textos_.width(), textos_.height()), tinta);
    }

    // "Iniciar" with "Ver etapas" clear: the finished board at once.
    [[nodiscard]] bool Build(int n)
    {
        if (!w_->UseOrder(n))
            return false;
        w_->surface.SetCheckBoxValue(Controle::chkPausado, 0);
        QTest::mouseClick(w_->Control(Controle::cmdIniciar), Qt::LeftButton);
        return w_->surface.sumPrinted == n * (n * n + 1) / 2;
    }

    // What is wrong on the image as it stands with the board of order n, its frame, the texts
    // and the controls round it; the numbers' clearance only if asked.
    QStringList Faults(int n, bool numeros)
    {
        const QImage& imagem = Image();
        const qreal razao = imagem.devicePixelRatio();
        if (imagem.size() != (QSizeF(Client()) * razao).toSize())
            return {"the image is not the client area's"};
        // The program places everything in whole client pixels, which are whole image pixels
        // only at one device pixel to the pixel.
        const int pixel = qCeil(razao);

        // The frame, whole and inside the client area, round n + 1 lines each way.
        Board b;
        if (const QString f = FindBoard(imagem, std::size_t(n), 2 * pixel, b); !f.isEmpty())
            return {f};
        QStringList falhas;
        if (const QString f = SquareFault(b, pixel); !f.isEmpty())
            falhas << f;
        if (numeros)
            if (const QString f = NumbersFault(imagem, b, 1); !f.isEmpty())
                falhas << f;
        if (const QString f = LineWidthFault(imagem, b, Black, razao == std::floor(razao) ? 0 : 1); !f.isEmpty())
            falhas << f;
        // Within a pixel, or a device pixel more than the whole client pixels the program places
        // text in, and a hundredth of a cell for the blending of the glyphs' edges.
        if (const QString f = CentringFault(imagem, b, DarkGrey, razao + 0.5, 0.01); !f.isEmpty())
            falhas << f;

        // Nothing else comes near the frame: a ring of two pixels round it is white.
        const int anel = qRound(2 * razao);
        const QRect cercado = b.frame.adjusted(-anel, -anel, anel, anel);
        if (!imagem.rect().contains(cercado))
            falhas << "the frame's surroundings leave the client area";
        else if (const auto p = FirstNot(imagem, Ring(cercado, anel), kWhite))
            falhas << "something drawn at " + Where(*p) + " just outside the frame";

        // The title and the credits, printed before any board, are clear of the ring and as
        // they were: a board or the wiping before it would have cut into them. The caption
        // and the sum, printed after the board and over whatever is there, are found apart
        // from it; had they run into it, their ink would show in the ring.
        for (const auto& [nome, caixa] : {std::pair{"title", titulo_}, std::pair{"credits", creditos_}}) {
            if (caixa.isNull() || caixa.intersects(cercado))
                falhas << QString("%1: missing, or reaching the frame").arg(nome);
            else if (imagem.copy(caixa) != textos_.copy(caixa))
                falhas << QString("%1: not as printed before any board").arg(nome);
        }
        const QRect legenda = Bounds(imagem, imagem.rect(), [&](QRgb p, int x, int y) {
            return p != kWhite && p != Row(textos_, y)[x] && !cercado.contains(x, y);
        });
        if (legenda.isNull() || legenda.intersects(cercado))
            falhas << "caption and sum: missing, or reaching the frame";

        // Every control in the client area, none of them under the board.
        const QRectF moldura(b.frame.x() / razao, b.frame.y() / razao, b.frame.width() / razao,
                             b.frame.height() / razao);
        const QRect cliente(QPoint(0, 0), Client());
        for (int c = 0; c < QuantidadeDeControles; ++c) {
            const QWidget* controle = w_->Control(Controle(c));
            if (!controle->isVisible())
                continue;
            if (!cliente.contains(controle->geometry()))
                falhas << QString("%1 is not wholly in the client area").arg(kNomes[c]);
            // The board's own control lies round it, to show the focus.
            if (Controle(c) != Controle::picQuadro && moldura.intersects(QRectF(controle->geometry())))
                falhas << QString("the board overlaps %1").arg(kNomes[c]);
        }
        return falhas;
    }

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
                falhas << QString("the board with its sums overlaps %1").arg(kNomes[c]);
        }
        const QRect emPixels = QRectF(QPointF(extensao.topLeft()) * razao, QSizeF(extensao.size()) * razao).toRect();
        for (const auto& [nome, caixa] : {std::pair{"title", titulo_}, std::pair{"credits", creditos_}})
            if (caixa.intersects(emPixels) || imagem.copy(caixa) != textos_.copy(caixa))
                falhas << QString("%1: reached by the board with its sums").arg(nome);

        // Number ink is dark and grey; every mark is of a strong colour.
        Board b;
        if (const QString f = FindBoard(imagem, std::size_t(n), 2 * qCeil(razao), b); !f.isEmpty())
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
            const QRect tabuleiro = b.frame.adjusted(-1, -1, 1, 1);
            const std::vector<QRect> caixas = Groups(imagem, foco, [&](QRgb p, int x, int y) {
                return p == qRgb(0, 115, 55) && !tabuleiro.contains(x, y);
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
                if (w_->form.Andamento().Modelo()->Quadro()(int(i) + 1, int(j) + 1) == 0)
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
    void initTestCase()
    {
        QVERIFY(OpenWindow());
        // The screen each test entry names, as "1920x1080@2", is the one the platform took.
        const QScreen* monitor = w_->window.screen();
        const QRect tela = monitor->geometry();
        if (const QString pedido = qEnvironmentVariable("QM_SCREEN"); !pedido.isEmpty())
            QCOMPARE(QString("%1x%2@%3").arg(tela.width()).arg(tela.height()).arg(monitor->devicePixelRatio()), pedido);
        QVERIFY2(tela.contains(w_->window.frameGeometry()),
                 qPrintable(QString("the window, %1 x %2, does not fit the screen of %3 x %4")
                                .arg(w_->window.width())
                                .arg(w_->window.height())
                                .arg(tela.width())
                                .arg(tela.height())));
        TakeTexts();
    }
    void cleanupTestCase() { w_.reset(); }

    void everyBoardLiesWithinTheWindowBesideTheTextsAndControlsWithSquareCellsAndClearNumbers_data()
    {
        QTest::addColumn<int>("order");
        for (int n = 3; n <= 30; ++n)
            QTest::newRow(qPrintable(QString("order %1").arg(n))) << n;
    }
    void everyBoardLiesWithinTheWindowBesideTheTextsAndControlsWithSquareCellsAndClearNumbers()
    {
        QFETCH(int, order);
        QVERIFY(Build(order));
        const QStringList falhas = Faults(order, true);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join("; ")));
    }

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

    // The check boxes' squares, the slider's handle and the speed box's arrows keep the
    // proportion to their controls that they have at the layout's own size, on every size the
    // window takes; and it takes none smaller than where they can still be read.
    void theIndicatorsScaleWithTheControlsAndTheWindowStopsWhereTheyCanStillBeRead()
    {
        QVERIFY(OpenWindow());
        auto proporcoes = [this] {
            QList<double> medidas;
            for (Controle c : {Controle::chkPausado, Controle::chkExplicar}) {
                auto* caixa = static_cast<QCheckBox*>(w_->Control(c));
                QStyleOptionButton opcao;
                opcao.initFrom(caixa);
                const int quadrado = caixa->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcao, caixa).height();
                medidas << quadrado / double(QFontMetrics(caixa->font()).height());
            }
            auto* barra = static_cast<QSlider*>(w_->Control(Controle::sldPasso));
            medidas << barra->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, barra) / double(barra->height());
            auto* velocidade = static_cast<QSpinBox*>(w_->Control(Controle::spnVelocidade));
            QStyleOptionSpinBox caixa;
            caixa.initFrom(velocidade);
            caixa.frame = true;
            caixa.subControls = QStyle::SC_All;
            const QRect seta =
                velocidade->style()->subControlRect(QStyle::CC_SpinBox, &caixa, QStyle::SC_SpinBoxUp, velocidade);
            medidas << seta.width() / double(velocidade->width());
            return medidas;
        };
        const QSize ajustado = Client();
        w_->window.resize(1280, 1024);
        const QList<double> desenhadas = proporcoes();
        const char* nomes[] = {"Ver etapas", "Explicar", "the slider's handle", "the speed box's arrows"};
        for (const QSize tamanho : {ajustado, QSize(400, 300), ajustado * 2}) {
            w_->window.resize(tamanho);
            const QString onde = QString("%1 x %2").arg(Client().width()).arg(Client().height());
            QVERIFY2(Client().width() >= 704 && Client().height() >= 564, qPrintable(onde + ": smaller than legible"));
            const QList<double> agora = proporcoes();
            for (int k = 0; k < desenhadas.size(); ++k)
                QVERIFY2(agora[k] >= desenhadas[k] * 0.75 && agora[k] <= desenhadas[k] * 1.35,
                         qPrintable(QString("%1: %2 at %3 of its control, %4 as designed")
                                        .arg(onde, nomes[k]).arg(agora[k]).arg(desenhadas[k])));
        }
    }

    // Sizes not of 4 : 3, larger and smaller than the screen's, wider and taller than the layout.
    void aBoardDrawnAgainAtANewWindowSizeStillFitsBesideTheTextsAndControlsWithSquareCells_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("order");
        for (const QSize tamanho : {QSize(710, 570), QSize(1500, 900), QSize(720, 900)})
            for (int n : {3, 30})
                QTest::newRow(
                    qPrintable(QString("%1 x %2, order %3").arg(tamanho.width()).arg(tamanho.height()).arg(n)))
                    << tamanho << n;
    }
    void aBoardDrawnAgainAtANewWindowSizeStillFitsBesideTheTextsAndControlsWithSquareCells()
    {
        QFETCH(QSize, size);
        QFETCH(int, order);
        QVERIFY(OpenWindow());
        // The texts alone at the new size; then a board built at the fitted size and drawn
        // again at the new one.
        const QSize ajustado = Client();
        w_->window.resize(size);
        QCOMPARE(Client(), size);
        TakeTexts();
        w_->window.resize(ajustado);
        QVERIFY(Build(order));
        w_->window.resize(size);
        QCOMPARE(Client(), size);
        const QStringList falhas = Faults(order, false);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join("; ")));
    }
};

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
