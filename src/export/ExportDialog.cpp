/*
 * Runs the export dialog from the file name to a started export without blocking. Open creates the
 * dialog and ties its acceptance to starting an ExportRun. The constructor fills the fields from
 * the last saved choice. UpdateOptions enables only the fields that the file's kind uses. Check
 * asks before replacing an existing file. Accept saves the choice and then closes. The file
 * chooser and the overwrite question also open without loops of their own.
 */
#include "ExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "QuadroFiles.h"
#include "ConstructionGif.h"
#include "ExportRun.h"
#include "ExportSettings.h"
#include "QtConversions.h"

namespace {


// The chooser's filter for a file name's kind, "(*.png)" and the like.
QString FilterFor(const QString& caminho)
{
    // For "board.PNG" the pattern is "(*.png)", lowercased so that the name's case does not miss a
    // filter. Filters are split on ";;", and one matches only when it ends with the pattern. An
    // unknown kind yields an empty string.
    const QString padrao = QStringLiteral("(*.%1)").arg(QFileInfo(caminho).suffix().toLower());
    for (const QString& filtro : ToQString(Texto::FiltrosDeArquivo).split(QStringLiteral(";;")))
        if (filtro.endsWith(padrao))
            return filtro;
    return {};
}

}  // namespace

ExportDialog* ExportDialog::Open(QWidget& janela, const Etapas& etapas, bool explicar, const Paleta& cores)
{
    // Waiting for the answer is the dialog's own state, not a loop of its own: the window goes
    // on painting meanwhile.
    auto* dialogo = new ExportDialog(janela, etapas, explicar, cores);
    // deleteLater defers the deletion to the event loop. The accepted handler, which runs after
    // finished, can therefore still read the dialog's fields.
    connect(dialogo, &QDialog::finished, dialogo, &QObject::deleteLater);
    // The run belongs to the window, which it outlives no longer than its last slice.
    connect(dialogo, &QDialog::accepted, dialogo, [dialogo] {
        // The path and the options are read from the widgets at the moment of acceptance.
        auto* execucao = ExportRun::Start(dialogo->janela_, dialogo->etapas_, dialogo->Path(), dialogo->Options());
        connect(execucao, &ExportRun::Finished, execucao, [](bool sucesso) {
            // Only a run that reports success marks the saved choice as written.
            if (sucesso)
                ExportChoice::Written();
        });
    });
    // open() shows the dialog window-modal and returns at once. The caller's pointer stays valid
    // only until the dialog finishes.
    dialogo->open();
    return dialogo;
}

