#pragma once

#include <optional>

#include "FormEvents.h"

// Which of Qt's keys the window hands the program, and as what.

// The stepping keys, whatever control but the order box has the focus; F11 and Escape for the
// presentation.
std::optional<Tecla> SteppingKey(int key);
// The keys the board is offered first while it holds the focus, with no Ctrl, Alt or Meta.
std::optional<TeclaDoQuadro> BoardKey(int key);
