#include "WebExport.h"

#include <algorithm>
#include <string>

#include "Desenho.h"
#include "Etapas.h"
#include "PageCommands.h"
#include "PixelMap.h"
#include "QuadroAvulso.h"
#include "SceneRecorder.h"
#include "Textos.h"

namespace {

// White round the frame, in pixels, so that no zoom cuts the frame's outer line.
constexpr int kMargin = 4;


}  // namespace

void AddQuadroPng(PageCommands& comandos, const Etapas& etapas, bool explicar, const Paleta& cores, int lado)
{
    const std::int16_t ordem = etapas.Gravada().ordem;
    SceneRecorder medida;
    const DesenhoQuadro::Retangulo r = QuadroAvulso(medida, ordem, explicar).Extensao();
    const double largura = r.x2 - r.x1, altura = r.y2 - r.y1;
    const double porUnidade = double(lado - 2 * kMargin) / std::max(largura, altura);
    // The whole layout at that scale, fitting its client area exactly, of which the board is cut.
    PixelMap mapa;
    mapa.twips = false;
    mapa.design = {0, 0, LarguraDoDesenho, AlturaDoDesenho};
    mapa.width = LarguraDoDesenho * porUnidade;
    mapa.height = AlturaDoDesenho * porUnidade;
    mapa.origin = {double(Whole(r.x1 * porUnidade) - kMargin), double(Whole(r.y1 * porUnidade) - kMargin)};
    const int w = largura >= altura ? lado : Whole(largura * porUnidade) + 2 * kMargin;
    const int h = altura >= largura ? lado : Whole(altura * porUnidade) + 2 * kMargin;
    const std::string nome = Preenche(Texto::NomeDoArquivo, {{"ordem", std::to_string(ordem)}, {"tipo", "png"}});
    comandos.Add("png", {std::string_view(nome), w, h});
    PaintedItems itens(comandos, mapa);
    QuadroAvulso(itens, ordem, explicar, cores).Desenha(etapas);
    comandos.Add("pngend", {});
}
