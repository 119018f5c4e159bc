/*
 * Runs the window's form in the browser. Each entry point passes one page event either to a
 * frmQuadrado handler or to the WebSurface that holds the controls' state, and then calls Done.
 * Done refits the shown area on a narrow screen, sends the board if it changed, and takes the
 * commands gathered so far. The surface is built before the form and loaded with the page's
 * settings, so they are in place before Form_Load. KeyPress and BoardKey put their own result
 * ahead of Done's commands through Splice.
 */
#include "WebPage.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Desenho.h"
#include "QuadroAvulso.h"
#include "SceneRecorder.h"

namespace {

// Settings as the page keeps them: a line "key=value" each.
std::map<std::string, std::string> ParseSettings(std::string_view texto)
{
    std::map<std::string, std::string> ajustes;
    while (!texto.empty()) {
        // find gives npos on the last line without a newline, and min turns that into the text's
        // length.
        const std::size_t fim = std::min(texto.find('\n'), texto.size());
        const std::string_view linha = texto.substr(0, fim);
        // Lines without '=' are skipped, and a later duplicate key overwrites an earlier one. The
        // value keeps everything after the first '=': a=b=c gives key a and value b=c.
        if (const std::size_t igual = linha.find('='); igual != std::string_view::npos)
            ajustes[std::string(linha.substr(0, igual))] = std::string(linha.substr(igual + 1));
        // Skips the newline as well, but never past the end.
        texto.remove_prefix(std::min(fim + 1, texto.size()));
    }
    return ajustes;
}

// The window's handlers without arguments, by name.
using Handler = void (frmQuadrado::*)();
const std::map<std::string_view, Handler>& Handlers()
{
    // Built once, on first use. The keys are string literals, so the string_view keys stay valid.
    static const std::map<std::string_view, Handler> handlers = {
        {"cmdIniciar_Click", &frmQuadrado::cmdIniciar_Click},
        {"cmdContinua_Click", &frmQuadrado::cmdContinua_Click},
        {"cmdFechar_Click", &frmQuadrado::cmdFechar_Click},
        {"txtOrdem_GotFocus", &frmQuadrado::txtOrdem_GotFocus},
        {"txtOrdem_LostFocus", &frmQuadrado::txtOrdem_LostFocus},
        {"chkPausado_Click", &frmQuadrado::chkPausado_Click},
        {"cmdAnterior_Click", &frmQuadrado::cmdAnterior_Click},
        {"cmdReproduzir_Click", &frmQuadrado::cmdReproduzir_Click},
        {"cmdInicio_Click", &frmQuadrado::cmdInicio_Click},
        {"cmdFim_Click", &frmQuadrado::cmdFim_Click},
        {"tmrReproducao_Timer", &frmQuadrado::tmrReproducao_Timer},
        {"chkExplicar_Click", &frmQuadrado::chkExplicar_Click},
        {"cmdExportar_Click", &frmQuadrado::cmdExportar_Click},
        {"chkAdivinhar_Click", &frmQuadrado::chkAdivinhar_Click},
        {"cmdConferir_Click", &frmQuadrado::cmdConferir_Click},
        {"cmdApresentar_Click", &frmQuadrado::cmdApresentar_Click},
        {"chkContraste_Click", &frmQuadrado::chkContraste_Click},
    };
    return handlers;
}

// What a phone held upright shows with no board: the title.
constexpr Box kTitulo{150, 0, 1098, 90};
// White round a board on a phone, in units: room for the frame its focus draws round it.
constexpr double kMargem = 20;

}  // namespace

WebPage::WebPage(double largura, double altura, std::string_view ajustes) : superficie_(largura, altura)
{
    superficie_.LoadSettings(ParseSettings(ajustes));
    janela_ = std::make_unique<frmQuadrado>(FormRoles(superficie_));
}

std::string WebPage::Load(bool estreita)
{
    estreita_ = estreita;
    // A narrow screen starts on the title alone. Done's FitArea widens the area to the board once
    // there is one.
    superficie_.ShowArea(estreita ? std::optional(kTitulo) : std::nullopt);
    janela_->Form_Load();
    return Done();
}

std::string WebPage::Resize(double largura, double altura, bool estreita)
{
    // The area is reset only when narrowness changes, so a plain resize keeps the area FitArea
    // chose.
    if (estreita != estreita_) {
        estreita_ = estreita;
        superficie_.ShowArea(estreita ? std::optional(kTitulo) : std::nullopt);
    }
    superficie_.Resize(largura, altura);
    // The surface takes the new size before Form_Resize, so the form lays itself out against it.
    janela_->Form_Resize();
    return Done();
}

std::string WebPage::Done()
{
    // FitArea runs before SendBoard and TakeCommands, so any layout it redoes goes out in the same
    // response.
    if (estreita_)
        FitArea();
    SendBoard();
    return superficie_.TakeCommands();
}

void WebPage::SendBoard()
{
    const QuadroNaTela agora = janela_->QuadroMostrado();
    // Nothing is sent when the order, the numbers and the cursor all match what was sent last.
    if (agora.quadro.ordem == lido_.ordem && agora.quadro.numeros == lido_.numeros && agora.cursor == cursorLido_)
        return;
    lido_ = agora.quadro;
    cursorLido_ = agora.cursor;
    std::string numeros = "[";
    for (const std::optional<int>& n : lido_.numeros)
        numeros += (numeros.size() > 1 ? "," : "") + (n ? std::to_string(*n) : std::string("null"));
    numeros += ']';
    // No cursor goes out as row 0, column 0.
    const Celula cursor = cursorLido_.value_or(Celula{});
    superficie_.Commands().AddRaw("board", {lido_.ordem, cursor.row, cursor.column}, numeros);
}

