/*
 * Checks that NumberShapes, built once from a single layout of its pairs, gives each board number
 * the same shaping that laying the number out alone gives. It also checks that Canvas::Text prints
 * pixel for pixel as QPainter::drawText does, and prints for the image it is in after a resize.
 * The remaining tests cover which texts count as numbers and which pair layouts are refused. The
 * two shaping tests share the font rows from AddFonts, and every number they try comes from
 * Numbers().
 */
#include <QFontMetricsF>
#include <QtTest>
#include <string>
#include <vector>

#include "Canvas.h"
#include "FontFaces.h"
#include "NumberShapes.h"
#include "TextoComSinal.h"

// QList<QGlyphRun> has to be a registered metatype before QTest::addColumn and QFETCH can carry it
// as a column.
Q_DECLARE_METATYPE(QList<QGlyphRun>)

namespace {

// What a board prints: every number it can hold, with the blank of its sign position, and some
// below zero, the extremes included.
const std::vector<std::string>& Numbers()
{
    // The list is built once, on the first call. It holds 11 chosen signed values and then 1
    // through 900, which makes 911 texts.
    static const std::vector<std::string> numeros = [] {
        std::vector<std::string> todos;
        for (int v : {0, -1, -7, -10, -45, -99, -100, -512, -900, 32767, -32768})
            todos.push_back(TextoComSinal(std::int16_t(v)));
        for (int v = 1; v <= 900; ++v)
            todos.push_back(TextoComSinal(std::int16_t(v)));
        return todos;
    }();
    return numeros;
}

// An image as the canvas makes one.
QImage Blank(QSize cliente, qreal razao, qreal dpi = 96)
{
    // The pixel size is the client size times the ratio, so a 1x1 client at ratio 2 gives a 2x2
    // image whose logical size is still 1x1.
    QImage imagem((QSizeF(cliente) * razao).toSize(), QImage::Format_RGB32);
    imagem.setDevicePixelRatio(razao);
    // The dpi is turned into dots per meter: 96 / 0.0254 is about 3779.5, which qRound makes 3780.
    imagem.setDotsPerMeterX(qRound(dpi / 0.0254));
    imagem.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A Format_RGB32 image starts with undefined contents, so it is filled before anyone compares
    // against it.
    imagem.fill(Qt::white);
    return imagem;
}

// Coordinates apart, compared to the last bit rather than as nearly equal points.
QList<qreal> Xs(const QGlyphRun& run)
{
    QList<qreal> xs;
    for (const QPointF& p : run.positions())
        xs.append(p.x());
    return xs;
}
QList<qreal> Ys(const QGlyphRun& run)
{
    QList<qreal> ys;
    for (const QPointF& p : run.positions())
        ys.append(p.y());
    return ys;
}

// Gives 14 sizes times 2 ratios, which is 28 rows, plus 4 rows in other faces, for 32 rows in all.
void AddFonts()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<qreal>("ratio");
    // The cells' type over the sizes a board takes as the window is sized, on screens of one
    // and of two device pixels to the pixel.
    for (double pontos : {5.0, 6.2, 7.5, 8.25, 9.75, 11.0, 12.6, 14.0, 16.5, 20.0, 24.3, 30.0, 36.0, 45.0})
        for (qreal razao : {1.0, 2.0})
            QTest::addRow("cells at %g points, ratio %g", pontos, razao) << ProgramFont("ARIAL", pontos) << razao;
    // Other faces, with other kerning.
    QTest::newRow("serif") << ProgramFont("times new roman", 12) << 1.0;
    QTest::newRow("comic, ratio 2") << ProgramFont("comic sans ms", 18) << 2.0;
    QTest::newRow("plain sans") << QFont("DejaVu Sans", 11) << 1.0;
    QFont inclinada("Liberation Serif", 13);
    inclinada.setItalic(true);
    QTest::newRow("italic serif, ratio 2") << inclinada << 2.0;
}

}  // namespace

