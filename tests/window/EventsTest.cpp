/*
 * Checks, on a shown Form, the order box's events: Form_Load before the window appears, GotFocus
 * and LostFocus for each way of leaving the box, a single message for a wrong order, and KeyPress
 * changing or dropping typed characters. form_->events records each raised event as a string, and
 * the tests compare those records and counts. MessageBoxAnswerer answers message boxes and counts
 * the answers. Handlers and the validation setup are put in place before Open, so they are already
 * there when the form opens.
 */
#include <QCheckBox>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "MessageBoxAnswerer.h"
#include "ShownForm.h"

// Registering the enums lets Controle and Leave serve as QTest data columns.
Q_DECLARE_METATYPE(Controle)

namespace {

// How a test moves the focus away from the order box.
enum class Leave { SendKeysTab, TypedTab, TypedBacktab, TypedEnter, MouseClick, SetFocus };

}  // namespace

Q_DECLARE_METATYPE(Leave)

// The order box's events: the focus coming to it and leaving it, a wrong order judged once,
// what the box takes of the keys typed, on a shown window.
class EventsTest : public QObject, ShownForm {
    Q_OBJECT

    void LeaveTheBox(Leave como, Controle alvo)
    {
        // alvo is used only by the mouse click and by SetFocus. The key-based ways go wherever the
        // Tab order from the box leads.
        switch (como) {
        // SendKeys returns before the Tab arrives, as sendKeysReturnsBeforeTheKeysArrive checks,
        // so callers wait for the focus to move.
        case Leave::SendKeysTab: form_->surface.SendKeys("{Tab}"); break;
        case Leave::TypedTab: QTest::keyClick(Box(), Qt::Key_Tab); break;
        case Leave::TypedBacktab: QTest::keyClick(Box(), Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Leave::TypedEnter: QTest::keyClick(Box(), Qt::Key_Return); break;
        case Leave::MouseClick: QTest::mouseClick(Control(alvo), Qt::LeftButton); break;
        case Leave::SetFocus: form_->surface.SetFocus(alvo); break;
        }
    }

private slots:
    void init() { form_ = std::make_unique<Form>(); }
    void cleanup() { form_.reset(); }

    void formLoadRunsBeforeTheWindowShowsThenTheBoxHasTheFocusWithItsTextSelected()
    {
        ValidateLikeTheProgram();
        bool visivelAoCarregar = true;
        // The flag starts true, so the check below also fails if Form_Load never runs.
        form_->events.onLoad = [&] { visivelAoCarregar = form_->window.isVisible(); };
        Open();
        QVERIFY(!visivelAoCarregar);
        // Exactly these two events are raised, in this order, and nothing else.
        QCOMPARE(form_->events.raised, QStringList({"Form_Load", "GotFocus"}));
        // The box's starting text "4" is selected when the focus arrives.
        QCOMPARE(Box()->selectedText(), QString("4"));
    }

    void leavingTheBoxForAnotherControlRaisesLostFocusOnce_data()
    {
        QTest::addColumn<Leave>("how");
        QTest::addColumn<Controle>("target");
        QTest::newRow("Tab sent as keys") << Leave::SendKeysTab << Controle::cmdIniciar;
        QTest::newRow("Tab typed") << Leave::TypedTab << Controle::cmdIniciar;
        // Enter moves on to the same button as Tab.
        QTest::newRow("Enter typed") << Leave::TypedEnter << Controle::cmdIniciar;
        QTest::newRow("mouse on a button") << Leave::MouseClick << Controle::cmdContinua;
        QTest::newRow("mouse on the check box") << Leave::MouseClick << Controle::chkPausado;
        QTest::newRow("focus set by the program") << Leave::SetFocus << Controle::cmdContinua;
    }
    void leavingTheBoxForAnotherControlRaisesLostFocusOnce()
    {
        QFETCH(Leave, how);
        QFETCH(Controle, target);
        ValidateLikeTheProgram();
        Open();
        LeaveTheBox(how, target);
        // The wait is needed because the focus can move after the call returns.
        QTRY_COMPARE(QApplication::focusWidget(), Control(target));
        // The extra time lets any second LostFocus or GotFocus arrive, so the counts of exactly
        // one are meaningful.
        QTest::qWait(50);
        QCOMPARE(form_->events.Count("LostFocus"), 1);
        QCOMPARE(form_->events.Count("GotFocus"), 1);
    }

    // Closing needs no valid order: the text is judged when the focus goes on from "Fechar",
    // which Shift+Tab reaches from the box, "Fechar" being last in the Tab order.
    void theFocusOnItsWayToFecharLeavesTheTextUnjudged()
    {
        ValidateLikeTheProgram();
        Open();
        // "99" is an order that the validation rejects, as in aWrongOrderGivesOneMessage...
        Box()->setText("99");
        MessageBoxAnswerer respostas;
        LeaveTheBox(Leave::TypedBacktab, Controle::cmdFechar);
        QTRY_COMPARE(QApplication::focusWidget(), Control(Controle::cmdFechar));
        QTest::qWait(50);
        // Reaching Fechar raises no LostFocus, so the wrong text is not judged yet.
        QCOMPARE(form_->events.Count("LostFocus"), 0);
        // Moving on from Fechar judges the text: one message, one LostFocus, and the focus goes
        // back to the box.
        QTest::keyClick(Control(Controle::cmdFechar), Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_COMPARE(respostas.answered, 1);
        QCOMPARE(form_->events.Count("LostFocus"), 1);
        QTRY_COMPARE(QApplication::focusWidget(), Box());

        // And back from Fechar to the box, the text is selected again and still unjudged.
        form_->surface.SetFocus(Controle::cmdFechar);
        QTRY_COMPARE(QApplication::focusWidget(), Control(Controle::cmdFechar));
        QTest::mouseClick(Box(), Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), Box());
        QCOMPARE(form_->events.Count("LostFocus"), 1);
        // GotFocus has now come three times: at opening, after the message, and on the click.
        QCOMPARE(form_->events.Count("GotFocus"), 3);
    }

    void sendKeysReturnsBeforeTheKeysArrive()
    {
        Open();
        form_->surface.SendKeys("{Tab}");
        // Straight after the call, the focus is still on the box and no LostFocus has been raised.
        QCOMPARE(QApplication::focusWidget(), Box());
        QCOMPARE(form_->events.Count("LostFocus"), 0);
        QTRY_COMPARE(QApplication::focusWidget(), Control(Controle::cmdIniciar));
    }

    void theWindowLosingActivationRaisesNoFocusEvent_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("message box") << "message box";
        QTest::newRow("another window") << "another window";
        QTest::newRow("popup menu") << "popup menu";
    }
    void theWindowLosingActivationRaisesNoFocusEvent()
    {
        QFETCH(QString, cause);
        Open();
        // This is a snapshot of the events so far. Losing and regaining activation must add none.
        const QStringList antes = form_->events.raised;
        if (cause == "message box") {
            MessageBoxAnswerer respostas;
            form_->surface.MessageBox("Entrada incorreta", 16);
            QCOMPARE(respostas.answered, 0);  // the box opens and the call returns
            QTRY_COMPARE(respostas.answered, 1);
        } else if (cause == "another window") {
            // The local widget is destroyed at the end of this branch.
            QWidget outra;
            outra.show();
            outra.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&outra));
            form_->window.activateWindow();
        } else {
            QMenu menu;
            menu.addAction("item");
            // The timer closes the menu, so that the blocking exec returns.
            QTimer::singleShot(100, &menu, &QMenu::close);
            menu.exec(form_->window.mapToGlobal(QPoint(300, 300)));
            form_->window.activateWindow();  // a popup takes no activation where a window manager runs
        }
        // The form is active again before the focus and the events are checked.
        QVERIFY(QTest::qWaitForWindowActive(&form_->window));
        QTRY_COMPARE(QApplication::focusWidget(), Box());
        QTest::qWait(50);
        QCOMPARE(form_->events.raised, antes);
    }

    void aWrongOrderGivesOneMessageAndTheBoxTakesTheFocusBackWithItsTextSelected_data()
    {
        QTest::addColumn<Leave>("how");
        QTest::addColumn<Controle>("target");
        QTest::newRow("Enter") << Leave::TypedEnter << Controle::cmdIniciar;
        QTest::newRow("Tab") << Leave::TypedTab << Controle::cmdIniciar;
        QTest::newRow("click on Iniciar") << Leave::MouseClick << Controle::cmdIniciar;
        QTest::newRow("click on Próxima") << Leave::MouseClick << Controle::cmdContinua;
        QTest::newRow("click on the check box") << Leave::MouseClick << Controle::chkPausado;
    }
    void aWrongOrderGivesOneMessageAndTheBoxTakesTheFocusBackWithItsTextSelected()
    {
        QFETCH(Leave, how);
        QFETCH(Controle, target);
        ValidateLikeTheProgram();
        Open();
        Box()->setText("99");
        MessageBoxAnswerer respostas;
        if (how == Leave::MouseClick) {
            // A person lets go of the button while the message is up.
            respostas.beforeAnswer = [&] { QTest::mouseRelease(Control(target), Qt::LeftButton); };
            // Only a press is sent here. The matching release is the one sent from beforeAnswer.
            QTest::mousePress(Control(target), Qt::LeftButton);
        } else {
            LeaveTheBox(how, target);
        }
        QTRY_COMPARE(respostas.answered, 1);
        // Waiting longer shows that no second message follows.
        QTest::qWait(100);
        QCOMPARE(respostas.answered, 1);
        QCOMPARE(QApplication::focusWidget(), Box());
        QCOMPARE(Box()->selectedText(), QString("99"));
        QCOMPARE(form_->events.Count("LostFocus"), 1);
        // No button is left held down, and the check box was not toggled by the click.
        for (Controle c : {Controle::cmdIniciar, Controle::cmdContinua, Controle::chkPausado})
            QVERIFY(!static_cast<QAbstractButton*>(Control(c))->isDown());
        QVERIFY(!form_->window.CheckBox()->isChecked());
    }

    void keyAsciiDecidesWhatTheBoxTakes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("text");
        // codes lists the KeyAscii raised for each key, in order, and text is what the box ends up
        // holding.
        QTest::newRow("passed unchanged") << "12a" << "none" << "49 50 97" << "12a";
        QTest::newRow("slash dropped") << "1/2" << "drop slash" << "49 47 50" << "12";
        // The space sent from the handler raises its own KeyPress 32, between the slash and the 2.
        QTest::newRow("slash becomes a sent space") << "1/2" << "slash to space" << "49 47 32 50" << "1 2";
        QTest::newRow("changed to another character") << "ab" << "a to x" << "97 98" << "xb";
        QTest::newRow("Enter dropped") << "7\r" << "drop Enter" << "55 13" << "7";
    }
    void keyAsciiDecidesWhatTheBoxTakes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, rule);
        QFETCH(QString, codes);
        QFETCH(QString, text);
        QtFormSurface& s = form_->surface;
        // k is taken by reference: setting it to 0 drops the key, and any other value replaces it.
        form_->events.onKeyPress = [&](std::int16_t& k) {
            if ((rule == "drop slash" && k == '/') || (rule == "drop Enter" && k == 13))
                k = 0;
            if (rule == "slash to space" && k == '/') {
                k = 0;
                s.SendKeys(" ");
                QTest::qWait(20);  // the space arrives before the next typed key
            }
            if (rule == "a to x" && k == 'a')
                k = 'x';
        };
        Open();
        // The box and the event log are cleared, so only the typed keys' KeyPress events are
        // compared.
        Box()->clear();
        form_->events.raised.clear();
        for (QChar c : typed) {
            if (c == '\r')
                QTest::keyClick(Box(), Qt::Key_Return);
            else
                QTest::keyClicks(Box(), QString(c));
            // This lets queued events, such as a sent space, run before the next key.
            QTest::qWait(1);
        }
        QTRY_COMPARE(Box()->text(), text);
        QStringList esperados;
        for (const QString& codigo : codes.split(' '))
            esperados << "KeyPress " + codigo;
        QCOMPARE(form_->events.raised, esperados);
    }
};

QTEST_MAIN(EventsTest)
#include "EventsTest.moc"
