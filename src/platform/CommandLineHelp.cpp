/*
 * Holds the program's command-line options and the help text built from them. Each description
 * carries its own range, taken from the board-file and animated-GIF constants, so the text follows
 * those values. Options gives the one shared list, IsOption tells whether a name belongs to it,
 * and Help lays out the usage and every option in the list's order, wrapped to 80 columns.
 */
#include "CommandLineHelp.h"

#include <QStringList>

#include "BoardFiles.h"
#include "ConstructionGif.h"

namespace CommandLineHelp {

const QCommandLineOption kOrder(QStringLiteral("order"), QString::fromUtf8("Ordem do quadrado, de 3 a 30."), "N");
const QCommandLineOption kStep(QStringLiteral("step"),
                               QString::fromUtf8("Passo da construção, de 0 ao total; sem ela, o quadrado pronto."),
                               "K");
// A flag without a value: only its presence matters, as with --per-phase.
const QCommandLineOption kExplain(QStringLiteral("explain"), QString::fromUtf8("Com as marcas da explicação."));
const QCommandLineOption kSize(QStringLiteral("size"),
                               QString::fromUtf8("Lado da imagem em pixels, de %1 a %2 (padrão %3), para .png, .svg "
                                                 "e .gif.")
                                   .arg(BoardFiles::kMinSide)
                                   .arg(BoardFiles::kMaxSide)
                                   .arg(BoardFiles::kDefaultSide),
                               "PIXELS");
const QCommandLineOption kBlanks(QStringLiteral("blanks"),
                                 QString::fromUtf8("Para .pdf: uma folha de exercícios, o quadrado pronto com essa "
                                                   "porcentagem das casas em branco, de %1 a %2 (a janela propõe "
                                                   "%3), e espaço para o nome.")
                                     .arg(BoardFiles::kMinBlanks)
                                     .arg(BoardFiles::kMaxBlanks)
                                     .arg(BoardFiles::kDefaultBlanks),
                                 "PORCENTAGEM");
// A flag: present or absent, with nothing after it to parse.
const QCommandLineOption kPerPhase(QStringLiteral("per-phase"),
                                   QString::fromUtf8("Para .gif: um quadro por fase da construção, em vez de um "
                                                     "por passo."));
const QCommandLineOption kSpeed(QStringLiteral("speed"),
                                QString::fromUtf8("Para .gif: quadros por segundo, de %1 a %2 (padrão %3).")
                                    .arg(ConstructionGif::kMinSpeed)
                                    .arg(ConstructionGif::kMaxSpeed)
                                    .arg(ConstructionGif::kDefaultSpeed),
                                "QUADROS");
const QCommandLineOption kExport(QStringLiteral("export"),
                                 QString::fromUtf8("Salva em ARQUIVO, sem abrir a janela; o tipo vem da extensão: "
                                                   ".png, .svg, .pdf, .gif (a construção animada, aberta no "
                                                   "tabuleiro vazio) ou .txt."),
                                 QString::fromUtf8("ARQUIVO"));
const QCommandLineOption kHelp(QStringList{"h", "help"}, QString::fromUtf8("Mostra esta ajuda."));
const QCommandLineOption kVersion(QStringList{"v", "version"}, QString::fromUtf8("Mostra a versão."));

// The order of this list is the order of the help's lines. The static is made on the first call,
// after every option defined above it.
const QList<QCommandLineOption>& Options()
{
    static const QList<QCommandLineOption> opcoes = {kOrder,   kStep,  kExplain, kSize, kBlanks,
                                                     kPerPhase, kSpeed, kExport,  kHelp, kVersion};
    return opcoes;
}

// Matches a bare name, without dashes, against every name of every option, so "h" and "help" both
// count. The comparison is case-sensitive.
bool IsOption(const QString& nome)
{
    for (const QCommandLineOption& opcao : Options())
        if (opcao.names().contains(nome))
            return true;
    return false;
}

// Each option line is a two-space margin, then the names and the value name padded to 24 columns,
// then the description word by word. This keeps every description in one column.
QString Help()
{
    QString texto = QString::fromUtf8(
        "Uso: quadrado-magico [--order N [--step K] [--explain] [--size PIXELS]\n"
        "                      [--blanks PORCENTAGEM] [--per-phase] [--speed QUADROS]\n"
        "                      --export ARQUIVO]\n\n"
        "Sem opções, abre a janela que constrói o quadrado mágico passo a passo.\n"
        "Com --export, salva o quadrado de ordem N num arquivo, como \"Exportar…\" o faz\n"
        "na janela, mas sem janela e sem tela gráfica.\n\n"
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
            // For example, with 72 characters already on the line, the word "tabuleiro" gives 72 +
            // 1 + 9 = 82 > 79, so a new line of 26 spaces takes it. A single word longer than the
            // room is still placed whole.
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

}  // namespace CommandLineHelp
