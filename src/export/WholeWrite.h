#pragma once

#include <QByteArray>
#include <QIODevice>

// Writes all of bytes, or fails. A file that takes only part of a write, its disk full, reports
// no error for that part: asked to take the rest, it fails and says why in errorString().
inline bool WriteWhole(QIODevice& saida, const QByteArray& bytes)
{
    qint64 escritos = 0;
    while (escritos < bytes.size()) {
        const qint64 agora = saida.write(bytes.constData() + escritos, bytes.size() - escritos);
        if (agora <= 0)
            return false;
        escritos += agora;
    }
    return true;
}
