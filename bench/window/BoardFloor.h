#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

#include "Construcao.h"
#include "EstadoFormulario.h"

// The least a board can cost with plain QPainter: the program's pixels drawn straight into an
// image of its client area, lines and boxes as whole-pixel rectangles, numbers as glyph runs
// shaped once beforehand. Only what the program's own drawing needs is known here: the board's
// metrics from the form state and the recorded construction.
class BoardFloor {
public:
    // The image keeps the client area's size; the form state holds the board's metrics.
    BoardFloor(QImage& imagem, const EstadoFormulario& estado, const Construcao& construcao);

    // What the program draws when the shown step goes from antes to agora.
    void Move(int antes, int agora);
    // A Start with "Ver etapas" clear: the finished board and its caption.
    void Start() { Move(0, Total()); }
    int Total() const { return construcao_.Total(); }

private:
    // A text's glyphs about its baseline, and how far below the top of its line that is.
    struct Texto {
        QGlyphRun run;
        int ascent = 0;
    };
    Texto Shape(const QString& texto, const QFont& fonte) const;
    QPoint Pixel(double x, double y) const;
    QPoint Pixel(int x, int y) const { return Pixel(double(x), double(y)); }
    void Board(QPainter& pintor);
    void Cell(QPainter& pintor, const Passo& passo);
    void Box(QPainter& pintor, int x1, int y1, int x2, int y2, const QColor& contorno, const QColor* dentro);
    void Print(QPainter& pintor, QPoint canto, const Texto& texto);
    void Caption(QPainter& pintor);
    void Wipe(QPainter& pintor, int x1, int y1, int x2, int y2);

    QImage& imagem_;
    // Copies: the program replaces its construction on every Start.
    const EstadoFormulario estado_;
    const Construcao construcao_;
    // Client pixels per logical unit.
    double porX_, porY_;
    // Shaped before anything is timed: the numbers indexed by themselves, the caption's lines
    // with the logical heights they are printed at, and the sum.
    std::vector<Texto> numeros_;
    std::vector<Texto> legenda_;
    std::vector<float> linhasDaLegenda_;
    Texto soma_;
};