ExportDialog::ExportDialog(QWidget& janela, const Etapas& etapas, bool explicar, const Paleta& cores)
    : QDialog(&janela), janela_(janela), etapas_(etapas), explicar_(explicar), cores_(cores), arquivo_(new QLineEdit),
      lado_(new QSpinBox), folha_(new QCheckBox), lacunas_(new QSpinBox), quadros_(new QComboBox),
      velocidade_(new QSpinBox), aviso_(new QLabel)
{
    setWindowTitle(ToQString(Texto::Exportar));
    // Named for whoever drives the dialog from outside, tests and accessibility tools.
    arquivo_->setObjectName(QStringLiteral("arquivo"));
    lado_->setObjectName(QStringLiteral("lado"));
    folha_->setObjectName(QStringLiteral("folha"));
    lacunas_->setObjectName(QStringLiteral("lacunas"));
    quadros_->setObjectName(QStringLiteral("quadros"));
    velocidade_->setObjectName(QStringLiteral("velocidade"));
    auto* escolher = new QPushButton(ToQString(Texto::Escolher));
    connect(escolher, &QPushButton::clicked, this, &ExportDialog::Choose);
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(arquivo_);
    linhaArquivo->addWidget(escolher);
    const ExportChoice escolha = ExportChoice::Load();
    // A saved pending name comes back as it was. Without one, a name is built from the order and
    // the last kind, inside the last folder.
    arquivo_->setText(!escolha.pendente.isEmpty()
                          ? escolha.pendente
                          : QDir(escolha.pasta).filePath(
                                ToQString(Texto::NomeDoArquivo, {{"ordem", QString::number(etapas.Gravada().ordem)},
                                                                 {"tipo", escolha.tipo}})));
    arquivo_->setMinimumWidth(320);
    // Each edit of the name re-runs UpdateOptions, so the enabled fields follow the extension as
    // it is typed.
    connect(arquivo_, &QLineEdit::textChanged, this, &ExportDialog::UpdateOptions);

    lado_->setRange(QuadroFiles::kMinSide, QuadroFiles::kMaxSide);
    // A saved value outside the range is clamped by the spin box to its nearer end.
    lado_->setValue(escolha.lado);
    lado_->setSuffix(QStringLiteral(" px"));
    folha_->setText(ToQString(Texto::FolhaDeExercicios));
    folha_->setChecked(escolha.folha);
    // Toggling the sheet box turns the blanks percentage on or off.
    connect(folha_, &QCheckBox::toggled, this, &ExportDialog::UpdateOptions);
    lacunas_->setRange(QuadroFiles::kMinBlanks, QuadroFiles::kMaxBlanks);
    lacunas_->setValue(escolha.lacunas);
    lacunas_->setSuffix(QStringLiteral(" %"));
    quadros_->addItems({ToQString(Texto::UmQuadroPorPasso), ToQString(Texto::UmQuadroPorFase)});
    // Index 1 means one frame per phase. Accept and Options read it back the same way.
    quadros_->setCurrentIndex(escolha.porFase ? 1 : 0);
    velocidade_->setRange(ConstructionGif::kMinSpeed, ConstructionGif::kMaxSpeed);
    velocidade_->setValue(escolha.velocidade);
    velocidade_->setSuffix(ToQString(Texto::QuadrosPorSegundo));

    auto* formulario = new QFormLayout;
    formulario->addRow(ToQString(Texto::RotuloArquivo), linhaArquivo);
    formulario->addRow(ToQString(Texto::RotuloTamanho), lado_);
    formulario->addRow(ToQString(Texto::RotuloPdf), folha_);
    formulario->addRow(ToQString(Texto::RotuloLacunas), lacunas_);
    formulario->addRow(ToQString(Texto::RotuloGif), quadros_);
    formulario->addRow(ToQString(Texto::RotuloVelocidade), velocidade_);
    aviso_->setWordWrap(true);
    formulario->addRow(aviso_);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Ok)->setText(ToQString(Texto::Exportar));
    botoes->button(QDialogButtonBox::Cancel)->setText(ToQString(Texto::Cancelar));
    // OK goes through Check rather than straight to accept, so the name's kind and any existing
    // file are settled first. Cancel rejects at once.
    connect(botoes, &QDialogButtonBox::accepted, this, &ExportDialog::Check);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    formulario->addRow(botoes);
    setLayout(formulario);
    // Run once so that the starting enabled state matches the prefilled name.
    UpdateOptions();
}

void ExportDialog::Choose()
{
    auto* escolha = new QFileDialog(this, ToQString(Texto::ExportarPara), Path(), ToQString(Texto::FiltrosDeArquivo));
    escolha->setAcceptMode(QFileDialog::AcceptSave);
    // The question about a file that exists is asked once, by "Exportar", whoever chose the name.
    escolha->setOption(QFileDialog::DontConfirmOverwrite);
    // Preselects the filter for the current extension, so the chooser lists files of the same
    // kind.
    escolha->selectNameFilter(FilterFor(Path()));
    escolha->setAttribute(Qt::WA_DeleteOnClose);
    // A chosen name replaces the text, and textChanged then updates the options. Nothing is
    // accepted until OK is pressed.
    connect(escolha, &QFileDialog::fileSelected, arquivo_, &QLineEdit::setText);
    escolha->open();
}

