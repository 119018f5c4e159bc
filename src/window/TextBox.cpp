/*
 * Sends each key that types a character, and Enter, through the program's handler before the line
 * edit sees it.
 */
#include "TextBox.h"

#include <QKeyEvent>

TextBox::TextBox(QWidget* pai) : QLineEdit(pai) {}

void TextBox::keyPressEvent(QKeyEvent* evento)
{
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    if (!aoTeclar_ || (!enter && evento->text().isEmpty())) {
        QLineEdit::keyPressEvent(evento);  // cursor and editing keys type no character
        return;
    }
    const std::int16_t digitado = enter ? 13 : static_cast<std::int16_t>(evento->text().at(0).unicode());
    std::int16_t KeyAscii = digitado;
    aoTeclar_(KeyAscii);
    // 0 drops the key, the same code lets the original event through, and any other code is typed
    // in its place as a new key event.
    if (KeyAscii == 0) {
        evento->accept();
    } else if (KeyAscii == digitado) {
        QLineEdit::keyPressEvent(evento);
    } else {
        QKeyEvent trocado(QEvent::KeyPress, Qt::Key_unknown, evento->modifiers(),
                          QString(QChar(static_cast<char16_t>(KeyAscii))));
        QLineEdit::keyPressEvent(&trocado);
    }
}
