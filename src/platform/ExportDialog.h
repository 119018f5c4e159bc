#pragma once

#include <QDialog>

#include "Etapas.h"
#include "ExportJob.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

// Where and how to save the board as it stands: the file, whose extension picks the kind, and
// the options each kind takes.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    // Asks, and when answered starts the export: at once for a board, with progress and a
    // cancel button for a construction. Returns when the dialog is closed.
    static void Open(QWidget& janela, const Etapas& etapas, bool explicar);

    // Offers a picture of the board of this order in the home folder to begin with.
    ExportDialog(QWidget* pai, bool explicar, int ordem);

    QString Path() const;
    ExportOptions Options() const;

private:
    void Choose();
    void Check();
    void UpdateOptions();

    bool explicar_;
    QLineEdit* arquivo_;
    QSpinBox* lado_;
    QCheckBox* folha_;
    QSpinBox* lacunas_;
    QComboBox* quadros_;
    QSpinBox* velocidade_;
    QLabel* aviso_;
};
