/*
 * Writes each drawing call into the shared transcript as its name and argument texts, with no
 * window behind it. Tests compare those entries against expected strings, so the way each argument
 * is formatted here decides what they must spell. Numbers go through Numero, colours through
 * CorOuNada, and printed values through TextoComSinal.
 */
#include "FakeDrawingSurface.h"

#include "TextoComSinal.h"

void FakeDrawingSurface::SetFontName(const std::string& nome) { registro_.Registra("SetFontName", {nome}); }
void FakeDrawingSurface::SetFontSize(float p) { registro_.Registra("SetFontSize", {Numero(p)}); }
void FakeDrawingSurface::SetForeColor(Cor cor) { registro_.Registra("SetForeColor", {CorOuNada(cor)}); }
void FakeDrawingSurface::SetFillColor(Cor cor) { registro_.Registra("SetFillColor", {CorOuNada(cor)}); }
void FakeDrawingSurface::SetFillStyle(int e) { registro_.Registra("SetFillStyle", {Numero(e)}); }
void FakeDrawingSurface::SetLineWidth(int p) { registro_.Registra("SetLineWidth", {Numero(p)}); }
void FakeDrawingSurface::SetTextX(float x) { registro_.Registra("SetTextX", {Numero(x)}); }
void FakeDrawingSurface::SetTextY(float y) { registro_.Registra("SetTextY", {Numero(y)}); }
// The optional colour still fills a fifth argument through CorOuNada when absent, so every
// DrawLine and DrawBox entry has the same five arguments.
void FakeDrawingSurface::DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    registro_.Registra("DrawLine", {Numero(x1), Numero(y1), Numero(x2), Numero(y2), CorOuNada(cor)});
}
void FakeDrawingSurface::DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor)
{
    registro_.Registra("DrawBox", {Numero(x1), Numero(y1), Numero(x2), Numero(y2), CorOuNada(cor)});
}
// Text is wrapped in quotes so a printed string is told apart from a printed number in the same
// transcript.
void FakeDrawingSurface::PrintLine(const std::string& texto) { registro_.Registra("PrintLine", {"\"" + texto + "\""}); }
// Numbers go through TextoComSinal, whose form the tests match, for example PrintLine( 65) with
// the sign's place kept.
void FakeDrawingSurface::PrintLine(std::int16_t numero) { registro_.Registra("PrintLine", {TextoComSinal(numero)}); }
void FakeDrawingSurface::PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2)
{
    registro_.Registra("PrintCentred", {TextoComSinal(numero), Numero(x1), Numero(y1), Numero(x2), Numero(y2)});
}
