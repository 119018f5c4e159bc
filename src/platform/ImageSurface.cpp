/*
 * Maps logical points to pixels of the whole client area, shifts them by the crop's corner into
 * the kept Canvas, and adds each call's touched area to a union that TakeChanged hands out and
 * clears.
 */
#include "ImageSurface.h"

#include "Desenho.h"
#include "FontFaces.h"
#include "QtConversions.h"

ImageSurface::ImageSurface(QSizeF cliente, const QRect& recorte, double dpi)
    : cliente_(cliente), origem_(recorte.topLeft()), dpi_(dpi)
{
    mapa_.UseLogical(0, 0, LarguraDoDesenho, AlturaDoDesenho);
    canvas_.Resize(recorte.size(), 1, QPointF(dpi, dpi));
    canvas_.Fill(Qt::white);
}

QRect ImageSurface::ToPixels(float x1, float y1, float x2, float y2) const
{
    return mapa_.CornersToPixels(x1, y1, x2, y2, cliente_);
}

const QFont& ImageSurface::Font()
{
    if (!fonte_)
        fonte_ = ProgramFont(fonteNome_, fontePontos_ * mapa_.TextScale(cliente_, dpi_));
    return *fonte_;
}

void ImageSurface::DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    // With a crop at (100, 50), a point at client pixel (130, 60) lands on image pixel (30, 10).
    const QPoint a = mapa_.ToPixels(x1, y1, cliente_).toPoint() - origem_;
    const QPoint b = mapa_.ToPixels(x2, y2, cliente_).toPoint() - origem_;
    Changed(canvas_.Line(a, b, ToQColor(cor.value_or(corFrente_)), larguraLinha_));
}

void ImageSurface::DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    std::optional<QColor> preenchimento;
    // Only fill style 0 fills; any other style draws just the outline.
    if (estiloPreenchimento_ == 0)
        preenchimento = ToQColor(corPreenchimento_);
    Changed(canvas_.Box(ToPixels(x1, y1, x2, y2).translated(-origem_), ToQColor(cor.value_or(corFrente_)),
                        preenchimento, larguraLinha_));
}

void ImageSurface::PrintLine(const std::string& texto)
{
    const QFont& fonte = Font();
    const QPoint canto = mapa_.ToPixels(textoX_, textoY_, cliente_).toPoint() - origem_;
    Changed(canvas_.Text(canto, texto, fonte, ToQColor(corFrente_)));
    textoX_ = 0;
    // The next line starts at the left edge, one line height lower, converted back into logical
    // units.
    textoY_ += float(mapa_.PixelsToHeight(canvas_.LineHeight(fonte), cliente_));
}

void ImageSurface::PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2)
{
    const QRect caixa = ToPixels(x1, y1, x2, y2).translated(-origem_);
    Changed(canvas_.CentredText(CentreOfLines(caixa), TextoComSinal(numero), Font(), ToQColor(corFrente_)));
}

QRect ImageSurface::TakeChanged()
{
    // Clipped to the image, since areas grown for the pen's width can reach past its edges.
    const QRect mudado = mudado_ & QRect(QPoint(0, 0), canvas_.ClientSize());
    mudado_ = QRect();
    return mudado;
}
