#include "frmQuadrado.h"

#include <algorithm>
#include <cmath>

#include "Desenho.h"
#include "Textos.h"

namespace {

// A real measure rounded half to even into 16 bits; screens past 32767 pixels are clamped.
std::int16_t Arredonda16(double valor)
{
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(valor), -32768.0, 32767.0));
}

// Places in logical units. The buttons take the light colour; the playback column and
// "Fechar" stand right of the widest board's frame (x = 1098).
struct Lugar {
    Controle controle;
    float left, top, width, height;
    bool botao = true;
};
constexpr Lugar Lugares[] = {
    {Controle::cmdIniciar, 20, 180, 80, 32},
    {Controle::cmdContinua, 20, 329, 80, 32},
    {Controle::cmdConferir, 20, 232, 80, 32},
    {Controle::cmdFechar, 1196, 980, 80, 30},
    {Controle::cmdInicio, 1104, 100, 84, 32},
    {Controle::cmdFim, 1192, 100, 84, 32},
    {Controle::cmdAnterior, 1104, 140, 84, 32},
    {Controle::cmdReproduzir, 1192, 140, 84, 32},
    {Controle::spnVelocidade, 1104, 182, 172, 30, false},
    {Controle::lblPasso, 1104, 222, 172, 24, false},
    {Controle::sldPasso, 1104, 248, 172, 26, false},
    {Controle::chkExplicar, 1104, 296, 172, 25, false},
    {Controle::chkAdivinhar, 1104, 322, 172, 25, false},
    {Controle::chkContraste, 1104, 348, 172, 25, false},
    {Controle::lblExplicacao, 1104, 378, 172, 552, false},
    {Controle::cmdExportar, 1104, 940, 172, 30},
    // Where a 1280 x 1024 screen showed them, placed in twips.
    {Controle::lblOrdem, 10, 6, 120, 35, false},
    {Controle::Label1, 10, 58, 118, 33, false},
    {Controle::txtOrdem, 38, 109, 47, 44, false},
    {Controle::chkPausado, 22, 303, 130, 25, false},
};

constexpr const char* ChaveExplicar = "explicar";
constexpr const char* ChaveAdivinhar = "adivinhar";
constexpr const char* ChaveContraste = "contraste";

}  // namespace

frmQuadrado::frmQuadrado(FormRoles papeis)
    : superficie_(papeis.drawing),
      janela_(papeis.window),
      controles_(papeis.controls),
      mensagens_(papeis.messages),
      ajustes_(papeis.settings),
      relogio_(papeis.clock),
      desenho_(superficie_),
      reproducao_(controles_, relogio_, desenho_),
      iniciar_(estado_, controles_, desenho_, reproducao_),
      entrada_(estado_, controles_, mensagens_),
      adivinhar_(controles_, superficie_, desenho_, reproducao_),
      conferir_(controles_, mensagens_, superficie_, desenho_)
{
}

void frmQuadrado::Form_Load()
{
    AjustaJanelaATela();

    janela_.SetBackColor(Rgb(255, 255, 255));
    janela_.SetLogicalScale(0, 0, static_cast<float>(LarguraDoDesenho), static_cast<float>(AlturaDoDesenho));
    for (const Lugar& l : Lugares) {
        controles_.PlaceControl(l.controle, l.left, l.top, l.width, l.height);
        if (l.botao)
            controles_.SetControlBackColor(l.controle, Rgb(255, 250, 245));
    }
    reproducao_.Prepara();

    controles_.SetCheckBoxValue(Controle::chkPausado, 0);
    // The explanation stays as the user left it last time.
    const bool explicar = ajustes_.GetSetting(ChaveExplicar, "0") == "1";
    controles_.SetCheckBoxValue(Controle::chkExplicar, explicar ? 1 : 0);
    desenho_.DefineExplicacao(explicar);
    controles_.SetCheckBoxValue(Controle::chkAdivinhar, ajustes_.GetSetting(ChaveAdivinhar, "0") == "1" ? 1 : 0);
    const bool contraste = ajustes_.GetSetting(ChaveContraste, "0") == "1";
    controles_.SetCheckBoxValue(Controle::chkContraste, contraste ? 1 : 0);
    desenho_.DefinePaleta(PaletaDe(contraste));
    janela_.SetPersistentDrawing(true);
    DesenhaTextos();
}

