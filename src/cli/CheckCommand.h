#pragma once

#include <QString>

// --check: the board in a text file checked, its report on standard output. The exit status,
// like grep's: 0 a magic square, 1 a square that is not magic, 2 a file that is no square of
// numbers or can't be read, with the line at fault on standard error.
int CheckCommand(const QString& arquivo);
