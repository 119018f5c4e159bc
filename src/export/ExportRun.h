#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <memory>

#include "ExportJob.h"

class QWidget;

// One export from the window, done a slice at a time from a timer so that the window keeps
// painting; a construction shows its progress in a dialog whose cancel leaves no file.
class ExportRun : public QObject {
    Q_OBJECT
public:
    // Starts it; it removes itself when over, and a failure is reported in a message box.
    static ExportRun* Start(QWidget& janela, const Etapas& etapas, const QString& caminho, ExportOptions opcoes);

    const ExportJob& Job() const { return trabalho_; }
    QProgressDialog* Progress() const { return progresso_; }

signals:
    // Once, when over: done, failed or cancelled.
    void Finished(bool sucesso);

private:
    ExportRun(QWidget& janela, const Etapas& etapas, const QString& caminho, ExportOptions opcoes);
    void Slice();
    void Cancel();
    void End();

    QWidget& janela_;
    ExportJob trabalho_;
    QTimer relogio_;
    QPointer<QProgressDialog> progresso_;
    bool cancelado_ = false;
};
