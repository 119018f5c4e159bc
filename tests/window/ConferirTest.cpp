/*
 * Exercises the check mode through the real window: choosing which square to check, typing by keys
 * and mouse, opening files through the file dialog, and reading marks from pixels. Escolhe clicks
 * the check button and answers the modal question box by button caption. Abre goes through the
 * "Abrir arquivo…" answer and then the file dialog found among the window's children. Mensagem
 * waits for the error box, takes its text and closes it, so later steps are not blocked by a
 * modal. Each test gets a fresh window set to order 3 by init, and cleanup destroys it.
 */
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "DesenhoConferencia.h"
#include "ExplanationLabel.h"
#include "QtConversions.h"
#include "RealWindow.h"

// "Conferir…" in the program's own window: the question of which square, typing by keys and the
// mouse, a file through the file dialog, and the marks in the window's pixels.
class ConferirTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RealWindow> w_;
    // Files written by Arquivo live here and go away with the test object.
    QTemporaryDir pasta_;

    QString Texto() { return static_cast<QLabel*>(w_->Control(Controle::lblExplicacao))->text(); }
    QWidget* Quadro() { return w_->Control(Controle::picQuadro); }
    // The question box, answered with the button of this caption.
    void Escolhe(const QString& botao)
    {
        QTest::mouseClick(w_->Control(Controle::cmdConferir), Qt::LeftButton);
        QMessageBox* caixa = nullptr;
        // The assignment inside QTRY_VERIFY is retried until a modal message box is active,
        // leaving it in caixa.
        QTRY_VERIFY((caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
        for (QAbstractButton* b : caixa->buttons())
            if (b->text() == botao)
                return QTest::mouseClick(b, Qt::LeftButton);
        QFAIL(qPrintable("no button " + botao));
    }
    int Pixels(Celula c, Cor cor)
    {
        const QImage& imagem = w_->window.Image();
        const QSize cliente = w_->window.Drawing().ClientSize();
        const Fit fit(Box{0, 0, 1280, 1024}, cliente.width(), cliente.height());
        // Cell boxes come from the check mode's own geometry, not the form's board geometry.
        const Box b = w_->form.Conferir().Geometria().CaixaDaCelula(c);
        const Point a = fit.ToPixels({b.x1, b.y1}), z = fit.ToPixels({b.x2, b.y2});
        const qreal r = imagem.devicePixelRatio();
        int n = 0;
        // The same inside-only rule as the ceil and floor bounds: partly covered pixels on the box
        // edges are not counted.
        for (int y = qCeil(a.y * r); y < qFloor(z.y * r); ++y)
            for (int x = qCeil(a.x * r); x < qFloor(z.x * r); ++x)
                n += imagem.pixelColor(x, y) == ToQColor(cor);
        return n;
    }
    QString Arquivo(const QString& nome, const QByteArray& texto)
    {
        const QString caminho = pasta_.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(texto);
        return caminho;
    }
    void Abre(const QString& caminho)
    {
        Escolhe("Abrir arquivo…");
        QFileDialog* dialogo = nullptr;
        QTRY_VERIFY((dialogo = w_->window.findChild<QFileDialog*>()));
        // Selecting the path and accepting answers the dialog as its OK button would.
        dialogo->selectFile(caminho);
        static_cast<QDialog*>(dialogo)->accept();
    }

    // The message box that says what went wrong, closed.
    static QString Mensagem()
    {
        QMessageBox* caixa = nullptr;
        // qWaitFor polls until its timeout; returning "no message" makes the caller's check fail
        // while showing why.
        if (!QTest::qWaitFor([&] { return (caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }))
            return "no message";
        const QString texto = caixa->text();
        // Closing the box releases the modal loop so the next action can reach the window.
        caixa->done(QMessageBox::Ok);
        return texto;
    }


private slots:
    void init()
    {
        w_ = std::make_unique<RealWindow>();
        QVERIFY(w_->Open());
        QVERIFY(w_->UseOrder(3));
    }
    void cleanup() { w_.reset(); }

    void aSquareTypedByKeysIsMarkedAndPutRightByAClickAndADigit()
    {
        Escolhe("Quadro vazio");
        QTRY_VERIFY(w_->form.Conferir().Ativo());
        QTRY_COMPARE(QApplication::focusWidget(), Quadro());
        QCOMPARE(static_cast<QPushButton*>(w_->Control(Controle::cmdConferir))->text(), QString("Conferir"));
        // Nine cells in row order: 8 1 6 / 3 5 7 / 4 9 9, with 9 in both (3,2) and (3,3); each Tab
        // moves to the next cell.
        for (const char* numero : {"8", "1", "6", "3", "5", "7", "4", "9", "9"}) {
            QTest::keyClicks(Quadro(), numero);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Tab past the last cell: the button that checks.
        QCOMPARE(QApplication::focusWidget(), w_->Control(Controle::cmdConferir));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY2(Texto().startsWith("Não é um quadrado mágico: o 9 aparece 2 vezes"), qPrintable(Texto()));
        QVERIFY(Pixels({3, 2}, CorRepetido) > 0 && Pixels({3, 3}, CorRepetido) > 0);
        // (1,1) holds the 8, which is not repeated, so it carries no mark.
        QCOMPARE(Pixels({1, 1}, CorRepetido), 0);

        const QSize cliente = w_->window.Drawing().ClientSize();
        const Box b = w_->form.Conferir().Geometria().CaixaDaCelula({3, 3});
        const Point meio = Fit(Box{0, 0, 1280, 1024}, cliente.width(), cliente.height())
                               .ToPixels({(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2});
        QTest::mouseClick(Quadro(), Qt::LeftButton, {}, Quadro()->mapFrom(&w_->window, QPoint(int(meio.x), int(meio.y))));
        // The 2 turns row 3 into 4 9 2, making every row, column and diagonal sum to 15; the
        // repeat mark goes at once, before Enter.
        QTest::keyClick(Quadro(), Qt::Key_2);
        QCOMPARE(Pixels({3, 3}, CorRepetido), 0);
        QTest::keyClick(Quadro(), Qt::Key_Return);
        QTRY_VERIFY2(Texto().startsWith("É um quadrado mágico de ordem 3"), qPrintable(Texto()));

        // Escape gives the board back; with no construction yet it takes no focus.
        QTest::keyClick(Quadro(), Qt::Key_Escape);
        QTRY_VERIFY(!w_->form.Conferir().Ativo());
        // Leaving restores the caption with its ellipsis, the sign that the button again opens the
        // question.
        QCOMPARE(static_cast<QPushButton*>(w_->Control(Controle::cmdConferir))->text(), QString("Conferir…"));
    }

    void aFileIsOpenedThroughTheDialogAndOneTooLargeOrNoSquareIsSaid()
    {
        // 2 << 20 bytes is 2 MiB of '1', over the 1 MB limit the message must name along with the
        // file.
        Abre(Arquivo("grande.txt", QByteArray(2 << 20, '1')));
        const QString grande = Mensagem();
        QVERIFY2(grande.contains("grande.txt") && grande.contains("1 MB"), qPrintable(grande));
        // The second line has two numbers for an order-3 square, so the error names the file and
        // "Linha 2".
        Abre(Arquivo("torto.txt", "1 2 3\n4 5\n"));
        const QString torto = Mensagem();
        QVERIFY2(torto.startsWith("torto.txt: Linha 2:"), qPrintable(torto));
        // Neither rejected file turns the check mode on.
        QVERIFY(!w_->form.Conferir().Ativo());

        Abre(Arquivo("loshu.txt", "4 9 2\n3 5 7\n8 1 6\n"));
        QTRY_VERIFY(w_->form.Conferir().Ativo());
        QTest::keyClick(Quadro(), Qt::Key_Return);
        QTRY_VERIFY2(Texto().startsWith("É um quadrado mágico de ordem 3"), qPrintable(Texto()));
    }

    void aLongReportIsDrawnSmallerAndCutAtAWholeLine()
    {
        auto* rotulo = static_cast<ExplanationLabel*>(w_->Control(Controle::lblExplicacao));
        rotulo->setText("Curto.");
        // A short text keeps the label's own font size.
        QCOMPARE(rotulo->FittedFont().pointSizeF(), rotulo->font().pointSizeF());
        QStringList linhas;
        // Two hundred lines cannot fit at any size, which forces both the smallest scale and a
        // cut.
        for (int k = 1; k <= 200; ++k)
            linhas << QString("a linha %1 soma %2.").arg(k).arg(k * 7);
        rotulo->setText(linhas.join('\n'));
        QCOMPARE(rotulo->FittedFont().pointSizeF(), rotulo->font().pointSizeF() * ExplanationLabel::kSmallest);
        const QString desenhado = rotulo->FittedText();
        // A cut text ends in a newline and one ellipsis character; chopped(2) removes both, and
        // what is left must be a prefix of the full text.
        QVERIFY(desenhado.endsWith("\n…"));
        QVERIFY(rotulo->text().startsWith(desenhado.chopped(2)));
        const QRect area = rotulo->contentsRect();
        // A height of 1 << 20 leaves wrapping bounded only by the width, so the measured height is
        // the text's true wrapped height.
        QVERIFY(QFontMetrics(rotulo->FittedFont())
                    .boundingRect(QRect(0, 0, area.width(), 1 << 20), Qt::TextWordWrap, desenhado)
                    .height() <= area.height());
    }
};

QTEST_MAIN(ConferirTest)
#include "ConferirTest.moc"
