/*
 * Registers fallback faces for the program's font names once per run, and makes the bold font that
 * every surface prints with.
 */
#include "FontFaces.h"

#include "QtConversions.h"

void InstallFontSubstitutes()
{
    static bool instaladas = false;
    if (instaladas)
        return;
    // Set before the substitutions are inserted, so any later call returns at once.
    instaladas = true;
    // Metric-compatible faces first, so that texts keep the widths they were laid out for.
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "DejaVu Sans"});
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif"});
    QFont::insertSubstitutions("Comic Sans MS", {"Comic Neue", "DejaVu Sans"});
}

QFont ProgramFont(const std::string& face, double points)
{
    QFont fonte(ToQString(face));
    // A size of zero or less, which setPointSizeF would refuse, becomes one point.
    fonte.setPointSizeF(points > 0 ? points : 1);
    fonte.setBold(true);
    return fonte;
}
