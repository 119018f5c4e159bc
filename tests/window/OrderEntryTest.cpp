/*
 * Tests the order box of the real window through keys, pastes, focus changes and button clicks.
 * Each test gets a new RealWindow from init. Ordem is read from the form's state, messages are
 * counted and answered by MessageBoxAnswerer, and beeps and printed sums are read from the
 * window's surface. Retype replaces the selected text one key at a time, and LeaveBy leaves the
 * box by Tab or Enter. Tests then check the order stored, focus and selection, how many messages
 * or beeps appeared, and whether a board was drawn.
 */
#include <QAbstractButton>
#include <QClipboard>
#include <QtTest>
#include <memory>

#include "MessageBoxAnswerer.h"
#include "RealWindow.h"

// Registers Controle with Qt's metatype system so its values can be held in a QVariant.
Q_DECLARE_METATYPE(Controle)

namespace {

// The way the box is left: Tab only validates the text, while Enter also starts the order.
enum class Leave { Tab, Enter };
// The three ways text gets into the box: QLineEdit::paste, the Ctrl+V key, and insert, which
// bypasses key handling.
enum class Paste { Clipboard, CtrlV, Insert };

// The error message split on '\n'. The trailing empty entry shows that the text ends with a line
// break.
const QStringList kErrorLines = {"Entrada incorreta\tReentre!",
                                 "Digite um inteiro menor ou igual a  30 ou maior ou igual a 3 ", ""};

}  // namespace

// Needed so that Leave and Paste can be used as QTest data columns.
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Paste)

