/*
 * Drives a shown Form with QtTest input and checks which handler names its RecordingEvents holds,
 * in what order and how many times. ValidateLikeTheProgram installs handlers that copy the order
 * box's checks, and LeaveTheBox moves the focus away in one of six ways. init gives each test a
 * fresh Form and cleanup drops it, so handlers and recorded names never carry from one test into
 * the next. The tests cover focus events on the order box, message boxes whose call returns before
 * they are answered, button, slider and key handlers, rewriting typed characters in KeyPress, the
 * play timer and the end of the program.
 */
#include <QCheckBox>
#include <QAbstractSlider>
#include <QRegularExpression>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "MessageBoxAnswerer.h"
#include "RecordingEvents.h"
#include "TextBox.h"

// Controle and Leave need metatype declarations to serve as QFETCH columns.
Q_DECLARE_METATYPE(Controle)

namespace {

// How a test moves the focus away from the order box.
enum class Leave { SendKeysTab, TypedTab, TypedBacktab, TypedEnter, MouseClick, SetFocus };

}  // namespace

Q_DECLARE_METATYPE(Leave)

// The order box's events, the buttons' clicks, waiting for events and the end of the program,
// on a shown window.
class EventsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form> form_;
    QWidget* Control(Controle c) { return form_->window.Control(c); }
    TextBox* Box() { return form_->window.OrderBox(); }

    // The program's order box: Enter leaves it as Tab does, and leaving it with anything but
    // an order of 3 to 30 reports once and puts the focus back, with the text selected.
    void ValidateLikeTheProgram()
    {
        RecordingEvents& e = form_->events;
        QtFormSurface& s = form_->surface;
        // Selects from 0 to the text's length, so the whole text is selected each time the box
        // gets the focus.
        e.onGotFocus = [&s] { s.SetSelection(Controle::txtOrdem, 0, int(QString::fromStdString(s.TextOf(Controle::txtOrdem)).size())); };
        // Key 13 is Enter. Setting it to 0 keeps the box from taking it, and the sent Tab moves
        // the focus, so Enter leaves the box as Tab does.
        e.onKeyPress = [&s](std::int16_t& k) {
            if (k == 13) {
                k = 0;
                s.SendKeys("{Tab}");
            }
        };
        // The text must parse whole as an integer from 3 to 30. For example "99" and "5x" both
        // fail, bringing up the message and sending the focus back to the box.
        e.onLostFocus = [&s] {
            bool ok = false;
            const int ordem = QString::fromStdString(s.TextOf(Controle::txtOrdem)).toInt(&ok);
            if (ok && ordem >= 3 && ordem <= 30)
                return;
            s.MessageBox("Entrada incorreta", 16);
            s.SetFocus(Controle::txtOrdem);
            s.SetFocus(Controle::txtOrdem);
        };
    }

    void Open()
    {
        form_->window.LoadAndShow();
        // Waiting for activation and for the box's focus keeps the events from opening out of any
        // test's own checks.
        QVERIFY(QTest::qWaitForWindowActive(&form_->window));
        QTRY_COMPARE(QApplication::focusWidget(), Box());
    }

    // alvo is used only by the mouse click and by SetFocus. Tab, Backtab and Enter go wherever the
    // Tab order leads.
    void LeaveTheBox(Leave como, Controle alvo)
    {
        switch (como) {
        case Leave::SendKeysTab: form_->surface.SendKeys("{Tab}"); break;
        case Leave::TypedTab: QTest::keyClick(Box(), Qt::Key_Tab); break;
        case Leave::TypedBacktab: QTest::keyClick(Box(), Qt::Key_Backtab, Qt::ShiftModifier); break;
        case Leave::TypedEnter: QTest::keyClick(Box(), Qt::Key_Return); break;
        case Leave::MouseClick: QTest::mouseClick(Control(alvo), Qt::LeftButton); break;
        case Leave::SetFocus: form_->surface.SetFocus(alvo); break;
        }
    }

