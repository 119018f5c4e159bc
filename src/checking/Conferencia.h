#pragma once

#include <string>
#include <vector>

#include "QuadroAConferir.h"

enum class TipoDeLinha { Linha, Coluna, DiagonalPrincipal, DiagonalSecundaria };

// One row, column or diagonal and its sum; a line with an empty cell never reaches the magic sum.
struct SomaDaLinha {
    TipoDeLinha tipo;
    int numero;  // 1..N for a row or a column, 0 for a diagonal
    long long soma;  // of the cells that hold a number
    bool completa;
    bool Acerta(long long magica) const { return completa && soma == magica; }
};

struct NumeroRepetido {
    int numero;
    std::vector<Celula> celulas;
};

struct NumeroForaDoIntervalo {
    int numero;
    Celula celula;
};

enum class Propriedade { Magico, Semimagico, Associativo, Pandiagonal, MaisQuePerfeito };

// Whether the square has a property, and why, as a sentence for the student.
struct Julgamento {
    Propriedade propriedade;
    bool tem;
    std::string porque;
};

// Everything checking a board finds, each cell concerned named, with its sentences in the
// program's language.
struct Conferencia {
    int ordem = 0;
    long long somaMagica = 0;
    std::vector<Celula> vazias;
    std::vector<NumeroForaDoIntervalo> fora;
    std::vector<NumeroRepetido> repetidos;
    std::vector<int> faltando;
    // The rows 1..N, then the columns 1..N, then the main and the other diagonal.
    std::vector<SomaDaLinha> linhas;
    bool magico = false;
    std::string veredito;
    // Judged only for a board holding 1..N*N once each: otherwise empty.
    std::vector<Julgamento> propriedades;
};

// The whole check of a board of order 3..30.
Conferencia Confere(const QuadroAConferir& quadro);

// The name of a line as the sentences use it, such as "a linha 2".
std::string NomeDaLinha(TipoDeLinha tipo, int numero);
// A cell as the sentences name it: "linha 2, coluna 3".
std::string NomeDaCelula(Celula celula);

// The properties of a board that holds 1..N*N once each.
std::vector<Julgamento> JulgaPropriedades(const QuadroAConferir& quadro);

// The report, line by line: the verdict, the magic sum, the lines that miss it, the numbers out
// of range, repeated or missing, the empty cells and the properties.
std::vector<std::string> Relatorio(const Conferencia& conferencia);
// The report beside a board that shows every sum and every mark: the verdict, then the faults in
// short lines (the complete lines that miss the sum with their totals, the numbers out of range,
// repeated or missing, how many cells are empty) and the properties, for a label of a few lines.
std::vector<std::string> Resumo(const Conferencia& conferencia);
