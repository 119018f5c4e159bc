/*
 * Checks that boxes, lines, printed text and numbers drawn through a Form's surface land in the
 * window's kept image at the client pixels the logical scale maps them to. Each test gets a fresh
 * Form with a 200 by 100 client area on a white background. Pixel reads an image at client
 * coordinates by scaling them with the image's device pixel ratio. Ink finds the bounding box of
 * the dark pixels in an area. The data-driven tests pair a Scale, the logical corners given to
 * SetLogicalScale, with results worked out in client pixels.
 */
#include <QFontMetricsF>
#include <QtTest>
#include <memory>

#include "FontFaces.h"
#include "RecordingEvents.h"

namespace {

// The colours are exact, so they can be compared with QColor values: kBlue with Qt::blue, kGreen
// with QColor(0, 160, 0).
constexpr Cor kWhite = Rgb(255, 255, 255), kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 255),
              kGreen = Rgb(0, 160, 0);

// The logical left-top and right-bottom corners, passed in this order to SetLogicalScale.
struct Scale {
    float x1, y1, x2, y2;
};

}  // namespace

// Registering the type lets Scale be a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Scale)

namespace {

QColor Pixel(const QImage& imagem, int x, int y)
{
    // A client pixel covers r device pixels, so with a ratio of 2 the client point (20, 10) is
    // read at image pixel (40, 20).
    const qreal r = imagem.devicePixelRatio();
    return imagem.pixelColor(int(x * r), int(y * r));
}

// The pixels clearly darker than the white background, in client pixels.
QRect Ink(const QImage& imagem, const QRect& area)
{
    // It starts null, and OR-ing a null rectangle with a pixel gives that pixel. An area with no
    // dark ink therefore returns a null rectangle, whose width and height are 0.
    QRect tinta;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(Pixel(imagem, x, y).rgb()) < 128)
                tinta |= QRect(x, y, 1, 1);
    return tinta;
}

}  // namespace

// Drawing through the surface lands in the window's kept image at the mapped pixels.
class DrawingTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Form> form_;
    const QImage& Image() { return form_->window.Image(); }
    void UseScale(const Scale& s) { form_->surface.SetLogicalScale(s.x1, s.y1, s.x2, s.y2); }

