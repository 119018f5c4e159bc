/*
 * Stands in for the form surface in display tests. Each setter, drawing call and dialog call
 * becomes one text line, built by Registra and appended to chamadas, in call order. Getters answer
 * from fields the test fills in beforehand. Some setters also keep what they set: window size,
 * control text, enabled state, values, check boxes, focus, timer interval, settings and the end
 * flag. That way later reads by the code under test see those values. Numbers pass through N,
 * colours through C and controls through NomeDoControle, so every line is stable text that tests
 * can compare exactly.
 */
#include "FakeFormSurface.h"

#include <cstdio>

#include "Etapas.h"
#include "TextoComSinal.h"

namespace {

// Prints with %.9g: at most nine significant digits, with trailing zeros and a bare decimal point
// dropped, so 520.0f logs as "520" and 0.5 as "0.5". Ints are widened to double, so
// SetFillStyle(1) logs "1".
std::string N(double v)
{
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.9g", v);
    return texto;
}

// An absent colour logs as "-", so a DrawBox without a colour ends in ",-)". A present one logs as
// its number in decimal.
std::string C(std::optional<Cor> cor) { return cor ? std::to_string(*cor) : "-"; }

}  // namespace

std::string NomeDoControle(Controle controle)
{
    switch (controle) {
    case Controle::cmdContinua: return "cmdContinua";
    case Controle::chkPausado: return "chkPausado";
    case Controle::cmdIniciar: return "cmdIniciar";
    case Controle::cmdFechar: return "cmdFechar";
    case Controle::txtOrdem: return "txtOrdem";
    case Controle::lblOrdem: return "lblOrdem";
    case Controle::Label1: return "Label1";
    case Controle::cmdAnterior: return "cmdAnterior";
    case Controle::cmdReproduzir: return "cmdReproduzir";
    case Controle::cmdInicio: return "cmdInicio";
    case Controle::cmdFim: return "cmdFim";
    case Controle::spnVelocidade: return "spnVelocidade";
    case Controle::lblPasso: return "lblPasso";
    case Controle::sldPasso: return "sldPasso";
    case Controle::chkExplicar: return "chkExplicar";
    case Controle::lblExplicacao: return "lblExplicacao";
    case Controle::cmdExportar: return "cmdExportar";
    case Controle::picQuadro: return "picQuadro";
    }
    // Reached only by a value outside the listed enumerators, for instance one cast from an int.
    return "?";
}

// Builds "nome(a,b)" with no spaces, so an empty argument list gives "Beep()".
void FakeFormSurface::Registra(const std::string& nome, std::initializer_list<std::string> argumentos)
{
    std::string linha = nome + "(";
    bool primeiro = true;
    for (const auto& a : argumentos) {
        // A comma goes before every argument but the first, so there is none after the last.
        if (!primeiro)
            linha += ",";
        linha += a;
        primeiro = false;
    }
    chamadas.push_back(linha + ")");
}

// rfind from position 0 can only match at the start, which makes this a starts-with test that
// keeps call order. An empty prefix returns every call, and "SetControl" also catches
// SetControlText, SetControlEnabled and SetControlBackColor.
std::vector<std::string> FakeFormSurface::Com(const std::string& prefixo) const
{
    std::vector<std::string> achadas;
    for (const auto& c : chamadas)
        if (c.rfind(prefixo, 0) == 0)
            achadas.push_back(c);
    return achadas;
}

