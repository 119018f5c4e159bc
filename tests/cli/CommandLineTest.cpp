/*
 * Runs the program without a display and inspects what it writes. It checks the help and version
 * text, and text files cell by cell against Construction. SVG and PDF files must hold exactly the
 * square's numbers. GIF frame counts, first and last frames and delay are checked against PNG
 * exports and the recorded construction, and the colours drawn with --contrast are counted. The
 * helpers in the unnamed namespace gather numbers, compare pictures and run pdfinfo and pdftotext.
 * Each test first requires an empty temporary folder.
 */
#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <set>

#include "ProgramRun.h"

namespace {

using namespace ProgramRun;

// Numbers on the board at its current step, read from Matriz with rows and columns counted from 1.
// A zero is an empty cell and is skipped. The multiset keeps duplicates, so a number drawn twice
// would show up.
std::multiset<int> NumbersOn(const Etapas& etapas)
{
    std::multiset<int> numeros;
    const int n = etapas.Gravada().ordem;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (etapas.Matriz()(i, j))
                numeros.insert(etapas.Matriz()(i, j));
    return numeros;
}

// Integers among the whitespace-separated words of a text. A word toInt can't read as a whole is
// dropped: "5," adds nothing, while "5" adds 5.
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

// The largest difference of a colour channel between two pictures of one size: the GIF's palette
// puts a shade of the type up to 8 away.
int Distance(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    // 256 is beyond any channel difference, so pictures of different sizes fail any threshold up
    // to 255.
    if (x.size() != y.size())
        return 256;
    int longe = 0;
    for (int i = 0; i < x.height(); ++i)
        for (int j = 0; j < x.width(); ++j) {
            const QRgb p = x.pixel(j, i), q = y.pixel(j, i);
            longe = std::max({longe, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    return longe;
}

// Runs an outside program, waits up to a minute, and returns its standard output only when the
// exit code is 0. Otherwise it returns an empty string, which the callers' checks then fail on.
QString Tool(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished(60000);
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

}  // namespace

// The program run from a command line with no display: each kind of file holds the board
// asked for, with the options given.
class CommandLineTest : public QObject {
    Q_OBJECT
    Folder pasta_;
    QString Path(const QString& nome) const { return pasta_.Path(nome); }
    QStringList Entries() const { return pasta_.Entries(); }

private slots:
    void init() { QVERIFY(pasta_.Empty()); }

    void helpAndVersionAnswerWithoutADisplay()
    {
        const Run ajuda = Program({"--help"});
        QCOMPARE(ajuda.status, 0);
        QVERIFY(ajuda.out.startsWith("Uso: quadrado-magico"));
        for (const char* opcao : {"--order", "--step", "--explain", "--contrast", "--size", "--blanks", "--per-phase",
                                  "--speed", "--export", "--help", "--version"})
            QVERIFY2(ajuda.out.contains(opcao), opcao);
        // The help must be the program's own text, without the English words Usage and Displays.
        QVERIFY(!ajuda.out.contains("Usage") && !ajuda.out.contains("Displays"));
        const Run versao = Program({"--version"});
        QCOMPARE(versao.status, 0);
        // The version line is exact, with its trailing newline.
        QCOMPARE(versao.out, QString("quadrado-magico 1.0.0\n"));
    }

    void textFileIsTheSquareAtTheStep_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<int>("passo");
        // A step of -1 passes no --step, so the finished square is exported.
        QTest::newRow("odd, finished") << 5 << -1;
        QTest::newRow("doubly even, finished") << 8 << -1;
        QTest::newRow("singly even, halfway") << 10 << 37;
        QTest::newRow("doubly even, the first exchange") << 4 << 17;
        // Step 0 is the empty board, so every cell must be a dot.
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
        // Blank lines are skipped, so a trailing newline does not add a row.
        const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), ordem);
        const Etapas esperado = Construction(ordem, passo);
        QSet<QString> vistos;
        for (int i = 1; i <= ordem; ++i) {
            const QStringList celulas = linhas[i - 1].split(' ', Qt::SkipEmptyParts);
            QCOMPARE(celulas.size(), ordem);
            for (int j = 1; j <= ordem; ++j) {
                const int v = esperado.Matriz()(i, j);
                // Each cell must match Construction at the same step, with an empty cell written
                // as ".". No number may appear twice.
                QCOMPARE(celulas[j - 1], v ? QString::number(v) : QString("."));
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
            // Order 30 puts 900 numbers on one board. Order 7 at step 20 leaves 49 - 20 = 29 cells
            // empty, whose numbers must not appear.
            QTest::addRow("%s, order 3", tipo) << tipo << 3 << -1;
            QTest::addRow("%s, order 12", tipo) << tipo << 12 << -1;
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
            // The PDF must have exactly one page; the word boundary keeps "Pages: 10" from
            // matching.
            QVERIFY(Tool("pdfinfo", {arquivo}).contains(QRegularExpression("Pages:\\s+1\\b")));
            achados = WholeNumbers(Tool("pdftotext", {arquivo, "-"}));
            // The title names the order, and the step when the square is not finished.
            achados.erase(achados.find(ordem));
            if (passo >= 0) {
                achados.erase(achados.find(passo));
                achados.erase(achados.find(ordem * ordem));
            }
        }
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
        // The GIF and the PNG are drawn at one size, so the last frame can be compared pixel by
        // pixel.
        const QStringList comum{"--order", QString::number(ordem), "--size", "300", "--export"};
        const Run gif = Program(comum + QStringList{Path("q.gif")});
        QCOMPARE(gif.status, 0);
        // Progress is for a terminal: a script's log stays empty.
        QCOMPARE(gif.err, QString());
        QCOMPARE(Program(comum + QStringList{Path("q.png")}).status, 0);
        // The empty board, then one frame for each step.
        QImageReader leitor(Path("q.gif"));
        // Both the reader's frame count and the frames actually read must be Total() + 1.
        QCOMPARE(leitor.imageCount(), Construction(ordem).Total() + 1);
        QImage ultimo;
        int quadros = 0;
        for (QImage q; leitor.read(&q); ++quadros)
            ultimo = q;
        QCOMPARE(quadros, Construction(ordem).Total() + 1);
        const int longe = Distance(ultimo, QImage(Path("q.png")));
        // The threshold of 8 allows for the palette's shift of shades.
        QVERIFY2(longe <= 8, qPrintable(QString("a pixel off by %1").arg(longe)));
    }

    void gifOpensOnTheEmptyBoardAndPlaysAtTheChosenSpeed_data()
    {
        QTest::addColumn<int>("ordem");
        QTest::addColumn<bool>("porFase");
        QTest::addColumn<int>("velocidade");
        QTest::addColumn<bool>("explicar");
        // velocidade 0 passes no --speed, leaving the program's default.
        QTest::newRow("odd, a frame per step, the default speed") << 5 << false << 0 << false;
        QTest::newRow("odd, a frame per phase") << 7 << true << 4 << false;
        QTest::newRow("doubly even, a frame per phase, the fastest") << 8 << true << 50 << false;
        QTest::newRow("singly even, a frame per step") << 6 << false << 25 << false;
        // The marks keep their colours: the shaded diagonals, the letters of the LUX blocks.
        QTest::newRow("doubly even, explained") << 8 << true << 0 << true;
        QTest::newRow("singly even, explained") << 6 << true << 0 << true;
    }
    void gifOpensOnTheEmptyBoardAndPlaysAtTheChosenSpeed()
    {
        QFETCH(int, ordem);
        QFETCH(bool, porFase);
        QFETCH(int, velocidade);
        QFETCH(bool, explicar);
        QStringList comum{"--order", QString::number(ordem), "--size", "240"};
        if (explicar)
            comum << "--explain";
        QStringList gif = comum;
        if (porFase)
            gif << "--per-phase";
        if (velocidade)
            gif << "--speed" << QString::number(velocidade);
        QCOMPARE(Program(gif + QStringList{"--export", Path("q.gif")}).status, 0);
        // The empty board, drawn with the shared options but without the GIF-only ones.
        QCOMPARE(Program(comum + QStringList{"--step", "0", "--export", Path("vazio.png")}).status, 0);

        const Etapas etapas = Construction(ordem);
        const Construcao& c = etapas.Gravada();
        QImageReader leitor(Path("q.gif"));
        // A frame per phase gives one frame per entry of iniciosDasFases, otherwise one per step.
        // Either way the empty board adds one.
        QCOMPARE(leitor.imageCount(), (porFase ? int(c.iniciosDasFases.size()) : c.Total()) + 1);
        QImage primeiro;
        QVERIFY(leitor.read(&primeiro));
        const int longe = Distance(primeiro, QImage(Path("vazio.png")));
        QVERIFY2(longe <= 8, qPrintable(QString("the first frame is no empty board: a pixel off by %1").arg(longe)));
        // Delays are whole hundredths of a second.
        QCOMPARE(leitor.nextImageDelay(), 10 * (100 / (velocidade ? velocidade : 10)));
    }

    void contrastDrawsTheBoardWhiteWithDarkMarks()
    {
        // The order 8 explained: its shaded diagonals, in the picture and in the animation.
        const QStringList comum{"--order", "8", "--explain", "--size", "300", "--contrast"};
        QCOMPARE(Program(comum + QStringList{"--export", Path("q.png")}).status, 0);
        QCOMPARE(Program(comum + QStringList{"--per-phase", "--export", Path("q.gif")}).status, 0);
        QImage gif;
        QVERIFY(QImageReader(Path("q.gif")).read(&gif));
        for (const QImage& imagem : {QImage(Path("q.png")), gif}) {
            int quadro = 0, branco = 0, sombra = 0;
            for (int y = 0; y < imagem.height(); ++y)
                for (int x = 0; x < imagem.width(); ++x) {
                    // Forcing the alpha bits to full makes the comparison with qRgb, whose alpha
                    // is 255, ignore transparency.
                    const QRgb p = imagem.pixel(x, y) | 0xff000000u;
                    quadro += p == qRgb(255, 230, 200);
                    branco += p == qRgb(255, 255, 255);
                    sombra += p == qRgb(110, 140, 215);
                }
            // The first colour must not appear at all. White must cover more than half the
            // picture, and the shading colour more than 1000 pixels. The same holds for the PNG
            // and the GIF's first frame.
            QCOMPARE(quadro, 0);
            QVERIFY(branco > imagem.width() * imagem.height() / 2);
            QVERIFY(sombra > 1000);
        }
    }

    void optionsWithOneDashMeanTheSameAsWithTwo()
    {
        // Never the window: with no display, that would end with status 1 and no file.
        const Run r = Program({"-order", "3", "-export", Path("q.txt")});
        QCOMPARE(r.status, 0);
        QFile arquivo(Path("q.txt"));
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        // The order 3 square the program builds, byte for byte.
        QCOMPARE(arquivo.readAll(), QByteArray("8 1 6\n3 5 7\n4 9 2\n"));
    }

    void progressOnATerminalEndsItsLine()
    {
        // script runs the command on a pseudo-terminal: -q keeps its own messages out, -e passes
        // on the command's status and -c gives the command. /dev/null takes the typescript, and
        // what the terminal showed comes out on standard output.
        if (QStandardPaths::findExecutable("script").isEmpty())
            QSKIP("script(1) is needed for a terminal");
        // Standard error a terminal, as in an interactive shell.
        const QString comando = QStringLiteral("'%1' --order 5 --size 100 --export '%2'")
                                    .arg(QStringLiteral(QM_PROGRAM), Path("q.gif"));
        const Run r = Program({"-c", QString("script -qec \"%1\" /dev/null").arg(comando)}, 0, "/bin/sh");
        QCOMPARE(r.status, 0);
        // The last progress line counts every frame, Total() + 1 with the empty board. The output
        // must end with a newline, so the progress line is closed.
        const QString ultimo = QString("quadro %1 de %1").arg(Construction(5).Total() + 1);
        QVERIFY2(r.out.contains(ultimo) && r.out.endsWith('\n'), qPrintable(r.out));
        QVERIFY(QFile::exists(Path("q.gif")));
    }

    void aNewFileReplacesAnOldOne()
    {
        QFile antigo(Path("q.txt"));
        // The old text is longer than the new square, so bytes left over from it would show if the
        // file kept its old length.
        QVERIFY(antigo.open(QIODevice::WriteOnly) && antigo.write("antigo, e mais longo do que o novo") > 0);
        antigo.close();
        QCOMPARE(Program({"--order", "3", "--export", Path("q.txt")}).status, 0);
        QVERIFY(antigo.open(QIODevice::ReadOnly));
        QCOMPARE(antigo.readAll(), QByteArray("8 1 6\n3 5 7\n4 9 2\n"));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
