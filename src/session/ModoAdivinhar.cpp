/*
 * Runs the guessing quiz over the stepping in Reproducao: quiz_ judges each answer against the
 * model's next step, and an answer that settles it moves the stepping on one step through Proxima.
 * Every change ends in Mostra, which redraws the whole board at its step, lays the marks over it
 * and writes the text. Anuncia then tells the same text to a screen reader. The cursor, the wrong
 * cell and the last answer's words are held here; the questions and the score are held in quiz_.
 */
#include "ModoAdivinhar.h"

#include <algorithm>

#include "MarcasDoAluno.h"
#include "Textos.h"

ModoAdivinhar::ModoAdivinhar(Controls& controles, DrawingSurface& superficie, DesenhoQuadro& desenho,
                             Reproducao& reproducao)
    : controles_(controles), superficie_(superficie), desenho_(desenho), reproducao_(reproducao)
{
}

void ModoAdivinhar::Comeca()
{
    quiz_.Comeca();
    errada_.reset();
    retorno_.clear();
    cursor_ = {1, 1};
    // Inicio goes through the stepping's hand moves, which pause any play, so the quiz asks from
    // step 0, the empty board.
    reproducao_.Inicio();
    Mostra();
    Anuncia();
}

void ModoAdivinhar::Sai()
{
    // Without a quiz, nothing is redrawn and the explanation's text is not written over, so a
    // second call does nothing.
    if (!quiz_.Ativa())
        return;
    quiz_.Sai();
    errada_.reset();
    reproducao_.Redesenha();
    reproducao_.MostraTexto();
}

void ModoAdivinhar::Responde(Celula celula)
{
    const Etapas* etapas = reproducao_.Modelo();
    if (!quiz_.Ativa() || !etapas)
        return;
    cursor_ = celula;
    const Adivinhacao::Resposta r = quiz_.Responde(*etapas, celula);
    // An ignored answer changes nothing on screen, though the cursor already stands on the pressed
    // cell for the next redraw.
    if (r.veredito == Adivinhacao::Veredito::Ignorada)
        return;
    retorno_ = r.frase;
    // Only a wrong verdict keeps a mark; any other clears the mark of an earlier wrong answer.
    errada_ = r.veredito == Adivinhacao::Veredito::Errado ? std::optional(celula) : std::nullopt;
    // A settled step puts the cursor on the right cell; Proxima draws that number and announces
    // the step, and the quiz's own words follow below.
    if (r.PassoDado()) {
        cursor_ = r.certa;
        reproducao_.Proxima();
    }
    Mostra();
    Anuncia();
}

void ModoAdivinhar::Revela()
{
    const Etapas* etapas = reproducao_.Modelo();
    if (!quiz_.Ativa() || !etapas)
        return;
    const Adivinhacao::Resposta r = quiz_.Revela(*etapas);
    // A reveal that gives no step changes nothing and says nothing.
    if (!r.PassoDado())
        return;
    retorno_ = r.frase;
    errada_.reset();
    cursor_ = r.certa;
    reproducao_.Proxima();
    Mostra();
    Anuncia();
}

bool ModoAdivinhar::Tecla(TeclaDoQuadro tecla)
{
    const Etapas* etapas = reproducao_.Modelo();
    // Once the construction is at its end no question remains, so every key goes back to the
    // caller.
    if (!quiz_.Ativa() || !etapas || etapas->NoFim())
        return false;
    switch (tecla) {
    case TeclaDoQuadro::Acima: MoveCursor(-1, 0); return true;
    case TeclaDoQuadro::Abaixo: MoveCursor(1, 0); return true;
    case TeclaDoQuadro::Esquerda: MoveCursor(0, -1); return true;
    case TeclaDoQuadro::Direita: MoveCursor(0, 1); return true;
    case TeclaDoQuadro::Seguinte: PassoEmOrdem(1); return true;
    case TeclaDoQuadro::Anterior: PassoEmOrdem(-1); return true;
    case TeclaDoQuadro::Entra: Responde(cursor_); return true;
    default: return false;
    }
}

void ModoAdivinhar::MoveCursor(int linhas, int colunas)
{
    const int n = desenho_.Geometria().Ordem;
    // The cursor stops at the edges and does not wrap: on row 1, Acima gives row 0, clamped back
    // to 1.
    cursor_ = {std::clamp(cursor_.row + linhas, 1, n), std::clamp(cursor_.column + colunas, 1, n)};
    Mostra();
}

void ModoAdivinhar::PassoEmOrdem(int passo)
{
    // Page Down and Page Up, as a clicker sends them: through the cells in reading order, round
    // from the last to the first.
    const int n = desenho_.Geometria().Ordem;
    // Adding n*n keeps the sum positive for passo -1. With n = 3, from (3,3) the index is 8, plus
    // 1 is 9, mod 9 is 0, giving (1,1); back from (1,1), 0 - 1 + 9 = 8 gives (3,3).
    const int k = ((cursor_.row - 1) * n + cursor_.column - 1 + passo + n * n) % (n * n);
    cursor_ = {k / n + 1, k % n + 1};
    Mostra();
}

void ModoAdivinhar::Redesenha()
{
    // Outside the quiz a redraw leaves the stepping's own text untouched.
    if (quiz_.Ativa())
        Mostra();
}

void ModoAdivinhar::Mostra()
{
    const Etapas* etapas = reproducao_.Modelo();
    if (!etapas)
        return;
    // The whole board again: the cursor's last place leaves nothing behind.
    reproducao_.Redesenha();
    MarcasDoAluno marcas(superficie_, desenho_.Geometria(), desenho_.Cores());
    const std::optional<Adivinhacao::Pergunta> pergunta = quiz_.Proxima(*etapas);
    if (pergunta && !pergunta->bloco.empty())
        marcas.BlocoPerguntado((pergunta->bloco.front().row + 1) / 2, (pergunta->bloco.front().column + 1) / 2);
    if (errada_)
        marcas.RespostaErrada(*errada_, pergunta ? pergunta->valor : 0, etapas->Matriz()(errada_->row, errada_->column) == 0);
    // The cursor is drawn only while a question waits, as Cursor() reports it.
    if (pergunta)
        marcas.Cursor(cursor_);
    Escreve();
}

std::optional<Celula> ModoAdivinhar::Cursor() const
{
    const Etapas* etapas = reproducao_.Modelo();
    // After the last question there is no cursor to report, even with the quiz still active.
    if (!quiz_.Ativa() || !etapas || !quiz_.Proxima(*etapas))
        return std::nullopt;
    return cursor_;
}

void ModoAdivinhar::Escreve()
{
    controles_.SetControlText(Controle::lblExplicacao, Escrito());
}

std::string ModoAdivinhar::Escrito() const
{
    // The model is dereferenced unchecked; Mostra checks it before calling Escreve.
    const std::optional<Adivinhacao::Pergunta> pergunta = quiz_.Proxima(*reproducao_.Modelo());
    std::string texto = retorno_;
    // A blank line goes between parts but never before the first, so with no earlier answer the
    // text opens with the question.
    auto junta = [&texto](const std::string& parte) { texto += (texto.empty() ? "" : "\n\n") + parte; };
    junta(pergunta ? pergunta->frase : Catalogo(Texto::AdivinharPronto));
    junta(quiz_.Placar());
    return texto;
}
