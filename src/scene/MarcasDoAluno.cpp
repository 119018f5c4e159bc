/*
 * Draws the student's marks over a board whose geometry and colours are fixed at construction,
 * turning each cell into its box through the stored geometry. Each mark first Describes what its
 * strokes stand for and then resets the description to empty, Cursor also on its early return, so
 * later strokes carry no meaning from it. Each mark sets the line width it draws with, and the
 * boxes also set the transparent fill style.
 */
#include "MarcasDoAluno.h"

#include <algorithm>

namespace {

float F(double valor) { return static_cast<float>(valor); }

}  // namespace

MarcasDoAluno::MarcasDoAluno(DrawingSurface& superficie, const GeometriaDoQuadro& quadro, const Paleta& cores)
    : superficie_(superficie), quadro_(quadro), cores_(cores)
{
}

void MarcasDoAluno::Cursor(Celula celula)
{
    const Box c = quadro_.CaixaDaCelula(celula);
    superficie_.Describe({Shows::Cursor, celula.row, celula.column});
    superficie_.SetFillStyle(1);
    superficie_.SetLineWidth(3);
    // Over the grid lines, clear of the number however small the cell.
    superficie_.DrawBox(F(c.x1), F(c.y1), F(c.x2), F(c.y2), cores_.cursor);
    // Short ticks from the middle of each side inwards: the shape reads as a cursor on a
    // screen that shows no colour. A small cell's number leaves them no room.
    if (quadro_.Lado < 38) {
        superficie_.Describe({});
        return;
    }
    // The ticks start one unit inside the frame and run an eighth of the side inwards: a 60-unit
    // cell gets 7.5-unit ticks.
    const float d = 1;
    const float tique = F(c.x2 - c.x1) / 8;
    const float mx = F(c.x1 + c.x2) / 2, my = F(c.y1 + c.y2) / 2;
    superficie_.SetLineWidth(2);
    superficie_.DrawLine(mx, F(c.y1) + d, mx, F(c.y1) + d + tique, cores_.cursor);
    superficie_.DrawLine(mx, F(c.y2) - d, mx, F(c.y2) - d - tique, cores_.cursor);
    superficie_.DrawLine(F(c.x1) + d, my, F(c.x1) + d + tique, my, cores_.cursor);
    superficie_.DrawLine(F(c.x2) - d, my, F(c.x2) - d - tique, my, cores_.cursor);
    superficie_.Describe({});
}

void MarcasDoAluno::RespostaErrada(Celula celula, int valor, bool vazia)
{
    const Box c = quadro_.CaixaDaCelula(celula);
    superficie_.Describe({Shows::WrongAnswer, celula.row, celula.column, valor});
    superficie_.SetFillStyle(1);
    superficie_.SetLineWidth(2);
    superficie_.DrawBox(F(c.x1) + 2, F(c.y1) + 2, F(c.x2) - 2, F(c.y2) - 2, cores_.respostaErrada);
    const float lado = F(c.x2 - c.x1);
    // Over an empty cell the arm is the side less 10, so the cross spans the cell 5 units in from
    // each edge. Otherwise it is a fifth of the side and at least 4: a 60-unit cell gets a 12-unit
    // cross at its top-right corner.
    const float braco = vazia ? lado - 10 : std::max(4.0f, lado / 5);
    const float x2 = F(c.x2) - 5, y1 = F(c.y1) + 5;
    superficie_.DrawLine(x2 - braco, y1, x2, y1 + braco, cores_.respostaErrada);
    superficie_.DrawLine(x2, y1, x2 - braco, y1 + braco, cores_.respostaErrada);
    superficie_.Describe({});
}

void MarcasDoAluno::BlocoPerguntado(int blocoLinha, int blocoColuna)
{
    // Block (r, c) covers rows 2r-1 to 2r and columns 2c-1 to 2c, so block (2, 3) spans cells (3,
    // 5) to (4, 6).
    const Box a = quadro_.CaixaDaCelula({2 * blocoLinha - 1, 2 * blocoColuna - 1});
    const Box b = quadro_.CaixaDaCelula({2 * blocoLinha, 2 * blocoColuna});
    superficie_.Describe({Shows::Asked, blocoLinha, blocoColuna});
    superficie_.SetLineWidth(3);
    // Dashes along each side, so that the frame differs from the cursor's solid one.
    const float x1 = F(a.x1) + 1, y1 = F(a.y1) + 1, x2 = F(b.x2) - 1, y2 = F(b.y2) - 1;
    // Dashes are a ninth of the inset frame and at least 4 long, with equal gaps between them.
    // std::min stops the last dash at the corner.
    const float traco = std::max(4.0f, (x2 - x1) / 9);
    for (float x = x1; x < x2; x += 2 * traco) {
        superficie_.DrawLine(x, y1, std::min(x + traco, x2), y1, cores_.blocoPerguntado);
        superficie_.DrawLine(x, y2, std::min(x + traco, x2), y2, cores_.blocoPerguntado);
    }
    for (float y = y1; y < y2; y += 2 * traco) {
        superficie_.DrawLine(x1, y, x1, std::min(y + traco, y2), cores_.blocoPerguntado);
        superficie_.DrawLine(x2, y, x2, std::min(y + traco, y2), cores_.blocoPerguntado);
    }
    superficie_.Describe({});
}
