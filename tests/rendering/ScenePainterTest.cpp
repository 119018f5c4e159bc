#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include "Canvas.h"
#include "FontFaces.h"
#include "ScenePainter.h"
#include "SceneRecorder.h"

namespace {

// Design units one to the pixel, on a client area of 200 x 100.
PixelPlacement OneToOne()
{
    PixelPlacement p;
    p.map.UseLogical(0, 0, 200, 100);
    p.client = QSizeF(200, 100);
    return p;
}

QImage Painted(const Scene& cena)
{
    Canvas tela;
    tela.Resize(QSize(200, 100), 1, QPointF(96, 96));
    tela.Fill(Qt::white);
    ScenePainter(tela, OneToOne()).Paint(cena);
    return tela.Image().copy();
}

// The first and last rows holding ink darker than mid grey, between these columns.
QPair<int, int> InkRows(const QImage& imagem, int de, int ate)
{
    int primeira = -1, ultima = -1;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = de; x < ate; ++x)
            if (qGray(imagem.pixel(x, y)) < 128) {
                if (primeira < 0)
                    primeira = y;
                ultima = y;
            }
    return {primeira, ultima};
}

}  // namespace

class ScenePainterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    // A text's later lines follow its first one line of its type down, measured in the type the
    // painter draws with: the scene knows only which line each is.
    void eachLineOfATextLiesOneLineOfItsTypeBelowTheLast()
    {
        SceneRecorder r;
        r.SetFontName("ARIAL");
        r.SetFontSize(12);
        r.SetForeColor(0);
        r.SetTextX(10);
        r.SetTextY(5);
        r.PrintLine("H");
        r.SetTextX(60);
        r.PrintLine("H");
        r.SetTextX(110);
        r.PrintLine("H");
        const QImage imagem = Painted(r.Recorded());
        const auto um = InkRows(imagem, 0, 50), dois = InkRows(imagem, 50, 100), tres = InkRows(imagem, 100, 150);
        QVERIFY(um.first >= 5);
        const double linha = QFontMetricsF(ProgramFont("ARIAL", 12), &imagem).height();
        QVERIFY(qAbs(dois.first - um.first - linha) <= 1);
        QVERIFY(qAbs(tres.first - dois.first - linha) <= 1);
        QCOMPARE(tres.second - tres.first, um.second - um.first);
    }

    // Numbers keep their sign position: whatever its sign, a number's ink is centred in its cell.
    void aNumbersInkIsCentredInItsCellWhateverItsSign_data()
    {
        QTest::addColumn<int>("numero");
        QTest::newRow("one digit") << 7;
        QTest::newRow("three digits") << 900;
        QTest::newRow("negative") << -4;
    }
    void aNumbersInkIsCentredInItsCellWhateverItsSign()
    {
        QFETCH(int, numero);
        SceneRecorder r;
        r.SetFontName("ARIAL");
        r.SetFontSize(20);
        r.SetForeColor(0);
        r.PrintCentred(std::int16_t(numero), 40, 10, 160, 90);
        const QImage imagem = Painted(r.Recorded());
        int esquerda = imagem.width(), direita = -1;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (qGray(imagem.pixel(x, y)) < 128) {
                    esquerda = qMin(esquerda, x);
                    direita = qMax(direita, x);
                }
        const auto [topo, base] = InkRows(imagem, 0, imagem.width());
        QVERIFY(direita >= 0);
        QVERIFY(qAbs((esquerda + direita) / 2.0 - 100) <= 1.5);
        if (numero >= 0)
            QVERIFY(qAbs((topo + base) / 2.0 - 50) <= 1.5);
    }
};

QTEST_MAIN(ScenePainterTest)
#include "ScenePainterTest.moc"
