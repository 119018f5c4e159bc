#include "QtMessages.h"

#include <QApplication>
#include <QMessageBox>

#include "ExportDialog.h"
#include "FormWindow.h"
#include "QtConversions.h"

namespace {

QMessageBox::Icon IconFor(int estilo)
{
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

void QtMessages::ExportQuadro(const Etapas& etapas, bool explicar)
{
    if (janela_.Ending())
        return;
    // As after a message box, the window gets the keyboard back for the focus set next.
    QObject::connect(ExportDialog::Open(janela_, etapas, explicar), &QDialog::finished, &janela_, [this] {
        if (!janela_.Ending())
            janela_.activateWindow();
    });
}
