#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QRectF>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "NumberShapes.h"

// The kept picture of the client area. Everything is drawn into it in whole client pixels
// and each call returns the area it changed, so that only that area need be repainted.
class Canvas {
public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Follows the client area's size, keeping what was drawn; new parts take the back colour.
    // Text sizes in points follow the screen's logical dots per inch.
    void Resize(QSize client, qreal devicePixelRatio, QPointF logicalDpi);
    void Fill(const QColor& cor);

    QRect Line(QPoint a, QPoint b, const QColor& cor, int largura);
    // Outline through both corners' pixels; the inside is left alone without a fill colour.
    QRect Box(const QRect& cantos, const QColor& contorno, const std::optional<QColor>& preenchimento,
              int largura);
    // UTF-8 text, transparent background, top-left corner of the line at the point.
    QRect Text(QPoint topoEsquerdo, std::string_view utf8, const QFont& fonte, const QColor& cor);
    // The same text placed by its ink, so that a number stands in the middle of a cell whatever
    // its width or the blank of its sign position: the ink of its characters centred across on
    // centro, and the font's digits, from their tops to the baseline, centred down on it.
    QRect CentredText(QPointF centro, std::string_view utf8, const QFont& fonte, const QColor& cor);
    // The areas the calls above would return, found without drawing: what a picture drawn
    // again only where it changed must repaint.
    static QRect LineArea(QPoint a, QPoint b, int largura);
    static QRect BoxArea(const QRect& cantos, int largura);
    QRect TextArea(QPoint topoEsquerdo, std::string_view utf8, const QFont& fonte);
    QRect CentredTextArea(QPointF centro, std::string_view utf8, const QFont& fonte);
    // The image is a part of a larger picture, which lies at this rectangle in the image's
    // pixels: a stroke the part cuts is drawn as the whole picture draws it, so that the part's
    // pixels are the picture's.
    void PartOf(const QRect& whole) { whole_ = whole; }
    // One line of this font, in client pixels.
    qreal LineHeight(const QFont& fonte);

    QSize ClientSize() const;
    // Finished drawing: a copy taken of it stays as it is while drawing goes on.
    const QImage& Image() const;
    // Paints this area of the client area as drawing Image() there would, and counts as a
    // handout; rows nothing was drawn across take the back colour without being read.
    void PaintOn(QPainter& pintor, const QRect& area);
    // How many times the image has been handed out. Every repaint reads it, so an area asked
    // to be repainted since the count last changed is still to be repainted.
    quint64 Handouts() const { return entregas_; }

private:
    // The glyphs of one text in one font, placed about the start of its baseline. Without runs
    // the text is one the painter must lay out itself every time.
    struct Shaped {
        QString texto;
        QList<QGlyphRun> runs;
        bool laidOutByPainter = false;
        // The bounds of its glyphs' ink about the start of its baseline, once it is centred.
        mutable std::optional<QRectF> tinta;
    };
    // Each query of a QFontMetricsF looks its font engine up again.
    struct Measures {
        qreal ascent, height, maxWidth;
    };
    // Looked up by the bytes as they come, so that a text seen before is neither copied nor
    // converted; short texts, a board's numbers among them, are kept inside their entries.
    struct BytesHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };
    struct FontShapes {
        QFont fonte;
        std::unordered_map<std::string, Shaped, BytesHash, std::equal_to<>> textos;
        // Laid out once the font prints a number: most fonts, the title's and the credits', never do.
        std::optional<NumberShapes> numeros;
        // How far the tallest digit reaches above the baseline, once a text is centred.
        std::optional<qreal> alturaDosAlgarismos;
    };

    // One painter serves a run of drawing calls, a whole unpaced board among them, and ends
    // when the image is handed out or replaced: starting a painter and resolving its font
    // for every box and number cost more than drawing them.
    QPainter& Painter();
    void EndPainting() const;
    const Measures& Metrics(const QFont& fonte);
    const Shaped& Shape(std::string_view utf8, const QFont& fonte);
    QRectF Ink(const Shaped& forma, const QFont& fonte);
    // The area a text's line starting there may cover.
    static QRect Cover(QPoint topoEsquerdo, const Measures& medidas, const Shaped& forma);
    // Where a centred text's line starts.
    QPoint CentredCorner(QPointF centro, std::string_view utf8, const QFont& fonte);
    // A drawn area widened by what a pen of this width puts past it.
    static QRect Grown(const QRect& area, int largura);
    // Whether the pen's stroke covers exactly the whole-pixel rectangles about traco, which can
    // be filled instead.
    bool FillsWholePixels(const QRect& traco, const QColor& cor, int largura) const;

    // Makes the image at the size last asked for, keeping what was drawn.
    void Materialize() const;
    // Gives the rows of the image between these device rows that were never written the back
    // colour; PrepareFor does it for the rows of this client area and margem more either side.
    void PrepareRows(int primeira, int ultima) const;
    void PrepareFor(const QRect& area, int margem) const;
    void PrepareAll() const;
    void LeaveRowsUnwritten() const;
    // Whether the image is made, at the size and pixel ratio last asked for.
    bool AsAskedFor() const;
    static QSize ClientSize(const QImage& imagem);

    struct Pedido {
        QSize cliente{1, 1};
        qreal razao = 1;
        QPointF dpi{96, 96};
    };
    Pedido pedido_;
    mutable QImage image_;
    std::optional<QRect> whole_;
    // The resolution the measures and shapes of text were taken at.
    mutable std::optional<std::pair<qreal, QPointF>> resolucaoFormas_;
    QColor fundo_ = Qt::white;
    // The back colour as the image holds it.
    quint32 palavraFundo_ = 0xffffffff;
    // Which rows of the image, in device pixels, hold what was drawn or the back colour. The
    // others stand for the back colour and were never written since it was set: the pages of a
    // new image are only touched, and only take memory, once something is drawn across them
    // or the image is read, and a start-up draws across few of them.
    mutable std::vector<bool> linhaEscrita_;
    mutable int linhasPorEscrever_ = 0;
    mutable QPainter pintor_;
    mutable quint64 entregas_ = 0;
    std::optional<QFont> fontePintor_;
    mutable std::optional<QFont> fonteMedida_;
    mutable std::optional<Measures> medidas_;
    // The last fonts printed in, most recent last: a board alternates between the cells' font and
    // the caption's.
    mutable std::vector<FontShapes> formas_;
};
