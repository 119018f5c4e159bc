#include <QLabel>
#include <QScreen>
#include <QtTest>

#include "ExplanationLabel.h"
#include "RealWindow.h"

// "Apresentar" on the program's own window: the whole screen, the board as large as it fits, the
// sentence in type read from the back of a room, and the window as it was after Escape.
class ApresentarTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RealWindow> w_;

    QLabel* Rotulo(Controle c) { return static_cast<QLabel*>(w_->Control(c)); }
    QRect Tela() { return w_->window.screen()->geometry(); }

private slots:
    void init()
    {
        w_ = std::make_unique<RealWindow>();
        QVERIFY(w_->Open());
        QVERIFY(w_->UseOrder(5));
        QTest::mouseClick(w_->Control(Controle::chkPausado), Qt::LeftButton, {}, QPoint(8, 8));
        QTest::mouseClick(w_->Control(Controle::cmdIniciar), Qt::LeftButton);
        QTRY_VERIFY(w_->form.Andamento().Modelo());
    }
    void cleanup() { w_.reset(); }

    void f11FillsTheScreenWithTheBoardAndTheSentenceLargeAndEscapeBringsTheWindowBack()
    {
        const QRect antes = w_->window.geometry();
        QTest::keyClick(w_->Control(Controle::picQuadro), Qt::Key_Right);
        QTest::keyClick(w_->Control(Controle::picQuadro), Qt::Key_F11);
        QTRY_VERIFY(w_->window.isFullScreen());
        QTRY_COMPARE(w_->window.size(), Tela().size());

        // On this 5 : 4 screen the sentence goes under the board, which takes the rest of the
        // height: about three quarters of it, against a fifth in the window.
        const QRect quadro = w_->Control(Controle::picQuadro)->geometry();
        QVERIFY2(quadro.height() >= 0.7 * Tela().height(), qPrintable(QString::number(quadro.height())));
        QVERIFY(w_->window.rect().contains(quadro));
        // The step's sentence with "Explicar" clear, in letters 3 % of the screen high, beside it.
        QLabel* frase = Rotulo(Controle::lblExplicacao);
        QVERIFY(frase->isVisible());
        QVERIFY2(frase->text().startsWith("O 1 vai"), qPrintable(frase->text()));
        const int letra = QFontMetrics(static_cast<const QWidget*>(frase)->font()).tightBoundingRect("dhl").height();
        QVERIFY2(letra >= 0.03 * Tela().height(), qPrintable(QString("letters of %1 pixels").arg(letra)));
        QVERIFY(!frase->geometry().intersects(quadro));
        QVERIFY(Rotulo(Controle::lblPasso)->isVisible());
        QCOMPARE(Rotulo(Controle::lblPasso)->text(), QString("passo 1 de 25"));
        // Everything else is out of the way; the order box and "Fechar" too.
        for (Controle c : {Controle::txtOrdem, Controle::cmdIniciar, Controle::cmdFechar, Controle::cmdInicio,
                           Controle::chkExplicar, Controle::sldPasso})
            QVERIFY(!w_->Control(c)->isVisible());

        // The stepping keys step as in the window, and the sentence follows.
        QTest::keyClick(w_->Control(Controle::picQuadro), Qt::Key_PageDown);
        QTRY_COMPARE(w_->form.Andamento().Modelo()->Passo(), 2);
        QVERIFY2(frase->text().contains("o 2 sai por cima"), qPrintable(frase->text()));

        // The finished square's long text with its properties keeps the size, cut at a whole
        // line if it must be.
        QTest::keyClick(w_->Control(Controle::picQuadro), Qt::Key_End);
        QTRY_VERIFY(frase->text().contains("Propriedades:"));
        const QFont desenhada = static_cast<ExplanationLabel*>(frase)->FittedFont();
        QVERIFY(QFontMetrics(desenhada).tightBoundingRect("dhl").height() >= 0.03 * Tela().height());
        QTest::keyClick(w_->Control(Controle::picQuadro), Qt::Key_Home);

        QTest::keyClick(w_->Control(Controle::picQuadro), Qt::Key_Escape);
        QTRY_VERIFY(!w_->window.isFullScreen());
        QTRY_COMPARE(w_->window.geometry(), antes);
        for (Controle c : {Controle::txtOrdem, Controle::cmdIniciar, Controle::cmdFechar, Controle::chkExplicar})
            QVERIFY(w_->Control(c)->isVisible());
        // "Explicar" is clear: no sentence in the window.
        QCOMPARE(frase->text(), QString());
        QCOMPARE(w_->form.Andamento().Modelo()->Passo(), 0);
    }

    void theButtonsComeWithTheMouseAndTheButtonLeavesToo()
    {
        QTest::mouseClick(w_->Control(Controle::cmdApresentar), Qt::LeftButton);
        QTRY_VERIFY(w_->window.isFullScreen());
        QWidget* inicio = w_->Control(Controle::cmdInicio);
        QVERIFY(!inicio->isVisible());
        QTest::mouseMove(&w_->window, QPoint(10, 10));
        QTest::mouseMove(&w_->window, QPoint(20, 20));
        QTRY_VERIFY(inicio->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!inicio->isVisible(), 5000);
        QTest::mouseMove(&w_->window, QPoint(30, 30));
        QTRY_VERIFY(w_->Control(Controle::cmdApresentar)->isVisible());
        QTest::mouseClick(w_->Control(Controle::cmdApresentar), Qt::LeftButton);
        QTRY_VERIFY(!w_->window.isFullScreen());
    }
};

QTEST_MAIN(ApresentarTest)
#include "ApresentarTest.moc"
