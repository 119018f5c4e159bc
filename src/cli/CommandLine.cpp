#include "CommandLine.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QList>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "QuadroFiles.h"
#include "CheckCommand.h"
#include "CommandLineHelp.h"
#include "Construcao.h"
#include "ConstructionGif.h"
#include "ExportJob.h"
#include "FontFaces.h"
#include "QtConversions.h"
#include "Regras.h"

namespace {

constexpr int kOk = 0, kBadInput = 1, kBadUsage = 2;

void Say(std::FILE* saida, const QString& texto)
{
    std::fputs(texto.toLocal8Bit().constData(), saida);
}

int Complain(int status, const QString& texto)
{
    Say(stderr, ToQString(Texto::Queixa, {{"mensagem", texto}}));
    if (status == kBadUsage)
        Say(stderr, ToQString(Texto::UseAjuda));
    return status;
}

// A whole number in the range, or none.
std::optional<int> Number(const QString& texto, int minimo, int maximo)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok || valor < minimo || valor > maximo)
        return std::nullopt;
    return valor;
}

// The option given more than once, if any: which of two values was meant can't be told.
const QCommandLineOption* Repeated(const QCommandLineParser& leitor)
{
    const QStringList dadas = leitor.optionNames();
    for (const QCommandLineOption& opcao : CommandLineHelp::Options()) {
        qsizetype vezes = 0;
        for (const QString& nome : opcao.names())
            vezes += dadas.count(nome);
        if (vezes > 1)
            return &opcao;
    }
    return nullptr;
}

// Why the options given make no sense for this kind of file, or nothing when they do.
QString Mismatch(const QCommandLineParser& leitor, ExportJob::Format formato, const QString& arquivo)
{
    using F = ExportJob::Format;
    using namespace CommandLineHelp;
    // Each option and the kinds of file it changes: anywhere else it would be silently lost.
    const struct {
        const QCommandLineOption& opcao;
        QList<F> tipos;
        QString onde;
    } kUsos[] = {
        {kStep, {F::Png, F::Svg, F::Pdf, F::Txt}, ToQString(Texto::ParaStep)},
        {kExplain, {F::Png, F::Svg, F::Pdf, F::Gif}, ToQString(Texto::ParaExplain)},
        {kContrast, {F::Png, F::Svg, F::Pdf, F::Gif}, ToQString(Texto::ParaExplain)},
        {kSize, {F::Png, F::Svg, F::Gif}, ToQString(Texto::ParaSize)},
        {kBlanks, {F::Pdf}, QStringLiteral(".pdf")},
        {kPerPhase, {F::Gif}, QStringLiteral(".gif")},
        {kSpeed, {F::Gif}, QStringLiteral(".gif")},
    };
    for (const auto& uso : kUsos)
        if (leitor.isSet(uso.opcao) && !uso.tipos.contains(formato))
            return ToQString(Texto::OpcaoNaoSeAplica,
                             {{"opcao", uso.opcao.names().constLast()}, {"arquivo", arquivo}, {"tipos", uso.onde}});
    // A worksheet is the finished square to complete, with no marks.
    for (const QCommandLineOption* opcao : {&kStep, &kExplain})
        if (leitor.isSet(kBlanks) && leitor.isSet(*opcao))
            return ToQString(Texto::OpcaoNaoSeAplicaAFolha, {{"opcao", opcao->names().constLast()}});
    return {};
}

void ShowProgress(int feitos, int total)
{
    // Back to the start of the line, over the count before.
    Say(stderr, QStringLiteral("\r") + ToQString(Texto::ProgressoDoGif, {{"feitos", QString::number(feitos)},
                                                                        {"total", QString::number(total)}}));
}

// Writes the file, with its progress on a terminal; the exit status.
int Export(ExportJob& trabalho)
{
    if (!trabalho.Start())
        return Complain(kBadInput, trabalho.Error());
    const bool mostra = isatty(STDERR_FILENO) && trabalho.Total() > 1;
    while (trabalho.Next())
        if (mostra)
            ShowProgress(trabalho.Done(), trabalho.Total());
    if (mostra) {
        // The line ends, so that neither a message nor the shell's prompt is written over it.
        ShowProgress(trabalho.Done(), trabalho.Total());
        Say(stderr, QStringLiteral("\n"));
    }
    if (!trabalho.Succeeded())
        return Complain(kBadInput, trabalho.Error());
    return kOk;
}

}  // namespace

bool CommandLine::Asked(int argc, char** argv)
{
    // Qt's own options for the window take one dash. An option of this program is answered here
    // with one dash as with two, and so is a word that is no option's value: neither may be
    // left to open the window.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--", 2) == 0)
            return true;
        if (argv[i][0] == '-') {
            if (CommandLineHelp::IsOption(QString::fromLocal8Bit(argv[i] + 1).section('=', 0, 0)))
                return true;
        } else if (i == 1 || argv[i - 1][0] != '-') {
            return true;
        }
    }
    return false;
}

