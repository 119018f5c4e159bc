#include <QAccessible>
#include <QLabel>
#include <QtTest>
#include <vector>

#include "DesignedControls.h"
#include "QuadroAcessivel.h"
#include "Explicacao.h"
#include "QtConversions.h"
#include "RealWindow.h"

// The program's own window as a screen reader reads it through Qt's accessibility: the board a
// table of the numbers shown, the sentences it is told, and a name for every control.
class QuadroAcessivelTest : public QObject {
    Q_OBJECT

    // The sentence last told to a screen reader: the name of the board's notification, whose
    // every change is sent on the desktop's bus (seen there by tests/e2e/leitor.sh).
    static QString Dita(RealWindow& w)
    {
        for (QObject* filho : w.Control(Controle::picQuadro)->children())
            if (auto* anuncio = dynamic_cast<AnuncioDoQuadro*>(filho)) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(anuncio);
                return i && i->role() == QAccessible::Notification ? i->text(QAccessible::Name) : QString("(no role)");
            }
        return "(none)";
    }
    static QAccessibleInterface* Quadro(RealWindow& w)
    {
        return QAccessible::queryAccessibleInterface(w.Control(Controle::picQuadro));
    }
    static QString Nome(QAccessibleInterface* i) { return i ? i->text(QAccessible::Name) : QString("(none)"); }
    // An order started from the window, "Ver etapas" or "Adivinhar" ticked first.
    static bool Inicia(RealWindow& w, int ordem, Controle caixa)
    {
        if (!w.Open())
            return false;
        w.Tick(caixa);
        if (!w.UseOrder(ordem))
            return false;
        QTest::mouseClick(w.Control(Controle::cmdIniciar), Qt::LeftButton);
        return w.form.Andamento().Modelo() != nullptr;
    }

private slots:
    void theBoardIsATableOfTheNumbersShownAndEachStepSaysItsSentence()
    {
        RealWindow w;
        QVERIFY(Inicia(w, 3, Controle::chkPausado));
        QWidget* quadro = w.Control(Controle::picQuadro);
        for (int passo = 0; passo < 3; ++passo)
            QTest::keyClick(quadro, Qt::Key_Right);
        QCOMPARE(w.form.Andamento().Modelo()->Passo(), 3);

        QAccessibleInterface* tabela = Quadro(w);
        QVERIFY(tabela);
        QCOMPARE(tabela->role(), QAccessible::Table);
        QCOMPARE(tabela->text(QAccessible::Name), ToQString(Texto::NomeDoQuadro));
        QAccessibleTableInterface* t = tabela->tableInterface();
        QVERIFY(t);
        QCOMPARE(t->rowCount(), 3);
        QCOMPARE(t->columnCount(), 3);
        QCOMPARE(tabela->childCount(), 9);
        // The walk's first three: 1 up the middle of the top row, 2 at the bottom right, 3 left.
        QCOMPARE(Nome(t->cellAt(0, 1)), QString("linha 1, coluna 2: 1"));
        QCOMPARE(Nome(t->cellAt(2, 2)), QString("linha 3, coluna 3: 2"));
        QCOMPARE(Nome(t->cellAt(1, 0)), QString("linha 2, coluna 1: 3"));
        QCOMPARE(Nome(t->cellAt(1, 1)), QString("linha 2, coluna 2: vazia"));
        QCOMPARE(t->cellAt(3, 0), nullptr);
        QAccessibleInterface* celula = tabela->child(5);
        QVERIFY(celula && celula->tableCellInterface());
        QCOMPARE(celula->role(), QAccessible::Cell);
        QCOMPARE(celula->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(celula->tableCellInterface()->columnIndex(), 2);
        QCOMPARE(celula->parent(), tabela);
        QCOMPARE(tabela->indexOfChild(celula), 5);

        // "Explicar" is cleared, and the sentence of the step is said all the same.
        QVERIFY(static_cast<QLabel*>(w.Control(Controle::lblExplicacao))->text().isEmpty());
        QCOMPARE(Dita(w), ToQString(Frase(*w.form.Andamento().Modelo())));
        QTest::keyClick(quadro, Qt::Key_Left);
        QCOMPARE(Dita(w), ToQString(Frase(*w.form.Andamento().Modelo())));
        QCOMPARE(Nome(t->cellAt(1, 0)), QString("linha 2, coluna 1: vazia"));
    }

    void theCellWithTheQuizCursorHasTheFocus()
    {
        RealWindow w;
        QVERIFY(Inicia(w, 3, Controle::chkAdivinhar));
        QWidget* quadro = w.Control(Controle::picQuadro);
        QTRY_VERIFY(quadro->hasFocus());
        QAccessibleInterface* tabela = Quadro(w);
        QCOMPARE(Nome(tabela->focusChild()), QString("linha 1, coluna 1: vazia"));
        QVERIFY(tabela->focusChild()->state().focused);
        QTest::keyClick(quadro, Qt::Key_Right);
        QTest::keyClick(quadro, Qt::Key_Down);
        QCOMPARE(Nome(tabela->focusChild()), QString("linha 2, coluna 2: vazia"));
        QVERIFY(tabela->focusChild()->state().focused);
        QVERIFY(!tabela->tableInterface()->cellAt(0, 0)->state().focused);

        // The answer is told in the quiz's words, the ones under the switches, and not in the
        // step's sentence said on the way in the same event.
        QTest::keyClick(quadro, Qt::Key_Return);
        const QString texto = static_cast<QLabel*>(w.Control(Controle::lblExplicacao))->text();
        QVERIFY(!texto.isEmpty());
        QCOMPARE(Dita(w), texto);
        // Off the board the cursor's cell has the focus no more.
        w.Box()->setFocus();
        QTRY_VERIFY(!quadro->hasFocus());
        QCOMPARE(tabela->focusChild(), nullptr);
    }

    void everyControlHasAPortugueseNameAndItsTipAsDescription()
    {
        RealWindow w;
        QVERIFY(w.Open());
        for (bool iniciado : {false, true}) {
            if (iniciado) {
                QVERIFY(w.UseOrder(5));
                QTest::mouseClick(w.Control(Controle::cmdIniciar), Qt::LeftButton);
            }
            for (const DesignedControl& d : kDesign) {
                QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w.Control(d.controle));
                QVERIFY(i);
                const QString nome = i->text(QAccessible::Name).trimmed();
                QVERIFY2(!nome.isEmpty(), qPrintable(QString("control %1").arg(int(d.controle))));
                std::optional<Texto> dica = d.dica;
                for (const auto& [c, texto] : kTips)
                    if (c == d.controle)
                        dica = texto;
                if (dica)
                    QCOMPARE(i->text(QAccessible::Description), ToQString(*dica));
            }
        }
        // A label with a text is called by it.
        QCOMPARE(QAccessible::queryAccessibleInterface(w.Control(Controle::lblPasso))->text(QAccessible::Name),
                 QString("passo 25 de 25"));
    }
};

QTEST_MAIN(QuadroAcessivelTest)
#include "QuadroAcessivelTest.moc"
