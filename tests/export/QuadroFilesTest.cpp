#include <QBuffer>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "QuadroFiles.h"
#include "QuadroPixels.h"
#include "ConstroiQuadrado.h"

namespace {

using namespace QuadroPixels;

Etapas Pronto(int ordem)
{
    Grade grade;
    Etapas etapas(*GravaConstrucao(std::int16_t(ordem), grade));
    etapas.Fim();
    return etapas;
}

// The frame's green where a file is drawn smooth, short of its edges blended into what is beside
// it, and apart from the green of the sums.
bool Green(QRgb p)
{
    return qRed(p) < 20 && std::abs(qGreen(p) - 140) < 15 && std::abs(qBlue(p) - 100) < 15;
}

// The board in a picture drawn smooth, found by the frame's colour in runs along its sides, which
// a sum's green text has none of, and the grid's dark lines.
QString FindSmoothQuadro(const QImage& imagem, int ordem, Quadro& b)
{
    auto verde = [&](int x, int y) { return imagem.rect().contains(x, y) && Green(imagem.pixel(x, y)); };
    b.frame = Bounds(imagem, imagem.rect(), [&](QRgb p, int x, int y) {
        if (!Green(p))
            return false;
        bool across = true, down = true;
        for (int k = 1; k <= 8; ++k) {
            across = across && verde(x + k, y);
            down = down && verde(x, y + k);
        }
        return across || down;
    });
    if (b.frame.isNull())
        return "no frame";
    return GridInside(imagem, b.frame.adjusted(1, 1, -1, -1), std::size_t(ordem), 3, b, DarkGrey);
}

QString Faults(const QImage& imagem, int ordem, bool suave)
{
    Quadro b;
    const QString achado = suave ? FindSmoothQuadro(imagem, ordem, b) : FindQuadro(imagem, std::size_t(ordem), 2, b);
    if (!achado.isEmpty())
        return achado;
    // Smooth lines blend into what is beside them by a pixel's share either side.
    QStringList falhas;
    if (const QString f = suave ? LineWidthFault(imagem, b, DarkGrey, 1) : LineWidthFault(imagem, b, Black);
        !f.isEmpty())
        falhas << f;
    if (const QString f = CentringFault(imagem, b, DarkGrey, 1.5, 0.01, suave ? 3 : 0); !f.isEmpty())
        falhas << f;
    return falhas.join("; ");
}

}  // namespace

// The board in the files the program writes, as their viewers show it: every number in the
// middle of its cell and every grid line one width, in a picture of any size, in the SVG as a
// renderer draws it, and on the worksheet's page as a printer would.
class QuadroFilesTest : public QObject {
    Q_OBJECT

private slots:
    void pictureShowsEveryNumberCentredAndTheGridOneWidth_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<int>("lado");
        QTest::addColumn<bool>("explicar");
        for (int ordem : {3, 5, 8, 10, 16, 30})
            for (int lado : {500, 1000, 2400})
                for (bool explicar : {false, true})
                    QTest::addRow("order %d, %d pixels%s", ordem, lado, explicar ? ", explained" : "")
                        << ordem << lado << explicar;
    }
    void pictureShowsEveryNumberCentredAndTheGridOneWidth()
    {
        QFETCH(int, ordem);
        QFETCH(int, lado);
        QFETCH(bool, explicar);
        const QString falhas = Faults(QuadroFiles::Png(Pronto(ordem), explicar, lado), ordem, false);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas));
    }

    void svgShowsEveryNumberCentred_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<bool>("explicar");
        for (int ordem : {3, 8, 30})
            for (bool explicar : {false, true})
                QTest::addRow("order %d%s", ordem, explicar ? ", explained" : "") << ordem << explicar;
    }
    void svgShowsEveryNumberCentred()
    {
        QFETCH(int, ordem);
        QFETCH(bool, explicar);
        QBuffer svg;
        QVERIFY(svg.open(QIODevice::WriteOnly));
        QVERIFY(QuadroFiles::WriteSvg(svg, Pronto(ordem), explicar, 1400));
        QSvgRenderer desenhista(svg.data());
        QVERIFY(desenhista.isValid());
        // Twice the size it is written for, so that its two-pixel lines keep a core of their
        // own colour.
        QImage imagem(2800, 2800, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter pintor(&imagem);
        desenhista.render(&pintor);
        pintor.end();
        const QString falhas = Faults(imagem, ordem, true);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas));
    }

    // The cells left blank and those filled in alike: a filled cell's box adds no outline of
    // its own to the grid's.
    void worksheetPageShowsOneOutlinePerLineAndTheNumbersCentred_data()
    {
        QTest::addColumn<int>("ordem");
        for (int ordem : {4, 7, 30})
            QTest::addRow("order %d", ordem) << ordem;
    }
    void worksheetPageShowsOneOutlinePerLineAndTheNumbersCentred()
    {
        QFETCH(int, ordem);
        QTemporaryDir pasta;
        QFile pdf(pasta.filePath("folha.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        QVERIFY(QuadroFiles::WritePdf(pdf, Pronto(ordem), false, 0.4));
        pdf.close();
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf.fileName(), pasta.filePath("folha")});
        QVERIFY(pdftoppm.waitForFinished() && pdftoppm.exitCode() == 0);
        const QImage pagina = QImage(pasta.filePath("folha.png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!pagina.isNull());
        const QString falhas = Faults(pagina, ordem, true);
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas));
    }
};

QTEST_MAIN(QuadroFilesTest)
#include "QuadroFilesTest.moc"
