#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <vector>

#include "Construcao.h"
#include "DesenhoQuadro.h"

// The least a board can cost with plain QPainter: the program's pixels drawn straight into an
// image of its client area, lines and boxes as whole-pixel rectangles, numbers as glyph runs
// shaped beforehand from one layout of every pair of their characters. Only what the program's
// own drawing needs is known here: where the window's drawing put the board and the board's
// drawing, the recorded construction, and how the layout's units and type are fitted into a
// client area of the image's size.
class QuadroFloor {
public:
    // The image keeps the client area's size and resolution; quadro is where the board stands.
    QuadroFloor(QImage& imagem, const GeometriaDoQuadro& quadro, const Construcao& construcao);

    // What the program draws when the shown step goes from antes to agora.
    void Move(int antes, int agora);
    // A Start with "Ver etapas" clear over the finished board of the same order: the board
    // again, and the caption wiped and printed again.
    void Start() { Move(Total(), Total()); }
    // Every text laid out again for the image's size, as a new size of the client area needs
    // before anything is drawn at it; done on construction.
    void Reshape();
    // Everything drawn again at the image's size, the board finished: what a new window size
    // asks for once the texts are laid out.
    void Redraw();
    int Total() const { return construcao_.Total(); }

private:
    // A text's glyphs about its baseline, and how far below the top of its line that is.
    struct Texto {
        QList<QGlyphRun> runs;
        int ascent = 0;
        // Where the middle of its glyphs' ink lies across, from the start of its line.
        double meioDaTinta = 0;
    };
    // Lines printed one below the other from a logical height, at the program's line spacing.
    struct Linhas {
        std::vector<Texto> textos;
        std::vector<float> alturas;
    };
    Texto Shape(const QString& texto, const QFont& fonte) const;
    // Every number of the board, built from the glyphs and steps of its characters.
    void ShapeNumbers(const QFont& fonte);
    Linhas ShapeLines(const char* const* linhas, std::size_t quantas, const QFont& fonte, float y) const;
    // A font of the program at its designed size, scaled as the program scales type at this size.
    QFont Font(const char* face, double pontos) const;
    QPoint Pixel(double x, double y) const;
    QPoint Pixel(int x, int y) const { return Pixel(double(x), double(y)); }
    void Quadro(QPainter& pintor);
    void Celulas(QPainter& pintor, int agora);
    void Celula(QPainter& pintor, const Escrita& escrita);
    void Box(QPainter& pintor, int x1, int y1, int x2, int y2, const QColor& contorno, const QColor* dentro);
    void Print(QPainter& pintor, QPoint canto, const Texto& texto);
    void PrintLines(QPainter& pintor, double x, const Linhas& linhas);
    void Caption(QPainter& pintor);
    void Wipe(QPainter& pintor, int x1, int y1, int x2, int y2);

    QImage& imagem_;
    // Copies: the program replaces its construction on every Start.
    const GeometriaDoQuadro geometria_;
    const Construcao construcao_;
    // Client pixels per logical unit, the same across and down, and where the units' origin lands.
    double escala_ = 1;
    QPointF margem_;
    // Type's size against its designed size.
    double escalaDoTexto_ = 1;
    // The numbers indexed by themselves, the caption's lines, the sum, the title and the credits.
    std::vector<Texto> numeros_;
    // How far the cells' digits reach above the baseline: a number is centred on half of it.
    double alturaDosAlgarismos_ = 0;
    Linhas legenda_;
    Texto soma_;
    Texto titulo_;
    Linhas creditos_;
};