void frmQuadrado::Form_Resize()
{
    janela_.SetBackColor(Rgb(255, 255, 255));
    DesenhaTextos();
    if (conferir_.Ativo())
        return conferir_.Redesenha();
    reproducao_.Redesenha();
    adivinhar_.Redesenha();
}

void frmQuadrado::DesenhaTextos()
{
    superficie_.SetFontName("comic sans ms");
    superficie_.SetFontSize(36);
    superficie_.SetTextX(430);
    superficie_.SetTextY(10);
    superficie_.SetForeColor(Rgb(16, 80, 150));
    superficie_.PrintLine(Catalogo(Texto::Titulo));

    // The cursor's x is left where the title line put it, the left edge. Everything printed
    // from here on, numbers included, is black.
    superficie_.SetForeColor(Rgb(0, 0, 0));
    superficie_.SetFontName("ARIAL");
    // A touch under the designed 11 points: at some scales the widest line would otherwise
    // reach the frame of the widest boards.
    superficie_.SetFontSize(10.5f);
    superficie_.SetTextY(550);
    for (const std::string& linha : Linhas(Catalogo(Texto::Creditos)))
        superficie_.PrintLine(linha);
}

void frmQuadrado::AjustaJanelaATela()
{
    janela_.SetTwipScale();
    const double TwipsPorPixelX = janela_.TwipsPerPixelX();
    const double TwipsPorPixelY = janela_.TwipsPerPixelY();
    const float telaLargura = janela_.ScreenWidthTwips();
    const float telaAltura = janela_.ScreenHeightTwips();
    // The screen in pixels.
    const std::int16_t LarguraTela = Arredonda16(telaLargura / TwipsPorPixelX);
    const std::int16_t AlturaTela = Arredonda16(telaAltura / TwipsPorPixelY);

    // The outer size less 8 pixels across and 34 down (frame and caption) is 4 : 3.
    const float proporcao = static_cast<float>(AlturaTela) / static_cast<float>(LarguraTela);
    if (proporcao <= 0.75f) {
        // As wide as 4 : 3 or wider: full height, centred across.
        janela_.SetWindowHeight(telaAltura);
        const auto altura = static_cast<std::int16_t>(AlturaTela - 34);
        janela_.SetWindowWidth(static_cast<float>((altura / 0.75 + 8) * TwipsPorPixelX));
        janela_.SetWindowTop(0);
        janela_.SetWindowLeft((telaLargura - janela_.WindowWidth()) / 2);
    } else {
        // Taller than 4 : 3: full width, centred down.
        janela_.SetWindowWidth(telaLargura);
        const auto largura = static_cast<std::int16_t>(LarguraTela - 8);
        janela_.SetWindowHeight(static_cast<float>((largura * 0.75 + 34) * TwipsPorPixelY));
        janela_.SetWindowTop((telaAltura - janela_.WindowHeight()) / 2);
        janela_.SetWindowLeft(0);
    }
}

void frmQuadrado::cmdIniciar_Click()
{
    // The box's text, whatever was judged of it before: a wrong one is reported again.
    if (entrada_.Confirma())
        Inicia();
}

void frmQuadrado::Inicia()
{
    const bool adivinhar = controles_.CheckBoxValue(Controle::chkAdivinhar) == 1;
    // A quiz goes step by step: "Ver etapas" shows it, and clearing it finishes the square.
    if (adivinhar)
        controles_.SetCheckBoxValue(Controle::chkPausado, 1);
    adivinhar_.Sai();
    conferir_.Sai();
    iniciar_.cmdIniciar_Click(estado_.Ordem);
    if (adivinhar && reproducao_.Modelo())
        adivinhar_.Comeca();
}

