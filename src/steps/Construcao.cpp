#include "Construcao.h"

#include <array>

#include "ConstroiQuadrado.h"

namespace {

// Keeps its own copy of what has been reported, so each step knows what it overwrote.
class Gravacao : public Colocador {
public:
    Gravacao(const Grade& matriz, Construcao& construcao) : matriz_(matriz), construcao_(construcao) {}

    void Coloca(std::int16_t i, std::int16_t j, const Motivo& motivo) override
    {
        Escrita escrita;
        escrita.linha = static_cast<std::int8_t>(i);
        escrita.coluna = static_cast<std::int8_t>(j);
        escrita.valor = matriz_(i, j);
        escrita.anterior = mostrado_(i, j);
        mostrado_(i, j) = escrita.valor;
        // An exchange is one step: its mirror's placement joins the diagonal cell's.
        if (motivo.regra == Regra::TrocaEspelho && !construcao_.passos.empty()) {
            construcao_.passos.back().espelho = escrita;
            return;
        }
        Passo passo;
        static_cast<Escrita&>(passo) = escrita;
        passo.motivo = motivo;
        construcao_.passos.push_back(passo);
    }

private:
    const Grade& matriz_;
    Construcao& construcao_;
    Grade mostrado_;
};

int TamanhoDaFase(std::int16_t ordem, int passo)
{
    switch (ClasseDaOrdem(ordem)) {
    case ClasseOrdem::Impar: return ordem;
    case ClasseOrdem::DuplamentePar: return passo < ordem * ordem ? ordem * ordem : ordem * ordem / 4;
    case ClasseOrdem::SimplesmentePar: return 4;
    }
    return 1;
}

}  // namespace

std::optional<Construcao> GravaConstrucao(std::int16_t ordem, Grade& matriz)
{
    if (!OrdemSuportada(ordem))
        return std::nullopt;
    Construcao construcao;
    construcao.ordem = ordem;
    construcao.passos.reserve(static_cast<std::size_t>(5 * ordem * ordem / 4));
    // The walks find their way by the empty cells.
    matriz.Esvazia();
    Gravacao gravacao(matriz, construcao);
    ConstroiQuadrado(ordem, matriz, gravacao);

    const int total = construcao.Total();
    for (int passo = 0, fase = 0; passo < total; ++fase) {
        construcao.iniciosDasFases.push_back(passo);
        const int fim = passo + TamanhoDaFase(ordem, passo);
        for (; passo < fim && passo < total; ++passo)
            construcao.passos[static_cast<std::size_t>(passo)].fase = static_cast<std::int16_t>(fase);
    }

    // Walking back, the last step seen for a cell is the next one to write it.
    std::array<std::int16_t, Grade::Tamanho * Grade::Tamanho> seguinte;
    seguinte.fill(static_cast<std::int16_t>(total));
    for (int passo = total - 1; passo >= 0; --passo) {
        construcao.passos[static_cast<std::size_t>(passo)].ParaCadaEscrita([&](Escrita& e) {
            std::int16_t& proxima = seguinte[static_cast<std::size_t>(e.linha * Grade::Tamanho + e.coluna)];
            e.proximaEscrita = proxima;
            proxima = static_cast<std::int16_t>(passo);
        });
    }
    return construcao;
}