class NumberShapesTest : public QObject {
    Q_OBJECT

private slots:
    void aNumberTakesTheGlyphsAndPlacesOfItsOwnLayout_data() { AddFonts(); }
    void aNumberTakesTheGlyphsAndPlacesOfItsOwnLayout()
    {
        QFETCH(QFont, font);
        QFETCH(qreal, ratio);
        // A 1x1 image is enough here, because the layout needs only the device's dpi and ratio and
        // not its area.
        QImage aparelho = Blank(QSize(1, 1), ratio);
        const NumberShapes numeros(NumberShapes::LaidOut(NumberShapes::Pairs(), font, &aparelho));
        // Run is only meaningful once the pairs have been accepted, so this is checked before any
        // number is tried.
        QVERIFY(numeros.Accepted());
        for (const std::string& texto : Numbers()) {
            const std::optional<QGlyphRun> feito = numeros.Run(texto);
            const QList<QGlyphRun> dela = NumberShapes::LaidOut(QString::fromStdString(texto), font, &aparelho);
            // The number's own layout must be exactly one run; this is checked before front() is
            // read.
            QVERIFY2(feito && dela.size() == 1, texto.c_str());
            QCOMPARE(feito->glyphIndexes(), dela.front().glyphIndexes());
            // The lists of reals are compared exactly, so the positions must match bit for bit and
            // not just nearly.
            QCOMPARE(Xs(*feito), Xs(dela.front()));
            QCOMPARE(Ys(*feito), Ys(dela.front()));
            QVERIFY(feito->rawFont() == dela.front().rawFont());
            QCOMPARE(feito->flags(), dela.front().flags());
        }
    }

    void aNumberPrintsPixelForPixelAsThePainterPrintsIt_data() { AddFonts(); }
    void aNumberPrintsPixelForPixelAsThePainterPrintsIt()
    {
        QFETCH(QFont, font);
        QFETCH(qreal, ratio);
        QImage esperada = Blank(QSize(1, 1), ratio);
        const QFontMetricsF medidas(font, &esperada);
        // Room for the widest number, with a line's height all round for overhangs.
        const int margem = qCeil(medidas.height());
        const QPoint canto(margem, margem);
        // The width is the advance of "-32768" plus a margin on each side, and the height is three
        // margins. For a line height of 15, that is the advance plus 30, by 45.
        const QSize cliente(qCeil(medidas.horizontalAdvance("-32768")) + 2 * margem, 3 * margem);
        esperada = Blank(cliente, ratio);
        Canvas canvas;
        // The canvas is given the same client size and ratio, at 96 dpi, which matches the default
        // dpi of Blank.
        canvas.Resize(cliente, ratio, QPointF(96, 96));
        for (const std::string& texto : Numbers()) {
            // Both images are refilled before each number, so nothing drawn for the previous
            // number stays behind.
            canvas.Fill(Qt::white);
            canvas.Text(canto, texto, font, Qt::black);
            esperada.fill(Qt::white);
            QPainter pintor(&esperada);
            pintor.setFont(font);
            pintor.setPen(Qt::black);
            // QPainter places text by its baseline, so the top corner is moved down by the rounded
            // ascent. Canvas::Text is expected to give the same pixels from the corner alone.
            pintor.drawText(QPointF(canto.x(), canto.y() + qRound(medidas.ascent())), QString::fromStdString(texto));
            pintor.end();
            QVERIFY2(canvas.Image() == esperada, texto.c_str());
        }
    }

    // Type in points takes more pixels at more dots per inch: pairs laid out for the image
    // before it was made again place nothing in the new one.
    void aNumberPrintsForTheImageItIsPrintedIn_data()
    {
        QTest::addColumn<qreal>("dpiBefore");
        QTest::addColumn<qreal>("dpiAfter");
        QTest::addColumn<qreal>("ratioAfter");
        QTest::newRow("96 to 120 dots per inch") << 96.0 << 120.0 << 1.0;
        QTest::newRow("144 to 96 dots per inch, ratio 2") << 144.0 << 96.0 << 2.0;
    }
    void aNumberPrintsForTheImageItIsPrintedIn()
    {
        QFETCH(qreal, dpiBefore);
        QFETCH(qreal, dpiAfter);
        QFETCH(qreal, ratioAfter);
        const QFont fonte = ProgramFont("ARIAL", 9.75);
        const QSize cliente(120, 60);
        Canvas canvas;
        // This first text is laid out for a 110x60 image at the earlier dpi and ratio 1.
        canvas.Resize(cliente - QSize(10, 0), 1, QPointF(dpiBefore, dpiBefore));
        canvas.Text(QPoint(10, 10), " 123", fonte, Qt::black);
        // The resize changes the size, the dpi and possibly the ratio. Fill then clears the
        // earlier text, so only the two numbers drawn after it are compared.
        canvas.Resize(cliente, ratioAfter, QPointF(dpiAfter, dpiAfter));
        canvas.Fill(Qt::white);
        for (const char* texto : {" 123", " 456"})
            canvas.Text(QPoint(10, 10), texto, fonte, Qt::black);

        QImage esperada = Blank(cliente, ratioAfter, dpiAfter);
        QPainter pintor(&esperada);
        pintor.setFont(fonte);
        pintor.setPen(Qt::black);
        // The ascent is measured against the expected image, and so at the later dpi and ratio.
        const QPointF linhaDeBase(10, 10 + qRound(QFontMetricsF(fonte, &esperada).ascent()));
        for (const char* texto : {" 123", " 456"})
            pintor.drawText(linhaDeBase, texto);
        pintor.end();
        QVERIFY(canvas.Image() == esperada);
    }

