/*
 * Defines the command-line options, each with a description from the catalogue, and keeps them in
 * one list. The parser, the check for repeated options and the help all walk that list. Help
 * builds the --help text from the same list, wrapping each description to fit 80 columns, so a new
 * option shows up in all of these once it is added to the list.
 */
#include "CommandLineHelp.h"

#include <QStringList>

#include "QuadroFiles.h"
#include "ConstructionGif.h"
#include "QtConversions.h"

namespace CommandLineHelp {

const QCommandLineOption kOrder(QStringLiteral("order"), ToQString(Texto::AjudaOrder), "N");
const QCommandLineOption kStep(QStringLiteral("step"), ToQString(Texto::AjudaStep), "K");
const QCommandLineOption kExplain(QStringLiteral("explain"), ToQString(Texto::AjudaExplain));
const QCommandLineOption kContrast(QStringLiteral("contrast"), ToQString(Texto::AjudaContrast));
const QCommandLineOption kSize(QStringLiteral("size"),
                               ToQString(Texto::AjudaSize, {{"minimo", QString::number(QuadroFiles::kMinSide)},
                                                            {"maximo", QString::number(QuadroFiles::kMaxSide)},
                                                            {"padrao", QString::number(QuadroFiles::kDefaultSide)}}),
                               "PIXELS");
const QCommandLineOption kBlanks(QStringLiteral("blanks"),
                                 ToQString(Texto::AjudaBlanks,
                                           {{"minimo", QString::number(QuadroFiles::kMinBlanks)},
                                            {"maximo", QString::number(QuadroFiles::kMaxBlanks)},
                                            {"padrao", QString::number(QuadroFiles::kDefaultBlanks)}}),
                                 ToQString(Texto::ValorPorcentagem));
const QCommandLineOption kPerPhase(QStringLiteral("per-phase"),
                                   ToQString(Texto::AjudaPerPhase));
const QCommandLineOption kSpeed(QStringLiteral("speed"),
                                ToQString(Texto::AjudaSpeed,
                                          {{"minimo", QString::number(ConstructionGif::kMinSpeed)},
                                           {"maximo", QString::number(ConstructionGif::kMaxSpeed)},
                                           {"padrao", QString::number(ConstructionGif::kDefaultSpeed)}}),
                                ToQString(Texto::ValorQuadros));
const QCommandLineOption kExport(QStringLiteral("export"),
                                 ToQString(Texto::AjudaExport), ToQString(Texto::ValorArquivo));
const QCommandLineOption kCheck(QStringLiteral("check"), ToQString(Texto::AjudaCheck), ToQString(Texto::ValorArquivo));
const QCommandLineOption kHelp(QStringList{"h", "help"}, ToQString(Texto::AjudaHelp));
const QCommandLineOption kVersion(QStringList{"v", "version"}, ToQString(Texto::AjudaVersion));

// The list is built on the first call and kept. Its order is the order the help prints.
const QList<QCommandLineOption>& Options()
{
    static const QList<QCommandLineOption> opcoes = {kOrder,  kStep,   kExplain, kContrast, kSize, kBlanks,
                                                     kPerPhase, kSpeed, kExport, kCheck,   kHelp, kVersion};
    return opcoes;
}

// Names are compared without dashes, so both "h" and "help" match the help option.
bool IsOption(const QString& nome)
{
    for (const QCommandLineOption& opcao : Options())
        if (opcao.names().contains(nome))
            return true;
    return false;
}

QString Help()
{
    QString texto = ToQString(Texto::Ajuda);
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
            // The line breaks when a space and the next word would pass 79 characters: a
            // 75-character line and a 5-letter word make 81, so the word starts the next line. A
            // word too long for any line still goes alone on a new one.
            if (linha.size() + 1 + palavra.size() > 79) {
                texto += linha + '\n';
                linha = QString(26, ' ');
            }
            linha += ' ' + palavra;
        }
        texto += linha + '\n';
    }
    // The text on checking a square comes after all the options.
    return texto + ToQString(Texto::AjudaConferir);
}

}  // namespace CommandLineHelp