void WebPage::FitArea()
{
    Box area = kTitulo;
    if (const std::int16_t ordem = janela_->Geometria().Ordem; ordem > 0) {
        SceneRecorder medida;
        // The board is measured with explanations on, so the area has room for them whether or not
        // they are shown.
        const DesenhoQuadro::Retangulo r = QuadroAvulso(medida, ordem, true).Extensao();
        area = {r.x1 - kMargem, r.y1 - kMargem, r.x2 + kMargem, r.y2 + kMargem};
    }
    // An unchanged area returns early, which keeps Form_Resize from running on every event.
    if (superficie_.Area() == area)
        return;
    superficie_.ShowArea(area);
    janela_->Form_Resize();
}

std::string WebPage::Raise(std::string_view evento)
{
    const auto& handlers = Handlers();
    if (const auto h = handlers.find(evento); h != handlers.end())
        (janela_.get()->*h->second)();
    return Done();
}

std::string WebPage::UserText(std::string_view controle, const std::string& texto)
{
    if (const auto c = ControlNamed(controle))
        superficie_.UserText(*c, texto);
    return Done();
}

std::string WebPage::UserCheck(std::string_view controle, int valor)
{
    if (const auto c = ControlNamed(controle))
        superficie_.UserCheck(*c, valor != 0);
    return Done();
}

std::string WebPage::UserValue(std::string_view controle, int valor)
{
    const auto c = ControlNamed(controle);
    // The value is stored before the change handler runs, and the slider's and the speed's
    // handlers also receive it directly. An unknown name matches neither branch.
    if (c)
        superficie_.UserValue(*c, valor);
    if (c == Controle::sldPasso)
        janela_->sldPasso_Change(valor);
    else if (c == Controle::spnVelocidade)
        janela_->spnVelocidade_Change(valor);
    return Done();
}

std::string WebPage::KeyPress(int codigo)
{
    // The code is clamped into the 16-bit range the handler takes. The handler may change
    // KeyAscii, and its final value goes back as keyascii.
    auto KeyAscii = static_cast<std::int16_t>(std::clamp(codigo, 0, 32767));
    janela_->txtOrdem_KeyPress(KeyAscii);
    PageCommands primeiro;
    primeiro.Add("keyascii", {int(KeyAscii)});
    return Splice(primeiro.Take(), Done());
}

std::string WebPage::KeyDown(int tecla, bool controle)
{
    // Codes outside the enum's range are ignored rather than cast into it.
    if (tecla >= 0 && tecla <= static_cast<int>(Tecla::Sair))
        janela_->Form_KeyDown(static_cast<Tecla>(tecla), controle);
    return Done();
}

std::string WebPage::BoardKey(int tecla, int digito)
{
    bool usada = false;
    // The digit is clamped to 0..9. Out-of-range keys leave used false.
    if (tecla >= 0 && tecla <= static_cast<int>(TeclaDoQuadro::Digito))
        usada = janela_->picQuadro_KeyDown(static_cast<TeclaDoQuadro>(tecla), std::clamp(digito, 0, 9));
    PageCommands primeiro;
    primeiro.Add("used", {usada});
    return Splice(primeiro.Take(), Done());
}

std::string WebPage::MouseDown(double x, double y)
{
    // The press is converted through the same map the board was drawn with, so it lands on the
    // cell painted there.
    const Point u = superficie_.Map().ToUnits(x, y);
    janela_->picQuadro_MouseDown(float(u.x), float(u.y));
    return Done();
}

std::string WebPage::Answer(std::optional<OrigemDoQuadro> origem)
{
    superficie_.Answer(origem);
    return Done();
}

void WebPage::Tick(Controle controle, bool marcado)
{
    // Nothing happens when the box already matches, so the handler runs only on a real change.
    if ((superficie_.CheckBoxValue(controle) == 1) == marcado)
        return;
    superficie_.SetCheckBoxValue(controle, marcado);
    if (controle == Controle::chkExplicar)
        janela_->chkExplicar_Click();
    else if (controle == Controle::chkContraste)
        janela_->chkContraste_Click();
}

std::string WebPage::Open(const EstadoDoLink& estado)
{
    Tick(Controle::chkExplicar, estado.explicar);
    Tick(Controle::chkContraste, estado.contraste);
    // A link shows a state: no quiz starts over it, and the quiz switch is kept for later.
    superficie_.SetCheckBoxValue(Controle::chkAdivinhar, 0);
    // Pausado is ticked exactly when the link names a step.
    superficie_.SetCheckBoxValue(Controle::chkPausado, estado.passo ? 1 : 0);
    superficie_.SetControlText(Controle::txtOrdem, std::to_string(estado.ordem));
    janela_->cmdIniciar_Click();
    // The step is clamped to 0..Total, so a step of 99 on a 40-step model gives 40. Nothing moves
    // when Iniciar made no model.
    if (const Etapas* etapas = janela_->Andamento().Modelo(); etapas && estado.passo)
        janela_->sldPasso_Change(std::clamp(*estado.passo, 0, etapas->Total()));
    return Done();
}

std::string WebPage::State() const
{
    const Etapas* etapas = janela_->Andamento().Modelo();
    PageCommands estado;
    // With no model, order, step and total are all 0. State never calls Done, so pending commands
    // wait for the next event.
    estado.Add("state", {etapas ? int(etapas->Gravada().ordem) : 0, etapas ? etapas->Passo() : 0,
                         etapas ? etapas->Total() : 0, superficie_.Checked(Controle::chkExplicar),
                         superficie_.Checked(Controle::chkContraste)});
    return estado.Take();
}
