#pragma once

#include <QString>
#include <string>
#include <vector>

class QObject;

struct KeyStroke {
    int key;       // Qt::Key
    QString text;  // what the key types
    bool operator==(const KeyStroke&) const = default;
};

// "{Tab}" and "{Enter}" (any case) name those keys, "~" is Enter; every other character is
// typed as itself.
std::vector<KeyStroke> ParseKeys(const std::string& teclas);

// Queues a press and a release of each key for the receiver, as if typed, and returns at once.
void PostKeys(QObject* receptor, const std::vector<KeyStroke>& teclas);
