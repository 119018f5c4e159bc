#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QStyleOption>
#include <QtTest>

#include "ScreenWindow.h"

namespace {

using namespace QuadroPixels;

}  // namespace

// Every board, 3 to 30, on the program's own window as Form_Load fits it to the screen the
// platform was given, and after the user resizes it, looked at in the kept image alone; and
// the controls' indicators at every size the window takes.
class ScreensTest : public QObject, ScreenWindow {
    Q_OBJECT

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
        Quadro b;
        if (const QString f = FindQuadro(imagem, std::size_t(n), 2 * pixel, b); !f.isEmpty())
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
                falhas << QString("%1 is not wholly in the client area").arg(QString::fromUtf8(ControlName(Controle(c))));
            // The board's own control lies round it, to show the focus.
            if (Controle(c) != Controle::picQuadro && moldura.intersects(QRectF(controle->geometry())))
                falhas << QString("the board overlaps %1").arg(QString::fromUtf8(ControlName(Controle(c))));
        }
        return falhas;
    }

private slots:
    void initTestCase() { OpenOnTheNamedScreen(); }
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