// The order box of the program itself, typed into, pasted into and left on the real window.
class OrderEntryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RealWindow> w_;
    TextBox* Box() { return w_->Box(); }
    // The form's stored order; typing alone leaves it unchanged, and only leaving the box sets it.
    int Ordem() { return w_->form.Estado().Ordem; }

    // Types over the selected text one key at a time, as a person does: a key that the program
    // sends in place of a typed one arrives before the next typed key.
    void Retype(const QString& texto)
    {
        // Backspace deletes the current selection, such as the "4" selected in the box, so the
        // typed text replaces it.
        QTest::keyClick(Box(), Qt::Key_Backspace);
        for (QChar c : texto) {
            // ASCII characters go through keyClick. Others, such as "٣", are sent as Key_unknown
            // carrying their text.
            if (c.unicode() < 0x80)
                QTest::keyClick(Box(), c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, Box(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            // Processing events after each key lets a key that the program posts in place of the
            // typed one, such as a space for "/", land before the next key.
            QCoreApplication::processEvents();
        }
    }
    void LeaveBy(Leave como) { QTest::keyClick(Box(), como == Leave::Tab ? Qt::Key_Tab : Qt::Key_Return); }

    // Leaves the box with its designed "4" and comes back, so that Ordem holds a known value.
    void EnterTheDesignedOrder()
    {
        // Leaving by Tab validates the box; the order 4 then stays stored as a baseline.
        LeaveBy(Leave::Tab);
        QTRY_COMPARE(QApplication::focusWidget(), w_->Control(Controle::cmdIniciar));
        QCOMPARE(Ordem(), 4);
        // Back in the box, "4" is selected, which Retype relies on.
        Box()->setFocus();
        QTRY_COMPARE(Box()->selectedText(), QString("4"));
    }
    void CheckNoButtonIsHeldDown()
    {
        // A button still held down after a click or a report would fail here.
        for (Controle c : {Controle::cmdIniciar, Controle::cmdContinua, Controle::cmdFechar, Controle::chkPausado})
            QVERIFY(!static_cast<QAbstractButton*>(w_->Control(c))->isDown());
    }

private slots:
    void init()
    {
        w_ = std::make_unique<RealWindow>();
        QVERIFY(w_->Open());
    }
    void cleanup() { w_.reset(); }

    void typedDigitsBecomeTheOrderWhenTheBoxIsLeftAndEnterStartsItAtOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Leave>("how");
        QTest::addColumn<int>("ordem");
        // Rows cover both bounds, 3 and 30, leading zeros and surrounding spaces.
        QTest::newRow("lower bound, Tab") << "3" << Leave::Tab << 3;
        QTest::newRow("upper bound, Enter") << "30" << Leave::Enter << 30;
        QTest::newRow("leading zeros, Enter") << "007" << Leave::Enter << 7;
        QTest::newRow("spaces around, Tab") << " 7 " << Leave::Tab << 7;
    }
    void typedDigitsBecomeTheOrderWhenTheBoxIsLeftAndEnterStartsItAtOnce()
    {
        QFETCH(QString, typed);
        QFETCH(Leave, how);
        QFETCH(int, ordem);
        MessageBoxAnswerer respostas;
        Retype(typed);
        QCOMPARE(Ordem(), 0);  // typing validates nothing
        LeaveBy(how);
        // Enter starts at once and moves focus to the board. Tab only stores the order and moves
        // to Iniciar.
        const bool inicia = how == Leave::Enter;
        QTRY_COMPARE(QApplication::focusWidget(),
                     w_->Control(inicia ? Controle::picQuadro : Controle::cmdIniciar));
        QCOMPARE(Ordem(), ordem);
        // The sum n(n²+1)/2, for example 30·901/2 = 13515 for order 30; it stays 0 when Tab was
        // used.
        QCOMPARE(w_->surface.sumPrinted, inicia ? ordem * (ordem * ordem + 1) / 2 : 0);
        QCOMPARE(Box()->text(), typed);  // Enter entered nothing, the spaces stay shown
        // The wait gives a late message box or beep time to show up before the counts are checked.
        QTest::qWait(50);
        QCOMPARE(respostas.answered, 0);
        QCOMPARE(w_->surface.beeps, 0);
    }

    void aTextWithAnythingButDigitsBeepsWithoutAMessageAndKeepsTheOrder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A typed "/" is shown as a space, so the box reads "1 2".
        QTest::newRow("a slash arrives as a space") << "1/2" << "1 2";
        QTest::newRow("an Arabic-Indic digit") << QString::fromUtf8("٣") << QString::fromUtf8("٣");
        QTest::newRow("a letter after a digit") << "5a" << "5a";
    }
    void aTextWithAnythingButDigitsBeepsWithoutAMessageAndKeepsTheOrder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        EnterTheDesignedOrder();
        MessageBoxAnswerer respostas;
        Retype(typed);
        QCOMPARE(Box()->text(), shown);
        LeaveBy(Leave::Tab);
        // Exactly one beep and no message box. The order stays 4, and focus returns to the box
        // with the text selected.
        QTRY_COMPARE(w_->surface.beeps, 1);
        QTest::qWait(50);
        QCOMPARE(respostas.answered, 0);
        QCOMPARE(Ordem(), 4);
        QCOMPARE(QApplication::focusWidget(), Box());
        QCOMPARE(Box()->selectedText(), shown);
    }

    void aWrongOrderGivesOneErrorMessageThenTheBoxHasTheFocusWithItsTextSelected_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Leave>("how");
        QTest::addColumn<int>("ordem");
        // The stored value keeps numbers out of range: 31 stays 31, while 40000 and a thousand
        // nines both become 32767.
        QTest::newRow("empty, Enter") << "" << Leave::Enter << 0;
        QTest::newRow("zero, Tab") << "0" << Leave::Tab << 0;
        QTest::newRow("one past the maximum, Enter") << "31" << Leave::Enter << 31;
        QTest::newRow("past 16 bits, Tab") << "40000" << Leave::Tab << 32767;
        QTest::newRow("a thousand digits, Tab") << QString(1000, '9') << Leave::Tab << 32767;
    }
    void aWrongOrderGivesOneErrorMessageThenTheBoxHasTheFocusWithItsTextSelected()
    {
        QFETCH(QString, typed);
        QFETCH(Leave, how);
        QFETCH(int, ordem);
        MessageBoxAnswerer respostas;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QMessageBox::StandardButtons botoes;
        // Runs before the box is closed, so its icon and buttons can still be read.
        respostas.beforeAnswer = [&] {
            const auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            icone = caixa->icon();
            botoes = caixa->standardButtons();
        };
        Retype(typed);
        LeaveBy(how);
        QTRY_COMPARE(respostas.answered, 1);
        // Waiting another 100 ms and counting again shows that no second message follows.
        QTest::qWait(100);
        QCOMPARE(respostas.answered, 1);
        // Two lines, as the program joins them with CR LF; the box shows them with plain line breaks.
        QCOMPARE(respostas.texts.first().split('\n'), kErrorLines);
        QCOMPARE(icone, QMessageBox::Critical);
        QCOMPARE(botoes, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(Ordem(), ordem);
        QCOMPARE(w_->surface.beeps, 0);
        QCOMPARE(QApplication::focusWidget(), Box());
        // The typed text is selected again; in the empty row the selection is empty.
        QCOMPARE(Box()->selectedText(), typed);
    }

    void clickingIniciarDrawsABoardOnlyAfterAGoodOrderAndLeavesNoButtonDown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("drawn");
        // Each row gives the messages, beeps and drawing expected after a click on Iniciar.
        QTest::newRow("out of range") << "31" << 1 << 0 << false;
        QTest::newRow("empty") << "" << 1 << 0 << false;
        QTest::newRow("not a number") << "1 2" << 0 << 1 << false;
        QTest::newRow("a good order") << "5" << 0 << 0 << true;
    }
    void clickingIniciarDrawsABoardOnlyAfterAGoodOrderAndLeavesNoButtonDown()
    {
        QFETCH(QString, typed);
        QFETCH(int, messages);
        QFETCH(int, beeps);
        QFETCH(bool, drawn);
        MessageBoxAnswerer respostas;
        Retype(typed);
        // A board counts as drawn only if the window's image changes.
        const QImage antes = w_->window.Image();
        QTest::mouseClick(w_->Control(Controle::cmdIniciar), Qt::LeftButton);
        QTest::qWait(100);
        QCOMPARE(respostas.answered, messages);
        QCOMPARE(w_->surface.beeps, beeps);
        QCOMPARE(w_->window.Image() != antes, drawn);
        CheckNoButtonIsHeldDown();
        QCOMPARE(QApplication::focusWidget(), drawn ? w_->Control(Controle::picQuadro) : Box());
    }

    // Enter on the focused "Iniciar" presses it, as on any desktop; Tab from the board goes
    // by "Fechar" back to typing an order.
    void enterPressesAFocusedIniciarAndTabFromTheBoardReturnsByFecharToTheOrderBox()
    {
        Retype("5");
        LeaveBy(Leave::Tab);
        QTRY_COMPARE(QApplication::focusWidget(), w_->Control(Controle::cmdIniciar));
        QTest::keyClick(w_->Control(Controle::cmdIniciar), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), w_->Control(Controle::picQuadro));
        // 65 is 5·(25+1)/2, the sum for order 5.
        QCOMPARE(w_->surface.sumPrinted, 65);
        // Focus moves by Tab from the board to Fechar and then back to the box.
        QTest::keyClick(w_->Control(Controle::picQuadro), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), w_->Control(Controle::cmdFechar));
        QTest::keyClick(w_->Control(Controle::cmdFechar), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), Box());
        QCOMPARE(Box()->selectedText(), QString("5"));
    }

    // A wrong text is reported once; the board shown can then still be stepped, explained and
    // exported, while "Iniciar" and Enter report the text again and start nothing.
    void aWrongOrderNeverLocksTheControlsOfTheBoardShown_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("beeps");
        QTest::newRow("past the maximum") << "31" << 1 << 0;
        QTest::newRow("under the minimum") << "2" << 1 << 0;
        QTest::newRow("not a number") << "abc" << 0 << 1;
    }
    void aWrongOrderNeverLocksTheControlsOfTheBoardShown()
    {
        QFETCH(QString, typed);
        QFETCH(int, messages);
        QFETCH(int, beeps);
        MessageBoxAnswerer respostas;
        // Order 5 runs to its end at step 25 before the wrong text is typed.
        QVERIFY(w_->UseOrder(5));
        QTest::mouseClick(w_->Control(Controle::cmdIniciar), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), w_->Control(Controle::picQuadro));
        const Etapas* modelo = w_->form.Andamento().Modelo();
        QVERIFY(modelo && modelo->NoFim());

        Box()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), Box());
        Retype(typed);
        auto* anterior = w_->Control(Controle::cmdAnterior);
        // With the wrong text in the box, this click gets a report instead of a step back.
        QTest::mouseClick(anterior, Qt::LeftButton);
        QTRY_COMPARE(respostas.answered + w_->surface.beeps, 1);
        QCOMPARE(modelo->Passo(), 25);  // the click was answered by the report
        QTRY_COMPARE(QApplication::focusWidget(), Box());
        QCOMPARE(Box()->selectedText(), typed);

        // Three more clicks step back to 24, 23 and 22. The counts checked after the export dialog
        // stay at the first report, so the unchanged text is not reported again.
        for (int vez = 1; vez <= 3; ++vez) {
            QTest::mouseClick(anterior, Qt::LeftButton);
            QTRY_COMPARE(modelo->Passo(), 25 - vez);
        }
        w_->Tick(Controle::chkExplicar);
        QTRY_VERIFY(static_cast<QAbstractButton*>(w_->Control(Controle::chkExplicar))->isChecked());
        // The export dialog opens and is closed without exporting.
        QTest::mouseClick(w_->Control(Controle::cmdExportar), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<QDialog*>(QApplication::activeModalWidget()));
        QApplication::activeModalWidget()->close();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QTest::qWait(50);
        QCOMPARE(respostas.answered, messages);
        QCOMPARE(w_->surface.beeps, beeps);
        QCOMPARE(Box()->text(), typed);

        // A start asked for reports it again, by click and by Enter, and keeps the board.
        QTest::mouseClick(w_->Control(Controle::cmdIniciar), Qt::LeftButton);
        QTRY_COMPARE(respostas.answered + w_->surface.beeps, 2);
        QTRY_COMPARE(QApplication::focusWidget(), Box());
        QCOMPARE(Box()->selectedText(), typed);
        LeaveBy(Leave::Enter);
        QTRY_COMPARE(respostas.answered + w_->surface.beeps, 3);
        QCOMPARE(w_->form.Andamento().Modelo(), modelo);
        QCOMPARE(modelo->Passo(), 22);
        CheckNoButtonIsHeldDown();
    }

    void pastedTextIsValidatedLikeTypedText_data()
    {
        QTest::addColumn<Paste>("how");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("ordem");
        QTest::addColumn<int>("messages");
        QTest::addColumn<int>("beeps");
        // The expected order after Tab; 4 means the pasted text was rejected and the earlier order
        // kept.
        QTest::newRow("a good order from the clipboard") << Paste::Clipboard << "12" << 12 << 0 << 0;
        QTest::newRow("a wrong order with Ctrl+V") << Paste::CtrlV << "31" << 31 << 1 << 0;
        QTest::newRow("an inserted slash stays a slash") << Paste::Insert << "1/2" << 4 << 0 << 1;
    }
    void pastedTextIsValidatedLikeTypedText()
    {
        QFETCH(Paste, how);
        QFETCH(QString, pasted);
        QFETCH(int, ordem);
        QFETCH(int, messages);
        QFETCH(int, beeps);
        EnterTheDesignedOrder();
        MessageBoxAnswerer respostas;
        QApplication::clipboard()->setText(pasted);
        switch (how) {
        case Paste::Clipboard: Box()->paste(); break;
        case Paste::CtrlV: QTest::keyClick(Box(), Qt::Key_V, Qt::ControlModifier); break;
        // insert puts the text in without a key event, so "/" is not turned into a space.
        case Paste::Insert: Box()->insert(pasted); break;
        }
        QCOMPARE(Box()->text(), pasted);
        LeaveBy(Leave::Tab);
        QTest::qWait(100);
        QCOMPARE(Ordem(), ordem);
        QCOMPARE(respostas.answered, messages);
        QCOMPARE(w_->surface.beeps, beeps);
        // Focus stays in the box exactly when a message or a beep reported the text.
        QCOMPARE(QApplication::focusWidget() == Box(), messages + beeps > 0);
    }

    void fecharEndsTheProgramWhateverTheBoxHolds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a good order in the box") << "4";
        QTest::newRow("a wrong order in the box") << "31";
        QTest::newRow("not a number in the box") << "x";
    }
    void fecharEndsTheProgramWhateverTheBoxHolds()
    {
        QFETCH(QString, typed);
        MessageBoxAnswerer respostas;
        Retype(typed);
        // Fechar ends the program whatever the box holds: no message, no beep, and the window is
        // hidden.
        QTest::mouseClick(w_->Control(Controle::cmdFechar), Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(w_->window.Ending());
        QVERIFY(!w_->window.isVisible());
        QCOMPARE(respostas.answered, 0);
        QCOMPARE(w_->surface.beeps, 0);
    }
};

QTEST_MAIN(OrderEntryTest)
#include "OrderEntryTest.moc"
