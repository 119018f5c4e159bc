/*
 * Starts the program. Command-line work runs without a window; otherwise a display is required,
 * and the window, its surface and the form are built and wired before the window is shown and Qt's
 * event loop runs.
 */
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "CommandLine.h"
#include "FirstFrame.h"
#include "FormWindow.h"
#include "QtFormSurface.h"
#include "QtTranslation.h"
#include "Textos.h"
#include "frmQuadrado.h"

namespace {

bool HasDisplay()
{
    // Any one of these variables set to a non-empty value counts as a display.
    for (const char* variavel : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* valor = std::getenv(variavel);
        if (valor && *valor)
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // --present alone opens the window straight into the presentation, for a projector.
    const bool apresentar = argc == 2 && std::strcmp(argv[1], "--present") == 0;
    // With --present alone, the command-line handler is bypassed so that the flag opens the window
    // instead.
    if (!apresentar && CommandLine::Asked(argc, argv))
        return CommandLine::Run(argc, argv);
    if (!HasDisplay()) {
        std::cerr << Preenche(Texto::SemTela, {{"programa", argv[0]}});
        return 1;
    }
    QApplication aplicacao(argc, argv);
    InstallQtTranslation(aplicacao);
    FormWindow janela;
    QtFormSurface superficie(janela);
    frmQuadrado formulario(superficie);
    janela.SetEvents(&formulario);
    FirstFrame::WatchIfAsked(janela);
    janela.LoadAndShow();
    if (apresentar)
        formulario.cmdApresentar_Click();
    // If the window is already ending after loading, the program returns 0 without entering the
    // event loop.
    return janela.Ending() ? 0 : aplicacao.exec();
}
