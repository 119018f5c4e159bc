/*
 * Drives the program's real window through its export button and checks what lands on disk: PNGs
 * compared pixel for pixel with BoardFiles::Png and with the window's own image, GIF frame counts
 * read through QImageReader, and PDFs read back with the external pdftotext and pdftoppm tools.
 * Each test gets a fresh RealWindow and an empty temporary folder from init. Dialogs are either
 * read from QApplication::activeModalWidget right after the click that opens them, or answered by
 * a zero-delay timer queued before that click. ExportJob is also driven directly: Start, then Next
 * until it returns false, then Succeeded and Error.
 */
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QPushButton>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "BoardFiles.h"
#include "ExportDialog.h"
#include "ExportJob.h"
#include "MessageBoxAnswerer.h"
#include "QtTranslation.h"
#include "RealWindow.h"

namespace {

// Counts runs of digits that stand between word boundaries, so "175" counts once and "3a" not at
// all; the worksheet test uses it on the text pdftotext finds on the page.
int CountWholeNumbers(const QString& texto)
{
    // Static, so the pattern is compiled once for all calls.
    static const QRegularExpression numero("\\b\\d+\\b");
    int n = 0;
    for (auto achados = numero.globalMatch(texto); achados.hasNext(); achados.next())
        ++n;
    return n;
}

// The first page of a PDF as a reader shows it, at a small resolution.
QImage Page(const QString& pdf)
{
    QProcess pdftoppm;
    // With -singlefile and the PDF's own path as the output prefix, only the first page is
    // written, to that path plus ".png" beside the PDF; 40 is the resolution in dots per inch.
    pdftoppm.start("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, pdf});
    // A timeout, a missing tool or a failing run gives a null image, which callers must check
    // before comparing.
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0)
        return {};
    return QImage(pdf + ".png");
}

// What a dialog shows in words: its labels and its buttons, without their shortcut marks.
QStringList Words(const QWidget& dialogo)
{
    QStringList palavras;
    // Hidden children are skipped, so words the dialog holds but does not show do not count.
    for (const QLabel* rotulo : dialogo.findChildren<QLabel*>())
        if (rotulo->isVisible())
            palavras << rotulo->text().remove('&');
    for (const QAbstractButton* botao : dialogo.findChildren<QAbstractButton*>())
        if (botao->isVisible())
            palavras << botao->text().remove('&');
    return palavras;
}

// Whether a click left a dialog waiting in a loop of its own: it would return only once this
// had closed whatever was open over it.
struct NestedLoopWatch {
    // Set only when the timer finds a modal dialog still open five seconds after the watch was
    // made.
    bool preso = false;
    explicit NestedLoopWatch(QObject& contexto)
    {
        // If the click runs a loop of its own, this fires inside it, rejects the dialog and so
        // lets the click return with preso set; if the click returns at once, preso is still false
        // when the test reads it.
        QTimer::singleShot(5000, &contexto, [this] {
            if (auto* aberto = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                preso = true;
                aberto->reject();
            }
        });
    }
};

}  // namespace

