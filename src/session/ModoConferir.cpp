/*
 * Runs the checker. Abre builds an edit from an empty board, from the worksheet of the
 * construction shown, or from a file's text, then takes the board's area from DesenhoQuadro and
 * places the focus control round the grid that desenho_ draws. Keys and presses change the edit,
 * and each one redraws through Mostra, which draws the grid in the construction's palette and
 * writes the edit's explanation lines. Sai restores the button's text and clears the area, and the
 * caller redraws the construction. ativo_ is set only once an edit has opened, and every entry
 * point checks it.
 */
#include "ModoConferir.h"

#include <variant>

#include "Ficha.h"
#include "LeituraDoTexto.h"
#include "Textos.h"

namespace {

// A folha de exercícios done on the screen: the finished square with its blanks empty.
QuadroAConferir DaFicha(const Etapas& etapas, double lacunas)
{
    // A copy, so the construction shown keeps its step while the copy is run to its end.
    Etapas pronto = etapas;
    pronto.Fim();
    const int n = pronto.Gravada().ordem;
    // One flag per cell in reading order; cells left unflagged stay empty and are the blanks to
    // fill.
    const std::vector<bool> mostra = CasasDaFicha(n, lacunas);
    QuadroAConferir quadro{n, std::vector<std::optional<int>>(mostra.size())};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            // Reading-order index: with n = 4, cell (2,3) is (2 - 1) * 4 + 3 - 1 = 6.
            const auto k = std::size_t((i - 1) * n + j - 1);
            if (mostra[k])
                quadro.numeros[k] = pronto.Matriz()(i, j);
        }
    return quadro;
}

}  // namespace

ModoConferir::ModoConferir(Controls& controles, Messages& mensagens, DrawingSurface& superficie, DesenhoQuadro& quadro)
    : controles_(controles), mensagens_(mensagens), quadro_(quadro), desenho_(superficie)
{
}

void ModoConferir::Abre(const OrigemDoQuadro& origem, int ordem, const Etapas* mostrada)
{
    switch (origem.tipo) {
    case OrigemDoQuadro::Tipo::Vazio: edicao_.Abre(ordem); break;
    case OrigemDoQuadro::Tipo::Ficha:
        // A worksheet needs a construction shown; without one, Abre returns and the mode stays as
        // it was.
        if (!mostrada)
            return;
        edicao_.Abre(DaFicha(*mostrada, origem.lacunas));
        break;
    case OrigemDoQuadro::Tipo::Arquivo: {
        auto lido = LeQuadro(origem.texto);
        // A parse error is shown (style 48) and returns before ativo_ is set, so the board and the
        // mode do not change.
        if (const auto* erro = std::get_if<ErroDeLeitura>(&lido)) {
            mensagens_.MessageBox(Preenche(Texto::NaoEQuadrado, {{"arquivo", origem.arquivo}, {"mensagem", erro->mensagem}}),
                                  48);
            return;
        }
        edicao_.Abre(std::move(std::get<QuadroAConferir>(lido)));
        break;
    }
    }
    ativo_ = true;
    // Nothing of the construction stays round the grid: its board, its caption and its sum.
    quadro_.LimpaAreaDosQuadros();
    quadro_.ApagaLegendaESoma();
    // The grid's size follows the square actually opened, which for a file need not match ordem.
    desenho_.DefineOrdem(edicao_.Quadro().ordem);
    const DesenhoQuadro::Retangulo r = desenho_.Extensao();
    // The control reaches Folga past the grid on each side: a grid from x 100 to 400 gets a
    // control from 94, 312 wide.
    constexpr float Folga = 6;
    controles_.PlaceControl(Controle::picQuadro, r.x1 - Folga, r.y1 - Folga, r.x2 - r.x1 + 2 * Folga,
                            r.y2 - r.y1 + 2 * Folga);
    controles_.SetControlEnabled(Controle::picQuadro, true);
    controles_.SetControlText(Controle::cmdConferir, Catalogo(Texto::Conferir));
    // Opening is announced, so a screen reader hears how to type.
    Mostra(true);
    controles_.SetFocus(Controle::picQuadro);
}

void ModoConferir::Sai()
{
    if (!ativo_)
        return;
    ativo_ = false;
    controles_.SetControlText(Controle::cmdConferir, Catalogo(Texto::AbreConferir));
    controles_.SetControlText(Controle::lblExplicacao, "");
    // Only the area is cleared; drawing the construction back is left to the caller.
    quadro_.LimpaAreaDosQuadros();
}

void ModoConferir::Confere()
{
    if (!ativo_)
        return;
    edicao_.Confere();
    Mostra(true);
}

void ModoConferir::Pressiona(float x, float y)
{
    // The cell is looked up first; a press outside every cell, or while inactive, does nothing.
    if (const std::optional<Celula> celula = desenho_.Geometria().CelulaEm({x, y}); ativo_ && celula) {
        edicao_.Seleciona(*celula);
        Mostra();
    }
}

bool ModoConferir::Tecla(TeclaDoQuadro tecla, int digito)
{
    if (!ativo_)
        return false;
    // Apaga, Limpa and Digita report whether the edit took the key; a refused key beeps but still
    // redraws and counts as used.
    bool feita = true;
    switch (tecla) {
    case TeclaDoQuadro::Acima: edicao_.Move(-1, 0); break;
    case TeclaDoQuadro::Abaixo: edicao_.Move(1, 0); break;
    case TeclaDoQuadro::Esquerda: edicao_.Move(0, -1); break;
    case TeclaDoQuadro::Direita: edicao_.Move(0, 1); break;
    // Past the last cell Tab goes to "Conferir", the next thing to do, and never on to "Fechar";
    // before the first, Shift+Tab takes the focus back as everywhere.
    case TeclaDoQuadro::Seguinte:
        if (!edicao_.Seguinte()) {
            controles_.SetFocus(Controle::cmdConferir);
            return true;
        }
        break;
    case TeclaDoQuadro::Anterior:
        if (!edicao_.Anterior())
            return false;
        break;
    case TeclaDoQuadro::Entra: edicao_.Confere(); break;
    case TeclaDoQuadro::Apaga: feita = edicao_.Apaga(); break;
    case TeclaDoQuadro::Limpa: feita = edicao_.Limpa(); break;
    case TeclaDoQuadro::Digito: feita = edicao_.Digita(digito); break;
    // This key is left to the caller, with nothing redrawn.
    case TeclaDoQuadro::Sai: return false;
    }
    if (!feita)
        mensagens_.Beep();
    // Only Entra, which checks, is announced; moves and typing just redraw and rewrite the text.
    Mostra(tecla == TeclaDoQuadro::Entra);
    return true;
}

void ModoConferir::Redesenha()
{
    if (ativo_)
        Mostra();
}

void ModoConferir::Mostra(bool anuncia)
{
    // In the window's palette in force, which the construction's board holds.
    desenho_.DefinePaleta(quadro_.Cores());
    desenho_.Desenha(edicao_.Quadro(), edicao_.Cursor(), edicao_.Conferida());
    std::string texto;
    // The edit's lines are joined with single line breaks, none before the first.
    for (const std::string& linha : edicao_.Explicacao())
        texto += (texto.empty() ? "" : "\n") + linha;
    controles_.SetControlText(Controle::lblExplicacao, texto);
    if (anuncia)
        controles_.Announce(texto);
}
