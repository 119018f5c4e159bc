/*
 * Drives the quiz mode of the real window with mouse clicks and keys, then judges the result by
 * counting pixels of a given colour inside a cell's box in the window's kept image. Layout points,
 * in a 1280 by 1024 unit box, are fitted to the client size to get window pixels. For image
 * pixels, they are then scaled by the image's device pixel ratio. Certa reads the recorded step at
 * the current position to learn where the asked number belongs. The second test opens two windows
 * in turn, the first in an inner scope, so the ticked switch must outlive it.
 */
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include "Geometry.h"
#include "MarcasDoAluno.h"
#include "QtConversions.h"
#include "RealWindow.h"

// "Adivinhar" in the program's own window, by the mouse and the keys as a student uses it: the
// marks are looked for in the window's pixels.
class AdivinharTest : public QObject {
    Q_OBJECT

    // Where a point of the layout lies in the window, in its pixels.
    static QPointF NaJanela(RealWindow& w, Point unidades)
    {
        const QSize cliente = w.window.Drawing().ClientSize();
        // Fit maps the whole layout box onto the current client size, so the point follows any
        // resizing of the window.
        const Point p = Fit(Box{0, 0, 1280, 1024}, cliente.width(), cliente.height()).ToPixels(unidades);
        return {p.x, p.y};
    }
    static QPointF Meio(RealWindow& w, Celula c)
    {
        const Box b = w.form.Geometria().CaixaDaCelula(c);
        return NaJanela(w, {(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2});
    }
    // How many of the kept image's pixels inside the cell have this colour.
    static int Pixels(RealWindow& w, Celula c, Cor cor)
    {
        const QImage& imagem = w.window.Image();
        // Window pixels are multiplied by this ratio to reach the image's device pixels on
        // high-density screens.
        const qreal razao = imagem.devicePixelRatio();
        const Box b = w.form.Geometria().CaixaDaCelula(c);
        const QPointF a = NaJanela(w, {b.x1, b.y1}) * razao, z = NaJanela(w, {b.x2, b.y2}) * razao;
        int n = 0;
        // qCeil on the start and qFloor on the end keep only pixels wholly inside the box: from
        // 10.4 to 20.7, x runs over 11 to 19, which leaves out the grid lines.
        for (int y = qCeil(a.y()); y < qFloor(z.y()); ++y)
            for (int x = qCeil(a.x()); x < qFloor(z.x()); ++x)
                n += imagem.pixelColor(x, y) == ToQColor(cor);
        return n;
    }
    static void Pressiona(RealWindow& w, Celula c)
    {
        QWidget* quadro = w.Control(Controle::picQuadro);
        // QTest clicks are relative to the widget, so the window point is mapped into the board's
        // own coordinates.
        QTest::mouseClick(quadro, Qt::LeftButton, {}, quadro->mapFrom(&w.window, Meio(w, c).toPoint()));
    }
    static QString Texto(RealWindow& w) { return static_cast<QLabel*>(w.Control(Controle::lblExplicacao))->text(); }
    static Celula Certa(RealWindow& w)
    {
        const Etapas& e = *w.form.Andamento().Modelo();
        // The recorded step at the current position is the cell where the number now asked for
        // goes.
        const Passo& p = e.Gravada().passos[std::size_t(e.Passo())];
        return {p.linha, p.coluna};
    }

private slots:
    void aWrongPressIsMarkedAndTheArrowsAndEnterThenPlaceTheNumber_data()
    {
        QTest::addColumn<int>("order");
        for (int n : {3, 4, 6})
            QTest::newRow(qPrintable(QString("order %1").arg(n))) << n;
    }
    void aWrongPressIsMarkedAndTheArrowsAndEnterThenPlaceTheNumber()
    {
        QFETCH(int, order);
        RealWindow w;
        QVERIFY(w.Open());
        w.Tick(Controle::chkAdivinhar);
        QVERIFY(w.UseOrder(order));
        QTest::mouseClick(w.Control(Controle::cmdIniciar), Qt::LeftButton);
        QTRY_VERIFY(w.form.Adivinhar().Ativo());
        QVERIFY2(Texto(w).contains("Onde vai o 1"), qPrintable(Texto(w)));
        QCOMPARE(QApplication::focusWidget(), w.Control(Controle::picQuadro));

        const Celula certa = Certa(w);
        // Same column, one row down, wrapping at the bottom: for order 3, a right answer in row 3
        // makes row 1 the wrong press.
        const Celula errada{certa.row == order ? 1 : certa.row + 1, certa.column};
        Pressiona(w, errada);
        QTRY_VERIFY(Pixels(w, errada, CorDaRespostaErrada) > 0);
        // A wrong press places nothing, so the step stays at 0.
        QCOMPARE(w.form.Andamento().Modelo()->Passo(), 0);
        QVERIFY2(Texto(w).contains("não vai na linha"), qPrintable(Texto(w)));
        // LUX shows the block the number goes into.
        const bool bloco = order % 4 == 2;
        int emBloco = 0;
        for (int i = 1; i <= 2; ++i)
            for (int j = 1; j <= order; ++j)
                emBloco += Pixels(w, {i, j}, CorDoBlocoPerguntado);
        QCOMPARE(emBloco > 0, bloco);

        // The cursor stands on the cell pressed; the arrows take it to the right one.
        QWidget* quadro = w.Control(Controle::picQuadro);
        // Both cells share a column, so one Up or Down per row difference brings the cursor from
        // the pressed cell to the right one.
        for (int r = errada.row; r != certa.row; r += certa.row > r ? 1 : -1)
            QTest::keyClick(quadro, certa.row > r ? Qt::Key_Down : Qt::Key_Up);
        QTRY_VERIFY(Pixels(w, certa, CorDoCursor) > 0);
        QTest::keyClick(quadro, Qt::Key_Return);
        QTRY_COMPARE(w.form.Andamento().Modelo()->Passo(), 1);
        QVERIFY2(Texto(w).startsWith("Certo!"), qPrintable(Texto(w)));
        // The earlier wrong press leaves the tally at 0 right out of 1 asked.
        QVERIFY2(Texto(w).contains("acertos: 0 de 1"), qPrintable(Texto(w)));
        // Placing the number clears the wrong-press mark.
        QCOMPARE(Pixels(w, errada, CorDaRespostaErrada), 0);
    }

    void theSwitchIsKeptForTheNextRunAndLeavesTheDefaultViewAloneWhenClear()
    {
        {
            RealWindow w;
            QVERIFY(w.Open());
            w.Tick(Controle::chkAdivinhar);
        }
        // The first window is already destroyed here, so the ticked box shown can only come from
        // the saved setting.
        RealWindow w(true);
        QVERIFY(w.Open());
        QCOMPARE(static_cast<QCheckBox*>(w.Control(Controle::chkAdivinhar))->isChecked(), true);
        w.Tick(Controle::chkAdivinhar);
        QVERIFY(w.UseOrder(5));
        QTest::mouseClick(w.Control(Controle::cmdIniciar), Qt::LeftButton);
        QTRY_VERIFY(w.form.Andamento().Modelo());
        // With the switch cleared again, starting runs the construction straight to its end, with
        // no sentence and no cursor on any cell.
        QVERIFY(w.form.Andamento().Modelo()->NoFim());
        QCOMPARE(Texto(w), QString());
        for (int i = 1; i <= 5; ++i)
            for (int j = 1; j <= 5; ++j)
                QCOMPARE(Pixels(w, {i, j}, CorDoCursor), 0);
    }
};

QTEST_MAIN(AdivinharTest)
#include "AdivinharTest.moc"
