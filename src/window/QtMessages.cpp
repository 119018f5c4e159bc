/*
 * Opens the program's message boxes, export dialog, board-source question and file picker over the
 * window. Each is window-modal, opened without waiting and deleted on close; its answer comes
 * later through a finished or fileSelected handler. No box opens from these entry points, and no
 * answer is acted on, once the window is ending, and each closing hands activation back to the
 * window so the focus set meanwhile receives the keys.
 */
#include "QtMessages.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "ExportDialog.h"
#include "ExportSettings.h"
#include "FormWindow.h"
#include "QtConversions.h"

namespace {

QMessageBox::Icon IconFor(int estilo)
{
    // Only the bits under 0x70 pick the icon, so other bits of the style are ignored; any value
    // outside the four listed gives no icon.
    switch (estilo & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

}  // namespace

void QtMessages::MessageBox(const std::string& texto, int estilo)
{
    if (janela_.Ending())
        return;
    QString mensagem = ToQString(texto);
    // Each "\r\n" becomes one newline, and plain text format then shows the message literally,
    // with no markup read.
    mensagem.replace("\r\n", "\n");
    // No title is given: the box takes the program's display name, as in its menu entry. It
    // opens over the window and returns at once; the window waits for it as a state of its own.
    auto* caixa =
        new QMessageBox(IconFor(estilo), ToQString(Texto::NomeDoPrograma), mensagem, QMessageBox::Ok, &janela_);
    caixa->setTextFormat(Qt::PlainText);
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    caixa->setWindowModality(Qt::WindowModal);
    // The window the box was opened from gets the keyboard back, as with a window manager
    // that hands it to the owner, so that the focus set meanwhile is the focus typed into.
    QObject::connect(caixa, &QDialog::finished, &janela_, [this] {
        if (!janela_.Ending())
            janela_.activateWindow();
    });
    caixa->open();
}

void QtMessages::Beep()
{
    QApplication::beep();
}

void QtMessages::ExportQuadro(const Etapas& etapas, bool explicar, const Paleta& cores)
{
    if (janela_.Ending())
        return;
    // As after a message box, the window gets the keyboard back for the focus set next.
    QObject::connect(ExportDialog::Open(janela_, etapas, explicar, cores), &QDialog::finished, &janela_, [this] {
        if (!janela_.Ending())
            janela_.activateWindow();
    });
}

void QtMessages::AskQuadroToCheck(int ordem, bool haFicha, std::function<void(const OrigemDoQuadro&)> escolhida)
{
    if (janela_.Ending())
        return;
    auto* caixa = new QMessageBox(QMessageBox::Question, ToQString(Texto::NomeDoPrograma),
                                  ToQString(Texto::PerguntaConferir, {{"ordem", QString::number(ordem)}}),
                                  QMessageBox::Cancel, &janela_);
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    caixa->setWindowModality(Qt::WindowModal);
    QPushButton* vazio = caixa->addButton(ToQString(Texto::BotaoQuadroVazio), QMessageBox::AcceptRole);
    QPushButton* ficha = haFicha ? caixa->addButton(ToQString(Texto::BotaoFicha), QMessageBox::AcceptRole) : nullptr;
    QPushButton* arquivo = caixa->addButton(ToQString(Texto::BotaoAbrirQuadro), QMessageBox::AcceptRole);
    // Enter chooses the empty board; Cancel or closing the box matches no choice and calls
    // nothing.
    caixa->setDefaultButton(vazio);
    QObject::connect(caixa, &QDialog::finished, &janela_, [this, caixa, vazio, ficha, arquivo, escolhida] {
        if (janela_.Ending())
            return;
        janela_.activateWindow();
        QAbstractButton* botao = caixa->clickedButton();
        if (botao == vazio)
            escolhida(OrigemDoQuadro{});
        else if (botao && botao == ficha)
            {
            OrigemDoQuadro origem;
            origem.tipo = OrigemDoQuadro::Tipo::Ficha;
            // The stored percentage becomes a fraction: 25 gives 0.25.
            origem.lacunas = ExportChoice::Load().lacunas / 100.0;
            escolhida(origem);
        }
        else if (botao == arquivo)
            OpenQuadroFile(escolhida);
    });
    caixa->open();
}

void QtMessages::OpenQuadroFile(std::function<void(const OrigemDoQuadro&)> escolhida)
{
    auto* dialogo = new QFileDialog(&janela_, ToQString(Texto::TituloAbrirQuadro), ExportChoice::Load().pasta,
                                    ToQString(Texto::FiltroQuadros));
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setFileMode(QFileDialog::ExistingFile);
    dialogo->setWindowModality(Qt::WindowModal);
    QObject::connect(dialogo, &QFileDialog::fileSelected, &janela_, [this, escolhida](const QString& nome) {
        if (janela_.Ending())
            return;
        QFile entrada(nome);
        const QString exibido = QFileInfo(nome).fileName();
        auto falha = [&](const QString& motivo) {
            // A failure shows a message box with style 48, which IconFor maps to a warning icon,
            // and no choice is made.
            MessageBox(ToQString(Texto::NaoFoiPossivelLer, {{"arquivo", exibido}, {"motivo", motivo}}).toStdString(), 48);
        };
        if (!entrada.open(QIODevice::ReadOnly))
            return falha(entrada.errorString());
        // One byte more than the limit is read, so an oversized file shows up without reading it
        // all: a file of exactly the limit passes, one a byte longer fails.
        const QByteArray texto = entrada.read(qint64(kLargestSquareFile) + 1);
        if (entrada.error() != QFileDevice::NoError)
            return falha(entrada.errorString());
        if (std::size_t(texto.size()) > kLargestSquareFile)
            return falha(ToQString(Texto::QuadroGrandeDemais));
        // The choice carries the file's text and its bare file name for display.
        escolhida({OrigemDoQuadro::Tipo::Arquivo, texto.toStdString(), exibido.toStdString()});
    });
    QObject::connect(dialogo, &QDialog::finished, &janela_, [this] {
        if (!janela_.Ending())
            janela_.activateWindow();
    });
    dialogo->open();
}
