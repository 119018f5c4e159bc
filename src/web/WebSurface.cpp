/*
 * Answers each request the program makes of a window by adding a named command with its arguments
 * to comandos_, which the page's script takes and carries out. It also keeps its own copy of each
 * control's text, tick and value, and of the settings, so that reads are answered here without
 * asking the page. Places given in logical units go through mapa_ into page pixels, and each one
 * is remembered so that Resize can place the control again at the page's new size. ShowArea and
 * SetLogicalScale both end in Resize. AskQuadroToCheck stores a callback that Answer takes and
 * runs once.
 */
#include "WebSurface.h"

#include <cmath>

#include "Etapas.h"
#include "Paleta.h"
#include "Textos.h"
#include "WebExport.h"

namespace {

// The page's own control, and the width of the playback column it stands under, in units.
constexpr std::string_view kCopiarLink = "cmdCopiarLink";
constexpr double kLarguraDaColuna = 172;

}  // namespace

// Linear search of kNomesDosControles, where the index of a name is its Controle value; a name
// that is not in the table gives nullopt.
std::optional<Controle> ControlNamed(std::string_view nome)
{
    for (std::size_t i = 0; i < std::size(kNomesDosControles); ++i)
        if (kNomesDosControles[i] == nome)
            return static_cast<Controle>(i);
    return std::nullopt;
}

WebSurface::WebSurface(double largura, double altura) : largura_(largura), altura_(altura)
{
    mapa_.width = largura;
    mapa_.height = altura;
}

void WebSurface::Resize(double largura, double altura)
{
    if (area_) {
        // The height follows from the width and the shown area's proportions, and the height
        // passed in is ignored. For example, an area 800 units wide and 400 tall, at a width of
        // 360, gives a height of 180.
        altura = Whole(largura * (area_->y2 - area_->y1) / (area_->x2 - area_->x1));
        comandos_.Add("area", {Whole(largura), Whole(altura)});
    }
    largura_ = mapa_.width = largura;
    altura_ = mapa_.height = altura;
    // This runs only after mapa_ has the new size, so each stored logical place lands in the new
    // pixels. Places given in twips were never stored and stay where they are.
    for (std::size_t i = 0; i < controles_.size(); ++i)
        if (controles_[i].lugar)
            Place(static_cast<Controle>(i), *controles_[i].lugar);
    SendTypeScale();
}

void WebSurface::ShowArea(const std::optional<Box>& area)
{
    area_ = area;
    // In logical scale, the last logical box is applied again, so the design takes the new area
    // and the page is resized at once. In twip scale, only area_ changes.
    if (!mapa_.twips)
        SetLogicalScale(float(logico_.x1), float(logico_.y1), float(logico_.x2), float(logico_.y2));
}

void WebSurface::SetTwipScale()
{
    mapa_.twips = true;
}

void WebSurface::SetLogicalScale(float x1, float y1, float x2, float y2)
{
    logico_ = {x1, y1, x2, y2};
    mapa_.twips = false;
    // The design is the shown area when there is one, and the whole logical box otherwise.
    mapa_.design = area_.value_or(logico_);
    Resize(largura_, altura_);
}

void WebSurface::SetBackColor(Cor cor)
{
    comandos_.Add("fill", {std::string_view(CssColour(cor))});
}

void WebSurface::SetFullScreen(bool inteira)
{
    comandos_.Add("fullscreen", {inteira});
}

void WebSurface::Place(Controle controle, const Box& l)
{
    Place(ControlName(controle), l);
    // A page is closed with its browser's tab: "Copiar link" takes the row of "Fechar", as wide
    // as the column above it.
    if (controle == Controle::cmdFechar && !mapa_.twips)
        Place(kCopiarLink, {l.x2 - kLarguraDaColuna, l.y1, l.x2, l.y2});
}

void WebSurface::Place(std::string_view nome, const Box& l)
{
    const Point canto = mapa_.ToPixels(l.x1, l.y1);
    const Point tamanho = mapa_.LengthToPixels(l.x2 - l.x1, l.y2 - l.y1);
    // The size is sent without its sign, since a length through the map can come out negative.
    comandos_.Add("place", {nome, Whole(canto.x), Whole(canto.y), std::abs(Whole(tamanho.x)), std::abs(Whole(tamanho.y))});
}

void WebSurface::SendTypeScale()
{
    if (!mapa_.twips)
        comandos_.Add("typescale", {mapa_.TextScale()});
}

