/*
 * Turns the board of a recorded construction, at the step the model stands on, into a PNG image,
 * an SVG drawing, a printable PDF page or plain text. The drawing paths share one pattern:
 * QuadroAvulso draws the board into a recorder or surface, and ScenePainter maps the recorded
 * scene from the layout's logical units onto the target rectangle. ExtentOf measures the board by
 * drawing it into a throwaway recorder, so the extent always follows the same explicar choice as
 * the drawing it frames.
 */
#include "QuadroFiles.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ConstroiQuadrado.h"
#include "Desenho.h"
#include "Ficha.h"
#include "FontFaces.h"
#include "QuadroImage.h"
#include "ScenePainter.h"
#include "QuadroAvulso.h"
#include "QtConversions.h"

namespace {

QRectF Logical(const DesenhoQuadro::Retangulo& r)
{
    return QRectF(QPointF(r.x1, r.y1), QPointF(r.x2, r.y2));
}

// Draws the board of this order, without any step, into a recorder kept only for measuring, and
// reads the logical rectangle it would cover.
DesenhoQuadro::Retangulo ExtentOf(std::int16_t ordem, bool explicar)
{
    SceneRecorder medida;
    return QuadroAvulso(medida, ordem, explicar).Extensao();
}

// At the last step the title names only the order; before it, it also gives the step and the
// total, such as step 12 of 25 for order 5.
QString Title(const Etapas& etapas)
{
    const auto& c = etapas.Gravada();
    if (etapas.NoFim())
        return ToQString(Texto::QuadradoDeOrdem, {{"ordem", QString::number(c.ordem)}});
    return ToQString(Texto::QuadradoDeOrdemNoPasso, {{"ordem", QString::number(c.ordem)},
                                                     {"passo", QString::number(etapas.Passo())},
                                                     {"total", QString::number(etapas.Total())}});
}

}  // namespace

namespace QuadroFiles {

// The QuadroImage takes its size and framing from the order, so the board's longer side comes out
// lado pixels and matches the window's drawing.
QImage Png(const Etapas& etapas, bool explicar, int lado, const Paleta& cores)
{
    const std::int16_t ordem = etapas.Gravada().ordem;
    QuadroImage imagem(ordem, explicar, lado);
    QuadroAvulso(imagem.Drawing(), ordem, explicar, cores).Desenha(etapas);
    return imagem.Image();
}

bool WriteSvg(QIODevice& saida, const Etapas& etapas, bool explicar, int lado, const Paleta& cores)
{
    const std::int16_t ordem = etapas.Gravada().ordem;
    const QRectF ext = Logical(ExtentOf(ordem, explicar));
    QSvgGenerator svg;
    svg.setOutputDevice(&saida);
    svg.setTitle(Title(etapas));
    // Size and view box are both lado, so one SVG unit is one pixel at 96 dpi.
    svg.setResolution(96);
    svg.setSize(QSize(lado, lado));
    svg.setViewBox(QRect(0, 0, lado, lado));
    QPainter pintor;
    if (!pintor.begin(&svg))
        return false;
    // A border of a hundredth of the extent's width is added on every side; an extent 500 units
    // wide gets 5 units round it.
    const double margem = ext.width() / 100;
    SceneRecorder quadro;
    QuadroAvulso(quadro, ordem, explicar, cores).Desenha(etapas);
    ScenePainter(pintor, ext.adjusted(-margem, -margem, margem, margem), QRectF(0, 0, lado, lado)).Paint(quadro.Recorded());
    return pintor.end();
}

bool WritePdf(QIODevice& saida, const Etapas& etapas, bool explicar, std::optional<double> lacunas,
              const Paleta& cores)
{
    const std::int16_t ordem = etapas.Gravada().ordem;
    QPdfWriter pdf(&saida);
    // The painter then works in device pixels of the printable area at 300 dpi, so every size
    // below comes from pdf.width() and pdf.height().
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    pdf.setResolution(300);
    pdf.setTitle(Title(etapas));
    pdf.setCreator(QStringLiteral("quadrado-magico"));
    QPainter pintor;
    if (!pintor.begin(&pdf))
        return false;
    const QRectF pagina(0, 0, pdf.width(), pdf.height());
    const double linha = pagina.height() / 24;
    QFont fonte = ProgramFont("ARIAL", 18);
    pintor.setFont(fonte);
    const QString titulo = lacunas ? ToQString(Texto::QuadradoDeOrdem, {{"ordem", QString::number(ordem)}})
                                   : Title(etapas);
    pintor.drawText(QRectF(0, 0, pagina.width(), 1.5 * linha), Qt::AlignCenter, titulo);
    QRectF alvo(0, 2 * linha, pagina.width(), pagina.height() - 3 * linha);
    if (lacunas) {
        fonte = ProgramFont("ARIAL", 12);
        pintor.setFont(fonte);
        const QString pedido = ToQString(Texto::PedidoDaFolha, {{"soma", QString::number(CalculaSoma(ordem))}});
        pintor.drawText(QRectF(0, 1.5 * linha, pagina.width(), linha), Qt::AlignCenter, pedido);
        pintor.drawText(QRectF(0, pagina.height() - 1.5 * linha, pagina.width(), linha), Qt::AlignLeft,
                        ToQString(Texto::NomeEData));
        alvo.adjust(0, linha, 0, -linha);
    }
    // A worksheet is drawn without the explanation, so the extent and the drawing both turn
    // explicar off when lacunas is set; if they differ, the board no longer fits alvo.
    const QRectF ext = Logical(ExtentOf(ordem, explicar && !lacunas));
    SceneRecorder cena;
    QuadroAvulso quadro(cena, ordem, explicar && !lacunas, cores);
    if (lacunas) {
        // One flag per cell, row by row, so 1-based cell (i, j) sits at (i−1)·ordem + j−1; for
        // order 4, cell (2, 3) is index 6.
        const std::vector<bool> mostra = CasasDaFicha(ordem, *lacunas);
        quadro.DesenhaLacunado(etapas,
                               [&](int i, int j) { return bool(mostra[std::size_t((i - 1) * ordem + j - 1)]); });
    } else {
        quadro.Desenha(etapas);
    }
    ScenePainter(pintor, ext, alvo).Paint(cena.Recorded());
    return pintor.end();
}

// Each cell is padded to the digit count of n², with single spaces between cells. For order 12,
// 144 gives a width of 3, so 7 becomes "  7" and an empty cell becomes "  .".
QByteArray Text(const Etapas& etapas)
{
    const int n = etapas.Gravada().ordem;
    const int largura = int(QString::number(n * n).size());
    QByteArray texto;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            const std::int16_t valor = etapas.Matriz()(i, j);
            if (j > 1)
                texto += ' ';
            texto += (valor ? QByteArray::number(valor) : QByteArray(".")).rightJustified(largura, ' ');
        }
        texto += '\n';
    }
    return texto;
}

}  // namespace QuadroFiles
