/*
 * Steps through a copy of the construction's steps, keeping the board, the step slider and label,
 * the explanation and the screen reader in line with it. Every move, by hand or by timer tick,
 * goes through Move, which draws only the increment when the step advanced by one and the whole
 * board otherwise, writes or clears the caption and sum, and stops play at the end. Hand moves go
 * through PorMao, which pauses play first. Play is a Clock interval of 1000 / velocidade_ ms, set
 * to 0 when stopped, and Anuncios spaces out what is said while playing.
 */
#include "Reproducao.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Conferencia.h"
#include "Explicacao.h"
#include "Textos.h"

namespace {

// The speeds that + and - step through, in steps a second.
constexpr int Escala[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 60};

// What has nothing to do before the first construction; the board takes no focus until then.
constexpr Controle Transporte[] = {Controle::cmdAnterior, Controle::cmdReproduzir, Controle::cmdInicio,
                                   Controle::cmdFim, Controle::sldPasso, Controle::picQuadro,
                                   Controle::cmdExportar};

}  // namespace

Reproducao::Reproducao(Controls& controles, Clock& relogio, DesenhoQuadro& desenho)
    : controles_(controles), relogio_(relogio), desenho_(desenho)
{
}

void Reproducao::Prepara()
{
    controles_.SetRange(Controle::spnVelocidade, VelocidadeMinima, VelocidadeMaxima);
    controles_.SetValue(Controle::spnVelocidade, velocidade_);
    // Slider range 0 to 0 and the transport disabled: nothing can be stepped before Comeca.
    controles_.SetRange(Controle::sldPasso, 0, 0);
    controles_.SetControlText(Controle::lblPasso, "");
    controles_.SetControlEnabled(Controle::cmdContinua, false);
    for (Controle c : Transporte)
        controles_.SetControlEnabled(c, false);
}

void Reproducao::Comeca(Construcao construcao, bool pausado)
{
    // Any play of the previous construction stops before its steps are replaced.
    Para();
    anuncios_.Dito();
    etapas_.emplace(std::move(construcao));
    // Not paced: the finished square at once.
    if (!pausado)
        etapas_->Fim();
    // Only the square asked for: nothing of a larger earlier board around it.
    desenho_.LimpaAreaDosQuadros();
    Redesenha();

    for (Controle c : Transporte)
        controles_.SetControlEnabled(c, true);
    // One slider position per step, from 0 to Total.
    controles_.SetRange(Controle::sldPasso, 0, etapas_->Total());
    MostraPosicao();
    Anuncia();
    controles_.SetFocus(Controle::picQuadro);
}

void Reproducao::Redesenha()
{
    if (!etapas_)
        return;
    desenho_.DesenhaNoPasso(*etapas_);
    // The sum belongs to a finished board only: an earlier construction's goes too.
    if (etapas_->NoFim())
        desenho_.EscreveLegendaESoma(etapas_->Gravada().ordem);
    else
        desenho_.ApagaLegendaESoma();
}

template <class Movimento>
bool Reproducao::Move(Movimento movimento)
{
    if (!etapas_)
        return false;
    const int antes = etapas_->Passo();
    if (!movimento(*etapas_))
        return false;
    const int agora = etapas_->Passo();

    // Leaving the last step removes the sum, which belongs to the finished board only.
    if (antes == etapas_->Total())
        desenho_.ApagaLegendaESoma();
    // From step 4 to 5 only the increment from 4 is drawn; a jump to 9 or back to 3 redraws the
    // whole board.
    if (agora == antes + 1)
        desenho_.DesenhaAvanco(*etapas_, antes);
    else
        desenho_.DesenhaNoPasso(*etapas_);
    if (etapas_->NoFim()) {
        desenho_.EscreveLegendaESoma(etapas_->Gravada().ordem);
        // Play stops on reaching the end, and the focus goes back to the board.
        Para();
        controles_.SetFocus(Controle::picQuadro);
    }
    MostraPosicao();
    // Played, a step is said when a second of play has gone by; by hand or at the end, always.
    if (!tocando_ || anuncios_.Tocado(1000 / velocidade_)) {
        anuncios_.Dito();
        Anuncia();
    }
    return true;
}

template <class Movimento>
void Reproducao::PorMao(Movimento movimento)
{
    // A move says its step; one that cannot be made leaves the play's last step to be said.
    const bool tocava = tocando_;
    Para();
    if (!Move(movimento) && tocava && anuncios_.Parado())
        Anuncia();
}

void Reproducao::Proxima() { PorMao([](Etapas& e) { return e.Avanca(); }); }

void Reproducao::Anterior() { PorMao([](Etapas& e) { return e.Recua(); }); }

void Reproducao::Inicio() { PorMao([](Etapas& e) { return e.Inicio(); }); }

void Reproducao::Fim() { PorMao([](Etapas& e) { return e.Fim(); }); }

void Reproducao::FaseSeguinte() { PorMao([](Etapas& e) { return e.FaseSeguinte(); }); }

void Reproducao::FaseAnterior() { PorMao([](Etapas& e) { return e.FaseAnterior(); }); }

void Reproducao::VaiPara(int passo)
{
    PorMao([passo](Etapas& e) { return e.VaiPara(passo); });
}

