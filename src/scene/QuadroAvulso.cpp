#include "QuadroAvulso.h"

namespace {

constexpr Cor Preto = Rgb(0, 0, 0);

}  // namespace

QuadroAvulso::QuadroAvulso(DrawingSurface& superficie, std::int16_t ordem, bool explicar)
    : superficie_(superficie), desenho_(superficie)
{
    desenho_.DefineExplicacao(explicar);
    desenho_.DefineMetricas(ordem);
}

void QuadroAvulso::Desenha(const Etapas& etapas)
{
    // The window's numbers are black once its credits are printed, and so are a file's.
    superficie_.SetForeColor(Preto);
    desenho_.DesenhaNoPasso(etapas);
}

void QuadroAvulso::Avanca(const Etapas& etapas, int de)
{
    superficie_.SetForeColor(Preto);
    desenho_.DesenhaAvanco(etapas, de);
}
