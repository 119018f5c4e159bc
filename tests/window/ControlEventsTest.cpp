/*
 * Tests how a shown window turns user actions into recorded handler names for the form built from
 * ShownForm. Each test gets a fresh Form from init, and events.raised lists every name raised,
 * with arguments where a control has a value. Button clicks must raise LostFocus before their
 * handler, except on Fechar. The playback controls raise only for user actions, and stepping keys
 * become numbered KeyDown entries unless the order box holds the focus. The play timer must stop
 * for good when the program ends, and after EndProgram nothing more is recorded.
 */
#include <QAbstractSlider>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

#include "ShownForm.h"

// Lets Controle be a data column read back by QFETCH.
Q_DECLARE_METATYPE(Controle)

// The buttons' clicks, the playback controls and the stepping keys, the play timer and the end
// of the program, on a shown window.
class ControlEventsTest : public QObject, ShownForm {
    Q_OBJECT

private slots:
    // A new Form per test keeps recorded events, focus and timer state from carrying into the next
    // test.
    void init() { form_ = std::make_unique<Form>(); }
    void cleanup() { form_.reset(); }

    void aClickRaisesItsButtonsHandlerOnceAfterTheBoxIsLeft_data()
    {
        QTest::addColumn<Controle>("button");
        QTest::addColumn<QStringList>("handlers");
        QTest::newRow("Iniciar") << Controle::cmdIniciar << QStringList{"LostFocus", "cmdIniciar_Click"};
        QTest::newRow("Próxima") << Controle::cmdContinua << QStringList{"LostFocus", "cmdContinua_Click"};
        // Fechar is expected to raise its handler with no LostFocus ahead of it.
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
        // Only the entries after the first two recorded are compared.
        QCOMPARE(form_->events.raised.mid(2), handlers);
    }

    void thePlaybackControlsRaiseTheirHandlersForTheUserOnly()
    {
        Open();
        // The logical scale sets the 1280 by 1024 units, so the placements below are layout units:
        // six controls stacked 40 apart from a top of 100.
        form_->surface.SetLogicalScale(0, 0, 1280, 1024);
        float topo = 100;
        for (Controle c : {Controle::cmdAnterior, Controle::cmdReproduzir, Controle::cmdInicio, Controle::cmdFim,
                           Controle::spnVelocidade, Controle::sldPasso}) {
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
        // This first click takes focus off its earlier holder; clearing the list afterwards drops
        // that LostFocus, so the expected list holds the actions only.
        QTest::mouseClick(Control(Controle::cmdAnterior), Qt::LeftButton);
        form_->events.raised.clear();

        for (Controle c : {Controle::cmdAnterior, Controle::cmdReproduzir, Controle::cmdInicio, Controle::cmdFim})
            QTest::mouseClick(Control(c), Qt::LeftButton);
        auto* posicao = static_cast<QAbstractSlider*>(Control(Controle::sldPasso));
        // triggerAction steps the slider as a user would, from the program-set 10 to 11.
        posicao->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        // The Up key raises the speed from 2 to 3; the SetValue calls earlier were made by the
        // program and are not expected in the list.
        QTest::keyClick(Control(Controle::spnVelocidade), Qt::Key_Up);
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
        // Expected KeyDown codes run 0 to 8 in row order: Right, Ctrl+Left, Page Down, Page Up,
        // Space, Home, End, keypad plus, minus.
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
        // Space on a focused button or check box presses it instead of raising a KeyDown.
        QTest::newRow("Space presses a focused button") << Controle::cmdAnterior << int(Qt::Key_Space) << 0
                                                        << "cmdAnterior_Click";
        QTest::newRow("Space ticks the focused check box") << Controle::chkPausado << int(Qt::Key_Space) << 0
                                                           << "chkPausado_Click";
        // In the order box, these keys raise nothing and leave the text unchanged.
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
        // The board is given a place and size so it can be shown and take the focus.
        form_->surface.PlaceControl(Controle::picQuadro, 500, 400, 200, 200);
        form_->surface.SetFocus(focus);
        // QTRY waits for the focus to settle before the key is sent.
        QTRY_COMPARE(QApplication::focusWidget(), Control(focus));
        form_->events.raised.clear();
        QTest::keyClick(Control(focus), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // The filter keeps only KeyDown, cmd and chk entries, so LostFocus and other names do not
        // affect the comparison.
        QCOMPARE(form_->events.raised.filter(QRegularExpression("^(KeyDown|cmd|chk)")),
                 raised.isEmpty() ? QStringList() : QStringList{raised});
        if (focus == Controle::txtOrdem)
            QCOMPARE(Box()->text(), QString("4"));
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
        // Closing from the frame ends the program through this callback, as Fechar does.
        form_->events.onClose = [this] { form_->surface.EndProgram(); };
        Open();
        form_->surface.SetTimerInterval(20);
        // At 20 ms per tick, three ticks show the timer is really running before it is stopped.
        QTRY_VERIFY(form_->events.Count("tmrReproducao_Timer") >= 3);
        if (how == "stop")
            form_->surface.SetTimerInterval(0);
        else if (how == "Fechar")
            QTest::mouseClick(Control(Controle::cmdFechar), Qt::LeftButton);
        else
            form_->window.close();
        // Checked right away: the stop must take effect at once, not on a later tick.
        QVERIFY(!form_->window.TimerActive());
        const qsizetype tiques = form_->events.Count("tmrReproducao_Timer");
        // 100 ms spans about five intervals, so a timer still running would add ticks.
        QTest::qWait(100);
        QCOMPARE(form_->events.Count("tmrReproducao_Timer"), tiques);
        form_->surface.SetTimerInterval(20);
        // Setting an interval again restarts the timer only when it was merely stopped; once the
        // program has ended it stays off.
        QCOMPARE(form_->window.TimerActive(), how == "stop");
    }

    void nothingIsRaisedOnceTheProgramEnds()
    {
        Open();
        form_->surface.EndProgram();
        const QStringList antes = form_->events.raised;
        // After EndProgram, a click must add nothing to the recorded list.
        QTest::mouseClick(Control(Controle::cmdIniciar), Qt::LeftButton);
        QCOMPARE(form_->events.raised, antes);
    }
};

QTEST_MAIN(ControlEventsTest)
#include "ControlEventsTest.moc"
