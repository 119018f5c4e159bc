/*
 * Tests the board files against the window that shows the board. At a fixed 1280×1024 client size,
 * PNGs from QuadroFiles::Png are compared pixel for pixel with the window's own image. ExportJob
 * is also run directly, by Start and then Next until it returns false, to count GIF frames and to
 * read a worksheet PDF through pdftotext. Other tests export through the window's dialog to check
 * waiting without a nested loop, the progress dialog and Cancel, and a write error reported with
 * its reason.
 */
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QDialogButtonBox>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "QuadroFiles.h"
#include "ExportDialog.h"
#include "ExportJob.h"
#include "MessageBoxAnswerer.h"
#include "RealWindow.h"

namespace {

int CountWholeNumbers(const QString& texto)
{
    // Counts runs of digits bounded on both sides. "175 e 12" gives 2, and "3,5" also gives 2.
    static const QRegularExpression numero("\\b\\d+\\b");
    int n = 0;
    for (auto achados = numero.globalMatch(texto); achados.hasNext(); achados.next())
        ++n;
    return n;
}

}  // namespace

// The board saved from the program's own window: drawn as the window draws it, and a
// construction saved a slice at a time behind a progress dialog that can cancel it.
class ExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RealWindow> w_;
    std::unique_ptr<QTemporaryDir> pasta_;
    QString Path(const QString& nome) const { return pasta_->filePath(nome); }
    const Etapas& Model() { return *w_->form.Andamento().Modelo(); }
    void Click(Controle c) { QTest::mouseClick(w_->Control(c), Qt::LeftButton); }

    // Order n started with "Ver etapas" and moved to step k, a layout unit to the pixel.
    bool ShowAtStep(int n, int k)
    {
        // At this client size one layout unit is one pixel, which the pixel comparison relies on.
        // qWaitFor polls for up to its default 5 seconds.
        w_->window.SetClientSize({1280, 1024});
        if (!QTest::qWaitFor([this] { return w_->window.Drawing().ClientSize() == QSize(1280, 1024); }) ||
            !w_->UseOrder(n))
            return false;
        // chkPausado is set to 1 before Iniciar is clicked, so the start happens in that state.
        w_->surface.SetCheckBoxValue(Controle::chkPausado, 1);
        Click(Controle::cmdIniciar);
        qobject_cast<QAbstractSlider*>(w_->Control(Controle::sldPasso))->setValue(k);
        // Both a model and the requested step are needed; for example, step 9 is the last step of
        // order 3.
        return w_->form.Andamento().Modelo() && Model().Passo() == k;
    }
    // Answers the export dialog, once it opens, with this file and its default options.
    void ExportFromWindow(const QString& arquivo)
    {
        // A zero-delay timer runs the next time events are processed. That is inside the dialog's
        // loop if it has one, or else when the caller next waits, so either way it finds the open
        // dialog. A QVERIFY failure here only leaves the lambda.
        QTimer::singleShot(0, this, [arquivo] {
            auto* dialogo = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            // The first line edit found is taken as the file field; all other options keep their
            // defaults.
            dialogo->findChild<QLineEdit*>()->setText(arquivo);
            dialogo->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        Click(Controle::cmdExportar);
    }
    QProgressDialog* Progress() { return w_->window.findChild<QProgressDialog*>(); }
private slots:
    void init()
    {
        pasta_ = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta_->isValid());
        w_ = std::make_unique<RealWindow>();
        QVERIFY(w_->Open());
    }
    void cleanup() { w_.reset(); }

    void pngEqualsTheWindowsBoardPixelForPixel_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<int>("passo");
        QTest::addColumn<bool>("explicar");
        // Steps run from 0 to the order squared; order 14 finishes at 196, and order 30 is halfway
        // at 450.
        QTest::newRow("order 3, empty") << 3 << 0 << false;
        QTest::newRow("order 3, finished") << 3 << 9 << false;
        QTest::newRow("order 5, halfway") << 5 << 12 << false;
        QTest::newRow("order 8, during the exchanges") << 8 << 70 << false;
        QTest::newRow("order 14, finished") << 14 << 196 << false;
        QTest::newRow("order 30, halfway") << 30 << 450 << false;
        QTest::newRow("order 30, finished") << 30 << 900 << false;
        QTest::newRow("order 5 explained, over the top") << 5 << 2 << true;
        QTest::newRow("order 8 explained, an exchange") << 8 << 66 << true;
        QTest::newRow("order 10 explained, its letters") << 10 << 20 << true;
        QTest::newRow("order 30 explained, finished") << 30 << 900 << true;
    }
    void pngEqualsTheWindowsBoardPixelForPixel()
    {
        QFETCH(int, ordem);
        QFETCH(int, passo);
        QFETCH(bool, explicar);
        // Explanation is ticked before the start, so the board is explained from its first step.
        if (explicar)
            w_->Tick(Controle::chkExplicar);
        QVERIFY(ShowAtStep(ordem, passo));
        // What the board takes, frame and explanation included, at one pixel to the unit: its
        // control lies three units round it, ten round an explained one, to clear its sums. The
        // file has 4 pixels of white round it.
        const int folga = explicar ? 10 : 3;
        // For example, a control at (10,10) sized 400×400 with folga 3 becomes (13,13) to
        // (407,407). That is 395 wide, so lado is 394, the PNG side is 402 and its expected size
        // is 395+7.
        const QRect quadro =
            w_->Control(Controle::picQuadro)->geometry().adjusted(folga, folga, 1 - folga, 1 - folga);
        const int lado = std::max(quadro.width(), quadro.height()) - 1;
        const QImage png = QuadroFiles::Png(Model(), explicar, lado + 8);
        QCOMPARE(png.size(), QSize(quadro.width() + 7, quadro.height() + 7));
        // The board is taken at offset (4,4) in the PNG to skip the white margin. It is compared
        // with the same rectangle of the window's image, converted to the PNG's format.
        QCOMPARE(png.copy(quadro.translated(-quadro.topLeft() + QPoint(4, 4))),
                 w_->window.Image().copy(quadro).convertToFormat(png.format()));
    }

    void gifPerPhaseHasAFramePerPhase_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::newRow("odd") << 9;
        QTest::newRow("doubly even, the most steps") << 28;
        QTest::newRow("singly even") << 30;
    }
    void gifPerPhaseHasAFramePerPhase()
    {
        QFETCH(int, ordem);
        Grade grade;
        // Built straight from a Grade, with no window involved.
        Etapas etapas(*GravaConstrucao(std::int16_t(ordem), grade));
        ExportOptions opcoes;
        opcoes.lado = 200;
        opcoes.gifPorFase = true;
        // ExportJob must be started, then Next is called until it returns false; Error supplies
        // the text shown if Succeeded is false.
        ExportJob trabalho(etapas, Path("f.gif"), opcoes);
        QVERIFY(trabalho.Start());
        while (trabalho.Next()) {
        }
        QVERIFY2(trabalho.Succeeded(), qPrintable(trabalho.Error()));
        // The empty board, then a frame for each phase.
        QCOMPARE(QImageReader(Path("f.gif")).imageCount(), int(etapas.Gravada().iniciosDasFases.size()) + 1);
    }

    void worksheetLeavesTheShareOfCellsBlankAlwaysTheSame()
    {
        Grade grade;
        Etapas etapas(*GravaConstrucao(7, grade));
        ExportOptions opcoes;
        // 0.4 of 49 cells is 19.6; the count below expects 20 blank cells.
        opcoes.lacunas = 0.4;
        QString textos[2];
        for (QString& texto : textos) {
            // The same file is written twice with the same options, and the text of each run is
            // kept.
            ExportJob trabalho(etapas, Path("folha.pdf"), opcoes);
            QVERIFY(trabalho.Start());
            while (trabalho.Next()) {
            }
            QVERIFY(trabalho.Succeeded());
            QProcess pdftotext;
            pdftotext.start("pdftotext", {Path("folha.pdf"), "-"});
            QVERIFY(pdftotext.waitForFinished() && pdftotext.exitCode() == 0);
            texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
        }
        // Equal text from both runs shows that the blank cells chosen do not vary between runs.
        QCOMPARE(textos[0], textos[1]);
        // 49 cells less 20 blank, and the order in the title and the sum in the instruction.
        QCOMPARE(CountWholeNumbers(textos[0]), 49 - 20 + 2);
        // 175 is 7·(49+1)/2, the sum for order 7.
        QVERIFY(textos[0].contains("175") && textos[0].contains("Nome:"));
    }

    void exportWaitsForAConstruction()
    {
        // Before any construction is shown, export is disabled.
        QVERIFY(!w_->Control(Controle::cmdExportar)->isEnabled());
        QVERIFY(ShowAtStep(4, 3));
        QVERIFY(w_->Control(Controle::cmdExportar)->isEnabled());
    }

    void pngFromTheWindowIsTheBoardAsShown()
    {
        QVERIFY(ShowAtStep(6, 20));
        ExportFromWindow(Path("janela.png"));
        QTRY_VERIFY(QFile::exists(Path("janela.png")));
        QCOMPARE(QImage(Path("janela.png")).convertToFormat(QImage::Format_RGB32),
                 QuadroFiles::Png(Model(), false, QuadroFiles::kDefaultSide).convertToFormat(QImage::Format_RGB32));
    }

    void theDialogWaitsWithoutALoopOfItsOwnAndSavesTheBoardAsAsked()
    {
        QVERIFY(ShowAtStep(6, 20));
        // A copy taken at step 20, before the dialog opens.
        Etapas pedido = Model();
        // Were the dialog to wait in a loop of its own, the click would return only once this
        // had closed it.
        bool preso = false;
        // The same nested-loop check as in ExportDialogTest, done inline with a local flag.
        QTimer::singleShot(5000, this, [&preso] {
            if (auto* aberto = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                preso = true;
                aberto->reject();
            }
        });
        Click(Controle::cmdExportar);
        QVERIFY(!preso);
        auto* dialogo = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialogo && dialogo->isVisible());
        // The window goes on meanwhile; the file holds the board as it was when asked for.
        w_->form.cmdContinua_Click();
        QCOMPARE(Model().Passo(), 21);
        dialogo->findChild<QLineEdit*>()->setText(Path("pedido.png"));
        dialogo->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QTRY_VERIFY(QFile::exists(Path("pedido.png")));
        // The file must match the copy at step 20, not the window's current step 21.
        QCOMPARE(QImage(Path("pedido.png")).convertToFormat(QImage::Format_RGB32),
                 QuadroFiles::Png(pedido, false, QuadroFiles::kDefaultSide).convertToFormat(QImage::Format_RGB32));
        QTRY_VERIFY(!w_->window.findChild<ExportDialog*>());
    }

    void gifFromTheWindowShowsProgressAndCancelLeavesNoFile()
    {
        QVERIFY(ShowAtStep(30, 900));
        ExportFromWindow(Path("cancelado.gif"));
        QTRY_VERIFY(Progress() && Progress()->isVisible());
        // 901 frames, for steps 0 through 900 of order 30, that is 30²+1.
        QCOMPARE(Progress()->maximum(), 901);
        // The window goes on painting while the frames are made.
        QTRY_VERIFY(Progress()->value() > 0);
        // A value below 900 shows that Cancel is pressed while frames are still being made.
        QVERIFY(Progress()->value() < 900);
        QTest::mouseClick(Progress()->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!Progress());
        // Hidden files are listed too, so no partial file may be left behind.
        QCOMPARE(QDir(pasta_->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void aFileThatCannotBeWrittenIsReportedWithItsReason()
    {
        QVERIFY(ShowAtStep(3, 9));
        MessageBoxAnswerer respostas;
        // The folder "nada" does not exist. The report must carry the reason "não existe", and the
        // folder must not be created.
        ExportFromWindow(Path("nada/q.png"));
        QTRY_COMPARE(respostas.answered, 1);
        QVERIFY2(respostas.texts.front().contains(QString::fromUtf8("não existe")), qPrintable(respostas.texts.front()));
        QVERIFY(!QDir(Path("nada")).exists());
    }

    void gifFromTheWindowIsWrittenWhole()
    {
        QVERIFY(ShowAtStep(5, 3));
        ExportFromWindow(Path("inteiro.gif"));
        QTRY_VERIFY(QFile::exists(Path("inteiro.gif")));
        QTRY_VERIFY(!Progress());
        // 26 frames are the 25 steps of order 5 plus the empty board, even though the window shows
        // step 3: the whole construction is written.
        QCOMPARE(QImageReader(Path("inteiro.gif")).imageCount(), 26);
    }
};

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
