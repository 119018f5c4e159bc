#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Colocador.h"
#include "Grade.h"

// Records each placement as (row, column, number read from the grid at the moment of the call).
struct Colocacao {
    int i, j, valor;
    bool operator==(const Colocacao&) const = default;
    friend std::ostream& operator<<(std::ostream& saida, const Colocacao& c)
    {
        return saida << "(" << c.i << "," << c.j << ")=" << c.valor;
    }
};

class Gravador : public Colocador {
public:
    explicit Gravador(const Grade& matriz) : matriz_(matriz) {}
    void Coloca(std::int16_t i, std::int16_t j, const Motivo&) override
    {
        colocacoes.push_back({i, j, matriz_(i, j)});
        if (aoColocar)
            aoColocar();
    }
    std::vector<Colocacao> colocacoes;
    std::function<void()> aoColocar;

private:
    const Grade& matriz_;
};

// "(1,2)=1 (3,3)=2 ..." for a run of placements.
inline std::vector<Colocacao> LeColocacoes(const std::string& texto)
{
    std::vector<Colocacao> lidas;
    std::istringstream entrada(texto);
    char abre, virgula, fecha, igual;
    Colocacao c{};
    while (entrada >> abre >> c.i >> virgula >> c.j >> fecha >> igual >> c.valor)
        lidas.push_back(c);
    return lidas;
}

// The N x N block of the grid as rows of numbers separated by blanks, one row per line.
inline std::string TextoDoQuadrado(const Grade& matriz, int n)
{
    std::ostringstream saida;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            saida << (j > 1 ? " " : "") << matriz(i, j);
        saida << "\n";
    }
    return saida.str();
}

// Folds every run of white space to one blank, so fixtures can be laid out freely.
inline std::string Normaliza(const std::string& texto)
{
    std::istringstream entrada(texto);
    std::string palavra, saida;
    while (entrada >> palavra)
        saida += (saida.empty() ? "" : " ") + palavra;
    return saida;
}
