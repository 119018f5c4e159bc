/*
 * Runs the program with command lines it must refuse. Each refusal must give the expected exit
 * status and exactly one message on standard error, prefixed with the program's name. It must
 * leave no new file in the temporary folder, and an existing file must keep its contents. Status 1
 * is expected for values out of range and paths that can't be written. Status 2 is expected for
 * command lines that can't be parsed or that pair a format with an option it doesn't take. A
 * second test caps how much the program may write and checks that the cap is named as the cause.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramRun.h"

using namespace ProgramRun;

// The program run from a command line with no display: input that can't be used, options that
// can't be understood or don't fit the file, and a file that can't be written are refused with
// their reason, leaving no file behind and an old one as it was.
class CommandLineRefusalsTest : public QObject {
    Q_OBJECT
    Folder pasta_;
    // Paths inside the temporary folder, and its listing, which each test must find empty at the
    // start.
    QString Path(const QString& nome) const { return pasta_.Path(nome); }
    QStringList Entries() const { return pasta_.Entries(); }

private slots:
    void init() { QVERIFY(pasta_.Empty()); }

    void badInputIsRefusedAndLeavesNoFile_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mensagem");
        // A relative name, resolved against the folder the test makes current.
        const QString png = "q.png";
        QTest::newRow("order below 3") << QStringList{"--order", "2", "--export", png} << 1 << "de 3 a 30";
        QTest::newRow("order above 30") << QStringList{"--order", "31", "--export", png} << 1 << "de 3 a 30";
        QTest::newRow("order not a number") << QStringList{"--order", "5x", "--export", png} << 1 << "de 3 a 30";
        // For order 5 the steps run from 0 to 25, one per cell, so 26 and -1 are both out of
        // range.
        QTest::newRow("step past the end") << QStringList{"--order", "5", "--step", "26", "--export", png} << 1
                                           << "de 0 a 25";
        QTest::newRow("negative step") << QStringList{"--order", "5", "--step", "-1", "--export", png} << 1
                                       << "de 0 a 25";
        // The picture size must be within 64 to 4000.
        QTest::newRow("size too small") << QStringList{"--order", "5", "--size", "10", "--export", png} << 1
                                        << "de 64 a 4000";
        // The file's extension picks the format, so a name with an unknown extension or none is
        // refused.
        QTest::newRow("unknown extension") << QStringList{"--order", "5", "--export", "q.bmp"} << 1
                                           << "extensão conhecida";
        QTest::newRow("no extension") << QStringList{"--order", "5", "--export", "q"} << 1 << "extensão conhecida";
        // nada does not exist, and antigo.png is the file written before each run, so a path
        // through it has a file where a folder should be.
        QTest::newRow("missing folder") << QStringList{"--order", "5", "--export", "nada/q.png"} << 1 << "não existe";
        QTest::newRow("folder that is a file") << QStringList{"--order", "5", "--export", "antigo.png/q.png"} << 1
                                               << "não é uma pasta";
        // Even for root: the kernel's own folder takes no files.
        QTest::newRow("folder that can't be written") << QStringList{"--order", "5", "--export", "/proc/q.png"} << 1
                                                      << QString::fromUtf8("Não foi possível escrever");
        // The current folder has no extension, so it is refused for that reason.
        QTest::newRow("a folder as the file") << QStringList{"--order", "5", "--export", "."} << 1
                                              << "extensão conhecida";
        // From here, status 2 rows: --export missing, or an option that is unknown, lacks its
        // value, is repeated or is followed by a word left over.
        QTest::newRow("no file named") << QStringList{"--order", "5"} << 2 << "--export";
        QTest::newRow("unknown option") << QStringList{"--order", "5", "--color", "--export", png} << 2
                                        << "desconhecida";
        QTest::newRow("option without its value") << QStringList{"--export", png, "--order"} << 2 << "valor";
        const QString vezes = QString::fromUtf8("mais de uma vez"), sobra = "Argumento a mais";
        QTest::newRow("order twice") << QStringList{"--order", "5", "--order", "7", "--export", png} << 2 << vezes;
        QTest::newRow("two files") << QStringList{"--order", "5", "--export", png, "--export", "r.png"} << 2 << vezes;
        QTest::newRow("a switch twice") << QStringList{"--order", "5", "--explain", "--explain", "--export", png} << 2
                                        << vezes;
        QTest::newRow("a stray word") << QStringList{"--order", "5", "--export", png, "mais"} << 2 << sobra;
        QTest::newRow("a stray word alone") << QStringList{png} << 2 << sobra;
        // Single-dash options are read like double-dash ones, so the same refusals apply to them
        // and to a mix of both forms.
        QTest::newRow("one dash, then an unknown option") << QStringList{"-order", "5", "-color", "-export", png} << 2
                                                          << "desconhecida";
        QTest::newRow("one dash, order twice") << QStringList{"-order", "5", "--order", "6", "-export", png} << 2
                                               << vezes;
        const QString nada = QString::fromUtf8("não se aplica");
        // The next rows pair options with formats that don't take them. --blanks is refused for a
        // PNG or a text, --per-phase for a PDF, --speed for a PNG, and --size for a PDF or a text.
        // The message names the option.
        QTest::newRow("blanks in a picture") << QStringList{"--order", "5", "--blanks", "40", "--export", png} << 2
                                             << QString::fromUtf8("--blanks não se aplica a “q.png”");
        QTest::newRow("blanks in a text") << QStringList{"--order", "5", "--blanks", "40", "--export", "q.txt"} << 2
                                          << nada;
        QTest::newRow("frames per phase in a PDF") << QStringList{"--order", "5", "--per-phase", "--export", "q.pdf"}
                                                   << 2 << "--per-phase";
        QTest::newRow("speed of a picture") << QStringList{"--order", "5", "--speed", "5", "--export", png} << 2
                                            << "--speed";
        QTest::newRow("size of a PDF") << QStringList{"--order", "5", "--size", "300", "--export", "q.pdf"} << 2
                                       << "--size";
        QTest::newRow("size of a text") << QStringList{"--order", "5", "--size", "300", "--export", "q.txt"} << 2
                                        << "--size";
        // A GIF holds the whole construction, so a single --step is refused for it.
        QTest::newRow("a step of the whole construction") << QStringList{"--order", "5", "--step", "3", "--export",
                                                                         "q.gif"}
                                                          << 2 << "--step";
        QTest::newRow("explained text") << QStringList{"--order", "5", "--explain", "--export", "q.txt"} << 2
                                        << "--explain";
        QTest::newRow("text in high contrast") << QStringList{"--order", "5", "--contrast", "--export", "q.txt"} << 2
                                               << "--contrast";
        // With --blanks the PDF is a worksheet, which takes neither --explain nor --step.
        QTest::newRow("explained worksheet") << QStringList{"--order", "5", "--blanks", "40", "--explain", "--export",
                                                            "q.pdf"}
                                             << 2 << "folha de exercícios";
        QTest::newRow("worksheet at a step") << QStringList{"--order", "5", "--blanks", "40", "--step", "3", "--export",
                                                            "q.pdf"}
                                             << 2 << "folha de exercícios";
        // These ranges are checked once the options fit the format: blanks from 10 to 90, speed
        // from 1 to 50. Both give status 1.
        const QString lacunas = "de 10 a 90", velocidade = "de 1 a 50";
        QTest::newRow("blanks below 10") << QStringList{"--order", "5", "--blanks", "9", "--export", "q.pdf"} << 1
                                         << lacunas;
        QTest::newRow("blanks above 90") << QStringList{"--order", "5", "--blanks", "91", "--export", "q.pdf"} << 1
                                         << lacunas;
        QTest::newRow("blanks not a number") << QStringList{"--order", "5", "--blanks", "40%", "--export", "q.pdf"}
                                             << 1 << lacunas;
        QTest::newRow("speed 0") << QStringList{"--order", "5", "--speed", "0", "--export", "q.gif"} << 1 << velocidade;
        QTest::newRow("speed above 50") << QStringList{"--order", "5", "--speed", "51", "--export", "q.gif"} << 1
                                        << velocidade;
        // Said as such, not as a full disk, and before a single frame is drawn.
        QTest::newRow("a name too long") << QStringList{"--order", "5", "--export", QString(300, 'q') + ".gif"} << 1
                                         << "nome do arquivo é longo demais";
    }
    void badInputIsRefusedAndLeavesNoFile()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, status);
        QFETCH(QString, mensagem);
        // The old file that every refusal must leave byte for byte. It also serves as the file
        // used where a folder is expected.
        QFile antigo(Path("antigo.png"));
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo") == 6);
        antigo.close();
        // Relative names are the program's own business: it runs in the temporary folder.
        QDir::setCurrent(pasta_.pasta.path());
        const Run r = Program(argumentos);
        QCOMPARE(r.status, status);
        // Exactly one message, starting with the program's name, so a refusal is neither silent
        // nor reported twice.
        QVERIFY2(r.err.startsWith("quadrado-magico: ") && r.err.contains(mensagem), qPrintable(r.err));
        QCOMPARE(r.err.count("quadrado-magico: "), 1);
        // Only the old file remains, so no partly written or temporary file was left in the
        // folder.
        QCOMPARE(Entries(), QStringList{"antigo.png"});
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("antigo"));
        // /proc is absolute and outside the temporary folder, so it is checked on its own.
        QVERIFY(!QFile::exists("/proc/q.png"));
    }

    void fullDiskKeepsTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("tipo");
        // Every export format is tried, each against the same write limit.
        for (const char* tipo : {"png", "svg", "pdf", "gif", "txt"})
            QTest::newRow(tipo) << tipo;
    }
    void fullDiskKeepsTheOldFileWhole()
    {
        QFETCH(QString, tipo);
        // The old file has the name the export will write to, so a failed write must not touch it.
        const QString arquivo = Path("q." + tipo);
        QFile antigo(arquivo);
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo") == 6);
        antigo.close();
        // Room for a few hundred bytes: less than any board of order 30 takes.
        QStringList argumentos{"--order", "30", "--export", arquivo};
        // --size is passed only to the formats that take it; the refusals above show that PDF and
        // text reject it.
        if (tipo != "pdf" && tipo != "txt")
            argumentos << "--size" << "1000";
        // The 512 caps how much the program may write, and an order 30 board in any format needs
        // more.
        const Run r = Program(argumentos, 512);
        QCOMPARE(r.status, 1);
        // The limit named as the cause, not a guess at another.
        QVERIFY2(r.err.contains(QString::fromUtf8("Não foi possível gravar")) &&
                     r.err.contains(QString::fromUtf8("tamanho máximo permitido")),
                 qPrintable(r.err));
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("antigo"));
        // No temporary file may remain beside the old one.
        QCOMPARE(Entries(), QStringList{"q." + tipo});
    }
};

QTEST_GUILESS_MAIN(CommandLineRefusalsTest)
#include "CommandLineRefusalsTest.moc"