int CommandLine::Run(int argc, char** argv)
{
    using namespace CommandLineHelp;
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser leitor;
    leitor.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    leitor.addOptions(Options());
    if (!leitor.parse(argumentos)) {
        const QStringList desconhecidas = leitor.unknownOptionNames();
        return Complain(kBadUsage, desconhecidas.isEmpty()
                                       ? ToQString(Texto::FaltaValor)
                                       : ToQString(Texto::OpcaoDesconhecida, {{"opcoes", desconhecidas.join(", ")}}));
    }
    // A check is a question of its own: an option beside it would be silently lost.
    if (leitor.isSet(kCheck))
        for (const QCommandLineOption& opcao : Options())
            if (opcao.names() != kCheck.names() && leitor.isSet(opcao))
                return Complain(kBadUsage, ToQString(Texto::CheckSozinho, {{"opcao", opcao.names().constLast()}}));
    if (leitor.isSet(kHelp)) {
        Say(stdout, Help());
        return kOk;
    }
    if (leitor.isSet(kVersion)) {
        Say(stdout, QStringLiteral("quadrado-magico %1\n").arg(QStringLiteral(QM_VERSION)));
        return kOk;
    }
    if (const QCommandLineOption* repetida = Repeated(leitor))
        return Complain(kBadUsage, ToQString(Texto::OpcaoRepetida, {{"opcao", repetida->names().constLast()}}));
    if (!leitor.positionalArguments().isEmpty())
        return Complain(kBadUsage,
                        ToQString(Texto::ArgumentoAMais, {{"argumentos", leitor.positionalArguments().join(' ')}}));
    if (leitor.isSet(kCheck))
        return CheckCommand(leitor.value(kCheck));
    if (!leitor.isSet(kExport) || !leitor.isSet(kOrder))
        return Complain(kBadUsage, ToQString(Texto::FaltaOrdemOuArquivo));
    const QString arquivo = leitor.value(kExport);
    // A name of no known kind is the file's fault, which the export reports.
    if (const auto formato = ExportJob::FormatOf(arquivo)) {
        const QString motivo = Mismatch(leitor, *formato, arquivo);
        if (!motivo.isEmpty())
            return Complain(kBadUsage, motivo);
    }

    const auto ordem = Number(leitor.value(kOrder), OrdemMinima, OrdemMaxima);
    if (!ordem)
        return Complain(kBadInput, ToQString(Texto::OrdemInvalida, {{"valor", leitor.value(kOrder)}}));
    // The other numbers, each in the range the export dialog offers.
    ExportOptions opcoes;
    opcoes.explicar = leitor.isSet(kExplain);
    opcoes.cores = PaletaDe(leitor.isSet(kContrast));
    opcoes.gifPorFase = leitor.isSet(kPerPhase);
    const struct {
        const QCommandLineOption& opcao;
        int minimo, maximo, padrao;
        int* valor;
        Texto queixa;
    } kNumeros[] = {
        {kSize, QuadroFiles::kMinSide, QuadroFiles::kMaxSide, QuadroFiles::kDefaultSide, &opcoes.lado,
         Texto::TamanhoInvalido},
        {kSpeed, ConstructionGif::kMinSpeed, ConstructionGif::kMaxSpeed, ConstructionGif::kDefaultSpeed,
         &opcoes.gifVelocidade, Texto::VelocidadeInvalida},
    };
    for (const auto& numero : kNumeros) {
        const auto valor = leitor.isSet(numero.opcao)
                               ? Number(leitor.value(numero.opcao), numero.minimo, numero.maximo)
                               : numero.padrao;
        if (!valor)
            return Complain(kBadInput, ToQString(numero.queixa, {{"minimo", QString::number(numero.minimo)},
                                                                 {"maximo", QString::number(numero.maximo)},
                                                                 {"valor", leitor.value(numero.opcao)}}));
        *numero.valor = *valor;
    }
    if (leitor.isSet(kBlanks)) {
        const auto lacunas = Number(leitor.value(kBlanks), QuadroFiles::kMinBlanks, QuadroFiles::kMaxBlanks);
        if (!lacunas)
            return Complain(kBadInput, ToQString(Texto::LacunasInvalidas,
                                                 {{"minimo", QString::number(QuadroFiles::kMinBlanks)},
                                                  {"maximo", QString::number(QuadroFiles::kMaxBlanks)},
                                                  {"valor", leitor.value(kBlanks)}}));
        opcoes.lacunas = *lacunas / 100.0;
    }
    Grade grade;
    Etapas etapas(*GravaConstrucao(std::int16_t(*ordem), grade));
    etapas.Fim();
    if (leitor.isSet(kStep)) {
        const auto passo = Number(leitor.value(kStep), 0, etapas.Total());
        if (!passo)
            return Complain(kBadInput, ToQString(Texto::PassoInvalido, {{"total", QString::number(etapas.Total())},
                                                                        {"ordem", QString::number(*ordem)},
                                                                        {"valor", leitor.value(kStep)}}));
        etapas.VaiPara(*passo);
    }

    // No window is opened: drawing into files needs no display, and must work without one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the program's own messages: Qt's notes about the session would bury them.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            Say(stderr, texto + '\n');
    });
    QGuiApplication aplicacao(argc, argv);
    InstallFontSubstitutes();
    ExportJob trabalho(etapas, arquivo, opcoes);
    return Export(trabalho);
}