void Reproducao::AlternaReproducao()
{
    if (!etapas_)
        return;
    if (tocando_) {
        Para();
        if (anuncios_.Parado())
            Anuncia();
        return;
    }
    // From the end, play starts over: Move goes to step 0, redraws and announces it before the
    // timer starts.
    if (etapas_->NoFim())
        Move([](Etapas& e) { return e.Inicio(); });
    tocando_ = true;
    // At 3 steps a second the interval is 1000 / 3 = 333 ms; at 60 it is 16 ms.
    relogio_.SetTimerInterval(1000 / velocidade_);
    MostraReproducao();
}

void Reproducao::Tique()
{
    // A tick that arrives after Para does nothing.
    if (tocando_)
        Move([](Etapas& e) { return e.Avanca(); });
}

void Reproducao::MaisRapido()
{
    // The first speed above the current one: from 6, or from 7 (not in Escala), it gives 8; past
    // 60 it stays at the maximum.
    const int* seguinte = std::upper_bound(std::begin(Escala), std::end(Escala), velocidade_);
    DefineVelocidade(seguinte == std::end(Escala) ? VelocidadeMaxima : *seguinte);
}

void Reproducao::MaisLento()
{
    // The speed before the first not below the current one: from 8, or from 7, it gives 6; from 1
    // it stays at the minimum.
    const int* menor = std::lower_bound(std::begin(Escala), std::end(Escala), velocidade_);
    DefineVelocidade(menor == std::begin(Escala) ? VelocidadeMinima : *std::prev(menor));
}

void Reproducao::DefineVelocidade(int passosPorSegundo)
{
    // The clamp keeps 1 to 60, so 1000 / velocidade_ never divides by zero.
    velocidade_ = std::clamp(passosPorSegundo, VelocidadeMinima, VelocidadeMaxima);
    controles_.SetValue(Controle::spnVelocidade, velocidade_);
    // Stopped play keeps interval 0; the new speed applies at the next start.
    if (tocando_)
        relogio_.SetTimerInterval(1000 / velocidade_);
}

void Reproducao::Para()
{
    if (!tocando_)
        return;
    tocando_ = false;
    // Interval 0 is how this class stops the timer ticks.
    relogio_.SetTimerInterval(0);
    MostraReproducao();
}

void Reproducao::MudaExplicacao(bool explicar)
{
    desenho_.DefineExplicacao(explicar);
    // The cells shrink or grow to leave room for the sums, or to take it back.
    if (etapas_)
        Restaura();
}

void Reproducao::Restaura()
{
    if (!etapas_) {
        // No construction yet: the board takes no focus, and says nothing.
        controles_.SetControlEnabled(Controle::picQuadro, false);
        controles_.SetControlText(Controle::lblExplicacao, "");
        return;
    }
    // Metrics for the order come first, since the control's place and the cleared area follow from
    // them.
    desenho_.DefineMetricas(etapas_->Gravada().ordem);
    ColocaControleDoQuadro();
    desenho_.LimpaAreaDosQuadros();
    Redesenha();
    MostraPosicao();
}

void Reproducao::MostraPosicao()
{
    // Needs a construction; callers check etapas_ first. "Continua" is enabled only before the
    // end.
    controles_.SetControlEnabled(Controle::cmdContinua, !etapas_->NoFim());
    // The label shows the sentence only when explaining or when fraseSempre_ is set; Anuncia says
    // it either way.
    controles_.SetControlText(Controle::lblExplicacao, desenho_.Explicando() || fraseSempre_ ? Explicacao() : "");
    controles_.SetValue(Controle::sldPasso, etapas_->Passo());
    controles_.SetControlText(Controle::lblPasso, Preenche(Texto::PassoDeTotal,
                                                            {{"passo", std::to_string(etapas_->Passo())},
                                                             {"total", std::to_string(etapas_->Total())}}));
}

std::string Reproducao::Explicacao() const
{
    std::string texto = Frase(*etapas_);
    if (!etapas_->NoFim())
        return texto;
    // The finished square's properties, each with why it has it or not.
    const int n = etapas_->Gravada().ordem;
    // Every value goes in, 0 included, so the properties judge the square as filled.
    QuadroAConferir quadro{n, {}};
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            quadro.numeros.emplace_back(etapas_->Matriz()(i, j));
    texto += std::string("\n\n") + Catalogo(Texto::TituloPropriedades);
    // One line per property under the title, each giving its reason.
    for (const Julgamento& j : JulgaPropriedades(quadro))
        texto += "\n" + j.porque;
    return texto;
}

void Reproducao::Anuncia()
{
    controles_.Announce(Explicacao());
}

void Reproducao::MostraReproducao()
{
    controles_.SetControlText(Controle::cmdReproduzir, Catalogo(tocando_ ? Texto::Pausar : Texto::Reproduzir));
}

void Reproducao::ColocaControleDoQuadro()
{
    const DesenhoQuadro::Retangulo r = desenho_.AreaDoFoco();
    // The control takes AreaDoFoco's rectangle as a corner plus width and height.
    controles_.PlaceControl(Controle::picQuadro, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
}
