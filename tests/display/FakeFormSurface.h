/*
 * Declares the recording surface. Its public fields are at once the log and the fake's inputs and
 * outputs: tests set them before calling the code under test and inspect them afterwards. Limpa
 * empties only the log and keeps control states, settings and window size, so a test can drop
 * setup calls and check just what follows.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FormSurface.h"

// Records every call as one line, numbers printed shortest ("DrawBox(520,420,880,780,-)",
// "PrintLine( 15)", "SetFocus(cmdFechar)"), so that tests can hold the exact sequence.
// The screen, the controls' states and what a pump does are set by the test.
class FakeFormSurface : public FormSurface {
public:
    // One formatted line per call, oldest first.
    std::vector<std::string> chamadas;

    // Defaults to 15360 by 11520 twips at 15 twips per pixel, which is 1024 by 768 pixels. Both
    // TwipsPerPixelX and TwipsPerPixelY return the same value.
    float telaLarguraTwips = 15360, telaAlturaTwips = 11520, twipsPorPixel = 15;
    // Read through operator[], so a control the test left out reads as 0.
    std::map<Controle, int> valorCaixa;
    std::map<Controle, std::string> textos;
    // valores and habilitado are only written by the fake, for tests to read afterwards.
    std::map<Controle, int> valores;
    std::map<Controle, bool> habilitado;
    // Presets for GetSetting, and also where SaveSetting leaves its values.
    std::map<std::string, std::string> ajustes;
    // Empty until the first SetFocus.
    std::optional<Controle> foco;
    int intervalo = 0;  // of the play timer; 0 stopped
    bool encerrado = false;

    // The calls whose line starts with this prefix.
    std::vector<std::string> Com(const std::string& prefixo) const;
    void Limpa() { chamadas.clear(); }

    float ScreenWidthTwips() override;
    float ScreenHeightTwips() override;
    float TwipsPerPixelX() override;
    float TwipsPerPixelY() override;
    void SetWindowWidth(float twips) override;
    void SetWindowHeight(float twips) override;
    void SetWindowLeft(float twips) override;
    void SetWindowTop(float twips) override;
    float WindowWidth() override;
    float WindowHeight() override;
    void SetTwipScale() override;
    void SetLogicalScale(float x1, float y1, float x2, float y2) override;
    void SetBackColor(Cor cor) override;
    void SetPersistentDrawing(bool ligado) override;
    void SetFontName(const std::string& nome) override;
    void SetFontSize(float pontos) override;
    void SetForeColor(Cor cor) override;
    void SetFillColor(Cor cor) override;
    void SetFillStyle(int estilo) override;
    void SetLineWidth(int pixels) override;
    void SetTextX(float x) override;
    void SetTextY(float y) override;
    void DrawLine(float x1, float y1, float x2, float y2, std::optional<Cor> cor) override;
    void DrawBox(float x1, float y1, float x2, float y2, std::optional<Cor> cor) override;
    void PrintLine(const std::string& texto) override;
    void PrintLine(std::int16_t numero) override;
    void PrintCentred(std::int16_t numero, float x1, float y1, float x2, float y2) override;
    void PlaceControl(Controle controle, float left, float top, float width, float height) override;
    void SetControlBackColor(Controle controle, Cor cor) override;
    void SetFocus(Controle controle) override;
    int CheckBoxValue(Controle controle) override;
    void SetCheckBoxValue(Controle controle, int valor) override;
    std::string TextOf(Controle controle) override;
    void SetSelection(Controle controle, int inicio, int comprimento) override;
    void SetControlText(Controle controle, const std::string& texto) override;
    void SetControlEnabled(Controle controle, bool habilitado) override;
    void SetRange(Controle controle, int minimo, int maximo) override;
    void SetValue(Controle controle, int valor) override;
    std::string GetSetting(const std::string& chave, const std::string& padrao) override;
    void SaveSetting(const std::string& chave, const std::string& valor) override;
    void MessageBox(const std::string& texto, int estilo) override;
    void SendKeys(const std::string& teclas) override;
    void Beep() override;
    void SetTimerInterval(int milissegundos) override;
    void EndProgram() override;
    void ExportBoard(const Etapas& etapas, bool explicar) override;

private:
    // Reachable only through the window setters and getters, starting at 0.
    float larguraJanela_ = 0, alturaJanela_ = 0;
    void Registra(const std::string& nome, std::initializer_list<std::string> argumentos);
};

// Public so tests can build the expected log lines from a Controle.
std::string NomeDoControle(Controle controle);
