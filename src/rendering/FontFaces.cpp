#include "FontFaces.h"

#include <QFontDatabase>
#include <QHash>
#include <QSet>

#include "QtConversions.h"

namespace {

// Metric-compatible faces first, so that texts keep the widths they were laid out for.
const QHash<QString, QStringList>& Substitutes()
{
    static const QHash<QString, QStringList> substitutos = {
        {"arial", {"Liberation Sans", "Arimo", "DejaVu Sans"}},
        {"ms sans serif", {"Liberation Sans", "DejaVu Sans"}},
        {"times new roman", {"Liberation Serif", "Tinos", "DejaVu Serif"}},
        {"comic sans ms", {"Comic Neue", "DejaVu Sans"}},
    };
    return substitutos;
}

// Each face the program names, found once among the installed families: looking a missing
// face up again through the substitutions for every font made costs a sort of every family,
// and asking the font configuration about a name resolves its aliases each time.
QString InstalledFamily(const QString& face)
{
    static QHash<QString, QString> achadas;
    const QString chave = face.toLower();
    if (const auto achada = achadas.constFind(chave); achada != achadas.constEnd())
        return *achada;
    static QSet<QString> instaladas;
    if (instaladas.isEmpty())
        for (const QString& f : QFontDatabase::families())
            instaladas.insert(f.toLower());
    QString familia = face;
    if (!instaladas.contains(chave))
        for (const QString& substituta : Substitutes().value(chave))
            if (instaladas.contains(substituta.toLower())) {
                familia = substituta;
                break;
            }
    achadas.insert(chave, familia);
    return familia;
}

}  // namespace

void InstallFontSubstitutes()
{
    static bool instaladas = false;
    if (instaladas)
        return;
    instaladas = true;
    // For faces asked for by name elsewhere, such as a style sheet's.
    QFont::insertSubstitutions("Arial", Substitutes().value("arial"));
    QFont::insertSubstitutions("MS Sans Serif", Substitutes().value("ms sans serif"));
    QFont::insertSubstitutions("Times New Roman", Substitutes().value("times new roman"));
    QFont::insertSubstitutions("Comic Sans MS", Substitutes().value("comic sans ms"));
}

QFont ProgramFont(const std::string& face, double points)
{
    QFont fonte(InstalledFamily(ToQString(face)));
    fonte.setPointSizeF(points > 0 ? points : 1);
    fonte.setBold(true);
    return fonte;
}
