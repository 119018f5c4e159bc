/*
 * Drives an ExportJob from the window's event loop. Start builds the run as a child of the window
 * and starts the job; when the job has more than one unit of work it also shows a window-modal
 * progress dialog whose cancel reaches Cancel. A zero-interval timer then calls Slice, which does
 * one slice and updates the progress, until the job reports it is over. End is the single exit for
 * success, failure and cancel: it stops the timer, removes the dialog, emits Finished, schedules
 * the run's deletion and, for a failure that no cancel caused, opens a message box over the
 * window.
 */
#include "ExportRun.h"
#include "QtConversions.h"

#include <QMessageBox>
#include <QProgressDialog>

ExportRun* ExportRun::Start(QWidget& janela, const Etapas& etapas, const QString& caminho, ExportOptions opcoes)
{
    auto* execucao = new ExportRun(janela, etapas, caminho, opcoes);
    // A job that cannot start still returns its run, so the caller can connect to Finished before
    // the deferred End emits it.
    if (!execucao->trabalho_.Start()) {
        // Reported after this returns, from the window's own loop.
        QTimer::singleShot(0, execucao, &ExportRun::End);
        return execucao;
    }
    if (execucao->trabalho_.Total() > 1) {
        auto* progresso = new QProgressDialog(ToQString(Texto::ExportandoAConstrucao), ToQString(Texto::Cancelar), 0,
                                              execucao->trabalho_.Total(), &janela);
        progresso->setWindowTitle(ToQString(Texto::Exportar));
        progresso->setWindowModality(Qt::WindowModal);
        progresso->setAutoClose(false);
        progresso->setAutoReset(false);
        progresso->setMinimumDuration(0);
        connect(progresso, &QProgressDialog::canceled, execucao, &ExportRun::Cancel);
        execucao->progresso_ = progresso;
        progresso->show();
    }
    execucao->relogio_.start(0);
    return execucao;
}

ExportRun::ExportRun(QWidget& janela, const Etapas& etapas, const QString& caminho, ExportOptions opcoes)
    : QObject(&janela), janela_(janela), trabalho_(etapas, caminho, opcoes)
{
    connect(&relogio_, &QTimer::timeout, this, &ExportRun::Slice);
}

void ExportRun::Slice()
{
    const bool mais = trabalho_.Next();
    if (progresso_)
        progresso_->setValue(trabalho_.Done());
    if (!mais)
        End();
}

void ExportRun::Cancel()
{
    cancelado_ = true;
    trabalho_.Cancel();
    End();
}

void ExportRun::End()
{
    relogio_.stop();
    if (progresso_) {
        // Disconnected first, so that no later canceled signal from the dying dialog reaches
        // Cancel on a run that is already ending.
        progresso_->disconnect(this);
        progresso_->deleteLater();
    }
    const bool sucesso = trabalho_.Succeeded();
    emit Finished(sucesso);
    deleteLater();
    // trabalho_ is still valid here, because deleteLater only removes the run once control is back
    // in the event loop.
    if (!sucesso && !cancelado_) {
        auto* caixa = new QMessageBox(QMessageBox::Critical, ToQString(Texto::NomeDoPrograma), trabalho_.Error(),
                                      QMessageBox::Ok, &janela_);
        caixa->setAttribute(Qt::WA_DeleteOnClose);
        caixa->setTextFormat(Qt::PlainText);
        caixa->open();
    }
}
