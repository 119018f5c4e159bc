#pragma once

#include <QColor>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "DrawingSurface.h"
#include "Textos.h"

inline QColor ToQColor(Cor cor)
{
    return QColor(int(cor & 0xFF), int((cor >> 8) & 0xFF), int((cor >> 16) & 0xFF));
}

inline QString ToQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

inline QString ToQString(Texto texto) { return QString::fromUtf8(Catalogo(texto)); }

// A template of the catalogue with its named parts filled, for a widget or a message.
inline QString ToQString(Texto modelo, const std::vector<std::pair<std::string_view, QString>>& partes)
{
    std::vector<Parte> utf8;
    for (const auto& [nome, valor] : partes)
        utf8.push_back({nome, valor.toStdString()});
    return ToQString(Preenche(modelo, utf8));
}
