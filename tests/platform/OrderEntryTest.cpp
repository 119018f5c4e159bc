/*
 * Types an order into the real window's order box and checks that it is taken only once focus
 * leaves the box, with no message box raised.
 */
#include <QtTest>
#include <memory>

#include "MessageBoxAnswerer.h"
#include "RealWindow.h"

// The order box of the program itself, typed into and left on the real window.
class OrderEntryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RealWindow> w_;

private slots:
    void init()
    {
        w_ = std::make_unique<RealWindow>();
        QVERIFY(w_->Open());
    }
    void cleanup() { w_.reset(); }

    void typedDigitsBecomeTheOrderWhenTheBoxIsLeft_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("ordem");
        QTest::newRow("lower bound") << "3" << 3;
        QTest::newRow("upper bound") << "30" << 30;
        // Leading zeros are read as a plain decimal 7.
        QTest::newRow("leading zeros") << "007" << 7;
    }
    void typedDigitsBecomeTheOrderWhenTheBoxIsLeft()
    {
        QFETCH(QString, typed);
        QFETCH(int, ordem);
        MessageBoxAnswerer respostas;
        QTest::keyClicks(w_->Box(), typed);
        // Keystrokes alone do not set the order.
        QCOMPARE(w_->form.Estado().Ordem, 0);
        QTest::keyClick(w_->Box(), Qt::Key_Tab);
        // Waited for, since the order is taken when the box loses focus.
        QTRY_COMPARE(QApplication::focusWidget(), w_->Control(Controle::cmdIniciar));
        QCOMPARE(w_->form.Estado().Ordem, ordem);
        QCOMPARE(respostas.answered, 0);
    }
};

QTEST_MAIN(OrderEntryTest)
#include "OrderEntryTest.moc"
