/*
 * Runs the built program as a child process with no display and checks what it leaves on disk.
 * Text files are compared cell by cell with a construction replayed in this process at the same
 * step. Numbers in SVG and PDF files are read back as text, and a GIF's frames are counted and its
 * last frame is compared with a PNG. Arguments that can't be used, and a disk that fills up, must
 * be refused with a message and leave the folder as it was. init empties the shared temporary
 * folder before each test, so each test counts that folder's entries from nothing.
 */
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>
#include <sys/resource.h>
#include <csignal>

#include "Construcao.h"
#include "Etapas.h"

namespace {

// The program as a script runs it: no display of any kind in its environment.
struct Run {
    int status = -1;
    QString out, err;
};
// A run that hasn't ended after two minutes gives the default Run, whose status of -1 matches no
// expected status. A child that crashes also gives -1, so only an exit the program chose is
// compared. A limit of 0 or less leaves file sizes unlimited.
Run Program(const QStringList& argumentos, qint64 limiteDeArquivo = 0)
{
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // With none of these three variables set, the child has no display to connect to, as when a
    // script starts it.
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ambiente.remove(v);
    processo.setProcessEnvironment(ambiente);
    if (limiteDeArquivo > 0)
        // A disk that fills up: writes past the limit fail as on a full disk, with no signal.
        processo.setChildProcessModifier([limiteDeArquivo] {
            // The modifier runs in the child before the program starts, so the limit binds only
            // the program. Without SIGXFSZ ignored, the first write past the limit would kill the
            // child instead of failing.
            std::signal(SIGXFSZ, SIG_IGN);
            // Soft and hard limits are both set, in bytes, so the program can't raise its own
            // limit.
            const rlimit limite{rlim_t(limiteDeArquivo), rlim_t(limiteDeArquivo)};
            setrlimit(RLIMIT_FSIZE, &limite);
        });
    processo.start(QStringLiteral(QM_PROGRAM), argumentos);
    if (!processo.waitForFinished(120000))
        return {};
    return {processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1,
            QString::fromUtf8(processo.readAllStandardOutput()), QString::fromUtf8(processo.readAllStandardError())};
}

// A negative step stands for no --step in the test rows and goes to the end of the construction,
// as the rows named "finished" expect. Any other step goes to that step.
Etapas Construction(int n, int passo = -1)
{
    Grade grade;
    Etapas etapas(*GravaConstrucao(std::int16_t(n), grade));
    passo < 0 ? etapas.Fim() : etapas.VaiPara(passo);
    return etapas;
}

// Rows and columns count from 1. A zero cell is empty and is left out. The multiset keeps repeats,
// so a number drawn twice makes the comparison fail.
std::multiset<int> NumbersOn(const Etapas& etapas)
{
    std::multiset<int> numeros;
    const int n = etapas.Gravada().ordem;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (etapas.Quadro()(i, j))
                numeros.insert(etapas.Quadro()(i, j));
    return numeros;
}

// Only words that parse whole as integers count. For example, "12 a 7 3x" gives {7, 12}.
std::multiset<int> WholeNumbers(const QString& texto)
{
    std::multiset<int> numeros;
    for (const QString& palavra : texto.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = palavra.toInt(&ok);
        if (ok)
            numeros.insert(v);
    }
    return numeros;
}

// Any nonzero exit code gives an empty string, and the checks made on that output then fail.
QString Tool(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(60000);
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

}  // namespace

// The program run from a command line with no display: each kind of file holds the board
// asked for, and input that can't be used is refused with a reason, leaving no file behind.
class CommandLineTest : public QObject {
    Q_OBJECT
    QTemporaryDir pasta_;
    QString Path(const QString& nome) const { return pasta_.filePath(nome); }
    // Hidden and system files are listed too, so a leftover temporary file whose name starts with
    // a dot still shows up.
    QStringList Entries() const { return QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

private slots:
    void init()
    {
        QVERIFY(pasta_.isValid());
        // Runs before each test function and each data row, so files from earlier rows can't
        // satisfy or spoil the checks on the folder's entries.
        for (const QString& f : Entries())
            QFile::remove(Path(f));
    }

    void helpAndVersionAnswerWithoutADisplay()
    {
        const Run ajuda = Program({"--help"});
        QCOMPARE(ajuda.status, 0);
        QVERIFY(ajuda.out.startsWith("Uso: quadrado-magico"));
        for (const char* opcao : {"--order", "--step", "--explain", "--size", "--export", "--help", "--version"})
            QVERIFY2(ajuda.out.contains(opcao), opcao);
        // Neither English word from Qt's default help text may appear.
        QVERIFY(!ajuda.out.contains("Usage") && !ajuda.out.contains("Displays"));
        const Run versao = Program({"--version"});
        QCOMPARE(versao.status, 0);
        QCOMPARE(versao.out, QString("quadrado-magico 1.0.0\n"));
    }

    void textFileIsTheSquareAtTheStep_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<int>("passo");
        QTest::newRow("odd, finished") << 5 << -1;
        QTest::newRow("doubly even, finished") << 8 << -1;
        QTest::newRow("singly even, halfway") << 10 << 37;
        QTest::newRow("doubly even, the first exchange") << 4 << 17;
        // Step 0 is the board before any number is placed, so every cell must read ".".
        QTest::newRow("empty board") << 3 << 0;
    }
    void textFileIsTheSquareAtTheStep()
    {
        QFETCH(int, ordem);
        QFETCH(int, passo);
        QStringList argumentos{"--order", QString::number(ordem), "--export", Path("q.txt")};
        if (passo >= 0)
            argumentos << "--step" << QString::number(passo);
        const Run r = Program(argumentos);
        QCOMPARE(r.status, 0);
        QFile arquivo(Path("q.txt"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // Skipping empty parts keeps a final newline from counting as a row.
        const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), ordem);
        const Etapas esperado = Construction(ordem, passo);
        QSet<QString> vistos;
        for (int i = 1; i <= ordem; ++i) {
            const QStringList celulas = linhas[i - 1].split(' ', Qt::SkipEmptyParts);
            QCOMPARE(celulas.size(), ordem);
            for (int j = 1; j <= ordem; ++j) {
                const int v = esperado.Quadro()(i, j);
                QCOMPARE(celulas[j - 1], v ? QString::number(v) : QString("."));
                // Dots repeat freely, but no number may appear twice on the board.
                QVERIFY2(celulas[j - 1] == "." || !vistos.contains(celulas[j - 1]), qPrintable(celulas[j - 1] + " twice"));
                vistos.insert(celulas[j - 1]);
            }
        }
    }

