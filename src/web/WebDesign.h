#pragma once

#include <string>

// The controls as the window designs them, for the page to make its own: each control's name,
// kind, text, face and size in points, its tip and its name for a screen reader; the order Tab
// goes through them; and the texts the page shows of its own, all from the program's catalogue.
// JSON.
std::string DesignJson();
