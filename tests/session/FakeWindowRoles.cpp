/*
 * Gives the window's non-drawing roles a memory and a transcript. Each setter stores what it was
 * told, so the matching getter or test field reads it back, and also writes an entry into the
 * shared RegistroDeChamadas. Getters write nothing, so the transcript holds only the window's
 * commands, in the order given. Settings and the check-prompt answer come from fields the test
 * fills before the call.
 */
#include "FakeWindowRoles.h"

#include "Etapas.h"
#include "Paleta.h"

// The size and position are kept as well as recorded. WindowWidth, WindowHeight, WindowLeft and
// WindowTop then return them, which is how the fit's centring is checked in pixels.
void FakeWindowSurface::SetWindowWidth(float t)
{
    larguraJanela_ = t;
    registro_.Registra("SetWindowWidth", {Numero(t)});
}
void FakeWindowSurface::SetWindowHeight(float t)
{
    alturaJanela_ = t;
    registro_.Registra("SetWindowHeight", {Numero(t)});
}
void FakeWindowSurface::SetWindowLeft(float t)
{
    esquerdaJanela_ = t;
    registro_.Registra("SetWindowLeft", {Numero(t)});
}
void FakeWindowSurface::SetWindowTop(float t)
{
    topoJanela_ = t;
    registro_.Registra("SetWindowTop", {Numero(t)});
}
void FakeWindowSurface::SetTwipScale() { registro_.Registra("SetTwipScale", {}); }
void FakeWindowSurface::SetLogicalScale(float x1, float y1, float x2, float y2)
{
    registro_.Registra("SetLogicalScale", {Numero(x1), Numero(y1), Numero(x2), Numero(y2)});
}
void FakeWindowSurface::SetBackColor(Cor cor) { registro_.Registra("SetBackColor", {CorOuNada(cor)}); }
// A flag is written as "1" or "0", as in the expected SetPersistentDrawing(1).
void FakeWindowSurface::SetPersistentDrawing(bool l) { registro_.Registra("SetPersistentDrawing", {l ? "1" : "0"}); }

void FakeControls::PlaceControl(Controle c, float l, float t, float w, float h)
{
    registro_.Registra("PlaceControl", {NomeDoControle(c), Numero(l), Numero(t), Numero(w), Numero(h)});
}
void FakeControls::SetControlBackColor(Controle c, Cor cor)
{
    registro_.Registra("SetControlBackColor", {NomeDoControle(c), CorOuNada(cor)});
}
void FakeControls::SetFocus(Controle c)
{
    foco = c;
    registro_.Registra("SetFocus", {NomeDoControle(c)});
}
// Stored so a later CheckBoxValue returns what the window set; a test may also overwrite the map
// to play the user's click.
void FakeControls::SetCheckBoxValue(Controle c, int v)
{
    valorCaixa[c] = v;
    registro_.Registra("SetCheckBoxValue", {NomeDoControle(c), Numero(v)});
}
// Selection, range and keystrokes are only recorded; nothing reads them back.
void FakeControls::SetSelection(Controle c, int i, int n)
{
    registro_.Registra("SetSelection", {NomeDoControle(c), Numero(i), Numero(n)});
}
// Kept in textos, so TextOf and the tests read the label and box contents the window last wrote.
void FakeControls::SetControlText(Controle c, const std::string& texto)
{
    textos[c] = texto;
    registro_.Registra("SetControlText", {NomeDoControle(c), "\"" + texto + "\""});
}
void FakeControls::SetControlEnabled(Controle c, bool h)
{
    habilitado[c] = h;
    registro_.Registra("SetControlEnabled", {NomeDoControle(c), h ? "1" : "0"});
}
void FakeControls::SetRange(Controle c, int minimo, int maximo)
{
    registro_.Registra("SetRange", {NomeDoControle(c), Numero(minimo), Numero(maximo)});
}
void FakeControls::SetValue(Controle c, int v)
{
    valores[c] = v;
    registro_.Registra("SetValue", {NomeDoControle(c), Numero(v)});
}
void FakeControls::SendKeys(const std::string& teclas) { registro_.Registra("SendKeys", {"\"" + teclas + "\""}); }

void FakeMessages::MessageBox(const std::string& texto, int estilo)
{
    registro_.Registra("MessageBox", {"\"" + texto + "\"", Numero(estilo)});
}
void FakeMessages::Beep() { registro_.Registra("Beep", {}); }
// Only the step, the explain flag, and whether the palette equals PaletaAltoContraste are
// recorded. For example, an export at step 7 with neither set gives ExportQuadro(7,0,0).
void FakeMessages::ExportQuadro(const Etapas& etapas, bool explicar, const Paleta& cores)
{
    registro_.Registra("ExportQuadro", {std::to_string(etapas.Passo()), explicar ? "1" : "0",
                                        cores == PaletaAltoContraste ? "1" : "0"});
}

// Reading writes nothing to the transcript and adds no key. A missing key gives back the default.
std::string FakeSettings::GetSetting(const std::string& chave, const std::string& padrao)
{
    const auto achada = ajustes.find(chave);
    return achada == ajustes.end() ? padrao : achada->second;
}
void FakeSettings::SaveSetting(const std::string& chave, const std::string& valor)
{
    // The value goes into ajustes, so a later GetSetting, or the next window built on this
    // surface, reads it as a later run would.
    ajustes[chave] = valor;
    registro_.Registra("SaveSetting", {chave, valor});
}

void FakeClock::SetTimerInterval(int ms)
{
    intervalo = ms;
    registro_.Registra("SetTimerInterval", {Numero(ms)});
}
void FakeClock::EndProgram()
{
    // The flag lets a test see the end without reading the transcript; the entry becomes the last
    // one recorded.
    encerrado = true;
    registro_.Registra("EndProgram", {});
}

void FakeMessages::AskQuadroToCheck(int ordem, bool haFicha, std::function<void(const OrigemDoQuadro&)> escolhida)
{
    registro_.Registra("AskQuadroToCheck", {std::to_string(ordem), haFicha ? "1" : "0"});
    // The callback runs at once, inside this call, and only when the test set origem. Otherwise it
    // is never called, which plays a cancelled prompt.
    if (origem)
        escolhida(*origem);
}