void WebSurface::PlaceControl(Controle controle, float left, float top, float width, float height)
{
    const Box lugar{left, top, double(left) + width, double(top) + height};
    // A place in logical units follows every later size of the page; one in twips stays.
    if (mapa_.twips)
        Estado(controle).lugar.reset();
    else
        Estado(controle).lugar = lugar;
    Place(controle, lugar);
}

void WebSurface::SetControlBackColor(Controle controle, Cor cor)
{
    comandos_.Add("back", {ControlName(controle), std::string_view(CssColour(cor))});
}

void WebSurface::SetFocus(Controle controle)
{
    comandos_.Add("focus", {ControlName(controle)});
}

void WebSurface::SetCheckBoxValue(Controle controle, int valor)
{
    Estado(controle).marcado = valor != 0;
    comandos_.Add("check", {ControlName(controle), valor != 0});
}

void WebSurface::SetSelection(Controle controle, int inicio, int comprimento)
{
    comandos_.Add("select", {ControlName(controle), inicio, comprimento});
}

void WebSurface::SetControlText(Controle controle, const std::string& texto)
{
    Estado(controle).texto = texto;
    comandos_.Add("text", {ControlName(controle), std::string_view(texto)});
}

void WebSurface::SetControlEnabled(Controle controle, bool habilitado)
{
    comandos_.Add("enable", {ControlName(controle), habilitado});
}

void WebSurface::SetRange(Controle controle, int minimo, int maximo)
{
    comandos_.Add("range", {ControlName(controle), minimo, maximo});
}

void WebSurface::SetValue(Controle controle, int valor)
{
    Estado(controle).valor = valor;
    comandos_.Add("value", {ControlName(controle), valor});
}

void WebSurface::SendKeys(const std::string& teclas)
{
    comandos_.Add("keys", {std::string_view(teclas)});
}

void WebSurface::SetControlVisibility(Controle controle, Visibilidade visibilidade)
{
    constexpr std::string_view kModos[] = {"visivel", "oculto", "aomover"};
    // The enumerator's value picks the word, so the order of Visibilidade must match kModos.
    comandos_.Add("show", {ControlName(controle), kModos[static_cast<int>(visibilidade)]});
}

void WebSurface::SetControlTypeScale(Controle controle, double fator, bool encolhe)
{
    comandos_.Add("controlscale", {ControlName(controle), fator, encolhe});
}

void WebSurface::Announce(const std::string& frase)
{
    comandos_.Add("announce", {std::string_view(frase)});
}

void WebSurface::MessageBox(const std::string& texto, int estilo)
{
    comandos_.Add("message", {std::string_view(texto), estilo});
}

void WebSurface::Beep()
{
    comandos_.Add("beep", {});
}

void WebSurface::ExportQuadro(const Etapas& etapas, bool explicar, const Paleta& cores)
{
    AddQuadroPng(comandos_, etapas, explicar, cores);
}

void WebSurface::AskQuadroToCheck(int ordem, bool haFicha, std::function<void(const OrigemDoQuadro&)> escolhida)
{
    escolhida_ = std::move(escolhida);
    comandos_.Add("ask", {ordem, haFicha});
}

void WebSurface::Answer(const std::optional<OrigemDoQuadro>& origem)
{
    // The callback is moved out and cleared before anything else, so it runs at most once for each
    // question. A dismissed question, or one with no callback, drops it.
    auto escolhida = std::move(escolhida_);
    escolhida_ = nullptr;
    if (!origem || !escolhida)
        return;
    // A file larger than kLargestSquareFile is refused with a message in style 48, and the
    // callback is not run.
    if (origem->tipo == OrigemDoQuadro::Tipo::Arquivo && origem->texto.size() > kLargestSquareFile)
        return MessageBox(Preenche(Texto::NaoFoiPossivelLer, {{"arquivo", origem->arquivo},
                                                              {"motivo", Catalogo(Texto::QuadroGrandeDemais)}}),
                          48);
    escolhida(*origem);
}

std::string WebSurface::GetSetting(const std::string& chave, const std::string& padrao)
{
    const auto achado = ajustes_.find(chave);
    // A missing key gives padrao, and nothing is sent to the page.
    return achado == ajustes_.end() ? padrao : achado->second;
}

void WebSurface::SaveSetting(const std::string& chave, const std::string& valor)
{
    // The value is kept here so that GetSetting sees it at once, and it is also sent for the page
    // to store.
    ajustes_[chave] = valor;
    comandos_.Add("setting", {std::string_view(chave), std::string_view(valor)});
}

void WebSurface::SetTimerInterval(int milissegundos)
{
    comandos_.Add("timer", {milissegundos});
}

void WebSurface::EndProgram()
{
    comandos_.Add("timer", {0});
    comandos_.Add("end", {});
}
