#include <QAbstractButton>
#include <QtTest>
#include <memory>

#include "BoardChecks.h"
#include "RealWindow.h"

namespace {

constexpr QRgb kBoardColour = qRgb(255, 230, 200);

using BoardChecks::Ink;

}  // namespace

// "Iniciar" on the program's own window: the board, the numbers press by press with
// "Ver etapas", the sum, and what the other buttons do while a construction waits.
class StartCommandTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RealWindow> w_;
    const EstadoFormulario& Estado() { return w_->form.Estado(); }
    const QImage& Image() { return w_->window.Image(); }
    void Click(Controle c) { QTest::mouseClick(w_->Control(c), Qt::LeftButton); }

    // The kept image against the logical units, which span the screen across the client area.
    BoardChecks::Picture Picture() { return {Image(), w_->window.Drawing().ClientSize(), Estado()}; }
    QRect Pixels(const QRectF& logico)
    {
        return Picture().Pixels(logico.left(), logico.top(), logico.right(), logico.bottom());
    }
    int Count(const QRect& area, bool (*teste)(QRgb)) { return Picture().Count(area, teste); }
    // A cell's inside, clear of the grid lines and of the outline of the cell's own box.
    QRect CellInside(int i, int j)
    {
        const int lado = Estado().Lado;
        return Pixels(QRectF(Estado().Esquerda + (j - 1) * lado + 5, Estado().Topo + (i - 1) * lado + 5, lado - 10,
                             lado - 10));
    }
    // The board of the last start, frame included, and the place of the sum.
    QImage Board(int n)
    {
        const int lado = Estado().Lado;
        return Image().copy(Pixels(QRectF(Estado().Esquerda - 3, Estado().Topo - 3, n * lado + 6, n * lado + 6)));
    }
    QImage Sum() { return Image().copy(Pixels(QRectF(38, 488, 140, 57))); }
    bool SumShown() { return Count(Pixels(QRectF(38, 488, 140, 57)), Ink) > 0; }

    // The order as a person enters it: into the box, which then is left with Tab.
    [[nodiscard]] bool UseOrder(int n)
    {
        w_->Box()->setFocus();
        if (!QTest::qWaitFor([this] { return QApplication::focusWidget() == w_->Box(); }))
            return false;
        QTest::keyClicks(w_->Box(), QString::number(n));
        QTest::keyClick(w_->Box(), Qt::Key_Tab);
        return QTest::qWaitFor([&] { return Estado().Ordem == n; });
    }

    // Ticks "Ver etapas" and clicks "Iniciar" from the event loop, as a person's click comes.
    // Inside each wait for "Próxima" runs atTheWait(number of waits before), then "Próxima"
    // is pressed unless the program is ending. Returns the number of waits once the click
    // handler has returned.
    int StartPaced(const std::function<void(int)>& atTheWait)
    {
        w_->surface.SetCheckBoxValue(Controle::chkPausado, 1);
        int esperas = 0;
        bool retornou = false, agindo = false;
        QTimer vigia;
        connect(&vigia, &QTimer::timeout, this, [&] {
            // What the test does inside a wait may pump events itself.
            if (agindo || !w_->form.ConstrucaoEmAndamento() || Estado().Prossegue)
                return;
            agindo = true;
            atTheWait(esperas++);
            agindo = false;
            if (!w_->window.Ending())
                Click(Controle::cmdContinua);
        });
        vigia.start(5);
        // A construction stuck in its wait would hold the test for ever; ending the program frees it.
        QTimer::singleShot(60000, &vigia, [this] { w_->surface.EndProgram(); });
        QTimer::singleShot(0, this, [&] {
            Click(Controle::cmdIniciar);
            retornou = true;
        });
        return QTest::qWaitFor([&] { return retornou; }, 90000) ? esperas : -1;
    }
    // Whether each cell of an order-3 board shows a number; an empty cell is all board colour.
    void CheckShown(const std::function<bool(int v)>& mostrado)
    {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                const QRect dentro = CellInside(i, j);
                const bool esperado = mostrado(Estado().Matriz(i, j));
                const int escuros = Count(dentro, Ink);
                QVERIFY2(esperado == (escuros > 0), qPrintable(QString("cell %1,%2: %3 dark").arg(i).arg(j).arg(escuros)));
                if (!esperado)
                    QCOMPARE(Count(dentro, [](QRgb p) { return p == kBoardColour; }), dentro.width() * dentro.height());
            }
    }

