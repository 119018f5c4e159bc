#pragma once

#include <optional>
#include <utility>

#include "Controls.h"
#include "Textos.h"

// The controls as designed, in creation order; places and sizes in twips of the client area.
// The playback controls and the board are placed by the program before they are first seen.
struct DesignedControl {
    Controle controle;
    std::optional<Texto> texto;  // none: the program writes it
    int left, top, width, height;
    const char* face;
    double pontos;
    std::optional<Texto> dica = std::nullopt;
};
inline constexpr DesignedControl kDesign[] = {
    {Controle::cmdContinua, Texto::Proxima, 180, 4710, 1335, 435, "Times New Roman", 12},
    {Controle::chkPausado, Texto::VerEtapas, 330, 4230, 1545, 345, "Times New Roman", 12},
    {Controle::cmdIniciar, Texto::Iniciar, 270, 2490, 1245, 405, "MS Sans Serif", 9.75},
    {Controle::cmdFechar, Texto::Fechar, 5190, 3720, 1035, 315, "MS Sans Serif", 9.75},
    {Controle::txtOrdem, Texto::OrdemInicial, 570, 1530, 705, 615, "MS Sans Serif", 24},
    {Controle::lblOrdem, Texto::Ordem, 150, 90, 1785, 495, "MS Sans Serif", 24},
    {Controle::Label1, Texto::DeTresATrinta, 150, 810, 1755, 465, "Times New Roman", 18},
    {Controle::cmdAnterior, Texto::Anterior, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaAnterior},
    {Controle::cmdReproduzir, Texto::Reproduzir, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaReproduzir},
    {Controle::cmdInicio, Texto::Inicio, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaInicio},
    {Controle::cmdFim, Texto::Fim, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaFim},
    {Controle::spnVelocidade, {}, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaVelocidade},
    {Controle::lblPasso, {}, 0, 0, 0, 0, "MS Sans Serif", 9.75},
    {Controle::sldPasso, {}, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaPasso},
    {Controle::chkExplicar, Texto::Explicar, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaExplicar},
    // Large enough to be read from the back of a classroom: 9 pixels from ascender to baseline
    // on a 1366 x 768 screen.
    {Controle::lblExplicacao, {}, 0, 0, 0, 0, "MS Sans Serif", 14},
    {Controle::cmdExportar, Texto::AbreExportar, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaExportar},
    {Controle::chkAdivinhar, Texto::Adivinhar, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaAdivinhar},
    {Controle::cmdConferir, Texto::AbreConferir, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaConferir},
    {Controle::chkContraste, Texto::AltoContraste, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaContraste},
    {Controle::cmdApresentar, Texto::Apresentar, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaApresentar},
    {Controle::picQuadro, {}, 0, 0, 0, 0, "MS Sans Serif", 9.75, Texto::DicaQuadro},
};
// The buttons' own tips: the keys that do the same.
inline constexpr std::pair<Controle, Texto> kTips[] = {
    {Controle::cmdContinua, Texto::DicaProxima},
    {Controle::cmdIniciar, Texto::DicaIniciar},
};
// What a screen reader calls the controls with no caption of their own; a label is called by
// its text while it has one.
inline constexpr std::pair<Controle, Texto> kNames[] = {
    {Controle::txtOrdem, Texto::NomeDaCaixaDaOrdem},  {Controle::spnVelocidade, Texto::NomeDaVelocidade},
    {Controle::sldPasso, Texto::NomeDoPasso},         {Controle::lblPasso, Texto::NomeDoPasso},
    {Controle::lblExplicacao, Texto::NomeDaExplicacao},
};
// "Fechar" comes last: a Tab too many from the order box must not land on it.
inline constexpr Controle kTabOrder[] = {
    Controle::txtOrdem,      Controle::cmdIniciar,  Controle::chkPausado,   Controle::cmdContinua,
    Controle::cmdConferir,   Controle::cmdAnterior, Controle::cmdReproduzir, Controle::cmdInicio,
    Controle::cmdFim,        Controle::spnVelocidade, Controle::sldPasso,   Controle::chkExplicar,
    Controle::chkAdivinhar,  Controle::chkContraste, Controle::cmdExportar, Controle::cmdApresentar,
    Controle::picQuadro,     Controle::cmdFechar};

// The controls whose style draws indicators: they take the scaled style.
inline constexpr Controle kIndicators[] = {Controle::chkPausado, Controle::chkExplicar, Controle::chkAdivinhar,
                                           Controle::chkContraste, Controle::sldPasso, Controle::spnVelocidade};
