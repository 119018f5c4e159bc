/*
 * Writes the controls' design as one JSON object for the page. It holds the controls listed in
 * kDesign, the Tab order from kTabOrder, named texts from the catalogue, and the worksheet's
 * proposed share of blanks. Each Field appends its pair with a trailing comma. Objects and arrays
 * are closed by adding to or replacing the last character written, so the order of appends
 * matters.
 */
#include "WebDesign.h"

#include <optional>

#include "ControlDesign.h"
#include "Ficha.h"
#include "PageCommands.h"
#include "WebSurface.h"

namespace {

std::string_view Kind(Controle c)
{
    switch (c) {
    case Controle::chkPausado:
    case Controle::chkExplicar:
    case Controle::chkAdivinhar:
    case Controle::chkContraste: return "check";
    case Controle::txtOrdem: return "text";
    case Controle::lblOrdem:
    case Controle::Label1:
    case Controle::lblPasso:
    case Controle::lblExplicacao: return "label";
    case Controle::spnVelocidade: return "spin";
    case Controle::sldPasso: return "slider";
    case Controle::picQuadro: return "board";
    // Any control not named above is given to the page as a button.
    default: return "button";
    }
}

template <class Tabela>
std::optional<Texto> Find(const Tabela& tabela, Controle c)
{
    // The first entry for the control wins. The result is nullopt when the table has none.
    for (const auto& [controle, texto] : tabela)
        if (controle == c)
            return texto;
    return std::nullopt;
}

void Field(std::string& json, std::string_view nome, std::string_view valor)
{
    AppendJsonString(json, nome);
    json += ':';
    AppendJsonString(json, valor);
    // The trailing comma means the caller must close the object: each control ends with points,
    // and the texts end by overwriting this comma.
    json += ',';
}

}  // namespace

std::string DesignJson()
{
    std::string json = "{\"controls\":[";
    for (const DesignedControl& d : kDesign) {
        // A comma goes only between controls. Right after the opening bracket, the last character
        // is '[' and not '}'.
        if (json.back() == '}')
            json += ',';
        json += '{';
        Field(json, "name", ControlName(d.controle));
        Field(json, "kind", Kind(d.controle));
        // A control with no text, tip or label still gets the field, as an empty string.
        Field(json, "text", d.texto ? Catalogo(*d.texto) : "");
        Field(json, "face", d.face);
        // A tip listed in kTips takes the place of the control's own dica.
        const std::optional<Texto> dica = Find(kTips, d.controle) ? Find(kTips, d.controle) : d.dica;
        Field(json, "tip", dica ? Catalogo(*dica) : "");
        const std::optional<Texto> nome = Find(kNames, d.controle);
        Field(json, "label", nome ? Catalogo(*nome) : "");
        json += "\"points\":" + std::to_string(d.pontos) + '}';
    }
    json += "],\"tabOrder\":[";
    for (const Controle c : kTabOrder) {
        // The same rule applies: a comma before every name except the first.
        if (json.back() != '[')
            json += ',';
        AppendJsonString(json, ControlName(c));
    }
    json += "],\"texts\":{";
    constexpr std::pair<std::string_view, Texto> kTextos[] = {
        {"programa", Texto::NomeDoPrograma},         {"umPasso", Texto::UmPassoPorSegundo},
        {"passos", Texto::PassosPorSegundo},         {"copiarLink", Texto::CopiarLink},
        {"dicaCopiarLink", Texto::DicaCopiarLink},   {"linkCopiado", Texto::LinkCopiado},
        {"linkNaBarra", Texto::LinkNaBarra},         {"cancelar", Texto::Cancelar},
        {"pergunta", Texto::PerguntaConferir},       {"vazio", Texto::BotaoQuadroVazio},
        {"ficha", Texto::BotaoFicha},                {"abrir", Texto::BotaoAbrirQuadro},
        {"celulaVazia", Texto::CelulaVazia},         {"celulaComNumero", Texto::CelulaComNumero},
    };
    for (const auto& [chave, texto] : kTextos)
        Field(json, chave, Catalogo(texto));
    // The last Field left a comma, and it becomes the brace that closes texts. This needs kTextos
    // to be non-empty.
    json.back() = '}';
    // The worksheet's share of blanks a check starts from, as the export proposes it.
    return json + ",\"lacunas\":" + std::to_string(LacunasPropostas) + '}';
}