// The board saved from the program's own window: drawn as the window draws it, and a
// construction saved a slice at a time behind a progress dialog that can cancel it.
class ExportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RealWindow> w_;
    // Replaced in each init, so every test writes into its own empty folder, which is removed when
    // the QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> pasta_;
    QString Path(const QString& nome) const { return pasta_->filePath(nome); }
    // Dereferences Modelo() without a check; tests call it only after ShowAtStep has confirmed
    // that Modelo() is non-null.
    const Etapas& Model() { return *w_->form.Andamento().Modelo(); }
    void Click(Controle c) { QTest::mouseClick(w_->Control(c), Qt::LeftButton); }

    // Order n started with "Ver etapas" and moved to step k, a layout unit to the pixel.
    bool ShowAtStep(int n, int k)
    {
        w_->window.SetClientSize({1280, 1024});
        // qWaitFor polls because the drawing's size can change only once the resize is handled;
        // any failure returns false instead of stopping the test, so callers wrap the call in
        // QVERIFY.
        if (!QTest::qWaitFor([this] { return w_->window.Drawing().ClientSize() == QSize(1280, 1024); }) ||
            !w_->UseOrder(n))
            return false;
        // With chkPausado at 1 the start stays at its first step instead of running to the end, so
        // that the slider can then move it to k.
        w_->surface.SetCheckBoxValue(Controle::chkPausado, 1);
        Click(Controle::cmdIniciar);
        qobject_cast<QAbstractSlider*>(w_->Control(Controle::sldPasso))->setValue(k);
        // Modelo() is checked before Model() dereferences it; a k past the construction's last
        // step leaves Passo() short of k and gives false.
        return w_->form.Andamento().Modelo() && Model().Passo() == k;
    }
    // Answers the export dialog, once it opens, with this file and its default options.
    void ExportFromWindow(const QString& arquivo)
    {
        // Queued before the click, so it runs at the first turn of the event loop once the dialog
        // is up. QVERIFY inside the lambda returns only from the lambda: a missing dialog is
        // recorded as a failure, but the test does not stop there.
        QTimer::singleShot(0, this, [arquivo] {
            auto* dialogo = qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialogo);
            // The first QLineEdit is taken as the file name; OK then exports with whatever options
            // the dialog starts with.
            dialogo->findChild<QLineEdit*>()->setText(arquivo);
            dialogo->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        Click(Controle::cmdExportar);
    }
    // Null once the progress dialog is gone, which the GIF tests wait for.
    QProgressDialog* Progress() { return w_->window.findChild<QProgressDialog*>(); }
    // The export dialog, opened by its button.
    ExportDialog* OpenDialog()
    {
        Click(Controle::cmdExportar);
        // Works only because the click returns while the dialog is still open; gives null when no
        // export dialog is modal, as when cmdExportar is disabled.
        return qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
    }
    template <class T>
    static T* In(QWidget* dialogo, const char* nome)
    {
        // Looks widgets up by objectName, so it depends on ExportDialog naming them "arquivo",
        // "lado", "folha" and so on; a missing name gives null.
        return dialogo->findChild<T*>(QLatin1String(nome));
    }
    static void Press(QDialog* dialogo, QDialogButtonBox::StandardButton qual)
    {
        // Clicking the box's button emits its signals as a user's click would, instead of calling
        // accept or reject directly.
        dialogo->findChild<QDialogButtonBox*>()->button(qual)->click();
    }
    static QAbstractButton* ButtonOf(QMessageBox* caixa, const QString& texto)
    {
        for (QAbstractButton* botao : caixa->buttons())
            if (botao->text() == texto)
                return botao;
        return nullptr;
    }
    static QByteArray Contents(const QString& caminho)
    {
        QFile arquivo(caminho);
        // An empty array when the file cannot be opened, so a missing file and an empty one look
        // alike.
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

private slots:
    // As the program's start does, before any dialog.
    void initTestCase() { QVERIFY(InstallQtTranslation(*qApp)); }

    void init()
    {
        // If either the folder or the window cannot be made, QVERIFY fails init and the test
        // function does not run.
        pasta_ = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta_->isValid());
        w_ = std::make_unique<RealWindow>();
        QVERIFY(w_->Open());
    }
    // Only the window goes here; the folder lives on until the next init replaces it.
    void cleanup() { w_.reset(); }

    void pngEqualsTheWindowsBoardPixelForPixel_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<int>("passo");
        QTest::addColumn<bool>("explicar");
        // Steps run from 0, the empty board, to n squared, the finished one: 9 for order 3, 196
        // for 14, 900 for 30.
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
        // Explicar is ticked before the order is started, so the window lays out the board with
        // its explanation from the start.
        if (explicar)
            w_->Tick(Controle::chkExplicar);
        QVERIFY(ShowAtStep(ordem, passo));
        // What the board takes, frame and explanation included, at one pixel to the unit: its
        // control lies three units round it. The file has 4 pixels of white round it.
        const QRect quadro = w_->Control(Controle::picQuadro)->geometry().adjusted(3, 3, -2, -2);
        // A control 200 pixels square gives quadro 195 wide (from 103 to 297 in a control at 100),
        // lado 194, and a file of 194 + 8 = 202 pixels, the same as 195 + 7, which the size check
        // confirms.
        const int lado = std::max(quadro.width(), quadro.height()) - 1;
        const QImage png = BoardFiles::Png(Model(), explicar, lado + 8);
        QCOMPARE(png.size(), QSize(quadro.width() + 7, quadro.height() + 7));
        // Moving quadro to start at (4, 4) picks the board out of the file past its white margin;
        // the window's image is converted to the file's format so both are compared in one pixel
        // format.
        QCOMPARE(png.copy(quadro.translated(-quadro.topLeft() + QPoint(4, 4))),
                 w_->window.Image().copy(quadro).convertToFormat(png.format()));
    }

    void gifPerPhaseHasAFramePerPhase_data()
    {
        QTest::addColumn<int>("ordem");
        // 9 is odd, 28 a multiple of 4, and 30 even but not a multiple of 4.
        QTest::newRow("odd") << 9;
        QTest::newRow("doubly even, the most steps") << 28;
        QTest::newRow("singly even") << 30;
    }
    void gifPerPhaseHasAFramePerPhase()
    {
        QFETCH(int, ordem);
        Grade grade;
        Etapas etapas(*GravaConstrucao(std::int16_t(ordem), grade));
        ExportOptions opcoes;
        opcoes.lado = 200;
        opcoes.gifPorFase = true;
        ExportJob trabalho(etapas, Path("f.gif"), opcoes);
        QVERIFY(trabalho.Start());
        // Each Next does one slice of the work; the empty body runs the job to its end without any
        // event loop.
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
        // 0.4 of order 7's 49 cells is 19.6, which the count below expects as 20 blank cells.
        opcoes.lacunas = 0.4;
        QString textos[2];
        // The same job is run twice into the same path, so equal texts show that the blank cells
        // come out the same on each run.
        for (QString& texto : textos) {
            ExportJob trabalho(etapas, Path("folha.pdf"), opcoes);
            QVERIFY(trabalho.Start());
            while (trabalho.Next()) {
            }
            QVERIFY(trabalho.Succeeded());
            QProcess pdftotext;
            // With "-" as its output, pdftotext writes the text to standard output.
            pdftotext.start("pdftotext", {Path("folha.pdf"), "-"});
            QVERIFY(pdftotext.waitForFinished() && pdftotext.exitCode() == 0);
            texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
        }
        QCOMPARE(textos[0], textos[1]);
        // 49 cells less 20 blank, and the order in the title and the sum in the instruction.
        QCOMPARE(CountWholeNumbers(textos[0]), 49 - 20 + 2);
        // 175 is order 7's magic sum, 7 × (49 + 1) / 2.
        QVERIFY(textos[0].contains("175") && textos[0].contains("Nome:"));
    }

    void exportWaitsForAConstruction()
    {
        // Disabled before any order is started; the start inside ShowAtStep enables it.
        QVERIFY(!w_->Control(Controle::cmdExportar)->isEnabled());
        QVERIFY(ShowAtStep(4, 3));
        QVERIFY(w_->Control(Controle::cmdExportar)->isEnabled());
    }

    void pngFromTheWindowIsTheBoardAsShown()
    {
        QVERIFY(ShowAtStep(6, 20));
        ExportFromWindow(Path("janela.png"));
        // The file appears only after the click has returned, so it is awaited; both images are
        // converted to RGB32 so alpha or palette differences do not count.
        QTRY_VERIFY(QFile::exists(Path("janela.png")));
        QCOMPARE(QImage(Path("janela.png")).convertToFormat(QImage::Format_RGB32),
                 BoardFiles::Png(Model(), false, BoardFiles::kDefaultSide).convertToFormat(QImage::Format_RGB32));
    }

    void theDialogWaitsWithoutALoopOfItsOwnAndSavesTheBoardAsAsked()
    {
        QVERIFY(ShowAtStep(6, 20));
        // A copy taken before the window moves on, so the file is checked against step 20 even
        // after the model reaches 21.
        Etapas pedido = Model();
        // Were the dialog to wait in a loop of its own, the click would return only once this
        // had closed it.
        bool preso = false;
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
        QCOMPARE(QImage(Path("pedido.png")).convertToFormat(QImage::Format_RGB32),
                 BoardFiles::Png(pedido, false, BoardFiles::kDefaultSide).convertToFormat(QImage::Format_RGB32));
        // Once done, the dialog removes itself, so no ExportDialog is left under the window.
        QTRY_VERIFY(!w_->window.findChild<ExportDialog*>());
    }

    void gifFromTheWindowShowsProgressAndCancelLeavesNoFile()
    {
        QVERIFY(ShowAtStep(30, 900));
        ExportFromWindow(Path("cancelado.gif"));
        QTRY_VERIFY(Progress() && Progress()->isVisible());
        // A GIF holds the whole construction, the empty board and then one frame per step: 900 + 1
        // for order 30.
        QCOMPARE(Progress()->maximum(), 901);
        // The window goes on painting while the frames are made.
        QTRY_VERIFY(Progress()->value() > 0);
        // A value above 0 shows that the event loop ran during the export, and one below 900 that
        // the cancel click lands before the last frame.
        QVERIFY(Progress()->value() < 900);
        QTest::mouseClick(Progress()->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!Progress());
        // Hidden files are listed too, so a leftover temporary or partial file would also show up;
        // the folder must be empty.
        QCOMPARE(QDir(pasta_->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void aFileThatCannotBeWrittenIsReportedWithItsReason()
    {
        QVERIFY(ShowAtStep(3, 9));
        MessageBoxAnswerer respostas;
        // The folder nada is never made, so the file cannot be written; the message must say why,
        // and the export must not make the folder.
        ExportFromWindow(Path("nada/q.png"));
        QTRY_COMPARE(respostas.answered, 1);
        QVERIFY2(respostas.texts.front().contains(QString::fromUtf8("não existe")), qPrintable(respostas.texts.front()));
        QVERIFY(!QDir(Path("nada")).exists());
    }

    void theFileChooserSpeaksPortugueseAndLeavesTheQuestionToExport()
    {
        QVERIFY(ShowAtStep(3, 9));
        QFile antigo(Path("antigo.png"));
        // Six bytes that must survive untouched: choosing this file in the chooser may not
        // overwrite it.
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo") == 6);
        antigo.close();
        ExportDialog* dialogo = OpenDialog();
        QVERIFY(dialogo);
        In<QLineEdit>(dialogo, "arquivo")->setText(Path("antigo.png"));
        // Found by its exact text, including the single ellipsis character.
        for (QPushButton* botao : dialogo->findChildren<QPushButton*>())
            if (botao->text() == QString::fromUtf8("Escolher…"))
                botao->click();
        QFileDialog* escolha = dialogo->findChild<QFileDialog*>();
        QVERIFY(escolha);
        // The chooser may show only after the click has returned.
        QTRY_VERIFY(escolha->isVisible());
        // Qt's own dialog, with Qt's own words, none of them left in English.
        const QStringList palavras = Words(*escolha);
        // The translation installed in initTestCase must cover Qt's own dialog; the English words
        // are checked as well, so a half-translated dialog still fails.
        for (const char* portugues : {"Procurar em:", "Nome do arquivo:", "Arquivos do tipo:", "Salvar", "Cancelar"})
            QVERIFY2(palavras.contains(QString::fromUtf8(portugues)), qPrintable(palavras.join(" | ")));
        for (const char* ingles : {"Look in:", "File name:", "Files of type:", "Save", "Cancel"})
            QVERIFY2(!palavras.contains(QLatin1String(ingles)), ingles);
        // A file that exists is taken as it is: the question comes once, from "Exportar".
        NestedLoopWatch vigia(*this);
        // Save on an existing file must neither ask anything over the chooser nor block in a loop,
        // which the watch would reveal.
        escolha->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        QVERIFY(!vigia.preso);
        // Either the chooser is gone or it is merely hidden; both count as closed.
        QTRY_VERIFY(!dialogo->findChild<QFileDialog*>() || !escolha->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), dialogo);
        QCOMPARE(dialogo->Path(), Path("antigo.png"));
        QCOMPARE(Contents(Path("antigo.png")), QByteArray("antigo"));
        dialogo->reject();
    }

    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo()
    {
        QVERIFY(ShowAtStep(4, 16));
        QFile antigo(Path("q.png"));
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo") == 6);
        antigo.close();
        ExportDialog* dialogo = OpenDialog();
        QVERIFY(dialogo);
        In<QLineEdit>(dialogo, "arquivo")->setText(Path("q.png"));
        // Cancelar first, then Substituir: OK is pressed twice on one dialog, so a cancelled
        // question must leave the dialog open and ready.
        for (const QString& resposta : {QString::fromUtf8("Cancelar"), QString::fromUtf8("Substituir")}) {
            NestedLoopWatch vigia(*this);
            Press(dialogo, QDialogButtonBox::Ok);
            // Asked over the dialog, which waits for the answer as a state of its own.
            QVERIFY(!vigia.preso);
            auto* pergunta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(pergunta && pergunta->isVisible());
            QCOMPARE(pergunta->parentWidget(), dialogo);
            // Parented to the dialog and window-modal, so the question blocks the dialog, not the
            // whole application.
            QCOMPARE(pergunta->windowModality(), Qt::WindowModal);
            QVERIFY2(pergunta->text().contains(QString::fromUtf8("já existe")), qPrintable(pergunta->text()));
            QVERIFY(ButtonOf(pergunta, resposta));
            ButtonOf(pergunta, resposta)->click();
            if (resposta == QString::fromUtf8("Cancelar")) {
                // After Cancelar the dialog is modal again and the file keeps its six bytes.
                QTRY_COMPARE(QApplication::activeModalWidget(), dialogo);
                QCOMPARE(Contents(Path("q.png")), QByteArray("antigo"));
            }
        }
        QTRY_VERIFY(!w_->window.findChild<ExportDialog*>());
        // After Substituir the dialog closes and the file becomes the board's PNG; the comparison
        // is retried because the write can end after the dialog is gone.
        QTRY_COMPARE(QImage(Path("q.png")).convertToFormat(QImage::Format_RGB32),
                     BoardFiles::Png(Model(), false, BoardFiles::kDefaultSide).convertToFormat(QImage::Format_RGB32));
    }

    void theDialogComesBackWithTheLastChoice_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<bool>("escrito");
        QTest::addColumn<QString>("proposto");
        // The new name follows the order shown at the next run, 7, not the 5 that was exported.
        QTest::newRow("a GIF written: a new name in its folder") << "sub/aula.gif" << true << "sub/quadrado-ordem-7.gif";
        QTest::newRow("a PDF that failed: the same name, to put right") << "nada/aula.pdf" << false << "nada/aula.pdf";
    }
    void theDialogComesBackWithTheLastChoice()
    {
        QFETCH(QString, arquivo);
        QFETCH(bool, escrito);
        QFETCH(QString, proposto);
        // sub exists so the GIF can be written; nada does not, so the PDF fails.
        QVERIFY(QDir(pasta_->path()).mkdir("sub"));
        QVERIFY(ShowAtStep(5, 25));
        ExportDialog* dialogo = OpenDialog();
        QVERIFY(dialogo);
        // On a first run, a picture in the home folder.
        QCOMPARE(dialogo->Path(), QDir::home().filePath("quadrado-ordem-5.png"));
        In<QLineEdit>(dialogo, "arquivo")->setText(Path(arquivo));
        In<QSpinBox>(dialogo, "lado")->setValue(300);
        In<QCheckBox>(dialogo, "folha")->setChecked(true);
        In<QSpinBox>(dialogo, "lacunas")->setValue(30);
        // The box's 30 comes back as 0.3 in Options, and index 1 of quadros as gifPorFase.
        In<QComboBox>(dialogo, "quadros")->setCurrentIndex(1);
        In<QSpinBox>(dialogo, "velocidade")->setValue(25);
        MessageBoxAnswerer respostas;
        Press(dialogo, QDialogButtonBox::Ok);
        if (escrito) {
            // A written file means it exists and the progress dialog is gone; the failing row
            // waits for its one message box instead.
            QTRY_VERIFY(QFile::exists(Path(arquivo)) && !Progress());
        } else {
            QTRY_COMPARE(respostas.answered, 1);
        }
        QTRY_VERIFY(!w_->window.findChild<ExportDialog*>());

        // The next run of the program.
        w_.reset();
        w_ = std::make_unique<RealWindow>(true);
        QVERIFY(w_->Open());
        QVERIFY(ShowAtStep(7, 10));
        dialogo = OpenDialog();
        QVERIFY(dialogo);
        QCOMPARE(dialogo->Path(), Path(proposto));
        const ExportOptions opcoes = dialogo->Options();
        QCOMPARE(opcoes.lado, 300);
        QCOMPARE(opcoes.lacunas, std::optional<double>(0.3));
        QVERIFY(opcoes.gifPorFase);
        QCOMPARE(opcoes.gifVelocidade, 25);
        dialogo->reject();
    }

    void worksheetFromTheCommandLineIsTheDialogs()
    {
        QVERIFY(ShowAtStep(7, 12));
        ExportDialog* dialogo = OpenDialog();
        QVERIFY(dialogo);
        In<QLineEdit>(dialogo, "arquivo")->setText(Path("janela.pdf"));
        In<QCheckBox>(dialogo, "folha")->setChecked(true);
        // The blanks box starts at kDefaultBlanks, the value the command line is given below.
        QCOMPARE(In<QSpinBox>(dialogo, "lacunas")->value(), BoardFiles::kDefaultBlanks);
        Press(dialogo, QDialogButtonBox::Ok);
        QTRY_VERIFY(QFile::exists(Path("janela.pdf")));
        QProcess programa;
        // QM_PROGRAM names the program, run here as a separate process and given 60 seconds.
        programa.start(QM_PROGRAM, {"--order", "7", "--blanks", QString::number(BoardFiles::kDefaultBlanks),
                                    "--export", Path("linha.pdf")});
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitCode(), 0);
        const QImage janela = Page(Path("janela.pdf"));
        // A null image would mean pdftoppm failed, so the last comparison is never between two
        // null images.
        QVERIFY(!janela.isNull());
        QCOMPARE(Page(Path("linha.pdf")), janela);
    }

    void gifFromTheWindowIsWrittenWhole()
    {
        QVERIFY(ShowAtStep(5, 3));
        ExportFromWindow(Path("inteiro.gif"));
        QTRY_VERIFY(QFile::exists(Path("inteiro.gif")));
        // The file can appear before the export ends, so the progress dialog's closing is awaited
        // before the frames are counted.
        QTRY_VERIFY(!Progress());
        // The whole construction, not the step shown: order 5's 25 steps plus the empty board.
        QCOMPARE(QImageReader(Path("inteiro.gif")).imageCount(), 26);
    }
};

QTEST_MAIN(ExportTest)
#include "ExportTest.moc"
