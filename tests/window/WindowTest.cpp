/*
 * Drives the Form window under QtTest to check that it matches its design and behaves as the
 * program expects. Before every test, init builds a fresh Form. Its window hands out widgets by
 * Controle value, its surface takes placements, colours, focus and selections in the program's own
 * units, and its events record what the program was told. Each data-driven test pairs a _data
 * slot, which fills named columns row by row, with a test slot that fetches those columns for each
 * row. Places and sizes are given in twips or logical units and checked against widget pixels
 * through the window's twips-per-pixel ratio.
 */
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "FontFaces.h"
#include "RecordingEvents.h"

// Registers Controle with Qt's meta-type system so it can be a QTest data column and be fetched
// with QFETCH like the built-in types.
Q_DECLARE_METATYPE(Controle)

// The window as designed, and its places and sizes in twips and logical units.
class WindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form> form_;
    // Every test reaches widgets through this lookup, so a Controle the window does not map would
    // fail here rather than in the test's own check.
    QWidget* Control(Controle c) { return form_->window.Control(c); }

private slots:
    // QtTest calls init before every test function, so each test starts from a newly built window
    // and no focus, size or colour set by one test carries into the next.
    void init() { form_ = std::make_unique<Form>(); }
    // Destroys the form after each test, so windows shown by one test are gone before the next
    // one's init.
    void cleanup() { form_.reset(); }

    void theWindowIsForm1WithTheSevenDesignedControls_data()
    {
        // The columns are the designed control, the widget class it must inherit, its caption, its
        // rectangle in twips, the installed font family it must resolve to, and its point size.
        QTest::addColumn<Controle>("control");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("twips");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::newRow("cmdContinua") << Controle::cmdContinua << "QPushButton" << "Próxima"
                                     << QRect(180, 4710, 1335, 435) << "Liberation Serif" << 12.0;
        QTest::newRow("chkPausado") << Controle::chkPausado << "QCheckBox" << "Ver etapas"
                                    << QRect(330, 4230, 1545, 345) << "Liberation Serif" << 12.0;
        QTest::newRow("cmdIniciar") << Controle::cmdIniciar << "QPushButton" << "Iniciar"
                                    << QRect(270, 2490, 1245, 405) << "Liberation Sans" << 9.75;
        QTest::newRow("cmdFechar") << Controle::cmdFechar << "QPushButton" << "Fechar"
                                   << QRect(5190, 3720, 1035, 315) << "Liberation Sans" << 9.75;
        QTest::newRow("txtOrdem") << Controle::txtOrdem << "QLineEdit" << "4" << QRect(570, 1530, 705, 615)
                                  << "Liberation Sans" << 24.0;
        QTest::newRow("lblOrdem") << Controle::lblOrdem << "QLabel" << "Ordem:" << QRect(150, 90, 1785, 495)
                                  << "Liberation Sans" << 24.0;
        QTest::newRow("Label1") << Controle::Label1 << "QLabel" << "(de 3 a 30)" << QRect(150, 810, 1755, 465)
                                << "Liberation Serif" << 18.0;
    }
    void theWindowIsForm1WithTheSevenDesignedControls()
    {
        QFETCH(Controle, control);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QRect, twips);
        QFETCH(QString, family);
        QFETCH(double, points);
        // The title is checked once per row, so it is tested seven times with the same
        // expectation.
        QCOMPARE(form_->window.windowTitle(), QString("Form1"));
        QWidget* c = Control(control);
        // inherits takes a C string, so the class name is converted from the QString column.
        QVERIFY(c->inherits(qPrintable(kind)));
        QCOMPARE(QString::fromStdString(form_->surface.TextOf(control)), text);
        // Twips are turned into pixels by dividing by this per-axis ratio and rounding. For
        // example, at 15 twips per pixel, cmdContinua's 180 x 4710 corner becomes pixel 12 x 314
        // and its 1335 x 435 size becomes 89 x 29.
        const QPointF tpp = form_->window.TwipsPerPixel();
        QCOMPARE(c->geometry(), QRect(qRound(twips.x() / tpp.x()), qRound(twips.y() / tpp.y()),
                                      qRound(twips.width() / tpp.x()), qRound(twips.height() / tpp.y())));
        // QFontInfo reports the family actually matched, not the one asked for, so this checks
        // that the requested face resolved to an installed one.
        QCOMPARE(QFontInfo(c->font()).family(), family);
        // Every designed control is expected to be bold whatever its face or size.
        QVERIFY(c->font().bold());
        QCOMPARE(c->font().pointSizeF(), points);
    }

    void theProgramsFaceNamesResolveToInstalledFaces_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("installed");
        QTest::newRow("ARIAL") << "ARIAL" << "Liberation Sans";
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("comic sans ms") << "comic sans ms" << "Comic Neue";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans";
    }
    void theProgramsFaceNamesResolveToInstalledFaces()
    {
        QFETCH(QString, asked);
        QFETCH(QString, installed);
        // The asked names mix cases, as in "ARIAL" and "comic sans ms", so the lookup must match
        // face names without regard to case.
        const QFont fonte = ProgramFont(asked.toStdString(), 12);
        QCOMPARE(QFontInfo(fonte).family(), installed);
        QVERIFY(QFontInfo(fonte).bold());
    }

    void tabGoesFromTheBoxThroughTheButtonsThePlaybackTheBoardAndFecharAndBack()
    {
        form_->window.show();
        QVERIFY(QTest::qWaitForWindowActive(&form_->window));
        // The board is placed at a visible size before the walk, since it is one of the stops the
        // Tab chain must reach.
        form_->surface.PlaceControl(Controle::picQuadro, 500, 400, 200, 200);
        // The walk starts in the order box, so the first Tab must land on cmdIniciar.
        form_->surface.SetFocus(Controle::txtOrdem);
        // "Fechar" last: one Tab too many from the order box must not close the program.
        const Controle ordem[] = {Controle::cmdIniciar,    Controle::chkPausado,  Controle::cmdContinua,
                                  Controle::cmdConferir,   Controle::cmdAnterior, Controle::cmdReproduzir,
                                  Controle::cmdInicio,     Controle::cmdFim,      Controle::spnVelocidade,
                                  Controle::sldPasso,      Controle::chkExplicar, Controle::chkAdivinhar,
                                  Controle::chkContraste,  Controle::cmdExportar, Controle::cmdApresentar,
                                  Controle::picQuadro,     Controle::cmdFechar,   Controle::txtOrdem};
        // Each Tab is sent to whichever widget holds focus at that moment, so one wrong stop makes
        // every later comparison fail. The list ends back on txtOrdem, which proves the chain
        // wraps around.
        for (Controle proximo : ordem) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), Control(proximo));
        }
        // Both labels must refuse focus, which is why neither appears in the Tab order above.
        QCOMPARE(Control(Controle::lblOrdem)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Control(Controle::Label1)->focusPolicy(), Qt::NoFocus);
    }

    // Each control that steps tells the keys that do the same, in Portuguese.
    void thePlaybackControlsNameTheirKeysInTheirTips_data()
    {
        QTest::addColumn<Controle>("control");
        QTest::addColumn<QString>("key");
        QTest::newRow("Próxima") << Controle::cmdContinua << "Page Down";
        QTest::newRow("Anterior") << Controle::cmdAnterior << "Page Up";
        QTest::newRow("Reproduzir") << Controle::cmdReproduzir << "Espaço";
        QTest::newRow("Início") << Controle::cmdInicio << "Home";
        QTest::newRow("Fim") << Controle::cmdFim << "End";
        QTest::newRow("speed") << Controle::spnVelocidade << "+";
        QTest::newRow("slider") << Controle::sldPasso << "Ctrl+→";
        QTest::newRow("board") << Controle::picQuadro << "Ctrl+←";
    }
    void thePlaybackControlsNameTheirKeysInTheirTips()
    {
        QFETCH(Controle, control);
        QFETCH(QString, key);
        // On failure the actual tip text is printed, so the missing key name can be seen.
        QVERIFY2(Control(control)->toolTip().contains(key), qPrintable(Control(control)->toolTip()));
    }

    void twipsFollowTheScreensLogicalResolution()
    {
        QScreen* tela = form_->window.screen();
        const float tppX = form_->surface.TwipsPerPixelX(), tppY = form_->surface.TwipsPerPixelY();
        // Twips per pixel is 1440 divided by the logical dots per inch, so a 96 dpi screen gives
        // 15. The result is compared as float because the surface reports floats.
        QCOMPARE(tppX, float(1440 / tela->logicalDotsPerInchX()));
        QCOMPARE(tppY, float(1440 / tela->logicalDotsPerInchY()));
        // The screen size in twips is the pixel geometry times the same ratio, so both follow the
        // logical resolution rather than the physical one.
        QCOMPARE(form_->surface.ScreenWidthTwips(), float(tela->geometry().width() * tppX));
        QCOMPARE(form_->surface.ScreenHeightTwips(), float(tela->geometry().height() * tppY));
    }

    void theOuterSizeReadsBackAsSetAndTheClientAreaLeavesRoomForTheFrame_data()
    {
        QTest::addColumn<float>("widthPixels");
        QTest::addColumn<float>("heightPixels");
        // 14800/15 is about 986.67 pixels, so the outer width in twips need not be a whole number
        // of pixels.
        QTest::newRow("1024 x 768 screen") << 14800.f / 15 << 768.f;
        QTest::newRow("800 x 600 screen") << 11440.f / 15 << 600.f;
        QTest::newRow("1280 x 1024 screen") << 1280.f << 14820.f / 15;
        QTest::newRow("a fraction of a pixel") << 500.3f << 300.7f;
    }
    void theOuterSizeReadsBackAsSetAndTheClientAreaLeavesRoomForTheFrame()
    {
        QFETCH(float, widthPixels);
        QFETCH(float, heightPixels);
        QtFormSurface& s = form_->surface;
        const float largura = widthPixels * s.TwipsPerPixelX(), altura = heightPixels * s.TwipsPerPixelY();
        // Height is set before width, and each must still read back exactly as set.
        s.SetWindowHeight(altura);
        s.SetWindowWidth(largura);
        QCOMPARE(s.WindowWidth(), largura);
        QCOMPARE(s.WindowHeight(), altura);
        // The client area is the rounded outer size less 8 pixels across and 34 down. For the
        // first row, 986.67 rounds to 987 and gives 979, and 768 gives 734.
        const QSize cliente(qRound(widthPixels) - 8, qRound(heightPixels) - 34);
        QCOMPARE(form_->window.size(), cliente);
        QCOMPARE(form_->window.Drawing().ClientSize(), cliente);
    }

    // The user may resize the window; what is placed in logical units follows, and the program
    // hears of the new size to draw everything again.
    void aResizedWindowPlacesItsControlsAgainAndTellsTheProgram()
    {
        form_->window.LoadAndShow();
        form_->window.SetClientSize({400, 300});
        form_->surface.SetLogicalScale(0, 0, 400, 300);
        form_->surface.PlaceControl(Controle::cmdIniciar, 20, 40, 80, 30);
        // The size limits must be unbounded, or the user could not resize the window.
        QCOMPARE(form_->window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // Events raised while loading and showing are cleared, so only the resize below is
        // counted.
        form_->events.raised.clear();
        form_->window.resize(800, 700);
        // The scale keeps one unit per pixel ratio on both axes. In 800 x 700 that is 2 pixels per
        // unit, and the 300-unit height fills 600 pixels centred with 50 pixels above. So (20, 40)
        // maps to (40, 50 + 80) and 80 x 30 maps to 160 x 60.
        QCOMPARE(Control(Controle::cmdIniciar)->geometry(), QRect(40, 130, 160, 60));
        QCOMPARE(form_->window.Drawing().ClientSize(), QSize(800, 700));
        // Exactly one Form_Resize is expected for one resize, not one per changed dimension.
        QCOMPARE(form_->events.Count("Form_Resize"), 1);
    }

    void windowLeftAndTopPlaceTheFramesCorner()
    {
        QtFormSurface& s = form_->surface;
        s.SetWindowLeft(280 * s.TwipsPerPixelX());
        s.SetWindowTop(12 * s.TwipsPerPixelY());
        // Left and top place the outer frame's corner, so frameGeometry is compared and not the
        // client geometry.
        QCOMPARE(form_->window.frameGeometry().topLeft(), QPoint(280, 12));
    }

    void placeControlTakesLogicalUnits_data()
    {
        QTest::addColumn<QRectF>("scale");
        QTest::addColumn<QRectF>("placed");
        // Every row places the button on the client pixels (20, 40), 80 x 30, of a 400 x 300 area.
        QTest::newRow("pixels") << QRectF(0, 0, 400, 300) << QRectF(20, 40, 80, 30);
        // 1024 units across 400 pixels is 2.56 units per pixel, so 20 x 2.56 = 51.2 units lands on
        // pixel 20.
        QTest::newRow("screen of 1024 x 768") << QRectF(0, 0, 1024, 768)
                                              << QRectF(20 * 2.56, 40 * 2.56, 80 * 2.56, 30 * 2.56);
        // 800 by 300 on a 400 by 300 area gives 2 units per pixel on both axes. The 600 units of
        // height are centred on 0 to 300, so the top is at -150, and -70 lands on pixel 40.
        QTest::newRow("wider than tall, centred down") << QRectF(0, 0, 800, 300) << QRectF(40, -70, 160, 60);
        // With the origin at (100, 50), subtracting it from (120, 90) leaves the same (20, 40).
        QTest::newRow("origin moved") << QRectF(100, 50, 400, 300) << QRectF(120, 90, 80, 30);
    }
    void placeControlTakesLogicalUnits()
    {
        QFETCH(QRectF, scale);
        QFETCH(QRectF, placed);
        form_->window.SetClientSize({400, 300});
        form_->surface.SetLogicalScale(scale.left(), scale.top(), scale.right(), scale.bottom());
        form_->surface.PlaceControl(Controle::cmdIniciar, placed.left(), placed.top(), placed.width(),
                                    placed.height());
        QCOMPARE(Control(Controle::cmdIniciar)->geometry(), QRect(20, 40, 80, 30));
    }

    void aControlShowsTheBackColourItIsGiven_data()
    {
        QTest::addColumn<Controle>("control");
        QTest::newRow("button") << Controle::cmdIniciar;
        QTest::newRow("check box") << Controle::chkPausado;
        QTest::newRow("label") << Controle::Label1;
    }
    void aControlShowsTheBackColourItIsGiven()
    {
        QFETCH(Controle, control);
        const QColor claro(255, 250, 245);
        // The colour goes in as the program's Rgb value, while the grabbed pixels are compared as
        // a QColor of the same components.
        form_->surface.SetControlBackColor(control, Rgb(255, 250, 245));
        const QImage imagem = Control(control)->grab().toImage();
        int daCor = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                daCor += imagem.pixelColor(x, y) == claro;
        // More than half of the grabbed pixels must match, which allows for borders, text and the
        // box mark. On failure the count is printed.
        QVERIFY2(daCor > imagem.width() * imagem.height() / 2, qPrintable(QString::number(daCor)));
    }

    void theCheckBoxStartsWhiteAndTheLabelsTakeTheCaptionTextColour()
    {
        const QColor legenda = QApplication::palette().color(QPalette::HighlightedText);
        // The check box's inner pixel at (2, 2) must be white before any colour is set.
        QCOMPARE(Control(Controle::chkPausado)->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
        // The labels' corner pixel must carry the application palette's highlighted-text colour,
        // read at run time rather than fixed.
        QCOMPARE(Control(Controle::lblOrdem)->grab().toImage().pixelColor(1, 1), legenda);
        QCOMPARE(Control(Controle::Label1)->grab().toImage().pixelColor(1, 1), legenda);
    }

    void aSelectionCountsCharactersNotUtf16Units_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("selected");
        QTest::newRow("ascii") << "1234" << 0 << 4 << "1234";
        QTest::newRow("accented") << "ação" << 1 << 2 << "çã";
        // The emoji is two UTF-16 units but one character, so a length of 3 from 0 must cover four
        // units: "7", the emoji and "9".
        QTest::newRow("past U+FFFF") << "7\U0001F600" "9" << 0 << 3 << "7\U0001F600" "9";
        // Start 1 counts the emoji as one character, so the selection begins after both of its
        // UTF-16 units.
        QTest::newRow("after a wide one") << "\U0001F600" "12" << 1 << 2 << "12";
        // A length past the end selects only what exists, here the whole of "12".
        QTest::newRow("longer than the text") << "12" << 0 << 10 << "12";
    }
    void aSelectionCountsCharactersNotUtf16Units()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, selected);
        auto* box = qobject_cast<QLineEdit*>(Control(Controle::txtOrdem));
        box->setText(text);
        // Start and length are given in characters, and the surface must convert them before the
        // line edit selects.
        form_->surface.SetSelection(Controle::txtOrdem, start, length);
        QCOMPARE(box->selectedText(), selected);
    }
};

// QTEST_MAIN creates the application that the widgets need and runs every private slot of
// WindowTest as a test.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
