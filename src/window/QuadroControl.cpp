/*
 * Keeps a screen reader in step with the board and marks its focus. Atualiza compares what the
 * source reads now with contado_, the board last reported, and raises a name change for each
 * changed cell, a table reset for a new order or many changes, a focus event for a moved cursor,
 * and a name change on AnuncioDoQuadro for the kept sentence. The paint and focus handlers draw a
 * dashed frame only while the control holds the focus.
 */
#include "QuadroControl.h"
#include "QtConversions.h"
#include "QuadroAcessivel.h"

#include <QAccessible>
#include <QPainter>
#include <utility>

namespace {

// More cells changed at once than this, a reader is told the whole table changed.
constexpr int kCelulasPorEvento = 4;

}  // namespace

QuadroControl::QuadroControl(QWidget* pai) : QWidget(pai), falado_(new AnuncioDoQuadro(this))
{
    // Before any interface is asked for this control, so Qt finds a QuadroAcessivel for it.
    InstalaQuadroAcessivel();
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(ToQString(Texto::NomeDoQuadro));
}

void QuadroControl::Atualiza()
{
    // Taken and cleared, so each sentence is said once; its text is stored even with no reader,
    // keeping the name current.
    const std::optional<QString> frase = std::exchange(anuncio_, std::nullopt);
    if (frase)
        falado_->frase = *frase;
    // With no reader listening the board is not even read.
    if (!QAccessible::isActive())
        return;
    QuadroNaTela agora = Lido();
    auto* tabela = QAccessible::queryAccessibleInterface(this)->tableInterface();
    std::vector<Celula> mudadas;
    if (agora.quadro.ordem == contado_.quadro.ordem) {
        const int n = agora.quadro.ordem;
        // The scan stops once more than kCelulasPorEvento cells differ: a fifth changed cell ends
        // it at the close of its row.
        for (int i = 1; i <= n && int(mudadas.size()) <= kCelulasPorEvento; ++i)
            for (int j = 1; j <= n; ++j)
                if (agora.quadro.Em({i, j}) != contado_.quadro.Em({i, j}))
                    mudadas.push_back({i, j});
    }
    // A new order or over four changes is sent as one reset, which makes the table drop its cells.
    if (agora.quadro.ordem != contado_.quadro.ordem || int(mudadas.size()) > kCelulasPorEvento) {
        QAccessibleTableModelChangeEvent mudou(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&mudou);
    } else {
        for (const Celula& c : mudadas) {
            QAccessibleEvent nome(tabela->cellAt(c.row - 1, c.column - 1), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&nome);
        }
    }
    // The focus moves only for a new cursor cell while the control has the focus.
    if (agora.cursor && agora.cursor != contado_.cursor && hasFocus()) {
        QAccessibleEvent foco(tabela->cellAt(agora.cursor->row - 1, agora.cursor->column - 1), QAccessible::Focus);
        QAccessible::updateAccessibility(&foco);
    }
    // Kept only after the events, so each comparison is against what the reader was last told.
    contado_ = std::move(agora);
    if (frase) {
        QAccessibleEvent nome(falado_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nome);
    }
}

void QuadroControl::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter pintor(this);
    QPen caneta(palette().color(QPalette::Active, QPalette::Highlight), 2, Qt::DashLine);
    pintor.setPen(caneta);
    // Inset one pixel so the 2-pixel pen falls inside the control.
    pintor.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void QuadroControl::focusInEvent(QFocusEvent* evento)
{
    // Repaints so the frame appears or goes.
    update();
    QWidget::focusInEvent(evento);
}

void QuadroControl::focusOutEvent(QFocusEvent* evento)
{
    update();
    QWidget::focusOutEvent(evento);
}
