#pragma once

#include <cstdint>
#include <string>

#include "DrawingSurface.h"

class Etapas;

// The window's controls, in their creation order: the seven designed ones, the playback
// controls, the explanation switch and its text, the export button, and the board, which
// takes the focus for the stepping keys.
enum class Controle {
    cmdContinua, chkPausado, cmdIniciar, cmdFechar, txtOrdem, lblOrdem, Label1,
    cmdAnterior, cmdReproduzir, cmdInicio, cmdFim, spnVelocidade, lblPasso, sldPasso,
    chkExplicar, lblExplicacao, cmdExportar, picQuadro,
};
constexpr int QuantidadeDeControles = static_cast<int>(Controle::picQuadro) + 1;

// The window runtime as the program uses it, the drawing verbs included. Every call runs on the
// window's event thread.
// Window places and sizes are in twips; after SetLogicalScale, drawing, the text cursor and
// PlaceControl use logical units. Line widths are screen pixels, font sizes points.
class FormSurface : public DrawingSurface {
public:
    // Screen and window, in twips. WindowWidth/WindowHeight read back the outer size, frame included.
    virtual float ScreenWidthTwips() = 0;
    virtual float ScreenHeightTwips() = 0;
    virtual float TwipsPerPixelX() = 0;
    virtual float TwipsPerPixelY() = 0;
    virtual void SetWindowWidth(float twips) = 0;
    virtual void SetWindowHeight(float twips) = 0;
    virtual void SetWindowLeft(float twips) = 0;
    virtual void SetWindowTop(float twips) = 0;
    virtual float WindowWidth() = 0;
    virtual float WindowHeight() = 0;

    // Coordinate systems: twips, or the rectangle (x1, y1)-(x2, y2) fitted into the client area
    // with one factor on both axes, centred; text and controls then scale with the units.
    virtual void SetTwipScale() = 0;
    virtual void SetLogicalScale(float x1, float y1, float x2, float y2) = 0;

    virtual void SetBackColor(Cor cor) = 0;
    // Drawing goes to a kept image of the client area, shown whenever the window repaints.
    virtual void SetPersistentDrawing(bool ligado) = 0;

    // Controls. Texts are UTF-8; selection start and length count characters.
    virtual void PlaceControl(Controle controle, float left, float top, float width, float height) = 0;
    virtual void SetControlBackColor(Controle controle, Cor cor) = 0;
    virtual void SetFocus(Controle controle) = 0;
    virtual int CheckBoxValue(Controle controle) = 0;  // 0 clear, 1 ticked
    virtual void SetCheckBoxValue(Controle controle, int valor) = 0;
    virtual std::string TextOf(Controle controle) = 0;
    virtual void SetSelection(Controle controle, int inicio, int comprimento) = 0;
    // A button's caption or a label's text.
    virtual void SetControlText(Controle controle, const std::string& texto) = 0;
    virtual void SetControlEnabled(Controle controle, bool habilitado) = 0;
    // The position slider and the speed box. What the program sets raises no change event.
    virtual void SetRange(Controle controle, int minimo, int maximo) = 0;
    virtual void SetValue(Controle controle, int valor) = 0;

    // Settings kept between runs, by key; the default when none was saved.
    virtual std::string GetSetting(const std::string& chave, const std::string& padrao) = 0;
    virtual void SaveSetting(const std::string& chave, const std::string& valor) = 0;

    // Opens over the window, which takes no input until it is dismissed, and returns at once.
    // Style 16: error icon and one OK button.
    virtual void MessageBox(const std::string& texto, int estilo) = 0;
    // Queues keystrokes for the focused control and returns at once: "{Tab}" or plain text.
    virtual void SendKeys(const std::string& teclas) = 0;
    virtual void Beep() = 0;
    // The play timer raises tmrReproducao_Timer every interval; 0 stops it.
    virtual void SetTimerInterval(int milissegundos) = 0;
    // Ends the program: the window goes at once, and every wait gives up.
    virtual void EndProgram() = 0;
    // Asks where and how to save the board as it stands at the model's step, with or without
    // its explanation, and saves it. Returns at once: the asking and the work go on after.
    virtual void ExportBoard(const Etapas& etapas, bool explicar) = 0;
};