template <class Movimento>
void frmQuadrado::SemAdivinhar(Movimento movimento)
{
    SaiDaConferencia();
    adivinhar_.Sai();
    movimento();
}

void frmQuadrado::SaiDaConferencia()
{
    if (!conferir_.Ativo())
        return;
    conferir_.Sai();
    controles_.SetControlEnabled(Controle::cmdExportar, reproducao_.Modelo() != nullptr);
    reproducao_.Restaura();
}

void frmQuadrado::AbreConferencia(const OrigemDoQuadro& origem)
{
    adivinhar_.Sai();
    reproducao_.Pausa();
    conferir_.Abre(origem, estado_.Ordem, reproducao_.Modelo());
    // The file exported is the construction's: not while a square typed in takes the board.
    if (conferir_.Ativo())
        controles_.SetControlEnabled(Controle::cmdExportar, false);
}

void frmQuadrado::txtOrdem_KeyPress(std::int16_t& KeyAscii)
{
    // Enter with a good order starts at once; a wrong one is reported as on leaving the box.
    if (KeyAscii == '\r') {
        KeyAscii = 0;
        if (entrada_.Confirma())
            Inicia();
        return;
    }
    entrada_.txtOrdem_KeyPress(KeyAscii);
}

void frmQuadrado::chkPausado_Click()
{
    if (controles_.CheckBoxValue(Controle::chkPausado) == 0)
        SemAdivinhar([&] { reproducao_.TerminaAgora(); });
}

void frmQuadrado::Form_KeyDown(Tecla tecla, bool controle)
{
    // The next step while asked shows the answer; every other move leaves the quiz.
    const bool seguinte = (tecla == Tecla::Direita && !controle) || tecla == Tecla::PaginaAbaixo;
    if (tecla != Tecla::Mais && tecla != Tecla::Menos)
        SaiDaConferencia();
    if (seguinte && adivinhar_.Ativo())
        return adivinhar_.Revela();
    switch (tecla) {
    case Tecla::Direita:
        SemAdivinhar([&] { controle ? reproducao_.FaseSeguinte() : reproducao_.Proxima(); });
        break;
    case Tecla::Esquerda:
        SemAdivinhar([&] { controle ? reproducao_.FaseAnterior() : reproducao_.Anterior(); });
        break;
    case Tecla::PaginaAbaixo: reproducao_.Proxima(); break;
    case Tecla::PaginaAcima: SemAdivinhar([&] { reproducao_.Anterior(); }); break;
    case Tecla::Espaco: SemAdivinhar([&] { reproducao_.AlternaReproducao(); }); break;
    case Tecla::Inicio: SemAdivinhar([&] { reproducao_.Inicio(); }); break;
    case Tecla::Fim: SemAdivinhar([&] { reproducao_.Fim(); }); break;
    case Tecla::Mais: reproducao_.MaisRapido(); break;
    case Tecla::Menos: reproducao_.MaisLento(); break;
    }
}

void frmQuadrado::cmdContinua_Click()
{
    SaiDaConferencia();
    adivinhar_.Ativo() ? adivinhar_.Revela() : reproducao_.Proxima();
    FocoNoQuadro();
}
void frmQuadrado::cmdAnterior_Click() { SemAdivinhar([&] { reproducao_.Anterior(); }); FocoNoQuadro(); }
void frmQuadrado::cmdReproduzir_Click() { SemAdivinhar([&] { reproducao_.AlternaReproducao(); }); FocoNoQuadro(); }
void frmQuadrado::cmdInicio_Click() { SemAdivinhar([&] { reproducao_.Inicio(); }); FocoNoQuadro(); }
void frmQuadrado::cmdFim_Click() { SemAdivinhar([&] { reproducao_.Fim(); }); FocoNoQuadro(); }

