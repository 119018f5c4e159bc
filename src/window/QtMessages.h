#pragma once

#include <string>

#include "Messages.h"

class FormWindow;

// What the window says or asks, as Qt dialogs over it: each opens window-modal and returns at
// once, and the window gets the keyboard back when it closes.
class QtMessages : public Messages {
public:
    explicit QtMessages(FormWindow& janela) : janela_(janela) {}

    void MessageBox(const std::string& texto, int estilo) override;
    void Beep() override;
    void ExportQuadro(const Etapas& etapas, bool explicar, const Paleta& cores) override;
    void AskQuadroToCheck(int ordem, bool haFicha, std::function<void(const OrigemDoQuadro&)> escolhida) override;

private:
    void OpenQuadroFile(std::function<void(const OrigemDoQuadro&)> escolhida);

    FormWindow& janela_;
};
