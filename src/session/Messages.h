#pragma once

#include <functional>
#include <string>

#include "OrigemDoQuadro.h"

class Etapas;
struct Paleta;

// What the window says to the user, or asks, over its controls. Each returns at once: a dialog
// goes on after, and the window takes no input until it is dismissed.
class Messages {
public:
    virtual ~Messages() = default;

    // Style 16: error icon and one OK button.
    virtual void MessageBox(const std::string& texto, int estilo) = 0;
    virtual void Beep() = 0;
    // Asks where and how to save the board as it stands at the model's step, with or without
    // its explanation, in the palette it is shown in, and saves it.
    virtual void ExportQuadro(const Etapas& etapas, bool explicar, const Paleta& cores) = 0;
    // Asks what square of this order to check: an empty board, the worksheet of the square
    // shown (when there is one), or a text file, read whole. `escolhida` runs once the user has
    // chosen, and never when the user cancels or the file cannot be read (which is said).
    virtual void AskQuadroToCheck(int ordem, bool haFicha, std::function<void(const OrigemDoQuadro&)> escolhida) = 0;
};