private slots:
    void init()
    {
        w_ = std::make_unique<RealWindow>();
        QVERIFY(w_->Open());
    }
    void cleanup() { w_.reset(); }

    void withVerEtapasEachPressOfProximaShowsOneMoreNumberAndTheLastTheSumWithTheFocusOnFechar()
    {
        QVERIFY(UseOrder(3));
        const int esperas = StartPaced([&](int mostradas) {
            // The odd walk places 1, 2, 3... in turn: the numbers up to the presses so far show,
            // the one placed for this wait does not yet.
            CheckShown([&](int v) { return v > 0 && v <= mostradas; });
            QVERIFY(!SumShown());
        });
        QCOMPARE(esperas, 9);
        CheckShown([](int) { return true; });
        QCOMPARE(Estado().Soma, 15);
        QVERIFY(SumShown());
        QCOMPARE(QApplication::focusWidget(), w_->Control(Controle::cmdFechar));
    }

    void endingTheProgramDuringAWaitEndsTheStartCommandAndDrawsNothingMore_data()
    {
        QTest::addColumn<bool>("byFechar");
        QTest::newRow("Fechar pressed") << true;
        QTest::newRow("window closed from its frame") << false;
    }
    void endingTheProgramDuringAWaitEndsTheStartCommandAndDrawsNothingMore()
    {
        QFETCH(bool, byFechar);
        QVERIFY(UseOrder(3));
        QImage aoFim;
        const int esperas = StartPaced([&](int mostradas) {
            if (mostradas < 2)
                return;
            aoFim = Image().copy();
            if (byFechar)
                Click(Controle::cmdFechar);
            else
                w_->window.close();
        });
        QCOMPARE(esperas, 3);
        QVERIFY(w_->window.Ending());
        QVERIFY(!w_->window.isVisible());
        QTest::qWait(50);
        QCOMPARE(Image(), aoFim);
        CheckShown([](int v) { return v > 0 && v <= 2; });
        QVERIFY(!SumShown());
    }

    void aStartRedrawsTheSameBoardWhateverWasDrawnBefore_data()
    {
        QTest::addColumn<QList<int>>("orders");
        QTest::newRow("3 twice") << QList<int>{3, 3};
        QTest::newRow("4 twice, cells rewritten by the exchanges") << QList<int>{4, 4};
        QTest::newRow("30, 3 inside it, 30") << QList<int>{30, 3, 30};
    }
    void aStartRedrawsTheSameBoardWhateverWasDrawnBefore()
    {
        QFETCH(QList<int>, orders);
        QImage primeiro, primeiraSoma;
        for (int n : orders) {
            QVERIFY(UseOrder(n));
            Click(Controle::cmdIniciar);
            QCOMPARE(QApplication::focusWidget(), w_->Control(Controle::cmdFechar));
            if (primeiro.isNull()) {
                primeiro = Board(n);
                primeiraSoma = Sum();
            }
        }
        QCOMPARE(Board(orders.last()), primeiro);
        QCOMPARE(Sum(), primeiraSoma);
    }

    void iniciarDuringAWaitIsRefusedAndTheRunningConstructionFinishesItsOwnOrder_data()
    {
        QTest::addColumn<int>("typedDuringTheWait");
        QTest::newRow("same order") << 0;
        QTest::newRow("order 5 entered first") << 5;
    }
    void iniciarDuringAWaitIsRefusedAndTheRunningConstructionFinishesItsOwnOrder()
    {
        QFETCH(int, typedDuringTheWait);
        QVERIFY(UseOrder(3));
        Click(Controle::cmdIniciar);
        const QImage tabuleiro = Board(3), soma = Sum();

        QVERIFY(UseOrder(3));
        const int esperas = StartPaced([&](int mostradas) {
            if (mostradas != 4)
                return;
            if (typedDuringTheWait)
                QVERIFY(UseOrder(typedDuringTheWait));
            Click(Controle::cmdIniciar);
            QCOMPARE(w_->surface.beeps, 1);
        });
        QCOMPARE(esperas, 9);
        QCOMPARE(w_->surface.beeps, 1);
        QCOMPARE(Board(3), tabuleiro);
        QCOMPARE(Sum(), soma);
        QCOMPARE(Estado().Ordem, typedDuringTheWait ? typedDuringTheWait : 3);
    }
};

QTEST_MAIN(StartCommandTest)
#include "StartCommandTest.moc"
