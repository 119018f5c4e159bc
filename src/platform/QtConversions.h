/*
 * Converts colours and UTF-8 strings to Qt's types; a Cor holds red in its lowest byte.
 */
#pragma once

#include <QColor>
#include <QString>
#include <string>

#include "FormSurface.h"

inline QColor ToQColor(Cor cor)
{
    return QColor(int(cor & 0xFF), int((cor >> 8) & 0xFF), int((cor >> 16) & 0xFF));
}

inline QString ToQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}
