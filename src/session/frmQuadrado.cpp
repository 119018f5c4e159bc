#include "frmQuadrado.h"

#include <algorithm>
#include <cmath>

#include "Desenho.h"
#include "Disposicao.h"
#include "Textos.h"

namespace {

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
      conferir_(controles_, mensagens_, superficie_, desenho_),
      apresentacao_(janela_, controles_, desenho_)
{
}

void frmQuadrado::Form_Load()
{
    AjustaJanelaATela(janela_);

    janela_.SetBackColor(Rgb(255, 255, 255));
    DispoeControles(janela_, controles_);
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
    const bool quadroGrande = apresentacao_.Ativa() && reproducao_.Modelo();
    if (quadroGrande) {
        apresentacao_.Dispoe();
        reproducao_.ColocaControleDoQuadro();
    }
    janela_.SetBackColor(Rgb(255, 255, 255));
    // On the screen of a presentation, the board and its text alone.
    if (!quadroGrande)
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
    if (apresentacao_.Ativa())
        Redispoe();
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
    if (tecla == Tecla::Apresentar || (tecla == Tecla::Sair && apresentacao_.Ativa()))
        return cmdApresentar_Click();
    if (tecla == Tecla::Sair)
        return;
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
    case Tecla::Apresentar:
    case Tecla::Sair: break;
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
    if (apresentacao_.Ativa())
        Redispoe();
    adivinhar_.Redesenha();
}

void frmQuadrado::cmdApresentar_Click()
{
    if (apresentacao_.Ativa()) {
        apresentacao_.Sai();
        controles_.SetControlText(Controle::cmdApresentar, Catalogo(Texto::Apresentar));
        reproducao_.MostraFraseSempre(false);
        DispoeControles(janela_, controles_);
        if (reproducao_.Modelo())
            reproducao_.ColocaControleDoQuadro();
        Form_Resize();
        reproducao_.MostraTexto();
        adivinhar_.Redesenha();
        return;
    }
    SaiDaConferencia();
    apresentacao_.Entra();
    controles_.SetControlText(Controle::cmdApresentar, Catalogo(Texto::SairDaApresentacao));
    // The projector shows the step's sentence, "Explicar" or not.
    reproducao_.MostraFraseSempre(true);
    Redispoe();
}

void frmQuadrado::Redispoe()
{
    Form_Resize();
    reproducao_.MostraTexto();
    adivinhar_.Redesenha();
    FocoNoQuadro();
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
