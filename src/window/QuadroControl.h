#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "QuadroNaTela.h"

class AnuncioDoQuadro;

// The board as a control: it lies over the drawn board, lets the kept drawing show through,
// takes the focus from a click, and shows that it has it with a frame around the board. To a
// screen reader it is a table of the numbers shown (QuadroAcessivel).
class QuadroControl : public QWidget {
public:
    explicit QuadroControl(QWidget* pai);

    // Where the numbers and the cursor shown are read from; none: an empty board.
    void SetSource(std::function<QuadroNaTela()> fonte) { fonte_ = std::move(fonte); }
    QuadroNaTela Lido() const { return fonte_ ? fonte_() : QuadroNaTela{}; }
    // A sentence for a screen reader, said once the event being served is done: the last one.
    void Anuncia(const QString& frase) { anuncio_ = frase; }
    // After every event the program served: a screen reader hears the sentence kept, the cells
    // that changed and the cursor's new cell.
    void Atualiza();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    std::function<QuadroNaTela()> fonte_;
    std::optional<QString> anuncio_;
    // The board as a reader was last told of it.
    QuadroNaTela contado_;
    AnuncioDoQuadro* falado_;
};
