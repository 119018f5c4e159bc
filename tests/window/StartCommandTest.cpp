/*
 * Drives the program's real window through its start command and checks the result pixel by pixel
 * and through the form's state. A fresh RealWindow is built and opened before each test and
 * destroyed after it, so no test sees another's board, focus or step. Helpers map logical board
 * units to pixels of the kept image. They cut out a cell's inside, the board's control or the
 * sum's place, and count the ink in them. The tests start constructions with or without "Ver
 * etapas", then move through the steps by buttons, keys, slider and play, comparing every picture
 * with the one seen on the way forward.
 */
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QtTest>
#include <memory>

#include "QuadroChecks.h"
#include <QLabel>

#include "RealWindow.h"

namespace {

// The board's background: an empty cell's inside must consist of this colour alone, pixel for
// pixel.
constexpr QRgb kQuadroColour = qRgb(255, 230, 200);

using QuadroChecks::Ink;

}  // namespace

// "Iniciar" on the program's own window: the board, the numbers press by press with
Q_DECLARE_METATYPE(Controle)

// "Ver etapas", the sum, and what the other buttons do while a construction waits.
class StartCommandTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RealWindow> w_;
    const EstadoFormulario& Estado() { return w_->form.Estado(); }
    const QImage& Image() { return w_->window.Image(); }
    void Click(Controle c) { QTest::mouseClick(w_->Control(c), Qt::LeftButton); }

    // The kept image against the logical units, which span the screen across the client area.
    QuadroChecks::Picture Picture() { return {Image(), w_->window.Drawing().ClientSize()}; }
    // Converts the rectangle's two corners through the kept image's scale, so callers can give
    // positions in the same logical units as the form's geometry.
    QRect Pixels(const QRectF& logico)
    {
        return Picture().Pixels(logico.left(), logico.top(), logico.right(), logico.bottom());
    }
    // Counts the pixels inside the area for which the test function returns true, such as Ink for
    // dark pixels.
    int Count(const QRect& area, bool (*teste)(QRgb)) { return Picture().Count(area, teste); }
    // A cell's inside, clear of the grid lines and of the outline of the cell's own box.
    QRect DentroDaCelula(int i, int j)
    {
        // Cells are numbered from 1, so cell (1,1) starts at the board's own left and top.
        const GeometriaDoQuadro& t = w_->form.Geometria();
        const int lado = t.Lado;
        // The 5-unit inset on each side keeps out grid lines and the cell's outline; with a side
        // of 40, cell (2,3) covers 85 to 115 across from Esquerda and 45 to 75 down from Topo.
        return Pixels(QRectF(t.Esquerda + (j - 1) * lado + 5, t.Topo + (i - 1) * lado + 5, lado - 10, lado - 10));
    }
    // The board of the last start, frame and explanation included, as its control surrounds it;
    // and the place of the sum.
    QImage Quadro(int)
    {
        // The order argument is unused; the crop is taken from the control's widget geometry, so a
        // smaller order drawn inside a larger one's area is caught too.
        const QRect lugar = w_->Control(Controle::picQuadro)->geometry();
        // Widget geometry is in device-independent pixels; at a ratio of 2 a 300×300 control at
        // (10,10) becomes the 600×600 crop at (20,20).
        const qreal r = Image().devicePixelRatio();
        return Image().copy(QRectF(QPointF(lugar.topLeft()) * r, QSizeF(lugar.size()) * r).toRect());
    }
    // The sum is printed in this fixed logical rectangle, whatever the order; SumShown treats any
    // ink there as a printed sum.
    QImage Sum() { return Image().copy(Pixels(QRectF(38, 488, 140, 57))); }
    bool SumShown() { return Count(Pixels(QRectF(38, 488, 140, 57)), Ink) > 0; }

    // Ticks "Ver etapas" or clears it, and clicks "Iniciar".
    void Start(bool verEtapas)
    {
        // The box is set before the click, so the start reads the wanted mode.
        w_->surface.SetCheckBoxValue(Controle::chkPausado, verEtapas ? 1 : 0);
        Click(Controle::cmdIniciar);
    }
    // The current step of the running construction's model, from 0 before any number up to its
    // total.
    int Step() { return w_->form.Andamento().Modelo()->Passo(); }
    void Key(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        // Keys go to whatever widget holds the focus, as a real keyboard would send them, so a
        // wrong focus shows up as a wrong step.
        QTest::keyClick(QApplication::focusWidget(), tecla, modificadores);
    }

    // Whether each cell of an order-3 board shows a number; an empty cell is all board colour.
    void CheckShown(const std::function<bool(int v)>& mostrado)
    {
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) {
                const QRect dentro = DentroDaCelula(i, j);
                // Matriz gives the value the cell will hold when finished; the predicate decides
                // from it whether that number is already placed.
                const bool esperado = mostrado(Estado().Matriz(i, j));
                const int escuros = Count(dentro, Ink);
                QVERIFY2(esperado == (escuros > 0), qPrintable(QString("cell %1,%2: %3 dark").arg(i).arg(j).arg(escuros)));
                // A hidden number must leave no trace, not even a few stray pixels that are
                // lighter than ink.
                if (!esperado)
                    QCOMPARE(Count(dentro, [](QRgb p) { return p == kQuadroColour; }), dentro.width() * dentro.height());
            }
    }

