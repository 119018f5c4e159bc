#pragma once

#include <QColor>
#include <utility>

#include "FormSurface.h"

class QWidget;

// The controls as designed, in creation order; places and sizes in twips of the client area.
// The playback controls and the board are placed by the program before they are first seen.
struct DesignedControl {
    Controle controle;
    const char* texto;
    int left, top, width, height;
    const char* face;
    double pontos;
    const char* dica = nullptr;
};
inline constexpr DesignedControl kDesign[] = {
    {Controle::cmdContinua, "Próxima", 180, 4710, 1335, 435, "Times New Roman", 12},
    {Controle::chkPausado, "Ver etapas", 330, 4230, 1545, 345, "Times New Roman", 12},
    {Controle::cmdIniciar, "Iniciar", 270, 2490, 1245, 405, "MS Sans Serif", 9.75},
    {Controle::cmdFechar, "Fechar", 5190, 3720, 1035, 315, "MS Sans Serif", 9.75},
    {Controle::txtOrdem, "4", 570, 1530, 705, 615, "MS Sans Serif", 24},
    {Controle::lblOrdem, "Ordem:", 150, 90, 1785, 495, "MS Sans Serif", 24},
    {Controle::Label1, "(de 3 a 30)", 150, 810, 1755, 465, "Times New Roman", 18},
    {Controle::cmdAnterior, "Anterior", 0, 0, 0, 0, "MS Sans Serif", 9.75, "Etapa anterior (← ou Page Up)"},
    {Controle::cmdReproduzir, "Reproduzir", 0, 0, 0, 0, "MS Sans Serif", 9.75,
     "Reproduzir ou pausar as etapas (Espaço)"},
    {Controle::cmdInicio, "Início", 0, 0, 0, 0, "MS Sans Serif", 9.75, "Primeira etapa: o quadro vazio (Home)"},
    {Controle::cmdFim, "Fim", 0, 0, 0, 0, "MS Sans Serif", 9.75, "Última etapa: o quadrado pronto (End)"},
    {Controle::spnVelocidade, "", 0, 0, 0, 0, "MS Sans Serif", 9.75, "Etapas por segundo ao reproduzir (+ e −)"},
    {Controle::lblPasso, "", 0, 0, 0, 0, "MS Sans Serif", 9.75},
    {Controle::sldPasso, "", 0, 0, 0, 0, "MS Sans Serif", 9.75,
     "Ir a qualquer etapa (Ctrl+→ e Ctrl+← saltam uma fase)"},
    {Controle::chkExplicar, "Explicar", 0, 0, 0, 0, "MS Sans Serif", 9.75,
     "Mostrar a regra de cada etapa, as casas envolvidas e as somas de linhas, colunas e diagonais"},
    // Large enough to be read from the back of a classroom: 9 pixels from ascender to baseline
    // on a 1366 x 768 screen.
    {Controle::lblExplicacao, "", 0, 0, 0, 0, "MS Sans Serif", 14},
    {Controle::cmdExportar, "Exportar…", 0, 0, 0, 0, "MS Sans Serif", 9.75,
     "Salvar o quadro como está, ou toda a construção, em PNG, SVG, PDF, GIF ou texto"},
    {Controle::picQuadro, "", 0, 0, 0, 0, "MS Sans Serif", 9.75,
     "→ ou Page Down: próxima etapa; ← ou Page Up: anterior; Espaço: reproduzir ou pausar; "
     "Home e End: início e fim; Ctrl+→ e Ctrl+←: fase seguinte e anterior; + e −: velocidade"},
};
// The buttons' own tips: the keys that do the same.
inline constexpr std::pair<Controle, const char*> kTips[] = {
    {Controle::cmdContinua, "Próxima etapa (→ ou Page Down)"},
    {Controle::cmdIniciar, "Construir o quadrado da ordem digitada (Enter na caixa da ordem)"},
};
// "Fechar" comes last: a Tab too many from the order box must not land on it.
inline constexpr Controle kTabOrder[] = {Controle::txtOrdem,      Controle::cmdIniciar,    Controle::chkPausado,
                                  Controle::cmdContinua,   Controle::cmdAnterior,   Controle::cmdReproduzir,
                                  Controle::cmdInicio,     Controle::cmdFim,        Controle::spnVelocidade,
                                  Controle::sldPasso,      Controle::chkExplicar,   Controle::cmdExportar,
                                  Controle::picQuadro,     Controle::cmdFechar};

// The controls whose style draws indicators: they take the scaled style.
inline constexpr Controle kIndicators[] = {Controle::chkPausado, Controle::chkExplicar, Controle::sldPasso,
                                    Controle::spnVelocidade};

// A control of the table, made as designed: its kind, text and behaviour, not yet placed.
QWidget* CreateControl(const DesignedControl& d, QWidget* janela);
// A button keeps its frame and shows the colour flat; other controls fill with it.
void SetBackground(QWidget* alvo, const QColor& cor);
