/*
 * Handles the order box. Its text is selected on entry, and "/" becomes a space. Validation trims
 * spaces, reads the digits into Ordem and reports a failure. relatado_ and calado_ keep a failure
 * from being reported twice when the box is left twice with the same text, while Confirma always
 * reports.
 */
#include "EntradaOrdem.h"

#include "Regras.h"
#include "TextoComSinal.h"
#include "Textos.h"

EntradaOrdem::EntradaOrdem(EstadoFormulario& estado, Controls& controles, Messages& mensagens)
    : estado_(estado), controles_(controles), mensagens_(mensagens)
{
}

int ContaCaracteres(const std::string& texto)
{
    int caracteres = 0;
    for (unsigned char c : texto)
        caracteres += (c & 0xC0) != 0x80;  // continuation bytes belong to the character before
    return caracteres;
}

void EntradaOrdem::txtOrdem_GotFocus()
{
    // The selection length counts characters, not bytes, as SetSelection expects.
    controles_.SetSelection(Controle::txtOrdem, 0, ContaCaracteres(controles_.TextOf(Controle::txtOrdem)));
}

void EntradaOrdem::txtOrdem_KeyPress(std::int16_t& KeyAscii)
{
    if (KeyAscii == '/') {
        // A KeyAscii of 0 drops the slash, and the space is queued to arrive as a typed key.
        KeyAscii = 0;
        controles_.SendKeys(" ");
    }
}

bool EntradaOrdem::Confirma()
{
    Valida(true);
    if (estado_.EntradaInvalida)
        txtOrdem_GotFocus();
    return !estado_.EntradaInvalida;
}

void EntradaOrdem::txtOrdem_LostFocus() { Valida(false); }

void EntradaOrdem::Valida(bool sempreRelata)
{
    estado_.EntradaInvalida = false;
    const std::string texto = controles_.TextOf(Controle::txtOrdem);
    // Silent only when the focus leaves with exactly the text already reported.
    calado_ = !sempreRelata && relatado_ == texto;
    const auto inicio = texto.find_first_not_of(' ');
    // Only spaces are trimmed. A text of spaces alone becomes empty, reads as order 0 and fails
    // the range check.
    const std::string aparado =
        inicio == std::string::npos ? std::string() : texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
    FormaOrdem(aparado);
    if (estado_.EntradaInvalida && !calado_)
        controles_.SetFocus(Controle::txtOrdem);
    calado_ = false;
    // A good order clears it, so a wrong text that follows a good one is reported again.
    relatado_ = estado_.EntradaInvalida ? std::optional(texto) : std::nullopt;
}

void EntradaOrdem::FormaOrdem(const std::string& texto)
{
    int valor = 0;
    for (char c : texto) {
        if (c < '0' || c > '9') {
            if (!calado_)
                mensagens_.Beep();
            estado_.EntradaInvalida = true;
            return;
        }
        valor = valor * 10 + (c - '0');
        // Clamped at each digit, so a long run of digits never overflows int: "99999" stores
        // 32767.
        if (valor > 32767)
            valor = 32767;
    }
    estado_.Ordem = static_cast<std::int16_t>(valor);
    if (estado_.Ordem > OrdemMaxima || estado_.Ordem < OrdemMinima)
        MostraErro();
}

void EntradaOrdem::MostraErro()
{
    estado_.EntradaInvalida = true;
    if (calado_)
        return;
    // The largest order behind its sign position: " 30".
    const std::string OrdemMaximaTexto = TextoComSinal(OrdemMaxima);
    mensagens_.MessageBox(Preenche(Texto::OrdemErrada, {{"maxima", OrdemMaximaTexto}}), 16);
    controles_.SetFocus(Controle::txtOrdem);
}