    void vectorFilesHoldEveryNumberAsText_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<int>("ordem");
        QTest::addColumn<int>("passo");
        for (const char* tipo : {"svg", "pdf"}) {
            QTest::addRow("%s, order 3", tipo) << tipo << 3 << -1;
            QTest::addRow("%s, order 12", tipo) << tipo << 12 << -1;
            // Order 30 reaches three-digit numbers, up to 900.
            QTest::addRow("%s, order 30", tipo) << tipo << 30 << -1;
            QTest::addRow("%s, order 7 at step 20", tipo) << tipo << 7 << 20;
        }
    }
    void vectorFilesHoldEveryNumberAsText()
    {
        QFETCH(QString, tipo);
        QFETCH(int, ordem);
        QFETCH(int, passo);
        const QString arquivo = Path("q." + tipo);
        QStringList argumentos{"--order", QString::number(ordem), "--export", arquivo};
        if (passo >= 0)
            argumentos << "--step" << QString::number(passo);
        QCOMPARE(Program(argumentos).status, 0);
        std::multiset<int> achados;
        if (tipo == "svg") {
            QFile svg(arquivo);
            QVERIFY(svg.open(QIODevice::ReadOnly));
            QXmlStreamReader xml(&svg);
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("text"))
                    achados.merge(WholeNumbers(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        } else {
            // The whole board must fit on a single page.
            QVERIFY(Tool("pdfinfo", {arquivo}).contains(QRegularExpression("Pages:\\s+1\\b")));
            achados = WholeNumbers(Tool("pdftotext", {arquivo, "-"}));
            // The title names the order, and the step when the square is not finished.
            achados.erase(achados.find(ordem));
            if (passo >= 0) {
                achados.erase(achados.find(passo));
                achados.erase(achados.find(ordem * ordem));
            }
        }
        // As multisets, the numbers may come out of the file in any order, but each must appear as
        // often as on the board.
        QCOMPARE(achados, NumbersOn(Construction(ordem, passo)));
    }

    void gifHasAFramePerStepAndEndsOnTheFinishedBoard_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::newRow("odd") << 5;
        QTest::newRow("doubly even") << 4;
        QTest::newRow("singly even") << 6;
    }
    void gifHasAFramePerStepAndEndsOnTheFinishedBoard()
    {
        QFETCH(int, ordem);
        const QStringList comum{"--order", QString::number(ordem), "--size", "300", "--export"};
        const Run gif = Program(comum + QStringList{Path("q.gif")});
        QCOMPARE(gif.status, 0);
        // Progress is for a terminal: a script's log stays empty.
        QCOMPARE(gif.err, QString());
        // A PNG of the finished board at the same size gives the reference for the GIF's last
        // frame.
        QCOMPARE(Program(comum + QStringList{Path("q.png")}).status, 0);
        QImageReader leitor(Path("q.gif"));
        QCOMPARE(leitor.imageCount(), Construction(ordem).Total());
        QImage ultimo;
        int quadros = 0;
        // Reading every frame counts them without relying on the count in the file's header.
        for (QImage q; leitor.read(&q); ++quadros)
            ultimo = q;
        QCOMPARE(quadros, Construction(ordem).Total());
        // Both images are converted to one format, so pixels are compared as RGB values whatever
        // palette the GIF used.
        const QImage pronto = QImage(Path("q.png")).convertToFormat(QImage::Format_RGB32);
        ultimo = ultimo.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ultimo.size(), pronto.size());
        // Up to the palette's step between two shades of the type.
        int longe = 0;
        for (int y = 0; y < pronto.height(); ++y)
            for (int x = 0; x < pronto.width(); ++x) {
                const QRgb a = pronto.pixel(x, y), b = ultimo.pixel(x, y);
                longe = std::max({longe, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(longe <= 8, qPrintable(QString("a pixel off by %1").arg(longe)));
    }

    void badInputIsRefusedAndLeavesNoFile_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("mensagem");
        const QString png = "q.png";
        // Status 1 marks values the program refuses, and status 2 marks malformed command lines.
        // Each message is a fragment of the program's Portuguese text.
        QTest::newRow("order below 3") << QStringList{"--order", "2", "--export", png} << 1 << "de 3 a 30";
        QTest::newRow("order above 30") << QStringList{"--order", "31", "--export", png} << 1 << "de 3 a 30";
        QTest::newRow("order not a number") << QStringList{"--order", "5x", "--export", png} << 1 << "de 3 a 30";
        QTest::newRow("step past the end") << QStringList{"--order", "5", "--step", "26", "--export", png} << 1
                                           << "de 0 a 25";
        QTest::newRow("negative step") << QStringList{"--order", "5", "--step", "-1", "--export", png} << 1
                                       << "de 0 a 25";
        QTest::newRow("size too small") << QStringList{"--order", "5", "--size", "10", "--export", png} << 1
                                        << "de 64 a 4000";
        QTest::newRow("unknown extension") << QStringList{"--order", "5", "--export", "q.bmp"} << 1
                                           << "extensão conhecida";
        QTest::newRow("no extension") << QStringList{"--order", "5", "--export", "q"} << 1 << "extensão conhecida";
        QTest::newRow("missing folder") << QStringList{"--order", "5", "--export", "nada/q.png"} << 1 << "não existe";
        // antigo.png is a plain file the test creates, so a path through it names no folder.
        QTest::newRow("folder that is a file") << QStringList{"--order", "5", "--export", "antigo.png/q.png"} << 1
                                               << "não é uma pasta";
        // Even for root: the kernel's own folder takes no files.
        QTest::newRow("folder that can't be written") << QStringList{"--order", "5", "--export", "/proc/q.png"} << 1
                                                      << QString::fromUtf8("Não foi possível escrever");
        // "." is an existing folder, and it is refused for having no known extension.
        QTest::newRow("a folder as the file") << QStringList{"--order", "5", "--export", "."} << 1
                                              << "extensão conhecida";
        QTest::newRow("no file named") << QStringList{"--order", "5"} << 2 << "--export";
        QTest::newRow("unknown option") << QStringList{"--order", "5", "--color", "--export", png} << 2
                                        << "desconhecida";
        // --order is last, so it has no value.
        QTest::newRow("option without its value") << QStringList{"--export", png, "--order"} << 2 << "valor";
    }
    void badInputIsRefusedAndLeavesNoFile()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(int, status);
        QFETCH(QString, mensagem);
        QFile antigo(Path("antigo.png"));
        // Created before each row: the file that must survive unchanged, and the "folder" of one
        // row.
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo") == 6);
        antigo.close();
        // Relative names are the program's own business: it runs in the temporary folder.
        QDir::setCurrent(pasta_.path());
        const Run r = Program(argumentos);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.startsWith("quadrado-magico: ") && r.err.contains(mensagem), qPrintable(r.err));
        // Only the old file may remain, so no partial or temporary file may be left behind.
        QCOMPARE(Entries(), QStringList{"antigo.png"});
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("antigo"));
        QVERIFY(!QFile::exists("/proc/q.png"));
    }

    void fullDiskKeepsTheOldFileWhole_data()
    {
        QTest::addColumn<QString>("tipo");
        for (const char* tipo : {"png", "svg", "pdf", "gif", "txt"})
            QTest::newRow(tipo) << tipo;
    }
    void fullDiskKeepsTheOldFileWhole()
    {
        QFETCH(QString, tipo);
        const QString arquivo = Path("q." + tipo);
        QFile antigo(arquivo);
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo") == 6);
        antigo.close();
        // Room for a few hundred bytes: less than any board of order 30 takes.
        const Run r = Program({"--order", "30", "--size", "1000", "--export", arquivo}, 512);
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains("disco está cheio"), qPrintable(r.err));
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("antigo"));
        // The refused write must leave neither its new file nor a temporary file beside the old
        // one.
        QCOMPARE(Entries(), QStringList{"q." + tipo});
    }

    void aNewFileReplacesAnOldOne()
    {
        QFile antigo(Path("q.txt"));
        // The old content is longer than the new, so any of its bytes left at the end would show.
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo, e mais longo do que o novo") > 0);
        antigo.close();
        QCOMPARE(Program({"--order", "3", "--export", Path("q.txt")}).status, 0);
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        // Order 3 gives the square with rows 8 1 6, 3 5 7 and 4 9 2, one line each.
        QCOMPARE(antigo.readAll(), QByteArray("8 1 6\n3 5 7\n4 9 2\n"));
    }
};

// The test itself shows no windows, so it needs no GUI application.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
