#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Conferencia.h"
#include "Geometry.h"
#include "QuadroAConferir.h"

// "Conferir…": a board the student types in, as a value. It keeps the numbers, the cell the
// keys act on and the last check; any change of the numbers drops the check, so that no mark
// stays on a board it was not made for. Until a board is opened every key is refused.
class EdicaoDoQuadro {
public:
    // An empty board of order 3..30, the cursor in the top-left cell.
    void Abre(int ordem);
    // A board read from a file or taken from a worksheet, the cursor in the top-left cell.
    void Abre(QuadroAConferir quadro);

    // A digit 0..9 after the cursor cell's number, or alone in an empty cell. The first digit
    // typed in a cell just reached takes the number's place, as in a spreadsheet: 12 becomes 13
    // by typing 13. Four digits at most, so that 1000 can be typed and seen out of range: false
    // for a fifth, nothing changed.
    bool Digita(int digito);
    // Backspace: the cell's last digit goes, and a number of one digit leaves the cell empty.
    // False on an empty cell.
    bool Apaga();
    // Delete: the cell empty. False on an empty cell.
    bool Limpa();

    // The arrows: so many rows down and columns right, stopping at the edges.
    void Move(int linhas, int colunas);
    // Tab and Shift+Tab, in reading order. False at the last or the first cell, where the cursor
    // stays and the focus may leave the board.
    bool Seguinte();
    bool Anterior();
    // A click on a cell; false, and the cursor where it was, for a cell off the board.
    bool Seleciona(Celula celula);

    // Checks the board as it stands and keeps what was found until the next change.
    const Conferencia& Confere();

    const QuadroAConferir& Quadro() const { return quadro_; }
    Celula Cursor() const { return cursor_; }
    const std::optional<Conferencia>& Conferida() const { return conferida_; }

    // The explanation area's lines: how to type while editing; after a check, the verdict, the
    // short report with the properties and, on a board that is not magic, what the marks mean.
    std::vector<std::string> Explicacao() const;

private:
    // The cursor cell's number, to change.
    std::optional<int>& Casa();
    bool NoQuadro(Celula celula) const;

    QuadroAConferir quadro_;
    Celula cursor_{1, 1};
    std::optional<Conferencia> conferida_;
    // The cursor has just reached its cell: the next digit starts a new number.
    bool chegou_ = true;
};
