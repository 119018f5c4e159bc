/*
 * Builds what a screen reader sees of the board. A factory, installed once, gives each
 * QuadroControl a QuadroAcessivel table and each AnuncioDoQuadro a notification. The table makes a
 * CelulaAcessivel for a cell only when asked in cellAt, registers it with QAccessible and keeps
 * its id in celulas_, so one cell keeps one interface until Esquece deletes them all on a model
 * change or when the table goes. Cells hold only a guarded pointer to the control and read the
 * board again through the table on every call, turning their place counted from 0 into the Celula
 * from 1 the board uses.
 */
#include "QuadroAcessivel.h"

#include "QtConversions.h"
#include "QuadroControl.h"

namespace {

// One cell of the board, at a row and column from 0; it asks the board for its number each
// time, so it never says a stale one.
class CelulaAcessivel : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    CelulaAcessivel(QuadroControl* quadro, int linha, int coluna) : quadro_(quadro), linha_(linha), coluna_(coluna) {}

    bool isValid() const override
    {
        // A board since changed to a smaller order puts the cell out of range, and a destroyed
        // control empties quadro_; either reads as invalid.
        return quadro_ && linha_ < Tabela()->rowCount() && coluna_ < Tabela()->columnCount();
    }
    // No object of its own: the cell is reached only through the table's cellAt and child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return quadro_ ? Tabela()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return quadro_ ? Tabela() : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text tipo) const override
    {
        if (tipo != QAccessible::Name || !isValid())
            return {};
        // Row and column go to the board counted from 1: linha_ 0, coluna_ 2 asks NomeDaCelula for
        // row 1, column 3.
        return ToQString(NomeDaCelula(Tabela()->Lido().quadro, {linha_ + 1, coluna_ + 1}));
    }
    void setText(QAccessible::Text, const QString&) override {}
    // The board's place: the program alone knows where each cell is drawn.
    QRect rect() const override { return quadro_ ? Tabela()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State estado;
        estado.focusable = true;
        // Focused only while the control holds the keyboard focus and the cursor is on this cell.
        if (!isValid() || !quadro_->hasFocus())
            return estado;
        // No cursor reads as row 0, on no cell.
        estado.focused = Tabela()->Lido().cursor.value_or(Celula{}) == Celula{linha_ + 1, coluna_ + 1};
        return estado;
    }
    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // Only the table cell interface is offered; any other kind casts to nothing.
        return tipo == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return coluna_; }
    int rowIndex() const override { return linha_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QuadroAcessivel* Tabela() const
    {
        // Qt gives back the interface its factory made for the control, a QuadroAcessivel, which
        // is what the cast relies on.
        return static_cast<QuadroAcessivel*>(QAccessible::queryAccessibleInterface(quadro_.data()));
    }

    // QPointer becomes null when the control is destroyed, which the checks above read as no
    // board.
    QPointer<QuadroControl> quadro_;
    int linha_, coluna_;
};

// The last sentence about the board, a notification whose name is the sentence.
class AnuncioAcessivel : public QAccessibleObject {
public:
    explicit AnuncioAcessivel(AnuncioDoQuadro* anuncio) : QAccessibleObject(anuncio) {}

    // The parent is the interface of the object's QObject parent, the control that made it.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(object()->parent()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text tipo) const override
    {
        // Atualiza sets frase and then raises NameChanged on this object, so the reader speaks the
        // new sentence.
        return tipo == QAccessible::Name ? static_cast<AnuncioDoQuadro*>(object())->frase : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

// Called by Qt for an object with no interface yet; nullptr leaves the object to Qt's own
// interfaces.
QAccessibleInterface* Fabrica(const QString&, QObject* objeto)
{
    if (auto* quadro = dynamic_cast<QuadroControl*>(objeto))
        return new QuadroAcessivel(quadro);
    if (auto* anuncio = dynamic_cast<AnuncioDoQuadro*>(objeto))
        return new AnuncioAcessivel(anuncio);
    return nullptr;
}

}  // namespace

void InstalaQuadroAcessivel()
{
    // A function-local static runs installFactory on the first call only, so every QuadroControl
    // constructor may call this.
    static const bool instalada = (QAccessible::installFactory(&Fabrica), true);
    (void)instalada;
}

QuadroAcessivel::QuadroAcessivel(QuadroControl* quadro) : QAccessibleWidget(quadro, QAccessible::Table) {}

// The cells are registered apart from the table, so they are deleted here with it.
QuadroAcessivel::~QuadroAcessivel() { Esquece(); }

QuadroControl* QuadroAcessivel::Quadro() const { return static_cast<QuadroControl*>(widget()); }

QuadroNaTela QuadroAcessivel::Lido() const { return Quadro()->Lido(); }

void* QuadroAcessivel::interface_cast(QAccessible::InterfaceType tipo)
{
    if (tipo == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(tipo);
}

int QuadroAcessivel::childCount() const
{
    const int n = rowCount();
    // N rows by N columns: order 4 gives 16 children.
    return n * n;
}

QAccessibleInterface* QuadroAcessivel::child(int indice) const
{
    const int n = rowCount();
    // Children run row by row: at order 4, index 6 is row 1, column 2, counted from 0.
    return indice >= 0 && indice < n * n ? cellAt(indice / n, indice % n) : nullptr;
}

int QuadroAcessivel::indexOfChild(const QAccessibleInterface* filho) const
{
    // A child of another table is no child here, even with a cell interface.
    const auto* celula = filho ? const_cast<QAccessibleInterface*>(filho)->tableCellInterface() : nullptr;
    if (!celula || filho->parent() != this)
        return -1;
    // The inverse of child: row 1, column 2 at order 4 gives index 6.
    return celula->rowIndex() * rowCount() + celula->columnIndex();
}

QAccessibleInterface* QuadroAcessivel::focusChild() const
{
    const std::optional<Celula> cursor = Lido().cursor;
    // The cursor counts from 1; no cursor, or a control without the keyboard focus, gives no
    // focused child.
    if (!cursor || !Quadro()->hasFocus())
        return nullptr;
    return cellAt(cursor->row - 1, cursor->column - 1);
}

QAccessibleInterface* QuadroAcessivel::cellAt(int linha, int coluna) const
{
    const int n = rowCount();
    if (linha < 0 || coluna < 0 || linha >= n || coluna >= n)
        return nullptr;
    // A cell asked for again gets the interface already registered, so a reader sees one object
    // per cell.
    if (const auto achada = celulas_.find({linha, coluna}); achada != celulas_.end())
        return QAccessible::accessibleInterface(achada->second);
    QAccessibleInterface* celula = new CelulaAcessivel(Quadro(), linha, coluna);
    // Registering hands the cell to QAccessible; the id is kept to find it and to delete it later.
    celulas_[{linha, coluna}] = QAccessible::registerAccessibleInterface(celula);
    return celula;
}

void QuadroAcessivel::Esquece()
{
    // Each cell is deleted by its id; the emptied map makes cellAt build cells again on demand.
    for (const auto& [lugar, id] : celulas_)
        QAccessible::deleteAccessibleInterface(id);
    celulas_.clear();
}
