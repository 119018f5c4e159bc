// The page's way into the program: plain C functions its script calls by name, each returning
// the commands the event left to do as a JSON text that stays valid until the next call.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "WebDesign.h"
#include "WebPage.h"

namespace {

std::unique_ptr<WebPage> pagina;
std::string resposta;

const char* Keep(std::string texto)
{
    resposta = std::move(texto);
    return resposta.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* qm_load(double largura, double altura, int estreita, const char* ajustes)
{
    pagina = std::make_unique<WebPage>(largura, altura, ajustes);
    return Keep(pagina->Load(estreita != 0));
}

EMSCRIPTEN_KEEPALIVE const char* qm_resize(double largura, double altura, int estreita)
{
    return Keep(pagina->Resize(largura, altura, estreita != 0));
}

EMSCRIPTEN_KEEPALIVE const char* qm_raise(const char* evento) { return Keep(pagina->Raise(evento)); }

EMSCRIPTEN_KEEPALIVE const char* qm_text(const char* controle, const char* texto)
{
    return Keep(pagina->UserText(controle, texto));
}

EMSCRIPTEN_KEEPALIVE const char* qm_check(const char* controle, int valor)
{
    return Keep(pagina->UserCheck(controle, valor));
}

EMSCRIPTEN_KEEPALIVE const char* qm_value(const char* controle, int valor)
{
    return Keep(pagina->UserValue(controle, valor));
}

EMSCRIPTEN_KEEPALIVE const char* qm_keypress(int codigo) { return Keep(pagina->KeyPress(codigo)); }

EMSCRIPTEN_KEEPALIVE const char* qm_keydown(int tecla, int controle)
{
    return Keep(pagina->KeyDown(tecla, controle != 0));
}

EMSCRIPTEN_KEEPALIVE const char* qm_boardkey(int tecla, int digito) { return Keep(pagina->BoardKey(tecla, digito)); }

EMSCRIPTEN_KEEPALIVE const char* qm_mousedown(double x, double y) { return Keep(pagina->MouseDown(x, y)); }

// tipo: -1 dismissed, 0 an empty board, 1 the worksheet (lacunas 0..1), 2 a file's text.
EMSCRIPTEN_KEEPALIVE const char* qm_answer(int tipo, double lacunas, const char* texto, const char* arquivo)
{
    if (tipo < 0 || tipo > 2)
        return Keep(pagina->Answer(std::nullopt));
    OrigemDoQuadro origem;
    origem.tipo = static_cast<OrigemDoQuadro::Tipo>(tipo);
    origem.lacunas = lacunas;
    origem.texto = texto;
    origem.arquivo = arquivo;
    return Keep(pagina->Answer(origem));
}

// passo < 0: the finished square.
EMSCRIPTEN_KEEPALIVE const char* qm_open(int ordem, int passo, int explicar, int contraste)
{
    EstadoDoLink estado{ordem, passo < 0 ? std::nullopt : std::optional(passo), explicar != 0, contraste != 0};
    return Keep(pagina->Open(estado));
}

EMSCRIPTEN_KEEPALIVE const char* qm_state() { return Keep(pagina->State()); }

EMSCRIPTEN_KEEPALIVE const char* qm_design() { return Keep(DesignJson()); }

}  // extern "C"
