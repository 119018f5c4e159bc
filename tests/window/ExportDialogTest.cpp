/*
 * Tests the export dialog as it opens over a real window. Qt's Portuguese translation is installed
 * once before any test. Each test then gets a new temporary folder and a new window from init, and
 * cleanup drops the window. The helpers start an order, open the dialog with its button and find
 * its widgets by object name. Tests catch nested event loops with NestedLoopWatch and answer
 * message boxes with MessageBoxAnswerer. Output is compared with QuadroFiles::Png, or with a PDF
 * written by the command-line program and rendered by pdftoppm.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "QuadroFiles.h"
#include "ExportDialog.h"
#include "ExportJob.h"
#include "MessageBoxAnswerer.h"
#include "QtTranslation.h"
#include "RealWindow.h"

namespace {

// The first page of a PDF as a reader shows it, at a small resolution.
QImage Page(const QString& pdf)
{
    // With -singlefile, pdftoppm writes one PNG named after the output root plus ".png", with no
    // page number. Passing the PDF path as that root puts the image beside it. A failed start, a
    // wait past waitForFinished's default 30 seconds or a nonzero exit code gives a null image,
    // which the caller checks.
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "40", "-png", "-singlefile", pdf, pdf});
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0)
        return {};
    return QImage(pdf + ".png");
}

// What a dialog shows in words: its labels and its buttons, without their shortcut marks.
QStringList Words(const QWidget& dialogo)
{
    // Labels are collected before buttons, and hidden widgets are skipped, so only words a user
    // could see are checked. '&' is removed so that "&Salvar" compares as "Salvar".
    QStringList palavras;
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
    // Only the timer sets this, after 5 seconds. A click that returned at once is checked long
    // before then and finds it false.
    bool preso = false;
    explicit NestedLoopWatch(QObject& contexto)
    {
        // If the watched click runs an event loop of its own, this timer fires inside that loop.
        // It finds the modal dialog, marks preso and rejects the dialog, so the click can return
        // and the test can fail instead of hanging.
        QTimer::singleShot(5000, &contexto, [this] {
            if (auto* aberto = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                preso = true;
                aberto->reject();
            }
        });
    }
};

}  // namespace

// The export dialog as a user meets it: Qt's own words in Portuguese, a question before a file
// is replaced, the last choice offered again, and the same files as the command line.
class ExportDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<RealWindow> w_;
    // A new folder from each init, so the same file names can be reused across tests without
    // clashing.
    std::unique_ptr<QTemporaryDir> pasta_;
    QString Path(const QString& nome) const { return pasta_->filePath(nome); }
    // Dereferences Modelo() unchecked, so it may be called only after Start has produced a model.
    const Etapas& Model() { return *w_->form.Andamento().Modelo(); }
    void Click(Controle c) { QTest::mouseClick(w_->Control(c), Qt::LeftButton); }
    QProgressDialog* Progress() { return w_->window.findChild<QProgressDialog*>(); }

    // Order n started and finished.
    bool Start(int n)
    {
        if (!w_->UseOrder(n))
            return false;
        Click(Controle::cmdIniciar);
        // A non-null model after the click is the only sign of success; it is null if Iniciar
        // started nothing.
        return w_->form.Andamento().Modelo() != nullptr;
    }
    // The export dialog, opened by its button.
    ExportDialog* OpenDialog()
    {
        Click(Controle::cmdExportar);
        // Null when the click left no ExportDialog as the active modal widget; each caller checks
        // this with QVERIFY.
        return qobject_cast<ExportDialog*>(QApplication::activeModalWidget());
    }
    template <class T>
    static T* In(QWidget* dialogo, const char* nome)
    {
        // Looks the child up by object name, such as "arquivo" or "lado"; the result is null if no
        // child has that name.
        return dialogo->findChild<T*>(QLatin1String(nome));
    }
    static void Press(QDialog* dialogo, QDialogButtonBox::StandardButton qual)
    {
        // Assumes the dialog has a button box that holds this standard button; otherwise the
        // pointer chain is null.
        dialogo->findChild<QDialogButtonBox*>()->button(qual)->click();
    }
    static QAbstractButton* ButtonOf(QMessageBox* caixa, const QString& texto)
    {
        // Matches the whole shown text, such as "Cancelar"; null if no button of the box has it.
        for (QAbstractButton* botao : caixa->buttons())
            if (botao->text() == texto)
                return botao;
        return nullptr;
    }
    static QByteArray Contents(const QString& caminho)
    {
        QFile arquivo(caminho);
        // A file that cannot be opened reads as empty, which never equals the 6 bytes "antigo".
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

private slots:
    // As the program's start does, before any dialog.
    void initTestCase() { QVERIFY(InstallQtTranslation(*qApp)); }

    void init()
    {
        // A QVERIFY failure here skips the test that would follow.
        pasta_ = std::make_unique<QTemporaryDir>();
        QVERIFY(pasta_->isValid());
        w_ = std::make_unique<RealWindow>();
        QVERIFY(w_->Open());
    }
    void cleanup() { w_.reset(); }

    void theFileChooserSpeaksPortugueseAndLeavesTheQuestionToExport()
    {
        QVERIFY(Start(3));
        QFile antigo(Path("antigo.png"));
        // The 6 bytes "antigo" mark the old file, so the test can show that choosing it did not
        // overwrite it.
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo") == 6);
        antigo.close();
        ExportDialog* dialogo = OpenDialog();
        QVERIFY(dialogo);
        In<QLineEdit>(dialogo, "arquivo")->setText(Path("antigo.png"));
        // The chooser is opened through the button with the label "Escolher…", since that button
        // is found by its text rather than by name.
        for (QPushButton* botao : dialogo->findChildren<QPushButton*>())
            if (botao->text() == QString::fromUtf8("Escolher…"))
                botao->click();
        // The file dialog is a child of the export dialog. QTRY waits until it is actually shown
        // before its words are read.
        QFileDialog* escolha = dialogo->findChild<QFileDialog*>();
        QVERIFY(escolha);
        QTRY_VERIFY(escolha->isVisible());
        // Qt's own dialog, with Qt's own words, none of them left in English.
        const QStringList palavras = Words(*escolha);
        // On failure, the message lists every word that was found, separated by " | ".
        for (const char* portugues : {"Procurar em:", "Nome do arquivo:", "Arquivos do tipo:", "Salvar", "Cancelar"})
            QVERIFY2(palavras.contains(QString::fromUtf8(portugues)), qPrintable(palavras.join(" | ")));
        for (const char* ingles : {"Look in:", "File name:", "Files of type:", "Save", "Cancel"})
            QVERIFY2(!palavras.contains(QLatin1String(ingles)), ingles);
        // A file that exists is taken as it is: the question comes once, from "Exportar".
        NestedLoopWatch vigia(*this);
        // Pressing Save on a name that exists must neither ask about replacing nor block; the
        // watch catches the second case.
        escolha->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        QVERIFY(!vigia.preso);
        // The chooser counts as closed whether it was deleted or only hidden.
        QTRY_VERIFY(!dialogo->findChild<QFileDialog*>() || !escolha->isVisible());
        // Control is back with the export dialog, which now holds the chosen path while the file
        // still holds "antigo".
        QCOMPARE(QApplication::activeModalWidget(), dialogo);
        QCOMPARE(dialogo->Path(), Path("antigo.png"));
        QCOMPARE(Contents(Path("antigo.png")), QByteArray("antigo"));
        // Rejecting closes the dialog without writing anything.
        dialogo->reject();
    }

    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo()
    {
        QVERIFY(Start(4));
        QFile antigo(Path("q.png"));
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo") == 6);
        antigo.close();
        ExportDialog* dialogo = OpenDialog();
        QVERIFY(dialogo);
        In<QLineEdit>(dialogo, "arquivo")->setText(Path("q.png"));
        // Cancelar is answered first and Substituir second, each after its own press of Ok.
        for (const QString& resposta : {QString::fromUtf8("Cancelar"), QString::fromUtf8("Substituir")}) {
            NestedLoopWatch vigia(*this);
            Press(dialogo, QDialogButtonBox::Ok);
            // Asked over the dialog, which waits for the answer as a state of its own.
            QVERIFY(!vigia.preso);
            auto* pergunta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(pergunta && pergunta->isVisible());
            QCOMPARE(pergunta->parentWidget(), dialogo);
            // The question blocks only the export dialog, as a window-modal child of it.
            QCOMPARE(pergunta->windowModality(), Qt::WindowModal);
            QVERIFY2(pergunta->text().contains(QString::fromUtf8("já existe")), qPrintable(pergunta->text()));
            QVERIFY(ButtonOf(pergunta, resposta));
            ButtonOf(pergunta, resposta)->click();
            // After Cancelar, the export dialog is modal again and the file keeps its 6 bytes.
            // After Substituir, the dialog goes away and the file is replaced.
            if (resposta == QString::fromUtf8("Cancelar")) {
                QTRY_COMPARE(QApplication::activeModalWidget(), dialogo);
                QCOMPARE(Contents(Path("q.png")), QByteArray("antigo"));
            }
        }
        QTRY_VERIFY(!w_->window.findChild<ExportDialog*>());
        // The replaced file must equal the order 4 board drawn unexplained at the default side.
        // Both images are converted to RGB32, so only their pixels are compared.
        QTRY_COMPARE(QImage(Path("q.png")).convertToFormat(QImage::Format_RGB32),
                     QuadroFiles::Png(Model(), false, QuadroFiles::kDefaultSide).convertToFormat(QImage::Format_RGB32));
    }

    void theDialogComesBackWithTheLastChoice_data()
    {
        // Each row gives a path inside the temporary folder, whether its export succeeds, and the
        // path the next run should propose.
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<bool>("escrito");
        QTest::addColumn<QString>("proposto");
        QTest::newRow("a GIF written: a new name in its folder") << "sub/aula.gif" << true << "sub/quadrado-ordem-7.gif";
        // The folder "nada" is never created, so this export fails with a message.
        QTest::newRow("a PDF that failed: the same name, to put right") << "nada/aula.pdf" << false << "nada/aula.pdf";
    }
    void theDialogComesBackWithTheLastChoice()
    {
        QFETCH(QString, arquivo);
        QFETCH(bool, escrito);
        QFETCH(QString, proposto);
        // "sub" is created so that the GIF row can be written.
        QVERIFY(QDir(pasta_->path()).mkdir("sub"));
        QVERIFY(Start(5));
        ExportDialog* dialogo = OpenDialog();
        QVERIFY(dialogo);
        // On a first run, a picture in the home folder.
        QCOMPARE(dialogo->Path(), QDir::home().filePath("quadrado-ordem-5.png"));
        In<QLineEdit>(dialogo, "arquivo")->setText(Path(arquivo));
        In<QSpinBox>(dialogo, "lado")->setValue(300);
        In<QCheckBox>(dialogo, "folha")->setChecked(true);
        // The spin box value 30 is read back as the fraction 0.3.
        In<QSpinBox>(dialogo, "lacunas")->setValue(30);
        // Index 1 of "quadros" is read back as gifPorFase being true.
        In<QComboBox>(dialogo, "quadros")->setCurrentIndex(1);
        In<QSpinBox>(dialogo, "velocidade")->setValue(25);
        // In the PDF row it answers the one failure message; in the GIF row no box is expected to
        // open.
        MessageBoxAnswerer respostas;
        Press(dialogo, QDialogButtonBox::Ok);
        // Success waits until both the file exists and no progress dialog is left. Failure waits
        // for exactly one message box.
        if (escrito) {
            QTRY_VERIFY(QFile::exists(Path(arquivo)) && !Progress());
        } else {
            QTRY_COMPARE(respostas.answered, 1);
        }
        QTRY_VERIFY(!w_->window.findChild<ExportDialog*>());

        // The next run of the program.
        w_.reset();
        // The first window is destroyed first; the choices checked below are what the new window
        // offers.
        w_ = std::make_unique<RealWindow>(true);
        QVERIFY(w_->Open());
        QVERIFY(Start(7));
        dialogo = OpenDialog();
        QVERIFY(dialogo);
        // After the GIF was written, order 7 gets a new name in the same folder with the same
        // extension. After the failed PDF, the same path is proposed.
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
        QVERIFY(Start(7));
        ExportDialog* dialogo = OpenDialog();
        QVERIFY(dialogo);
        In<QLineEdit>(dialogo, "arquivo")->setText(Path("janela.pdf"));
        In<QCheckBox>(dialogo, "folha")->setChecked(true);
        // The dialog's default blanks equal kDefaultBlanks, which is also passed to the command
        // line below, so both sides use the same options.
        QCOMPARE(In<QSpinBox>(dialogo, "lacunas")->value(), QuadroFiles::kDefaultBlanks);
        Press(dialogo, QDialogButtonBox::Ok);
        QTRY_VERIFY(QFile::exists(Path("janela.pdf")));
        QProcess programa;
        // The same order and blanks are given as arguments, and the output goes to linha.pdf in
        // the same folder.
        programa.start(QM_PROGRAM, {"--order", "7", "--blanks", QString::number(QuadroFiles::kDefaultBlanks),
                                    "--export", Path("linha.pdf")});
        // Allows up to 60 seconds for the separate process to finish.
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitCode(), 0);
        const QImage janela = Page(Path("janela.pdf"));
        QVERIFY(!janela.isNull());
        // The PDFs are compared as rendered first pages at 40 dpi, not byte for byte.
        QCOMPARE(Page(Path("linha.pdf")), janela);
    }
};

QTEST_MAIN(ExportDialogTest)
#include "ExportDialogTest.moc"
