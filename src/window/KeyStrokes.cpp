/*
 * Turns a key string into a list of key strokes and queues them as key events for a widget.
 * ParseKeys walks the string once, trying the named keys before a single character; PostKeys then
 * posts a press and a release per stroke, so nothing is typed until the event loop runs.
 */
#include "KeyStrokes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <iterator>

#include "QtConversions.h"

namespace {

struct NamedKey {
    QString name;
    KeyStroke stroke;
};

const NamedKey kNamedKeys[] = {
    {"{TAB}", {Qt::Key_Tab, "\t"}},
    {"{ENTER}", {Qt::Key_Return, "\r"}},
    {"~", {Qt::Key_Return, "\r"}},
};

KeyStroke Typed(QChar caractere)
{
    const QChar maiuscula = caractere.toUpper();
    const bool temTecla = maiuscula.unicode() >= 0x20 && maiuscula.unicode() < 0x7F;
    // The key code is the upper-case character for printable ASCII and the text keeps the case
    // typed: 'a' gives key 'A' with text "a". Anything else gets Key_unknown.
    return {temTecla ? int(maiuscula.unicode()) : int(Qt::Key_unknown), QString(caractere)};
}

}  // namespace

std::vector<KeyStroke> ParseKeys(const std::string& teclas)
{
    const QString texto = ToQString(teclas);
    std::vector<KeyStroke> resultado;
    for (qsizetype i = 0; i < texto.size();) {
        // Names are compared without regard to case at the present position, so "x{enter}" gives X
        // then Return, while "{TAB" with no closing brace is typed character by character.
        const auto nomeada = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys), [&](const NamedKey& k) {
            return texto.mid(i, k.name.size()).compare(k.name, Qt::CaseInsensitive) == 0;
        });
        if (nomeada != std::end(kNamedKeys)) {
            resultado.push_back(nomeada->stroke);
            i += nomeada->name.size();
        } else {
            resultado.push_back(Typed(texto.at(i)));
            ++i;
        }
    }
    return resultado;
}

void PostKeys(QObject* receptor, const std::vector<KeyStroke>& teclas)
{
    for (const KeyStroke& t : teclas) {
        QCoreApplication::postEvent(receptor, new QKeyEvent(QEvent::KeyPress, t.key, Qt::NoModifier, t.text));
        QCoreApplication::postEvent(receptor, new QKeyEvent(QEvent::KeyRelease, t.key, Qt::NoModifier, t.text));
    }
}
