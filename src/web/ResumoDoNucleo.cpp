// Every construction as the core records and explains it, folded into one line per order: the
// same program built for this machine and for the browser must print the same lines.
#include <cstdint>
#include <cstdio>
#include <string>

#include "Construcao.h"
#include "Etapas.h"
#include "Explicacao.h"
#include "Grade.h"

namespace {

// FNV-1a, 64 bits: any difference in any step, rule or sentence changes the line.
struct Impressao {
    std::uint64_t valor = 14695981039346656037ull;
    void Junta(const std::string& texto)
    {
        for (const unsigned char c : texto) {
            valor ^= c;
            valor *= 1099511628211ull;
        }
        valor ^= 0xff;
        valor *= 1099511628211ull;
    }
};

}  // namespace

int main()
{
    for (int n = 3; n <= 30; ++n) {
        Grade grade;
        Etapas etapas(*GravaConstrucao(static_cast<std::int16_t>(n), grade));
        Impressao impressao;
        int passos = 0;
        do {
            if (const Passo* p = etapas.Ultimo())
                impressao.Junta(std::to_string(p->valor) + ' ' + std::to_string(p->linha) + ' ' +
                                std::to_string(p->coluna) + ' ' + std::to_string(int(p->motivo.regra)) + ' ' +
                                std::to_string(p->fase));
            impressao.Junta(Frase(etapas));
            ++passos;
        } while (etapas.Avanca());
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                impressao.Junta(std::to_string(etapas.Matriz()(i, j)));
        std::printf("ordem %d: %d passos, %016llx\n", n, passos - 1, static_cast<unsigned long long>(impressao.valor));
    }
    return 0;
}
