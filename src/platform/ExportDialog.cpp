/*
 * Asks where and how to export the construction. Open builds the dialog, shows it without waiting
 * and lets it delete itself when finished; once it is accepted, an ExportRun starts with the path
 * and options read from it. The file's extension, through ExportJob::FormatOf, decides which
 * settings are enabled and whether Exportar may close the dialog. Choose fills the path from a
 * save dialog, and the text-change signal then updates the settings.
 */
#include "ExportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "BoardFiles.h"
#include "ConstructionGif.h"
#include "ExportRun.h"

namespace {

const char* const kFilters = "Imagem PNG (*.png);;Desenho SVG (*.svg);;Documento PDF (*.pdf);;"
                             "Construção animada GIF (*.gif);;Texto (*.txt)";

}  // namespace

ExportDialog* ExportDialog::Open(QWidget& janela, const Etapas& etapas, bool explicar)
{
    // Waiting for the answer is the dialog's own state, not a loop of its own: the window goes
    // on painting meanwhile.
    auto* dialogo = new ExportDialog(janela, etapas, explicar);
    // deleteLater postpones the deletion until the current signals are done, so the accepted
    // handler below still finds the dialog whole.
    connect(dialogo, &QDialog::finished, dialogo, &QObject::deleteLater);
    // The run belongs to the window, which it outlives no longer than its last slice.
    connect(dialogo, &QDialog::accepted, dialogo,
            [dialogo] { ExportRun::Start(dialogo->janela_, dialogo->etapas_, dialogo->Path(), dialogo->Options()); });
    dialogo->open();
    return dialogo;
}

ExportDialog::ExportDialog(QWidget& janela, const Etapas& etapas, bool explicar)
    : QDialog(&janela), janela_(janela), etapas_(etapas), explicar_(explicar), arquivo_(new QLineEdit),
      lado_(new QSpinBox), folha_(new QCheckBox), lacunas_(new QSpinBox), quadros_(new QComboBox),
      velocidade_(new QSpinBox), aviso_(new QLabel)
{
    setWindowTitle(QString::fromUtf8("Exportar"));
    auto* escolher = new QPushButton(QString::fromUtf8("Escolher…"));
    connect(escolher, &QPushButton::clicked, this, &ExportDialog::Choose);
    auto* linhaArquivo = new QHBoxLayout;
    linhaArquivo->addWidget(arquivo_);
    linhaArquivo->addWidget(escolher);
    // The proposed name ends in .png, the first filter, and carries the recorded order; order 5
    // gives quadrado-ordem-5.png in the home folder.
    arquivo_->setText(QDir::home().filePath(QStringLiteral("quadrado-ordem-%1.png").arg(etapas.Gravada().ordem)));
    arquivo_->setMinimumWidth(320);
    // Each edit of the name re-reads its extension, so the enabled settings follow what is typed.
    connect(arquivo_, &QLineEdit::textChanged, this, &ExportDialog::UpdateOptions);

    lado_->setRange(BoardFiles::kMinSide, BoardFiles::kMaxSide);
    lado_->setValue(BoardFiles::kDefaultSide);
    lado_->setSuffix(QStringLiteral(" px"));
    folha_->setText(QString::fromUtf8("Folha de exercícios, com casas em branco"));
    connect(folha_, &QCheckBox::toggled, this, &ExportDialog::UpdateOptions);
    // The percentage of blanks is later turned into a fraction by Options: 40 becomes 0.4.
    lacunas_->setRange(10, 90);
    lacunas_->setValue(40);
    lacunas_->setSuffix(QStringLiteral(" %"));
    quadros_->addItems({QString::fromUtf8("Um quadro por passo"), QString::fromUtf8("Um quadro por fase")});
    velocidade_->setRange(ConstructionGif::kMinSpeed, ConstructionGif::kMaxSpeed);
    velocidade_->setValue(10);
    velocidade_->setSuffix(QString::fromUtf8(" quadros por segundo"));

    auto* formulario = new QFormLayout;
    formulario->addRow(QString::fromUtf8("Arquivo:"), linhaArquivo);
    formulario->addRow(QString::fromUtf8("Tamanho (PNG, SVG, GIF):"), lado_);
    formulario->addRow(QString::fromUtf8("PDF:"), folha_);
    formulario->addRow(QString::fromUtf8("Casas em branco:"), lacunas_);
    formulario->addRow(QString::fromUtf8("GIF:"), quadros_);
    formulario->addRow(QString::fromUtf8("Velocidade do GIF:"), velocidade_);
    aviso_->setWordWrap(true);
    formulario->addRow(aviso_);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    botoes->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("Exportar"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("Cancelar"));
    // OK goes to Check rather than straight to accept, so a name without a known extension keeps
    // the dialog open with its notice.
    connect(botoes, &QDialogButtonBox::accepted, this, &ExportDialog::Check);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    formulario->addRow(botoes);
    setLayout(formulario);
    // Called once here so that the settings and the notice match the proposed name before the
    // dialog is first shown.
    UpdateOptions();
}

void ExportDialog::Choose()
{
    // Opened without blocking and deleted when closed; a chosen file replaces the text, and that
    // change runs UpdateOptions.
    auto* escolha = new QFileDialog(this, QString::fromUtf8("Exportar para"), Path(), QString::fromUtf8(kFilters));
    escolha->setAcceptMode(QFileDialog::AcceptSave);
    escolha->setAttribute(Qt::WA_DeleteOnClose);
    connect(escolha, &QFileDialog::fileSelected, arquivo_, &QLineEdit::setText);
    escolha->open();
}

void ExportDialog::UpdateOptions()
{
    const auto formato = ExportJob::FormatOf(Path());
    using F = ExportJob::Format;
    lado_->setEnabled(formato == F::Png || formato == F::Svg || formato == F::Gif);
    folha_->setEnabled(formato == F::Pdf);
    // Blanks apply only to a PDF worksheet, so they also follow the checkbox, whose toggle calls
    // back here.
    lacunas_->setEnabled(formato == F::Pdf && folha_->isChecked());
    quadros_->setEnabled(formato == F::Gif);
    velocidade_->setEnabled(formato == F::Gif);
    // An empty result means the extension is unknown, and only then is the notice shown.
    aviso_->setText(formato ? QString() : QString::fromUtf8("Dê ao arquivo uma destas extensões: .png, .svg, "
                                                             ".pdf, .gif ou .txt."));
}

void ExportDialog::Check()
{
    // A name with no known kind is answered here, where it can still be put right.
    if (ExportJob::FormatOf(Path()))
        accept();
}

QString ExportDialog::Path() const
{
    // Spaces typed around the name are dropped, so an extension followed by a space is still
    // recognised.
    return arquivo_->text().trimmed();
}

ExportOptions ExportDialog::Options() const
{
    ExportOptions opcoes;
    opcoes.explicar = explicar_;
    opcoes.lado = lado_->value();
    // Without the worksheet box, lacunas stays as ExportOptions sets it by default.
    if (folha_->isChecked())
        opcoes.lacunas = lacunas_->value() / 100.0;
    // Index 1 is the second item added: one frame per phase.
    opcoes.gifPorFase = quadros_->currentIndex() == 1;
    opcoes.gifVelocidade = velocidade_->value();
    return opcoes;
}