private slots:
    void init()
    {
        // Every test starts from a new Form, so no scale, colour or drawing carries over from the
        // test before.
        form_ = std::make_unique<Form>();
        form_->window.SetClientSize({200, 100});
        form_->surface.SetBackColor(kWhite);
    }
    void cleanup() { form_.reset(); }

    void aBoxLandsOnTheClientPixelsItsLogicalCornersMapTo_data()
    {
        // Whatever the scale, each row's logical corners must map onto the same client box.
        QTest::addColumn<Scale>("scale");
        QTest::addColumn<QRectF>("corners");
        // Every row maps its box onto the client pixels (20, 10) to (60, 40).
        QTest::newRow("pixels") << Scale{0, 0, 200, 100} << QRectF(QPointF(20, 10), QPointF(60, 40));
        // At 1000 units across 200 pixels there are 5 units a pixel, so (100, 50) and (300, 200)
        // divide down to (20, 10) and (60, 40).
        QTest::newRow("five units a pixel") << Scale{0, 0, 1000, 500} << QRectF(QPointF(100, 50), QPointF(300, 200));
        // One scale across and down, the rest of the client area shared on both sides.
        QTest::newRow("wider than tall, centred down") << Scale{0, 0, 400, 100}
                                                       << QRectF(QPointF(40, -30), QPointF(120, 30));
        // Each direction covers 200 by 100 units on 200 by 100 pixels, so the corners only shift
        // by the origin: (120, 110) minus (100, 100) gives (20, 10).
        QTest::newRow("origin moved") << Scale{100, 100, 300, 200} << QRectF(QPointF(120, 110), QPointF(160, 140));
        // With y1 above y2, y grows upward, so pixel y is 100 minus y: 60 maps to 40 and 90 maps
        // to 10.
        QTest::newRow("upward y, corners swapped") << Scale{0, 100, 200, 0}
                                                   << QRectF(QPointF(60, 60), QPointF(20, 90));
        // The down scale of 7.68 units a pixel is the larger, so it is used across too. 200 pixels
        // then hold 1536 units, which puts 256 blank units on each side, and x = -102.4 maps to
        // (-102.4 + 256) / 7.68 = 20.
        QTest::newRow("screen of 1024 x 768, centred across") << Scale{0, 0, 1024, 768}
                                                              << QRectF(QPointF(-102.4, 76.8), QPointF(204.8, 307.2));
    }
    void aBoxLandsOnTheClientPixelsItsLogicalCornersMapTo()
    {
        QFETCH(Scale, scale);
        QFETCH(QRectF, corners);
        UseScale(scale);
        form_->surface.SetFillColor(kRed);
        // Fill style 0 fills the box with the fill colour, as
        // aBoxInsideTakesTheFillColourOnlyAtFillStyleZero checks.
        form_->surface.SetFillStyle(0);
        form_->surface.DrawBox(corners.left(), corners.top(), corners.right(), corners.bottom(), kBlue);

        const QColor azul = Qt::blue, vermelho = Qt::red, branco = Qt::white;
        // The outline must cover the corners and the middle of the top and left edges. The pixels
        // just inside are red, and those one pixel outside are still the white background.
        for (QPoint contorno : {QPoint(20, 10), QPoint(60, 10), QPoint(20, 40), QPoint(60, 40), QPoint(40, 10),
                                QPoint(20, 25)})
            QCOMPARE(Pixel(Image(), contorno.x(), contorno.y()), azul);
        QCOMPARE(Pixel(Image(), 21, 11), vermelho);
        QCOMPARE(Pixel(Image(), 59, 39), vermelho);
        for (QPoint fora : {QPoint(19, 25), QPoint(61, 25), QPoint(40, 9), QPoint(40, 41)})
            QCOMPARE(Pixel(Image(), fora.x(), fora.y()), branco);
    }

    void twipsAreTheUnitUntilALogicalScaleIsSet()
    {
        // Read before any scale is set, this converts client pixels into twips. The same value is
        // used for the y coordinates too.
        const float tpp = form_->surface.TwipsPerPixelX();
        // A logical scale is set first, so that SetTwipScale has to undo it and bring twips back
        // as the unit.
        form_->surface.SetLogicalScale(0, 0, 1, 1);
        form_->surface.SetTwipScale();
        form_->surface.DrawLine(0, 30 * tpp, 200 * tpp, 30 * tpp, kBlue);
        // In twips the line covers exactly row 30, across the whole 200-pixel width.
        QCOMPARE(Ink(Image(), QRect(QPoint(), form_->window.Drawing().ClientSize())), QRect(0, 30, 200, 1));
    }

    void lineWidthIsInScreenPixelsAtAnyScale_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<Scale>("scale");
        for (int largura : {1, 2, 3, 5}) {
            QTest::addRow("%d px, pixels", largura) << largura << Scale{0, 0, 200, 100};
            QTest::addRow("%d px, ten units a pixel", largura) << largura << Scale{0, 0, 2000, 1000};
            QTest::addRow("%d px, a tenth of a unit a pixel", largura) << largura << Scale{0, 0, 20, 10};
        }
    }
    void lineWidthIsInScreenPixelsAtAnyScale()
    {
        QFETCH(int, width);
        QFETCH(Scale, scale);
        UseScale(scale);
        form_->surface.SetLineWidth(width);
        // These are logical units per pixel in each direction. For example, 2000 units over 200
        // pixels gives 10, so 50 * sy and 150 * sx are pixels 50 and 150 whatever the scale.
        const float sx = (scale.x2 - scale.x1) / 200, sy = (scale.y2 - scale.y1) / 100;
        form_->surface.DrawLine(0, 50 * sy, 200 * sx, 50 * sy, kRed);
        form_->surface.DrawLine(150 * sx, 0, 150 * sx, 100 * sy, kRed);

        // Column 40 crosses only the horizontal line at pixel row 50, so the height of its ink is
        // that line's width. Row 20 likewise crosses only the vertical line at pixel 150.
        QCOMPARE(Ink(Image(), QRect(40, 0, 1, 100)).height(), width);
        QCOMPARE(Ink(Image(), QRect(0, 20, 200, 1)).width(), width);
    }

    void aBoxInsideTakesTheFillColourOnlyAtFillStyleZero_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("outlineGiven");
        QTest::addColumn<QColor>("inside");
        QTest::addColumn<QColor>("outline");
        // Style 0 paints the inside with the fill colour red, and style 1 leaves the green
        // background showing. Without a colour argument, the outline takes the black fore colour.
        QTest::newRow("solid, fore colour outline") << 0 << false << QColor(Qt::red) << QColor(Qt::black);
        QTest::newRow("solid, outline colour given") << 0 << true << QColor(Qt::red) << QColor(Qt::blue);
        QTest::newRow("transparent, fore colour outline") << 1 << false << QColor(0, 160, 0) << QColor(Qt::black);
        QTest::newRow("transparent, outline colour given") << 1 << true << QColor(0, 160, 0) << QColor(Qt::blue);
    }
    void aBoxInsideTakesTheFillColourOnlyAtFillStyleZero()
    {
        QFETCH(int, style);
        QFETCH(bool, outlineGiven);
        QFETCH(QColor, inside);
        QFETCH(QColor, outline);
        form_->surface.SetLogicalScale(0, 0, 200, 100);
        // A green background, unlike white, tells a transparent inside apart from an unfilled one.
        form_->surface.SetBackColor(kGreen);
        form_->surface.SetForeColor(Rgb(0, 0, 0));
        form_->surface.SetFillColor(kRed);
        form_->surface.SetFillStyle(style);
        // At 2 pixels wide, the outline covers the probe points on the left edge (x 10) and the
        // bottom edge (y 60).
        form_->surface.SetLineWidth(2);
        if (outlineGiven)
            form_->surface.DrawBox(10, 10, 90, 60, kBlue);
        else
            form_->surface.DrawBox(10, 10, 90, 60);

        QCOMPARE(Pixel(Image(), 50, 35), inside);
        QCOMPARE(Pixel(Image(), 10, 35), outline);
        QCOMPARE(Pixel(Image(), 50, 60), outline);
    }

    void printLinePutsTheTextTopLeftAtTheCursorThenMovesOneLineDownToTheLeftEdge_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<float>("points");
        QTest::addColumn<Scale>("scale");
        // The face names differ in case. The scales are 1, 2.56 and 2 units a pixel on the 400 by
        // 300 client area set below.
        QTest::newRow("Arial 11, pixels") << "ARIAL" << 11.0f << Scale{0, 0, 400, 300};
        QTest::newRow("Comic Sans 36, screen of 1024 x 768") << "comic sans ms" << 36.0f << Scale{0, 0, 1024, 768};
        QTest::newRow("Times 12, two units a pixel") << "Times New Roman" << 12.0f << Scale{0, 0, 800, 600};
    }
    void printLinePutsTheTextTopLeftAtTheCursorThenMovesOneLineDownToTheLeftEdge()
    {
        QFETCH(QString, face);
        QFETCH(float, points);
        QFETCH(Scale, scale);
        form_->window.SetClientSize({400, 300});
        form_->surface.SetBackColor(kWhite);
        UseScale(scale);
        QtFormSurface& s = form_->surface;
        s.SetFontName(face.toStdString());
        s.SetFontSize(points);
        // These are units per pixel, so the cursor starts at client pixel (100, 20) at every
        // scale.
        const float sx = (scale.x2 - scale.x1) / 400, sy = (scale.y2 - scale.y1) / 300;
        s.SetTextX(100 * sx);
        s.SetTextY(20 * sy);
        s.SetForeColor(Rgb(0, 0, 0));
        s.PrintLine("H");
        // Rgb(0, 0, 1) is still dark enough for Ink to count as ink.
        s.SetForeColor(Rgb(0, 0, 1));
        s.PrintLine("H");

        // Type at its proportion to the units: 1280 of them were 1272 pixels at 96 dots per inch.
        const double pixelsPorUnidade = 400 / (scale.x2 - scale.x1);
        // This gives the point size expected for the type. For Arial 11 at one unit a pixel on a
        // 96 dpi screen it is 11 * 1280 / 1272, about 11.07 points.
        const QFont fonte = ProgramFont(face.toStdString(), points * pixelsPorUnidade * 1280 / 1272 * 96 /
                                                                form_->window.logicalDpiY());
        const QFontMetricsF medidas(fonte, &Image());
        // This is the blank between the top of the line and the top of a capital H: the rounded
        // ascent minus the rounded cap height.
        const int topoDoH = qRound(medidas.ascent()) - qRound(medidas.capHeight());
        // Starting at x 90 leaves out the second H, which prints at the left edge.
        const QRect primeira = Ink(Image(), QRect(90, 0, 310, 300));
        // The first line may start up to 4 pixels right of the cursor, to allow for the letter's
        // side bearing.
        QVERIFY2(primeira.left() >= 100 && primeira.left() <= 104, qPrintable(QString::number(primeira.left())));
        QVERIFY(qAbs(primeira.top() - (20 + topoDoH)) <= 1);
        // Columns 0 to 79 take in only the second H, since the first starts at pixel 100.
        const QRect segunda = Ink(Image(), QRect(0, 0, 80, 300));
        QVERIFY(segunda.left() <= 4);
        // The second line must start one font line height below the first, within a pixel.
        QVERIFY2(qAbs(segunda.top() - primeira.top() - medidas.height()) <= 1,
                 qPrintable(QString("%1 %2 %3").arg(segunda.top()).arg(primeira.top()).arg(medidas.height())));
    }

    void aNumberPrintsWithItsSignPosition_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("shown");
        // Numbers that are not negative print a blank where a minus sign would go. 32767 and
        // -32768 are the limits of std::int16_t.
        QTest::newRow("positive") << 5 << " 5";
        QTest::newRow("zero") << 0 << " 0";
        QTest::newRow("negative") << -5 << "-5";
        QTest::newRow("largest") << 32767 << " 32767";
        QTest::newRow("smallest") << -32768 << "-32768";
    }
    void aNumberPrintsWithItsSignPosition()
    {
        QFETCH(int, number);
        QFETCH(QString, shown);
        // A second Form, set up the same way, prints the expected string, so the two kept images
        // can be compared whole.
        Form comoTexto;
        for (Form* f : {form_.get(), &comoTexto}) {
            f->window.SetClientSize({200, 100});
            f->surface.SetBackColor(kWhite);
            f->surface.SetFontName("ARIAL");
            f->surface.SetFontSize(20);
            f->surface.SetTextX(10);
        }
        form_->surface.PrintLine(static_cast<std::int16_t>(number));
        comoTexto.surface.PrintLine(shown.toStdString());
        QCOMPARE(Image(), comoTexto.window.Image());
    }

    // The ink of the digits, not the text's line, is centred: a narrow 1 as much as a wide 900,
    // whatever blank its sign position adds, and every number on the same baseline.
    void aNumberStandsInTheMiddleOfItsBoxByItsInk_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<Scale>("scale");
        for (int numero : {1, 7, 11, 88, 100, 900}) {
            QTest::addRow("%d, pixels", numero) << numero << Scale{0, 0, 200, 100};
            QTest::addRow("%d, a unit and a half a pixel", numero) << numero << Scale{0, 0, 300, 150};
        }
    }
    void aNumberStandsInTheMiddleOfItsBoxByItsInk()
    {
        QFETCH(int, number);
        QFETCH(Scale, scale);
        UseScale(scale);
        QtFormSurface& s = form_->surface;
        s.SetFontName("ARIAL");
        s.SetFontSize(20);
        s.SetForeColor(Rgb(0, 0, 0));
        // This is units per pixel. At 300 by 150 units it is 1.5, so 40 * u is still client pixel
        // 40.
        const float u = (scale.x2 - scale.x1) / 200;
        // Lines through (40, 20) and (160, 80) in client pixels: the box between them is centred on (100, 50).
        s.PrintCentred(std::int16_t(number), 40 * u, 20 * u, 160 * u, 80 * u);

        const QRect tinta = Ink(Image(), QRect(0, 0, 200, 100));
        // Adding 1 to right gives the centre of the pixels themselves. For example, ink from 90 to
        // 109 gives (90 + 109 + 1) / 2 = 100.
        QVERIFY2(qAbs((tinta.left() + tinta.right() + 1) / 2.0 - 100) <= 1 &&
                     qAbs((tinta.top() + tinta.bottom() + 1) / 2.0 - 50) <= 1,
                 qPrintable(QString("ink from (%1, %2) to (%3, %4)")
                                .arg(tinta.left()).arg(tinta.top()).arg(tinta.right()).arg(tinta.bottom())));
    }

    // Type keeps its proportion to the logical units, as the layout was drawn with 1280 units
    // on 1272 pixels at 96 dots per inch; in twips it keeps its points.
    void typeScalesWithTheUnits_data()
    {
        QTest::addColumn<Scale>("scale");
        QTest::addColumn<double>("pixelsPerUnit");
        // A pixelsPerUnit of 0 marks the twips row, whose all-zero Scale is never set.
        QTest::newRow("twips") << Scale{0, 0, 0, 0} << 0.0;
        QTest::newRow("pixels") << Scale{0, 0, 200, 100} << 1.0;
        // 400 units over 200 pixels is 2 units a pixel, or 0.5 pixels a unit. The 100 units down
        // then fill only half the client height.
        QTest::newRow("two units a pixel, centred down") << Scale{0, 0, 400, 100} << 0.5;
        QTest::newRow("a half unit a pixel") << Scale{0, 0, 100, 50} << 2.0;
    }
    void typeScalesWithTheUnits()
    {
        QFETCH(Scale, scale);
        QFETCH(double, pixelsPerUnit);
        if (pixelsPerUnit > 0)
            UseScale(scale);
        form_->surface.SetFontName("ARIAL");
        form_->surface.SetFontSize(24);
        form_->surface.SetTextX(0);
        form_->surface.SetTextY(0);
        form_->surface.PrintLine("H");

        const QRect tinta = Ink(Image(), QRect(QPoint(), form_->window.Drawing().ClientSize()));
        // At 1 pixel a unit: 96 / 72 * 1280 / 1272 is about 1.342 pixels a point, so 24 points
        // becomes a 32-pixel font. In twips, a 96 dpi screen gives 96 / 72 pixels a point, also
        // 32.
        const double pixelsPorPonto = pixelsPerUnit > 0 ? 96.0 / 72 * pixelsPerUnit * 1280 / 1272
                                                        : form_->window.screen()->logicalDotsPerInchY() / 72.0;
        QFont esperada = ProgramFont("ARIAL", 24);
        esperada.setPixelSize(qRound(24 * pixelsPorPonto));
        // The ink of the H must match the expected font's cap height within 1.5 pixels.
        QVERIFY2(qAbs(tinta.height() - QFontMetricsF(esperada).capHeight()) <= 1.5,
                 qPrintable(QString("%1 against %2").arg(tinta.height()).arg(QFontMetricsF(esperada).capHeight())));
    }

    void theWindowShowsTheKeptDrawingWhenItRepaints()
    {
        form_->surface.SetBackColor(kGreen);
        form_->surface.SetLogicalScale(0, 0, 200, 100);
        form_->surface.SetFillColor(kRed);
        form_->surface.SetFillStyle(0);
        form_->surface.DrawBox(100, 20, 150, 80, kBlue);
        // Growing the client area keeps what was drawn.
        form_->surface.SetWindowWidth(float((300 + 8) * form_->surface.TwipsPerPixelX()));

        // grab renders the widget itself, so this checks what the window paints from the kept
        // image, not the image directly.
        const QImage tela = form_->window.grab().toImage();
        QCOMPARE(Pixel(tela, 190, 5), QColor(0, 160, 0));
        QCOMPARE(Pixel(tela, 125, 50), QColor(Qt::red));
        QCOMPARE(Pixel(tela, 100, 50), QColor(Qt::blue));
        // The newly uncovered part of the client area shows the green background colour.
        QCOMPARE(Pixel(tela, 290, 90), QColor(0, 160, 0));
    }
};

QTEST_MAIN(DrawingTest)
#include "DrawingTest.moc"