void ExportDialog::UpdateOptions()
{
    const auto formato = ExportJob::FormatOf(Path());
    using F = ExportJob::Format;
    // The size applies to PNG, SVG and GIF. The sheet applies only to PDF, and its blanks only
    // while the sheet is ticked.
    lado_->setEnabled(formato == F::Png || formato == F::Svg || formato == F::Gif);
    folha_->setEnabled(formato == F::Pdf);
    lacunas_->setEnabled(formato == F::Pdf && folha_->isChecked());
    quadros_->setEnabled(formato == F::Gif);
    velocidade_->setEnabled(formato == F::Gif);
    // An empty format result, meaning an unknown kind, shows the warning. A known kind clears it.
    aviso_->setText(formato ? QString() : ToQString(Texto::ExtensaoDesconhecida));
}

void ExportDialog::Check()
{
    // A name with no known kind is answered here, where it can still be put right.
    if (!ExportJob::FormatOf(Path()))
        return;
    // A name with no existing file behind it is accepted without asking.
    if (!QFileInfo(Path()).isFile())
        return Accept();
    // Asked over this dialog, which waits as it does over the window.
    const QFileInfo existente(Path());
    auto* pergunta = new QMessageBox(QMessageBox::Question, ToQString(Texto::Exportar),
                                     ToQString(Texto::JaExiste, {{"arquivo", existente.fileName()}}),
                                     QMessageBox::NoButton, this);
    pergunta->setTextFormat(Qt::PlainText);
    pergunta->setInformativeText(
        ToQString(Texto::NaPasta, {{"pasta", QDir::toNativeSeparators(existente.absolutePath())}}));
    pergunta->setAttribute(Qt::WA_DeleteOnClose);
    // Window-modal, so only this dialog is blocked while the question is open.
    pergunta->setWindowModality(Qt::WindowModal);
    QPushButton* substituir = pergunta->addButton(ToQString(Texto::Substituir), QMessageBox::AcceptRole);
    // Cancel is the default button, so Enter does not overwrite. It closes only the question and
    // leaves the dialog open.
    pergunta->setDefaultButton(pergunta->addButton(ToQString(Texto::Cancelar), QMessageBox::RejectRole));
    // Only the replace button goes on to Accept.
    connect(substituir, &QPushButton::clicked, this, &ExportDialog::Accept);
    pergunta->open();
}

void ExportDialog::Accept()
{
    // The choice is saved before accept(), so the next dialog reopens with these values. The
    // folder and the lowercase kind seed a fresh name, and the full name is kept as pending.
    ExportChoice escolha;
    const QFileInfo arquivo(Path());
    escolha.pasta = arquivo.absolutePath();
    escolha.tipo = arquivo.suffix().toLower();
    escolha.lado = lado_->value();
    escolha.folha = folha_->isChecked();
    escolha.lacunas = lacunas_->value();
    escolha.porFase = quadros_->currentIndex() == 1;
    escolha.velocidade = velocidade_->value();
    escolha.pendente = Path();
    escolha.Save();
    // accept() emits accepted, whose handler in Open starts the run.
    accept();
}

QString ExportDialog::Path() const
{
    // Surrounding spaces are dropped, so every reader of the name, the format check included, sees
    // the same text.
    return arquivo_->text().trimmed();
}

ExportOptions ExportDialog::Options() const
{
    ExportOptions opcoes;
    opcoes.explicar = explicar_;
    opcoes.cores = cores_;
    opcoes.lado = lado_->value();
    // Blanks pass as a fraction, so 25 % becomes 0.25, and only for a worksheet. Otherwise
    // opcoes.lacunas keeps its default.
    if (folha_->isChecked())
        opcoes.lacunas = lacunas_->value() / 100.0;
    opcoes.gifPorFase = quadros_->currentIndex() == 1;
    opcoes.gifVelocidade = velocidade_->value();
    return opcoes;
}
