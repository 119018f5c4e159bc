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
    // Asks over the window, which takes no input meanwhile, and returns at once. Once answered,
    // the board as it stood when asked is exported: at once for a board, with progress and a
    // cancel button for a construction. The dialog goes when closed.
    // The board keeps the palette it is shown in.
    static ExportDialog* Open(QWidget& janela, const Etapas& etapas, bool explicar,
                              const Paleta& cores = PaletaProjetada);

    // Offers what was chosen last time, even in an earlier run: a picture of the board in the
    // home folder on a first run.
    ExportDialog(QWidget& janela, const Etapas& etapas, bool explicar, const Paleta& cores = PaletaProjetada);

    QString Path() const;
    ExportOptions Options() const;

private:
    void Choose();
    // Asks before a file that exists is replaced.
    void Check();
    // Keeps the choice for the next export, then closes.
    void Accept();
    void UpdateOptions();

    QWidget& janela_;
    Etapas etapas_;
    bool explicar_;
    Paleta cores_;
    QLineEdit* arquivo_;
    QSpinBox* lado_;
    QCheckBox* folha_;
    QSpinBox* lacunas_;
    QComboBox* quadros_;
    QSpinBox* velocidade_;
    QLabel* aviso_;
};
