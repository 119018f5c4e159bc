#pragma once

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QObject>
#include <QPointer>
#include <map>
#include <utility>

#include "QuadroNaTela.h"

class QuadroControl;

// The board as a screen reader sees it: a table of N rows and N columns whose cells say their
// row, column and number, read from what the program shows, never from the pixels. The cell
// with the student's cursor has the focus while the board has it.
class QuadroAcessivel : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit QuadroAcessivel(QuadroControl* quadro);
    ~QuadroAcessivel() override;

    QuadroNaTela Lido() const;
    QAccessible::Role role() const override { return QAccessible::Table; }
    void* interface_cast(QAccessible::InterfaceType tipo) override;
    int childCount() const override;
    QAccessibleInterface* child(int indice) const override;
    int indexOfChild(const QAccessibleInterface* filho) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row and column from 0, as a reader counts them.
    QAccessibleInterface* cellAt(int linha, int coluna) const override;
    int columnCount() const override { return Lido().quadro.ordem; }
    int rowCount() const override { return Lido().quadro.ordem; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Another order or many numbers at once: the cells are made again when next asked for.
    void modelChange(QAccessibleTableModelChangeEvent*) override { Esquece(); }

private:
    void Esquece();
    QuadroControl* Quadro() const;

    // Each cell's interface, made once and kept registered until the board changes order.
    mutable std::map<std::pair<int, int>, QAccessible::Id> celulas_;
};

// Holds the last sentence said about the board; a screen reader hears it as a change of this
// object's name.
class AnuncioDoQuadro : public QObject {
public:
    using QObject::QObject;
    QString frase;
};

// Exposes the board as QuadroAcessivel and its sentences as AnuncioDoQuadro's, once for all.
void InstalaQuadroAcessivel();
