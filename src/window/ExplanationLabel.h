#pragma once

#include <QLabel>

// The explanation's label. A checker's report or a quiz's hint may run longer than the label at
// its type: the text is then drawn smaller, down to kSmallest of its size, and past that it ends
// at a whole line with an ellipsis, never cut off in the middle of a line at the bottom edge.
// The label's own text and type are left alone, for a screen reader and for the layout.
class ExplanationLabel : public QLabel {
public:
    static constexpr double kSmallest = 0.6;

    using QLabel::QLabel;

    // Whether a long text is drawn smaller before it is cut; a projector's type keeps its size.
    void SetShrinks(bool encolhe)
    {
        encolhe_ = encolhe;
        update();
    }

    // The type the text is drawn in, and the text drawn: what fits the label.
    QFont FittedFont() const;
    QString FittedText() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    bool Fits(const QFont& fonte, const QString& texto) const;

    bool encolhe_ = true;
};
