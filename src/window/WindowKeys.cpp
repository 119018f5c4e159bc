/*
 * Maps Qt's key codes to the program's own key values; a key not listed gives no value.
 */
#include "WindowKeys.h"

#include <Qt>

// Left, Right and Escape are in both maps; per the header, the board's map is tried first while
// the board holds the focus.
std::optional<Tecla> SteppingKey(int key)
{
    switch (key) {
    case Qt::Key_Right: return Tecla::Direita;
    case Qt::Key_Left: return Tecla::Esquerda;
    case Qt::Key_PageDown: return Tecla::PaginaAbaixo;
    case Qt::Key_PageUp: return Tecla::PaginaAcima;
    case Qt::Key_Space: return Tecla::Espaco;
    case Qt::Key_Home: return Tecla::Inicio;
    case Qt::Key_End: return Tecla::Fim;
    case Qt::Key_Plus: return Tecla::Mais;
    case Qt::Key_Minus: return Tecla::Menos;
    case Qt::Key_F11: return Tecla::Apresentar;
    case Qt::Key_Escape: return Tecla::Sair;
    default: return std::nullopt;
    }
}

std::optional<TeclaDoQuadro> BoardKey(int key)
{
    switch (key) {
    case Qt::Key_Up: return TeclaDoQuadro::Acima;
    case Qt::Key_Down: return TeclaDoQuadro::Abaixo;
    case Qt::Key_Left: return TeclaDoQuadro::Esquerda;
    case Qt::Key_Right: return TeclaDoQuadro::Direita;
    // Tab and Page Down both move forward, Backtab (Shift+Tab) and Page Up back.
    case Qt::Key_Tab:
    case Qt::Key_PageDown: return TeclaDoQuadro::Seguinte;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp: return TeclaDoQuadro::Anterior;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TeclaDoQuadro::Entra;
    case Qt::Key_Backspace: return TeclaDoQuadro::Apaga;
    case Qt::Key_Delete: return TeclaDoQuadro::Limpa;
    case Qt::Key_Escape: return TeclaDoQuadro::Sai;
    // Any of the ten digit keys gives the same Digito; the value does not carry which digit was
    // pressed.
    default: return key >= Qt::Key_0 && key <= Qt::Key_9 ? std::optional(TeclaDoQuadro::Digito) : std::nullopt;
    }
}
