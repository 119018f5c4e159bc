#pragma once

#include <vector>

#include "Grade.h"

// Every line's sum on a board of order n as it stands: empty cells count 0.
struct Somas {
    std::vector<int> linhas, colunas;
    int diagonal = 0;      // top left to bottom right
    int antidiagonal = 0;  // top right to bottom left
};

Somas SomasDoQuadro(const Grade& quadro, int n);