private slots:
    void init()
    {
        // Each test gets its own window; cleanup destroys it, so one test's state never carries
        // into the next.
        w_ = std::make_unique<RealWindow>();
        QVERIFY(w_->Open());
    }
    void cleanup() { w_.reset(); }

    void withVerEtapasEachPressOfProximaShowsOneMoreNumberAndTheLastTheSumWithTheFocusOnTheBoard()
    {
        QVERIFY(w_->UseOrder(3));
        Start(true);
        QCOMPARE(QApplication::focusWidget(), w_->Control(Controle::picQuadro));
        // Before the k-th press exactly the numbers 1 to k are on the board, and the sum is still
        // blank.
        for (int mostradas = 0; mostradas < 9; ++mostradas) {
            // The odd walk places 1, 2, 3... in turn.
            CheckShown([&](int v) { return v > 0 && v <= mostradas; });
            QVERIFY(!SumShown());
            Click(Controle::cmdContinua);
        }
        CheckShown([](int) { return true; });
        // Order 3 sums to 3·(9+1)/2 = 15 in every row, column and diagonal.
        QCOMPARE(w_->surface.sumPrinted, 15);
        QVERIFY(SumShown());
        QCOMPARE(QApplication::focusWidget(), w_->Control(Controle::picQuadro));
    }

    void endingTheProgramDuringAStepByStepConstructionDrawsNothingMore_data()
    {
        QTest::addColumn<bool>("byFechar");
        QTest::newRow("Fechar pressed") << true;
        QTest::newRow("window closed from its frame") << false;
    }
    void endingTheProgramDuringAStepByStepConstructionDrawsNothingMore()
    {
        QFETCH(bool, byFechar);
        QVERIFY(w_->UseOrder(3));
        Start(true);
        // Two steps in, then a play starts, so a timer is still running when the program is ended.
        Click(Controle::cmdContinua);
        Click(Controle::cmdContinua);
        Click(Controle::cmdReproduzir);
        QVERIFY(w_->form.Andamento().Tocando());
        const QImage aoFim = Image().copy();
        if (byFechar)
            Click(Controle::cmdFechar);
        else
            w_->window.close();
        QVERIFY(w_->window.Ending());
        QVERIFY(!w_->window.isVisible());
        QTest::qWait(1200);  // two ticks of the play that was running
        // Nothing may be painted after the end: the image and the two placed numbers stay as they
        // were.
        QCOMPARE(Image(), aoFim);
        CheckShown([](int v) { return v > 0 && v <= 2; });
    }

    void aStartRedrawsTheSameBoardWhateverWasDrawnBefore_data()
    {
        QTest::addColumn<QList<int>>("orders");
        QTest::newRow("3 twice") << QList<int>{3, 3};
        QTest::newRow("4 twice, cells rewritten by the exchanges") << QList<int>{4, 4};
        // A small board drawn over a large one must leave nothing of the large one behind when the
        // large one is drawn again.
        QTest::newRow("30, 3 inside it, 30") << QList<int>{30, 3, 30};
    }
    void aStartRedrawsTheSameBoardWhateverWasDrawnBefore()
    {
        QFETCH(QList<int>, orders);
        QImage primeiro, primeiraSoma;
        for (int n : orders) {
            QVERIFY(w_->UseOrder(n));
            Click(Controle::cmdIniciar);
            QCOMPARE(QApplication::focusWidget(), w_->Control(Controle::picQuadro));
            // Only the first start's board and sum are kept; the later starts of the same order
            // must reproduce them exactly.
            if (primeiro.isNull()) {
                primeiro = Quadro(n);
                primeiraSoma = Sum();
            }
        }
        QCOMPARE(Quadro(orders.last()), primeiro);
        QCOMPARE(Sum(), primeiraSoma);
    }

    // However a step is reached, back, by a jump or by phases, it looks as it did on the way
    // forward, pixel for pixel; the sum shows only at the end.
    void everyStepLooksTheSameHoweverItIsReached_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<bool>("explicar");
        QTest::newRow("odd, 5") << 5 << false;
        QTest::newRow("exchanges, 4") << 4 << false;
        QTest::newRow("LUX, 6") << 6 << false;
        QTest::newRow("odd, 5, explained") << 5 << true;
        QTest::newRow("exchanges, 8, explained") << 8 << true;
        QTest::newRow("LUX, 6, explained") << 6 << true;
    }
    void everyStepLooksTheSameHoweverItIsReached()
    {
        QFETCH(int, ordem);
        QFETCH(bool, explicar);
        if (explicar) {
            // Explanation mode changes the picture, so each row compares steps within a single
            // mode.
            w_->Tick(Controle::chkExplicar);
            QCOMPARE(w_->surface.CheckBoxValue(Controle::chkExplicar), 1);
        }
        QVERIFY(w_->UseOrder(ordem));
        Start(true);
        QList<QImage> adiante{Quadro(ordem)};
        QImage soma;
        while (Step() < w_->form.Andamento().Modelo()->Total()) {
            Key(Qt::Key_Right);
            adiante << Quadro(ordem);
        }
        soma = Sum();
        // The list holds step 0 and one picture for each step, so its size minus one is the step
        // total, 25 for order 5.
        const int total = int(adiante.size()) - 1;
        for (int k = total - 1; k >= 0; --k) {
            // Left and PageUp alternate; each must go back exactly one step, which the step
            // comparison on the next line checks.
            Key(k % 2 ? Qt::Key_Left : Qt::Key_PageUp);
            QCOMPARE(Step(), k);
            QVERIFY2(Quadro(ordem) == adiante[k], qPrintable(QString("step %1 going back").arg(k)));
            QVERIFY(!SumShown());
        }
        // Slider jumps both forward and back, out of order, so a step is also reached from far
        // away.
        for (int k : {total / 2, 1, total - 1, 3}) {
            static_cast<QAbstractSlider*>(w_->Control(Controle::sldPasso))->setValue(k);
            QCOMPARE(Step(), k);
            QVERIFY2(Quadro(ordem) == adiante[k], qPrintable(QString("step %1 by the slider").arg(k)));
        }
        // Ctrl+Right jumps by a phase, landing on a step not known beforehand, hence the lookup by
        // the current step.
        Key(Qt::Key_Right, Qt::ControlModifier);
        QVERIFY2(Quadro(ordem) == adiante[Step()], qPrintable(QString("step %1 by a phase").arg(Step())));
        Key(Qt::Key_End);
        QCOMPARE(Quadro(ordem), adiante.last());
        // Only the last step prints the sum, and it must be the same sum as on the way forward.
        QCOMPARE(Sum(), soma);
        Key(Qt::Key_Home);
        QCOMPARE(Quadro(ordem), adiante.first());
    }

    // The switch, ticked and cleared again, leaves nothing behind: every step's whole picture is
    // the one drawn before it was first ticked.
    void withExplicarClearedEveryStepLooksAsBeforeItWasTicked_data()
    {
        QTest::addColumn<int>("ordem");
        for (int n : {4, 5, 6})
            QTest::newRow(qPrintable(QString("order %1").arg(n))) << n;
    }
    void withExplicarClearedEveryStepLooksAsBeforeItWasTicked()
    {
        QFETCH(int, ordem);
        QVERIFY(w_->UseOrder(ordem));
        Start(true);
        // The whole window image is kept, not just the board, so any leftover explanation outside
        // the board is caught too.
        QList<QImage> antes{Image().copy()};
        while (Step() < w_->form.Andamento().Modelo()->Total()) {
            Key(Qt::Key_Right);
            antes << Image().copy();
        }
        w_->Tick(Controle::chkExplicar);
        QCOMPARE(w_->surface.CheckBoxValue(Controle::chkExplicar), 1);
        // Ticking must visibly change the last step, or the clearing that follows would prove
        // nothing.
        QVERIFY(Image() != antes.last());
        w_->Tick(Controle::chkExplicar);
        QCOMPARE(w_->surface.CheckBoxValue(Controle::chkExplicar), 0);
        Key(Qt::Key_Home);
        for (int k = 0; k < antes.size(); ++k) {
            QCOMPARE(Step(), k);
            QVERIFY2(Image() == antes[k], qPrintable(QString("step %1").arg(k)));
            Key(Qt::Key_Right);
        }
    }

    // The switch is kept in the user's settings: the next run starts as this one was left.
    void explicarIsAsTheLastRunLeftIt()
    {
        w_->Tick(Controle::chkExplicar);
        // Destroying the window and building one with true lets the next run read the setting the
        // last run left behind.
        w_.reset();
        w_ = std::make_unique<RealWindow>(true);
        QVERIFY(w_->Open());
        QCOMPARE(w_->surface.CheckBoxValue(Controle::chkExplicar), 1);
        QVERIFY(w_->UseOrder(5));
        Start(false);
        // With explanations on, the label for order 5 names the magic sum 5·(25+1)/2 = 65.
        QVERIFY(static_cast<QLabel*>(w_->Control(Controle::lblExplicacao))->text().contains("soma 65.\n\nPropriedades:\n"));
        w_->Tick(Controle::chkExplicar);
        w_.reset();
        w_ = std::make_unique<RealWindow>(true);
        QVERIFY(w_->Open());
        QCOMPARE(w_->surface.CheckBoxValue(Controle::chkExplicar), 0);
    }

    void aPlayRunsToTheFinishedBoardAtItsSpeed()
    {
        QVERIFY(w_->UseOrder(3));
        Start(false);
        const QImage pronto = Quadro(3), soma = Sum();
        // The speed handler is called directly with 60 so the play runs its nine steps quickly.
        w_->form.spnVelocidade_Change(60);
        Click(Controle::cmdReproduzir);
        QVERIFY(w_->form.Andamento().Tocando());
        QCOMPARE(Step(), 0);
        // Waits until the play stops by itself, which must be at the last step of 9.
        QTRY_VERIFY(!w_->form.Andamento().Tocando());
        QCOMPARE(Step(), 9);
        QCOMPARE(Quadro(3), pronto);
        QCOMPARE(Sum(), soma);
        QCOMPARE(static_cast<QAbstractButton*>(w_->Control(Controle::cmdReproduzir))->text(), QString("Reproduzir"));
        // A finished play leaves its timer stopped as well as the button's text restored.
        QVERIFY(!w_->window.TimerActive());
    }

    // After a click on any playback button the board has the focus: Space plays, the arrows step.
    void aClickOnAPlaybackButtonLeavesTheFocusOnTheBoard_data()
    {
        QTest::addColumn<Controle>("botao");
        QTest::addColumn<int>("passo");
        // Four Right presses put the construction at step 4, so Anterior gives 3, Próxima 5,
        // Início 0, and Fim the total of 9.
        QTest::newRow("Anterior") << Controle::cmdAnterior << 3;
        QTest::newRow("Próxima") << Controle::cmdContinua << 5;
        QTest::newRow("Início") << Controle::cmdInicio << 0;
        QTest::newRow("Fim") << Controle::cmdFim << 9;
    }
    void aClickOnAPlaybackButtonLeavesTheFocusOnTheBoard()
    {
        QFETCH(Controle, botao);
        QFETCH(int, passo);
        QVERIFY(w_->UseOrder(3));
        Start(true);
        for (int k = 0; k < 4; ++k)
            Key(Qt::Key_Right);
        Click(botao);
        QCOMPARE(Step(), passo);
        QCOMPARE(QApplication::focusWidget(), w_->Control(Controle::picQuadro));
        Key(Qt::Key_Left);
        // From step 0, Left stays at 0 rather than going below it.
        QCOMPARE(Step(), std::max(passo - 1, 0));
        Key(Qt::Key_Space);
        QVERIFY(w_->form.Andamento().Tocando());
        Click(Controle::cmdReproduzir);
        QVERIFY(!w_->form.Andamento().Tocando());
        QCOMPARE(QApplication::focusWidget(), w_->Control(Controle::picQuadro));
    }

    // "Próxima" can be pressed only when there is a step to take.
    void proximaIsEnabledOnlyWhenThereIsANextStep()
    {
        auto* proxima = w_->Control(Controle::cmdContinua);
        // Before any start there is no construction, so Próxima is off.
        QVERIFY(!proxima->isEnabled());
        QVERIFY(w_->UseOrder(3));
        Start(true);
        for (int k = 0; k < 9; ++k) {
            QVERIFY2(proxima->isEnabled(), qPrintable(QString("step %1").arg(Step())));
            Click(Controle::cmdContinua);
        }
        QCOMPARE(Step(), 9);
        QVERIFY(!proxima->isEnabled());
        Click(Controle::cmdAnterior);
        QVERIFY(proxima->isEnabled());
        // A start without "Ver etapas" finishes at once, leaving no next step.
        Start(false);
        QVERIFY(!proxima->isEnabled());
        QCOMPARE(QApplication::focusWidget(), w_->Control(Controle::picQuadro));
    }

    void clearingVerEtapasDuringAStepByStepConstructionFinishesIt()
    {
        QVERIFY(w_->UseOrder(5));
        Start(true);
        Click(Controle::cmdContinua);
        Click(Controle::chkPausado);
        // Clearing the box runs the rest of the construction: order 5 has 25 steps.
        QCOMPARE(Step(), 25);
        // An empty string from QuadroFault means the finished board was found without any fault.
        QCOMPARE(QuadroChecks::QuadroFault(Image(), w_->window.Drawing().ClientSize(), w_->form.Geometria(), 5),
                 QString());
    }

    void iniciarDuringAStepByStepConstructionStartsTheNewOrderAtOnce()
    {
        QVERIFY(w_->UseOrder(7));
        Start(true);
        Click(Controle::cmdContinua);
        QVERIFY(w_->UseOrder(5));
        Start(false);
        // The new start must neither beep nor wait for the earlier order 7 to finish.
        QCOMPARE(w_->surface.beeps, 0);
        QCOMPARE(QuadroChecks::QuadroFault(Image(), w_->window.Drawing().ClientSize(), w_->form.Geometria(), 5),
                 QString());
        QCOMPARE(w_->surface.sumPrinted, 65);
    }
};

// Creates the application object that the widgets need and runs every private slot as a test, init
// and cleanup around each.
QTEST_MAIN(StartCommandTest)
#include "StartCommandTest.moc"
