/*
 * Runs the program with --check on text files written into a temporary folder. It checks the exit
 * status, the report lines on standard output and the message on standard error. The first pair of
 * slots pairs each text with the status it must give. The second test exports squares with the
 * program itself and checks them back. The last pair gives --check alongside other options, or
 * without a readable file. Each test first requires the folder to be empty.
 */
#include <QtTest>

#include "ProgramRun.h"

using namespace ProgramRun;

// A square in a text file checked from a command line with no display: the exit status says
// yes (0), no (1) or trouble (2), like grep's, and the report or the message says why.
class CommandLineCheckTest : public QObject {
    Q_OBJECT
    Folder pasta_;

    // Writes the text into the folder and returns its full path. It returns an empty string when
    // the file can't be opened or fewer bytes were written than given.
    QString Write(const QString& nome, const QByteArray& texto)
    {
        QFile arquivo(pasta_.Path(nome));
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto) != texto.size())
            return {};
        return arquivo.fileName();
    }

private slots:
    void init() { QVERIFY(pasta_.Empty()); }

    void checkAnswersWithItsExitStatusAndSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("saida");  // lines of standard output, in order
        QTest::addColumn<QString>("erro");       // a part of standard error
        const auto u = [](const char* texto) { return QString::fromUtf8(texto); };
        // A finished magic square answers 0. The report starts with the verdict and the magic sum,
        // then lists its properties.
        QTest::newRow("magic") << QByteArray("2 7 6\n9 5 1\n4 3 8\n") << 0
                               << QStringList{u("É um quadrado mágico de ordem 3"), u("A soma mágica da ordem 3 é 15."),
                                              u("Propriedades:"), u("  Associativo:")}
                               << QString();
        // The 2 in place of the 7 makes the first row 2+2+6=10 and leaves 7 missing. The report
        // names both cells of the repeated 2 and lists the missing number.
        QTest::newRow("repeated and missing")
            << QByteArray("2 2 6\n9 5 1\n4 3 8\n") << 1
            << QStringList{u("Não é um quadrado mágico: o 2 aparece 2 vezes"),
                           u("Linhas, colunas e diagonais que não somam 15:"),
                           u("  a linha 1 soma 10."), u("  o 2 aparece 2 vezes: linha 1, coluna 1; linha 1, coluna 2."),
                           u("Números que faltam: 7.")}
            << QString();
        // Every row and column sums 15, but the main diagonal is 7+9+8=24. The report gives that
        // reason and still lists the semi-magic property.
        QTest::newRow("semi-magic") << QByteArray("7 2 6\n5 9 1\n3 4 8\n") << 1
                                    << QStringList{u("Não é um quadrado mágico: a diagonal principal soma 24, não 15."),
                                                   u("  Semimágico:")}
                                    << QString();
        // Texts that can't be read give status 2, with the reader's message on standard error.
        QTest::newRow("ragged") << QByteArray("2 7 6\n9 5\n4 3 8\n") << 2 << QStringList{} << u("Linha 2: a primeira");
        QTest::newRow("not a number") << QByteArray("2 7 6\n9 5 1\n4 três 8\n") << 2 << QStringList{}
                                      << u("Linha 3: “três” não é um número");
        QTest::newRow("order 2") << QByteArray("1 2\n3 4\n") << 2 << QStringList{}
                                 << u("Linha 1: um quadrado tem de 3 a 30");
    }
    void checkAnswersWithItsExitStatusAndSaysWhy()
    {
        QFETCH(QByteArray, texto);
        QFETCH(int, status);
        QFETCH(QStringList, saida);
        QFETCH(QString, erro);
        const Run run = Program({"--check", Write("q.txt", texto)});
        QCOMPARE(run.status, status);
        // Each expected line is matched as a prefix, searching from just after the last match.
        // Lines must keep the given order, but others may sit between them: with expectations A
        // then B, output A, x, B passes and B, A fails.
        const QStringList linhas = run.out.split('\n');
        qsizetype de = 0;
        for (const QString& esperada : saida) {
            while (de < linhas.size() && !linhas[de].startsWith(esperada))
                ++de;
            QVERIFY2(de < linhas.size(), qPrintable(esperada + " not in order in:\n" + run.out));
            ++de;
        }
        // An empty erro column means standard error must stay empty.
        QVERIFY2(erro.isEmpty() ? run.err.isEmpty() : run.err.contains(erro), qPrintable(run.err));
        // A trouble status must come with no report at all on standard output.
        QVERIFY2(status < 2 || run.out.isEmpty(), qPrintable(run.out));
    }

    // What the program exports it reads back: its own squares are magic, a board half built is not.
    void checksTheProgramsOwnTextFiles()
    {
        // Orders 4, 6 and 7 give a doubly even, a singly even and an odd square.
        for (int n : {4, 6, 7}) {
            const QString arquivo = pasta_.Path(QStringLiteral("q%1.txt").arg(n));
            QCOMPARE(Program({"--order", QString::number(n), "--export", arquivo}).status, 0);
            const Run run = Program({"--check", arquivo});
            QCOMPARE(run.status, 0);
            QVERIFY2(run.out.startsWith(QString::fromUtf8("É um quadrado mágico de ordem %1").arg(n)), qPrintable(run.out));
        }
        const QString metade = pasta_.Path("metade.txt");
        // At step 12 of order 5, 12 of the 25 cells are filled, so the report must count 25 - 12 =
        // 13 empty cells and answer 1.
        QCOMPARE(Program({"--order", "5", "--step", "12", "--export", metade}).status, 0);
        const Run run = Program({"--check", metade});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.startsWith(QString::fromUtf8("Não é um quadrado mágico: 13 casas estão vazias.")),
                 qPrintable(run.out));
    }

    // Each row gives --check with an option it can't go with, a second time, without its file, or
    // with a file that does not exist. mensagem is a part of standard error that names the cause.
    void checkAloneOrAFileThatCantBeReadIsTrouble_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("with --order") << QStringList{"--check", "q.txt", "--order", "3"} << "--order";
        QTest::newRow("with --export") << QStringList{"--export", "r.txt", "--check", "q.txt"} << "--export";
        QTest::newRow("with --help") << QStringList{"--check", "q.txt", "--help"} << "--help";
        QTest::newRow("twice") << QStringList{"--check", "q.txt", "--check", "q.txt"} << "mais de uma vez";
        QTest::newRow("no file named") << QStringList{"--check"} << "valor";
        QTest::newRow("no such file") << QStringList{"--check", "nada.txt"} << QString::fromUtf8("Não foi possível ler");
    }
    void checkAloneOrAFileThatCantBeReadIsTrouble()
    {
        QFETCH(QStringList, argumentos);
        QFETCH(QString, mensagem);
        Write("q.txt", "2 7 6\n9 5 1\n4 3 8\n");
        // Names ending in .txt are moved into the temporary folder. nada.txt is never written
        // there, so it names a missing file.
        for (QString& argumento : argumentos)
            if (argumento.endsWith(".txt"))
                argumento = pasta_.Path(argumento);
        const Run run = Program(argumentos);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(mensagem), qPrintable(run.err));
        QVERIFY2(run.out.isEmpty(), qPrintable(run.out));
        // The r.txt asked of --export must not be written when the command is refused.
        QVERIFY(!QFile::exists(pasta_.Path("r.txt")));
    }
};

QTEST_GUILESS_MAIN(CommandLineCheckTest)
#include "CommandLineCheckTest.moc"