float FakeFormSurface::ScreenWidthTwips() { return telaLarguraTwips; }
float FakeFormSurface::ScreenHeightTwips() { return telaAlturaTwips; }
float FakeFormSurface::TwipsPerPixelX() { return twipsPorPixel; }
float FakeFormSurface::TwipsPerPixelY() { return twipsPorPixel; }
// Width and height are stored so that WindowWidth and WindowHeight return the last value set, or 0
// before any. Left and top are only logged.
void FakeFormSurface::SetWindowWidth(float t) { larguraJanela_ = t; Registra("SetWindowWidth", {N(t)}); }
void FakeFormSurface::SetWindowHeight(float t) { alturaJanela_ = t; Registra("SetWindowHeight", {N(t)}); }
void FakeFormSurface::SetWindowLeft(float t) { Registra("SetWindowLeft", {N(t)}); }
void FakeFormSurface::SetWindowTop(float t) { Registra("SetWindowTop", {N(t)}); }
float FakeFormSurface::WindowWidth() { return larguraJanela_; }
float FakeFormSurface::WindowHeight() { return alturaJanela_; }
void FakeFormSurface::SetTwipScale() { Registra("SetTwipScale", {}); }
void FakeFormSurface::SetLogicalScale(float x1, float y1, float x2, float y2)
{
    Registra("SetLogicalScale", {N(x1), N(y1), N(x2), N(y2)});
}
void FakeFormSurface::SetBackColor(Cor cor) { Registra("SetBackColor", {C(cor)}); }
void FakeFormSurface::SetPersistentDrawing(bool l) { Registra("SetPersistentDrawing", {l ? "1" : "0"}); }
void FakeFormSurface::SetFontName(const std::string& nome) { Registra("SetFontName", {nome}); }
void FakeFormSurface::SetFontSize(float p) { Registra("SetFontSize", {N(p)}); }
void FakeFormSurface::SetForeColor(Cor cor) { Registra("SetForeColor", {C(cor)}); }
void FakeFormSurface::SetFillColor(Cor cor) { Registra("SetFillColor", {C(cor)}); }
void FakeFormSurface::SetFillStyle(int e) { Registra("SetFillStyle", {N(e)}); }
void FakeFormSurface::SetLineWidth(int p) { Registra("SetLineWidth", {N(p)}); }
void FakeFormSurface::SetTextX(float x) { Registra("SetTextX", {N(x)}); }
void FakeFormSurface::SetTextY(float y) { Registra("SetTextY", {N(y)}); }
void FakeFormSurface::DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    Registra("DrawLine", {N(x1), N(y1), N(x2), N(y2), C(cor)});
}
void FakeFormSurface::DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    Registra("DrawBox", {N(x1), N(y1), N(x2), N(y2), C(cor)});
}
// Text is quoted, so an empty string logs as PrintLine("") and cannot be mistaken for a call
// without arguments.
void FakeFormSurface::PrintLine(const std::string& texto) { Registra("PrintLine", {"\"" + texto + "\""}); }
void FakeFormSurface::PrintLine(std::int16_t numero)
{
    // The number goes through TextoComSinal rather than N, so its text can differ from other
    // numeric arguments.
    Registra("PrintLine", {TextoComSinal(numero)});
}
void FakeFormSurface::PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2)
{
    Registra("PrintCentred", {TextoComSinal(numero), N(x1), N(y1), N(x2), N(y2)});
}
void FakeFormSurface::PlaceControl(Controle c, float l, float t, float w, float h)
{
    Registra("PlaceControl", {NomeDoControle(c), N(l), N(t), N(w), N(h)});
}
void FakeFormSurface::SetControlBackColor(Controle c, Cor cor) { Registra("SetControlBackColor", {NomeDoControle(c), C(cor)}); }
// Keeps the last focused control so a test can check it without searching the log.
void FakeFormSurface::SetFocus(Controle c) { foco = c; Registra("SetFocus", {NomeDoControle(c)}); }
// map::operator[] inserts 0 for a control the test never set, so an unset box reads as 0. The read
// itself is not logged.
int FakeFormSurface::CheckBoxValue(Controle c) { return valorCaixa[c]; }
void FakeFormSurface::SetCheckBoxValue(Controle c, int v) { valorCaixa[c] = v; Registra("SetCheckBoxValue", {NomeDoControle(c), N(v)}); }
// Like CheckBoxValue, an unset control reads as an empty string and the read is not logged.
std::string FakeFormSurface::TextOf(Controle c) { return textos[c]; }
void FakeFormSurface::SetSelection(Controle c, int i, int n) { Registra("SetSelection", {NomeDoControle(c), N(i), N(n)}); }
void FakeFormSurface::MessageBox(const std::string& texto, int estilo) { Registra("MessageBox", {"\"" + texto + "\"", N(estilo)}); }
void FakeFormSurface::SendKeys(const std::string& teclas) { Registra("SendKeys", {"\"" + teclas + "\""}); }
void FakeFormSurface::Beep() { Registra("Beep", {}); }
void FakeFormSurface::SetControlText(Controle c, const std::string& texto)
{
    textos[c] = texto;
    Registra("SetControlText", {NomeDoControle(c), "\"" + texto + "\""});
}
void FakeFormSurface::SetControlEnabled(Controle c, bool h)
{
    habilitado[c] = h;
    Registra("SetControlEnabled", {NomeDoControle(c), h ? "1" : "0"});
}
void FakeFormSurface::SetRange(Controle c, int minimo, int maximo)
{
    Registra("SetRange", {NomeDoControle(c), N(minimo), N(maximo)});
}
void FakeFormSurface::SetValue(Controle c, int v)
{
    valores[c] = v;
    Registra("SetValue", {NomeDoControle(c), N(v)});
}
void FakeFormSurface::SetTimerInterval(int ms)
{
    intervalo = ms;
    Registra("SetTimerInterval", {N(ms)});
}
void FakeFormSurface::EndProgram() { encerrado = true; Registra("EndProgram", {}); }
// Logs only the step number and the explain flag; nothing is drawn or written.
void FakeFormSurface::ExportBoard(const Etapas& etapas, bool explicar)
{
    Registra("ExportBoard", {std::to_string(etapas.Passo()), explicar ? "1" : "0"});
}
// A missing key returns padrao without inserting it or logging the read.
std::string FakeFormSurface::GetSetting(const std::string& chave, const std::string& padrao)
{
    const auto achada = ajustes.find(chave);
    return achada == ajustes.end() ? padrao : achada->second;
}
void FakeFormSurface::SaveSetting(const std::string& chave, const std::string& valor)
{
    // Overwrites any earlier value, so a later GetSetting with the same key returns it.
    ajustes[chave] = valor;
    Registra("SaveSetting", {chave, valor});
}
