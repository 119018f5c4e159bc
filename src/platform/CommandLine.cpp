/*
 * Runs the program without a window when the arguments ask for it. Asked decides from the raw
 * arguments whether this path is taken. Run parses them, answers help and version, and checks
 * order, size and step against their ranges. It then records the whole construction, moves it to
 * the asked step and drives an ExportJob that writes the file. Every failure is reported on stderr
 * through Complain, and the returned status tells usage mistakes (2) from bad values or failed
 * exports (1).
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "BoardFiles.h"
#include "ExportJob.h"
#include "FontFaces.h"
#include "Construcao.h"

namespace {

// Exit statuses of Run: 0 when done or after help and version, 1 for a value out of range or a
// failed export, 2 for options that cannot be understood or are missing.
constexpr int kOk = 0, kBadInput = 1, kBadUsage = 2;

const QCommandLineOption kOrder(QStringLiteral("order"), QString::fromUtf8("Ordem do quadrado, de 3 a 30."), "N");
const QCommandLineOption kStep(QStringLiteral("step"),
                               QString::fromUtf8("Passo da construção, de 0 ao total; sem ela, o quadrado pronto."),
                               "K");
const QCommandLineOption kExplain(QStringLiteral("explain"), QString::fromUtf8("Com as marcas da explicação."));
const QCommandLineOption kSize(QStringLiteral("size"),
                               QString::fromUtf8("Lado da imagem em pixels, de %1 a %2 (padrão %3).")
                                   .arg(BoardFiles::kMinSide).arg(BoardFiles::kMaxSide).arg(BoardFiles::kDefaultSide),
                               "PIXELS");
const QCommandLineOption kExport(QStringLiteral("export"),
                                 QString::fromUtf8("Salva em ARQUIVO, sem abrir a janela; o tipo vem da extensão: "
                                                   ".png, .svg, .pdf, .gif (a construção animada) ou .txt."),
                                 QString::fromUtf8("ARQUIVO"));
const QCommandLineOption kHelp(QStringList{"h", "help"}, QString::fromUtf8("Mostra esta ajuda."));
const QCommandLineOption kVersion(QStringList{"v", "version"}, QString::fromUtf8("Mostra a versão."));

// One list serves both the parser and Help, so the help shows exactly the options that are
// accepted, in this order. The static is built on the first call, after the option constants
// defined above it.
const QList<QCommandLineOption>& Options()
{
    static const QList<QCommandLineOption> opcoes = {kOrder, kStep, kExplain, kSize, kExport, kHelp, kVersion};
    return opcoes;
}

// Writes in the locale's encoding and adds no newline; callers put their own.
void Say(std::FILE* saida, const QString& texto)
{
    std::fputs(texto.toLocal8Bit().constData(), saida);
}

// Prefixes the program's name and, for usage errors only, points to --help. It returns the status
// so that a caller can end with return Complain(...).
int Complain(int status, const QString& texto)
{
    Say(stderr, QString::fromUtf8("quadrado-magico: %1\n").arg(texto));
    if (status == kBadUsage)
        Say(stderr, QString::fromUtf8("Use --help para ver as opções.\n"));
    return status;
}

QString Help()
{
    QString texto = QString::fromUtf8(
        "Uso: quadrado-magico [--order N [--step K] [--explain] [--size PIXELS] --export ARQUIVO]\n\n"
        "Sem opções, abre a janela que constrói o quadrado mágico passo a passo.\n"
        "Com --export, salva o quadrado de ordem N num arquivo, sem janela e sem tela gráfica.\n\n"
        "Opções:\n");
    for (const QCommandLineOption& opcao : Options()) {
        QStringList nomes;
        for (const QString& nome : opcao.names())
            nomes << (nome.size() == 1 ? "-" : "--") + nome;
        QString chamada = nomes.join(", ");
        if (!opcao.valueName().isEmpty())
            chamada += ' ' + opcao.valueName();
        // Descriptions wrapped to a terminal's 80 columns, beside the names.
        QString linha = QStringLiteral("  %1").arg(chamada, -24);
        for (const QString& palavra : opcao.description().split(' ')) {
            // A word that would pass column 79 starts a new line of 26 spaces: the two-space
            // margin plus the 24-column name field. For example, a line of 70 characters and a
            // word of 9 give 70 + 1 + 9 = 80 > 79, so the word moves down.
            if (linha.size() + 1 + palavra.size() > 79) {
                texto += linha + '\n';
                linha = QString(26, ' ');
            }
            linha += ' ' + palavra;
        }
        texto += linha + '\n';
    }
    return texto;
}

// A whole number in the range, or none.
std::optional<int> Number(const QString& texto, int minimo, int maximo)
{
    // toInt fails on text that is not a whole decimal number and on one too large for an int.
    // Trimming first lets surrounding spaces pass: " 12 " in 3 to 30 gives 12, while "31" or "3.5"
    // give none.
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok || valor < minimo || valor > maximo)
        return std::nullopt;
    return valor;
}

// The carriage return brings the cursor back to the line's start, so each count overwrites the
// previous one on a single terminal line.
void ShowProgress(int feitos, int total)
{
    Say(stderr, QString::fromUtf8("\rExportando: quadro %1 de %2").arg(feitos).arg(total));
}

}  // namespace

// Reads the raw argv, skipping argv[0], the program's path. Any argument starting with two dashes
// counts, including one with its value attached such as --order=5.
bool CommandLine::Asked(int argc, char** argv)
{
    // Qt's own options for the window take one dash; every option of this program has two, and
    // an unknown one of two is answered here rather than left to open the window.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--", 2) == 0 || std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "-v") == 0)
            return true;
    return false;
}

int CommandLine::Run(int argc, char** argv)
{
    // argv[0] stays in the list because QCommandLineParser::parse takes the program's name as the
    // first element.
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser leitor;
    // In this mode a single-dash word such as -order is read as --order, not as the letters o, r,
    // d, e, r.
    leitor.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    leitor.addOptions(Options());
    // parse fails both on an unknown option and on an option missing its value; an empty list of
    // unknown names means the second case.
    if (!leitor.parse(argumentos)) {
        const QStringList desconhecidas = leitor.unknownOptionNames();
        return Complain(kBadUsage, desconhecidas.isEmpty() ? QString::fromUtf8("Falta o valor de uma opção.")
                                                           : QString::fromUtf8("Opção desconhecida: %1.")
                                                                 .arg(desconhecidas.join(", ")));
    }
    // Help and version are answered before any other check, so they work even without --order or
    // --export.
    if (leitor.isSet(kHelp)) {
        Say(stdout, Help());
        return kOk;
    }
    if (leitor.isSet(kVersion)) {
        Say(stdout, QStringLiteral("quadrado-magico %1\n").arg(QStringLiteral(QM_VERSION)));
        return kOk;
    }
    if (!leitor.positionalArguments().isEmpty())
        return Complain(kBadUsage,
                        QString::fromUtf8("Argumento a mais: %1.").arg(leitor.positionalArguments().join(' ')));
    // --step, --explain and --size are optional; the order and the file are the two things needed
    // to know what to draw and where.
    if (!leitor.isSet(kExport) || !leitor.isSet(kOrder))
        return Complain(kBadUsage, QString::fromUtf8("Para salvar um quadrado, dê --order N e --export ARQUIVO."));

    const auto ordem = Number(leitor.value(kOrder), 3, 30);
    if (!ordem)
        return Complain(kBadInput, QString::fromUtf8("A ordem deve ser um número inteiro de 3 a 30, não “%1”.")
                                       .arg(leitor.value(kOrder)));
    // Without --size the default side is used. With it, an out-of-range or non-numeric value
    // leaves the optional empty and ends the run just below.
    std::optional<int> lado = BoardFiles::kDefaultSide;
    if (leitor.isSet(kSize))
        lado = Number(leitor.value(kSize), BoardFiles::kMinSide, BoardFiles::kMaxSide);
    if (!lado)
        return Complain(kBadInput, QString::fromUtf8("O tamanho deve ser um número inteiro de %1 a %2 pixels, "
                                                     "não “%3”.")
                                       .arg(BoardFiles::kMinSide)
                                       .arg(BoardFiles::kMaxSide)
                                       .arg(leitor.value(kSize)));
    // The construction is recorded once in full and Fim moves to its last step, so the finished
    // square is drawn unless --step asks otherwise. The step's range, 0 to Total, depends on the
    // order, so it can only be checked at this point.
    Grade grade;
    Etapas etapas(*GravaConstrucao(std::int16_t(*ordem), grade));
    etapas.Fim();
    if (leitor.isSet(kStep)) {
        const auto passo = Number(leitor.value(kStep), 0, etapas.Total());
        if (!passo)
            return Complain(kBadInput, QString::fromUtf8("O passo deve ser um número inteiro de 0 a %1 "
                                                         "para a ordem %2, não “%3”.")
                                           .arg(etapas.Total())
                                           .arg(*ordem)
                                           .arg(leitor.value(kStep)));
        etapas.VaiPara(*passo);
    }

    // No window is opened: drawing into files needs no display, and must work without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the program's own messages: Qt's notes about the session would bury them.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        // Only critical and fatal messages reach stderr; warnings, debug and info messages are
        // dropped.
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            Say(stderr, texto + '\n');
    });
    // Made only after the platform variable is set, since the application reads the platform when
    // it is constructed.
    QGuiApplication aplicacao(argc, argv);
    InstallFontSubstitutes();
    ExportOptions opcoes;
    opcoes.explicar = leitor.isSet(kExplain);
    opcoes.lado = *lado;
    ExportJob trabalho(etapas, leitor.value(kExport), opcoes);
    // Start rejects a bad file name or kind before any drawing, and its message becomes the
    // program's complaint.
    if (!trabalho.Start())
        return Complain(kBadInput, trabalho.Error());
    // Progress is shown only when stderr is a terminal and the job has more than one frame, so a
    // redirected stderr never receives carriage-return lines.
    const bool mostra = isatty(STDERR_FILENO) && trabalho.Total() > 1;
    while (trabalho.Next())
        if (mostra)
            ShowProgress(trabalho.Done(), trabalho.Total());
    // A last count shows the final total, and the newline leaves the cursor past the progress
    // line.
    if (mostra) {
        ShowProgress(trabalho.Done(), trabalho.Total());
        Say(stderr, QStringLiteral("\n"));
    }
    // The loop above ends whether the job finished or failed; Succeeded tells which.
    if (!trabalho.Succeeded())
        return Complain(kBadInput, trabalho.Error());
    return kOk;
}
