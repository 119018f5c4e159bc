#pragma once

#include <QFont>
#include <string>

// Lets the faces the program names resolve to faces of the same kind installed here:
// Arial and MS Sans Serif to a plain sans, Times New Roman to a serif, Comic Sans to Comic Neue.
void InstallFontSubstitutes();

// Every font of the window is bold; sizes are in points.
QFont ProgramFont(const std::string& face, double points);