    void onlyABlankOrMinusFollowedByDigitsIsBuilt_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("built");
        QTest::newRow("blank and a digit") << QByteArray(" 7") << true;
        QTest::newRow("minus and digits") << QByteArray("-42") << true;
        QTest::newRow("leading zero") << QByteArray(" 0123") << true;
        QTest::newRow("no sign position") << QByteArray("12") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("blank alone") << QByteArray(" ") << false;
        QTest::newRow("minus alone") << QByteArray("-") << false;
        QTest::newRow("plus") << QByteArray("+3") << false;
        QTest::newRow("two signs") << QByteArray("--1") << false;
        QTest::newRow("blank inside") << QByteArray(" 1 2") << false;
        QTest::newRow("letter after") << QByteArray(" 12a") << false;
        QTest::newRow("other digits") << QByteArray(" \xd9\xa1\xd9\xa2") << false;
    }
    void onlyABlankOrMinusFollowedByDigitsIsBuilt()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, built);
        QImage aparelho = Blank(QSize(1, 1), 1);
        const NumberShapes numeros(NumberShapes::LaidOut(NumberShapes::Pairs(), ProgramFont("ARIAL", 12), &aparelho));
        // The static test and Run must agree: Run gives a value exactly when the text passes
        // IsNumber.
        QCOMPARE(NumberShapes::IsNumber(text.toStdString()), built);
        QCOMPARE(numeros.Run(text.toStdString()).has_value(), built);
    }

    void pairsNotLaidOutOneGlyphACharacterAreRefused_data()
    {
        QTest::addColumn<QList<QGlyphRun>>("pairs");
        // Each row below starts from a correct pair layout and breaks one property of it.
        QImage aparelho = Blank(QSize(1, 1), 1);
        const QGlyphRun boa = NumberShapes::LaidOut(NumberShapes::Pairs(), ProgramFont("ARIAL", 12), &aparelho).front();
        QTest::newRow("no run") << QList<QGlyphRun>();
        QTest::newRow("two runs") << QList<QGlyphRun>{boa, boa};
        QGlyphRun curta = boa;
        // Dropping the last glyph leaves one glyph fewer than there are characters.
        curta.setGlyphIndexes(boa.glyphIndexes().first(boa.glyphIndexes().size() - 1));
        QTest::newRow("a glyph short") << QList<QGlyphRun>{curta};
        QGlyphRun trocada = boa;
        QList<quint32> glifos = boa.glyphIndexes();
        // Copying the first glyph index over the last one gives two characters the same glyph.
        glifos.last() = glifos.first();
        trocada.setGlyphIndexes(glifos);
        QTest::newRow("a character shaped two ways") << QList<QGlyphRun>{trocada};
        QGlyphRun erguida = boa;
        QList<QPointF> lugares = boa.positions();
        // Even a rise of 1/64 in a single glyph's y position takes that glyph off the common
        // baseline.
        lugares[101].ry() -= 1.0 / 64;
        erguida.setPositions(lugares);
        QTest::newRow("a glyph off the baseline") << QList<QGlyphRun>{erguida};
    }
    void pairsNotLaidOutOneGlyphACharacterAreRefused()
    {
        QFETCH(QList<QGlyphRun>, pairs);
        // This builds directly from the given runs, without laying anything out.
        const NumberShapes numeros(pairs);
        QVERIFY(!numeros.Accepted());
        // " 1" passes IsNumber, so the missing run here comes only from the refusal of the pairs.
        QVERIFY(!numeros.Run(" 1"));
    }
};

QTEST_MAIN(NumberShapesTest)
#include "NumberShapesTest.moc"
