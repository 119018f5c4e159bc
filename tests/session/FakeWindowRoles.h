#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Clock.h"
#include "Controls.h"
#include "Messages.h"
#include "RegistroDeChamadas.h"
#include "Settings.h"
#include "WindowSurface.h"

// Fakes of the window's roles besides drawing, each writing into a shared transcript what it
// is told and reading back what the test set: the screen, the controls' states, the settings.

class FakeWindowSurface : public WindowSurface {
public:
    explicit FakeWindowSurface(RegistroDeChamadas& registro) : registro_(registro) {}

    float telaLarguraTwips = 15360, telaAlturaTwips = 11520, twipsPorPixel = 15;

    float ScreenWidthTwips() override { return telaLarguraTwips; }
    float ScreenHeightTwips() override { return telaAlturaTwips; }
    float TwipsPerPixelX() override { return twipsPorPixel; }
    float TwipsPerPixelY() override { return twipsPorPixel; }
    void SetWindowWidth(float twips) override;
    void SetWindowHeight(float twips) override;
    void SetWindowLeft(float twips) override;
    void SetWindowTop(float twips) override;
    float WindowWidth() override { return larguraJanela_; }
    float WindowHeight() override { return alturaJanela_; }
    // Where the window was put on the screen, in twips.
    float WindowLeft() const { return esquerdaJanela_; }
    float WindowTop() const { return topoJanela_; }
    void SetTwipScale() override;
    void SetLogicalScale(float x1, float y1, float x2, float y2) override;
    void SetBackColor(Cor cor) override;
    void SetPersistentDrawing(bool ligado) override;
    bool telaInteira = false;
    void SetFullScreen(bool inteira) override { telaInteira = inteira; }

private:
    RegistroDeChamadas& registro_;
    float larguraJanela_ = 0, alturaJanela_ = 0, esquerdaJanela_ = 0, topoJanela_ = 0;
};

class FakeControls : public Controls {
public:
    explicit FakeControls(RegistroDeChamadas& registro) : registro_(registro) {}

    std::map<Controle, int> valorCaixa;
    std::map<Controle, std::string> textos;
    std::map<Controle, int> valores;
    std::map<Controle, bool> habilitado;
    std::optional<Controle> foco;

    void PlaceControl(Controle controle, float left, float top, float width, float height) override;
    void SetControlBackColor(Controle controle, Cor cor) override;
    void SetFocus(Controle controle) override;
    int CheckBoxValue(Controle controle) override { return valorCaixa[controle]; }
    void SetCheckBoxValue(Controle controle, int valor) override;
    std::string TextOf(Controle controle) override { return textos[controle]; }
    void SetSelection(Controle controle, int inicio, int comprimento) override;
    void SetControlText(Controle controle, const std::string& texto) override;
    void SetControlEnabled(Controle controle, bool habilitado) override;
    void SetRange(Controle controle, int minimo, int maximo) override;
    void SetValue(Controle controle, int valor) override;
    void SendKeys(const std::string& teclas) override;
    std::map<Controle, Visibilidade> visibilidade;
    std::map<Controle, double> escalaDoTipo;
    void SetControlVisibility(Controle controle, Visibilidade v) override { visibilidade[controle] = v; }
    void SetControlTypeScale(Controle controle, double fator, bool) override { escalaDoTipo[controle] = fator; }
    // What a screen reader was told, in order; kept out of the transcript of the screen.
    std::vector<std::string> anuncios;
    void Announce(const std::string& frase) override { anuncios.push_back(frase); }

private:
    RegistroDeChamadas& registro_;
};

class FakeMessages : public Messages {
public:
    explicit FakeMessages(RegistroDeChamadas& registro) : registro_(registro) {}

    void MessageBox(const std::string& texto, int estilo) override;
    void Beep() override;
    void ExportQuadro(const Etapas& etapas, bool explicar, const Paleta& cores) override;
    // The choice the test made, given at once; none: the user cancels.
    std::optional<OrigemDoQuadro> origem;
    void AskQuadroToCheck(int ordem, bool haFicha, std::function<void(const OrigemDoQuadro&)> escolhida) override;

private:
    RegistroDeChamadas& registro_;
};

// A settings store in memory: what a test puts in ajustes is what the last run saved.
class FakeSettings : public Settings {
public:
    explicit FakeSettings(RegistroDeChamadas& registro) : registro_(registro) {}

    std::map<std::string, std::string> ajustes;

    std::string GetSetting(const std::string& chave, const std::string& padrao) override;
    void SaveSetting(const std::string& chave, const std::string& valor) override;

private:
    RegistroDeChamadas& registro_;
};

class FakeClock : public Clock {
public:
    explicit FakeClock(RegistroDeChamadas& registro) : registro_(registro) {}

    int intervalo = 0;  // of the play timer; 0 stopped
    bool encerrado = false;

    void SetTimerInterval(int milissegundos) override;
    void EndProgram() override;

private:
    RegistroDeChamadas& registro_;
};
