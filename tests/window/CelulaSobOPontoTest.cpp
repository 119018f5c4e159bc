#include <QtTest>
#include <memory>

#include "QuadroPixels.h"
#include "Geometry.h"
#include "RealWindow.h"

using namespace QuadroPixels;

// A point of the window leads back to the cell drawn there: the pixels inside each cell's box,
// as found in the picture, map to design units and from there to that cell, on screens of one
// and of two device pixels to the pixel.
class CelulaSobOPontoTest : public QObject {
    Q_OBJECT

private slots:
    void everyPixelInsideACellsBoxLeadsBackToThatCell_data()
    {
        QTest::addColumn<int>("order");
        for (int n : {3, 8, 10, 30})
            QTest::newRow(qPrintable(QString("order %1").arg(n))) << n;
    }
    void everyPixelInsideACellsBoxLeadsBackToThatCell()
    {
        QFETCH(int, order);
        RealWindow w;
        QVERIFY(w.Open());
        QVERIFY(w.UseOrder(order));
        QTest::mouseClick(w.Control(Controle::cmdIniciar), Qt::LeftButton);
        QTRY_VERIFY(w.form.Andamento().Modelo());

        const QImage& imagem = w.window.Image();
        const qreal razao = imagem.devicePixelRatio();
        Quadro b;
        const QString achado = FindQuadro(imagem, std::size_t(order), 2 * qCeil(razao), b);
        QVERIFY2(achado.isEmpty(), qPrintable(achado));

        const QSize cliente = w.window.Drawing().ClientSize();
        const Fit fit(Box{0, 0, 1280, 1024}, cliente.width(), cliente.height());
        const GeometriaDoQuadro& quadro = w.form.Geometria();
        for (int i = 0; i < order; ++i)
            for (int j = 0; j < order; ++j) {
                const QRect dentro = b.Inside(std::size_t(i), std::size_t(j));
                for (const QPointF p : {QPointF(dentro.center()), QPointF(dentro.topLeft()), QPointF(dentro.bottomRight())}) {
                    // The middle of a device pixel, in the window's pixels.
                    const QPointF noCliente = (p + QPointF(0.5, 0.5)) / razao;
                    const auto casa = quadro.CelulaEm(fit.ToUnits({noCliente.x(), noCliente.y()}));
                    QVERIFY2(casa == (Celula{i + 1, j + 1}),
                             qPrintable(QString("pixel %1 of cell (%2, %3) gives %4")
                                            .arg(Where(p.toPoint())).arg(i + 1).arg(j + 1)
                                            .arg(casa ? QString("(%1, %2)").arg(casa->row).arg(casa->column)
                                                      : QString("no cell"))));
                }
            }
        // Outside the frame there is no cell.
        const QPointF fora = QPointF(b.frame.topLeft() - QPoint(3, 3)) / razao;
        QVERIFY(!quadro.CelulaEm(fit.ToUnits({fora.x(), fora.y()})));
    }
};

QTEST_MAIN(CelulaSobOPontoTest)
#include "CelulaSobOPontoTest.moc"