private slots:
    // A fresh Form per test starts with no handlers and an empty record.
    void init() { form_ = std::make_unique<Form>(); }
    void cleanup() { form_.reset(); }

    void formLoadRunsBeforeTheWindowShowsThenTheBoxHasTheFocusWithItsTextSelected()
    {
        ValidateLikeTheProgram();
        bool visivelAoCarregar = true;
        // Records whether the window was already visible while Form_Load ran.
        form_->events.onLoad = [&] { visivelAoCarregar = form_->window.isVisible(); };
        Open();
        QVERIFY(!visivelAoCarregar);
        QCOMPARE(form_->events.raised, QStringList({"Form_Load", "GotFocus"}));
        // "4" is the box's text at start, and it must be fully selected.
        QCOMPARE(Box()->selectedText(), QString("4"));
    }

    void leavingTheBoxForAnotherControlRaisesLostFocusOnce_data()
    {
        QTest::addColumn<Leave>("how");
        QTest::addColumn<Controle>("target");
        QTest::newRow("Tab sent as keys") << Leave::SendKeysTab << Controle::cmdIniciar;
        QTest::newRow("Tab typed") << Leave::TypedTab << Controle::cmdIniciar;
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
        QTRY_COMPARE(QApplication::focusWidget(), Control(target));
        // The wait lets late events arrive, so a second LostFocus would be counted. The one
        // GotFocus is the one from opening the form.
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
        Box()->setText("99");
        MessageBoxAnswerer respostas;
        LeaveTheBox(Leave::TypedBacktab, Controle::cmdFechar);
        QTRY_COMPARE(QApplication::focusWidget(), Control(Controle::cmdFechar));
        QTest::qWait(50);
        // Reaching "Fechar" judges nothing, even with "99" in the box.
        QCOMPARE(form_->events.Count("LostFocus"), 0);
        // Leaving "Fechar" judges the text: one message, one LostFocus, and the focus back in the
        // box.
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
        // Three GotFocus events in all: one on opening, one when the message sends the focus back,
        // and one from the click.
        QCOMPARE(form_->events.Count("GotFocus"), 3);
    }

    void sendKeysReturnsBeforeTheKeysArrive()
    {
        Open();
        form_->surface.SendKeys("{Tab}");
        // SendKeys only queues the Tab: right after the call the focus hasn't moved and no
        // LostFocus is recorded.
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
        const QStringList antes = form_->events.raised;
        if (cause == "message box") {
            MessageBoxAnswerer respostas;
            form_->surface.MessageBox("Entrada incorreta", 16);
            // The call returns while the box is still open, and the answerer replies later.
            QCOMPARE(respostas.answered, 0);  // the box opens and the call returns
            QTRY_COMPARE(respostas.answered, 1);
        } else if (cause == "another window") {
            QWidget outra;
            outra.show();
            outra.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&outra));
            form_->window.activateWindow();
        } else {
            QMenu menu;
            menu.addAction("item");
            // exec blocks until the menu closes, so a timer closes it after 100 ms.
            QTimer::singleShot(100, &menu, &QMenu::close);
            menu.exec(form_->window.mapToGlobal(QPoint(300, 300)));
            form_->window.activateWindow();  // a popup takes no activation where a window manager runs
        }
        QVERIFY(QTest::qWaitForWindowActive(&form_->window));
        QTRY_COMPARE(QApplication::focusWidget(), Box());
        QTest::qWait(50);
        // Losing and regaining activation must add nothing to the record, neither LostFocus nor
        // GotFocus.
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
            QTest::mousePress(Control(target), Qt::LeftButton);
        } else {
            LeaveTheBox(how, target);
        }
        QTRY_COMPARE(respostas.answered, 1);
        QTest::qWait(100);
        // A further 100 ms must bring no second message.
        QCOMPARE(respostas.answered, 1);
        QCOMPARE(QApplication::focusWidget(), Box());
        QCOMPARE(Box()->selectedText(), QString("99"));
        QCOMPARE(form_->events.Count("LostFocus"), 1);
        // No button may be left drawn as pressed, and the check box must not have been ticked by
        // the refused click.
        for (Controle c : {Controle::cmdIniciar, Controle::cmdContinua, Controle::chkPausado})
            QVERIFY(!static_cast<QAbstractButton*>(Control(c))->isDown());
        QVERIFY(!form_->window.CheckBox()->isChecked());
    }

    void aClickRaisesItsButtonsHandlerOnceAfterTheBoxIsLeft_data()
    {
        QTest::addColumn<Controle>("button");
        QTest::addColumn<QStringList>("handlers");
        QTest::newRow("Iniciar") << Controle::cmdIniciar << QStringList{"LostFocus", "cmdIniciar_Click"};
        QTest::newRow("Próxima") << Controle::cmdContinua << QStringList{"LostFocus", "cmdContinua_Click"};
        QTest::newRow("Fechar, judging nothing") << Controle::cmdFechar << QStringList{"cmdFechar_Click"};
        QTest::newRow("Ver etapas") << Controle::chkPausado << QStringList{"LostFocus", "chkPausado_Click"};
    }
    void aClickRaisesItsButtonsHandlerOnceAfterTheBoxIsLeft()
    {
        QFETCH(Controle, button);
        QFETCH(QStringList, handlers);
        ValidateLikeTheProgram();
        Open();
        QTest::mouseClick(Control(button), Qt::LeftButton);
        // mid(2) skips the Form_Load and GotFocus recorded by Open. "Fechar" raises no LostFocus,
        // as in theFocusOnItsWayToFecharLeavesTheTextUnjudged.
        QCOMPARE(form_->events.raised.mid(2), handlers);
    }

    void thePlaybackControlsRaiseTheirHandlersForTheUserOnly()
    {
        Open();
        form_->surface.SetLogicalScale(0, 0, 1280, 1024);
        float topo = 100;
        for (Controle c : {Controle::cmdAnterior, Controle::cmdReproduzir, Controle::cmdInicio, Controle::cmdFim,
                           Controle::spnVelocidade, Controle::sldPasso}) {
            // The six controls are stacked 40 units apart in a column on a 1280 by 1024 logical
            // scale.
            form_->surface.PlaceControl(c, 1104, topo, 172, 30);
            topo += 40;
        }
        for (Controle c : {Controle::cmdAnterior, Controle::cmdReproduzir, Controle::cmdInicio, Controle::cmdFim,
                           Controle::sldPasso, Controle::picQuadro})
            form_->surface.SetControlEnabled(c, true);
        form_->surface.SetRange(Controle::sldPasso, 0, 25);
        form_->surface.SetRange(Controle::spnVelocidade, 1, 60);
        form_->surface.SetValue(Controle::sldPasso, 10);
        form_->surface.SetValue(Controle::spnVelocidade, 2);
        form_->surface.SetCheckBoxValue(Controle::chkPausado, 1);
        // This first click takes the focus off the order box, and the record is then cleared, so
        // the list compared holds only the actions that follow.
        QTest::mouseClick(Control(Controle::cmdAnterior), Qt::LeftButton);
        form_->events.raised.clear();

        for (Controle c : {Controle::cmdAnterior, Controle::cmdReproduzir, Controle::cmdInicio, Controle::cmdFim})
            QTest::mouseClick(Control(c), Qt::LeftButton);
        auto* posicao = static_cast<QAbstractSlider*>(Control(Controle::sldPasso));
        posicao->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QTest::keyClick(Control(Controle::spnVelocidade), Qt::Key_Up);
        // The values after the names come from one step each: the slider from 10 to 11 and the
        // speed from 2 to 3.
        QCOMPARE(form_->events.raised,
                 QStringList({"cmdAnterior_Click", "cmdReproduzir_Click", "cmdInicio_Click", "cmdFim_Click",
                              "sldPasso_Change 11", "spnVelocidade_Change 3"}));
    }

    void steppingKeysReachTheProgramWheneverTheOrderBoxDoesNotHoldTheFocus_data()
    {
        QTest::addColumn<Controle>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("raised");
        const auto ctrl = int(Qt::ControlModifier);
        QTest::newRow("Right on the board") << Controle::picQuadro << int(Qt::Key_Right) << 0 << "KeyDown 0";
        QTest::newRow("Ctrl+Left on the board") << Controle::picQuadro << int(Qt::Key_Left) << ctrl << "KeyDown 1 Ctrl";
        QTest::newRow("Page Down on a button") << Controle::cmdIniciar << int(Qt::Key_PageDown) << 0 << "KeyDown 2";
        QTest::newRow("Page Up on the slider") << Controle::sldPasso << int(Qt::Key_PageUp) << 0 << "KeyDown 3";
        QTest::newRow("Space on the board") << Controle::picQuadro << int(Qt::Key_Space) << 0 << "KeyDown 4";
        QTest::newRow("Home on the speed box") << Controle::spnVelocidade << int(Qt::Key_Home) << 0 << "KeyDown 5";
        QTest::newRow("End on the check box") << Controle::chkPausado << int(Qt::Key_End) << 0 << "KeyDown 6";
        QTest::newRow("+ on the keypad") << Controle::picQuadro << int(Qt::Key_Plus) << int(Qt::KeypadModifier)
                                         << "KeyDown 7";
        QTest::newRow("- on the board") << Controle::picQuadro << int(Qt::Key_Minus) << 0 << "KeyDown 8";
        // On a focused button or check box, Space is taken as a click, and KeyDown is not in what
        // the filter keeps.
        QTest::newRow("Space presses a focused button") << Controle::cmdAnterior << int(Qt::Key_Space) << 0
                                                        << "cmdAnterior_Click";
        QTest::newRow("Space ticks the focused check box") << Controle::chkPausado << int(Qt::Key_Space) << 0
                                                           << "chkPausado_Click";
        // While the order box holds the focus, these keys raise no KeyDown and leave its text
        // unchanged.
        QTest::newRow("Right in the order box") << Controle::txtOrdem << int(Qt::Key_Right) << 0 << "";
        QTest::newRow("Home in the order box") << Controle::txtOrdem << int(Qt::Key_Home) << 0 << "";
    }
    void steppingKeysReachTheProgramWheneverTheOrderBoxDoesNotHoldTheFocus()
    {
        QFETCH(Controle, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, raised);
        Open();
        for (Controle c : {Controle::cmdAnterior, Controle::sldPasso, Controle::picQuadro})
            form_->surface.SetControlEnabled(c, true);
        form_->surface.PlaceControl(Controle::picQuadro, 500, 400, 200, 200);
        form_->surface.SetFocus(focus);
        QTRY_COMPARE(QApplication::focusWidget(), Control(focus));
        form_->events.raised.clear();
        QTest::keyClick(Control(focus), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Only KeyDown, button and check-box entries are kept, so focus events don't enter the
        // comparison.
        QCOMPARE(form_->events.raised.filter(QRegularExpression("^(KeyDown|cmd|chk)")),
                 raised.isEmpty() ? QStringList() : QStringList{raised});
        if (focus == Controle::txtOrdem)
            QCOMPARE(Box()->text(), QString("4"));
    }

    void keyAsciiDecidesWhatTheBoxTakes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("codes");
        QTest::addColumn<QString>("text");
        QTest::newRow("passed unchanged") << "12a" << "none" << "49 50 97" << "12a";
        QTest::newRow("slash dropped") << "1/2" << "drop slash" << "49 47 50" << "12";
        // The sent space comes back through KeyPress as code 32, between the codes of the two
        // typed characters.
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
        // Setting k to 0 drops the character, and any other value replaces it.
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
        Box()->clear();
        form_->events.raised.clear();
        for (QChar c : typed) {
            if (c == '\r')
                QTest::keyClick(Box(), Qt::Key_Return);
            else
                QTest::keyClicks(Box(), QString(c));
            // The short wait between keys keeps sent keys in their place among the typed ones.
            QTest::qWait(1);
        }
        QTRY_COMPARE(Box()->text(), text);
        QStringList esperados;
        for (const QString& codigo : codes.split(' '))
            esperados << "KeyPress " + codigo;
        QCOMPARE(form_->events.raised, esperados);
    }

    void thePlayTimerRaisesItsHandlerUntilItIsStoppedOrTheProgramEnds_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("interval 0") << "stop";
        QTest::newRow("Fechar pressed") << "Fechar";
        QTest::newRow("window closed from its frame") << "frame";
    }
    void thePlayTimerRaisesItsHandlerUntilItIsStoppedOrTheProgramEnds()
    {
        QFETCH(QString, how);
        // Closing the window from its frame then ends the program, as "Fechar" does.
        form_->events.onClose = [this] { form_->surface.EndProgram(); };
        Open();
        form_->surface.SetTimerInterval(20);
        QTRY_VERIFY(form_->events.Count("tmrReproducao_Timer") >= 3);
        if (how == "stop")
            form_->surface.SetTimerInterval(0);
        else if (how == "Fechar")
            QTest::mouseClick(Control(Controle::cmdFechar), Qt::LeftButton);
        else
            form_->window.close();
        // Whichever way playback ended, the timer must be stopped at once, and no tick may follow
        // in the next 100 ms.
        QVERIFY(!form_->window.TimerActive());
        const qsizetype tiques = form_->events.Count("tmrReproducao_Timer");
        QTest::qWait(100);
        QCOMPARE(form_->events.Count("tmrReproducao_Timer"), tiques);
        form_->surface.SetTimerInterval(20);
        // Setting an interval starts the timer again only when it was stopped with interval 0, and
        // not once the program has ended.
        QCOMPARE(form_->window.TimerActive(), how == "stop");
    }

    void nothingIsRaisedOnceTheProgramEnds()
    {
        Open();
        form_->surface.EndProgram();
        const QStringList antes = form_->events.raised;
        QTest::mouseClick(Control(Controle::cmdIniciar), Qt::LeftButton);
        // After EndProgram, a click on Iniciar adds nothing to the record.
        QCOMPARE(form_->events.raised, antes);
    }
};

// Widgets are shown here, so the test needs a full GUI application.
QTEST_MAIN(EventsTest)
#include "EventsTest.moc"