void frmQuadrado::FocoNoQuadro()
{
    if (reproducao_.Modelo())
        controles_.SetFocus(Controle::picQuadro);
}
void frmQuadrado::sldPasso_Change(int valor)
{
    SemAdivinhar([&] { reproducao_.VaiPara(valor); });
}
void frmQuadrado::spnVelocidade_Change(int valor) { reproducao_.DefineVelocidade(valor); }
void frmQuadrado::tmrReproducao_Timer() { reproducao_.Tique(); }
void frmQuadrado::chkExplicar_Click()
{
    const bool explicar = controles_.CheckBoxValue(Controle::chkExplicar) == 1;
    ajustes_.SaveSetting(ChaveExplicar, explicar ? "1" : "0");
    // A square typed in keeps the board; the construction takes the new setting when it is back.
    if (conferir_.Ativo())
        return desenho_.DefineExplicacao(explicar);
    reproducao_.MudaExplicacao(explicar);
    adivinhar_.Redesenha();
}

void frmQuadrado::chkAdivinhar_Click()
{
    const bool adivinhar = controles_.CheckBoxValue(Controle::chkAdivinhar) == 1;
    ajustes_.SaveSetting(ChaveAdivinhar, adivinhar ? "1" : "0");
    SaiDaConferencia();
    // Ticked over a board, the quiz starts on it from the empty board at once.
    if (adivinhar && reproducao_.Modelo()) {
        controles_.SetCheckBoxValue(Controle::chkPausado, 1);
        adivinhar_.Comeca();
    } else if (!adivinhar) {
        adivinhar_.Sai();
    }
    FocoNoQuadro();
}

void frmQuadrado::chkContraste_Click()
{
    const bool contraste = controles_.CheckBoxValue(Controle::chkContraste) == 1;
    ajustes_.SaveSetting(ChaveContraste, contraste ? "1" : "0");
    desenho_.DefinePaleta(PaletaDe(contraste));
    Form_Resize();
}

void frmQuadrado::picQuadro_MouseDown(float x, float y)
{
    if (conferir_.Ativo())
        return conferir_.Pressiona(x, y);
    const std::optional<Celula> celula = desenho_.Geometria().CelulaEm({x, y});
    if (celula && adivinhar_.Ativo())
        adivinhar_.Responde(*celula);
}

bool frmQuadrado::picQuadro_KeyDown(TeclaDoQuadro tecla, int digito)
{
    if (conferir_.Ativo() && tecla == TeclaDoQuadro::Sai) {
        SaiDaConferencia();
        // With no construction the board gives the focus up; it goes back to the button that
        // opened the editor, not on to "Fechar", where Space or Enter would end the program.
        if (!reproducao_.Modelo())
            controles_.SetFocus(Controle::cmdConferir);
        return true;
    }
    if (conferir_.Ativo())
        return conferir_.Tecla(tecla, digito);
    return adivinhar_.Tecla(tecla);
}

void frmQuadrado::cmdConferir_Click()
{
    // While a square is typed in the button checks it; else it asks which square to check.
    if (conferir_.Ativo()) {
        conferir_.Confere();
        controles_.SetFocus(Controle::picQuadro);
        return;
    }
    if (!entrada_.Confirma())
        return;
    // The worksheet offered is the square shown's, when it is of the order the question names.
    const Etapas* mostrada = reproducao_.Modelo();
    const bool ficha = mostrada && mostrada->Gravada().ordem == estado_.Ordem;
    mensagens_.AskQuadroToCheck(estado_.Ordem, ficha, [this](const OrigemDoQuadro& origem) { AbreConferencia(origem); });
}
void frmQuadrado::cmdExportar_Click()
{
    // The board as shown: at its step, with the explanation when the window shows it.
    if (const Etapas* modelo = reproducao_.Modelo())
        mensagens_.ExportQuadro(*modelo, desenho_.Explicando(), desenho_.Cores());
}
void frmQuadrado::cmdFechar_Click() { relogio_.EndProgram(); }
void frmQuadrado::txtOrdem_GotFocus() { entrada_.txtOrdem_GotFocus(); }
void frmQuadrado::txtOrdem_LostFocus() { entrada_.txtOrdem_LostFocus(); }
