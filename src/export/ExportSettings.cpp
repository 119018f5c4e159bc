/*
 * Keeps the export dialog's last choice in the program's settings, under the "exportar" group.
 * Load reads each value with a default, keeps a stored extension only if ExportJob recognises it,
 * and clamps each number to its range. Save writes every field. Written removes only the pending
 * name once a file has been written. Each call opens its own Settings object.
 */
#include "ExportSettings.h"

#include <QDir>
#include <QSettings>
#include <algorithm>

#include "ExportJob.h"

namespace {

// The file the window keeps "Explicar" in, under a group of its own; on disk once it goes.
struct Settings : QSettings {
    Settings() : QSettings(QStringLiteral("quadrado-magico"), QStringLiteral("quadrado-magico"))
    {
        beginGroup(QStringLiteral("exportar"));
    }
};

// A stored value that is not a number falls back to the default, while a number out of range is
// moved to the nearer end: with a range of 1 to 10, a stored 25 gives 10 and "abc" gives the
// default.
int Within(const QSettings& ajustes, const char* chave, int padrao, int minimo, int maximo)
{
    bool ok = false;
    const int valor = ajustes.value(QLatin1String(chave), padrao).toInt(&ok);
    return ok ? std::clamp(valor, minimo, maximo) : padrao;
}

}  // namespace

ExportChoice ExportChoice::Load()
{
    const Settings ajustes;
    ExportChoice escolha;
    escolha.pasta = ajustes.value(QStringLiteral("pasta"), QDir::homePath()).toString();
    const QString tipo = ajustes.value(QStringLiteral("tipo"), escolha.tipo).toString();
    // The extension is tested by passing it to FormatOf as the suffix of a made-up name; an
    // unknown one leaves the default png in place.
    if (ExportJob::FormatOf(QStringLiteral("x.") + tipo))
        escolha.tipo = tipo;
    escolha.lado =
        Within(ajustes, "lado", QuadroFiles::kDefaultSide, QuadroFiles::kMinSide, QuadroFiles::kMaxSide);
    escolha.folha = ajustes.value(QStringLiteral("folha"), false).toBool();
    escolha.lacunas =
        Within(ajustes, "lacunas", QuadroFiles::kDefaultBlanks, QuadroFiles::kMinBlanks, QuadroFiles::kMaxBlanks);
    escolha.porFase = ajustes.value(QStringLiteral("porFase"), false).toBool();
    escolha.velocidade = Within(ajustes, "velocidade", ConstructionGif::kDefaultSpeed, ConstructionGif::kMinSpeed,
                                ConstructionGif::kMaxSpeed);
    // There is no default here: an absent key reads as an empty name, meaning no export is
    // pending.
    escolha.pendente = ajustes.value(QStringLiteral("pendente")).toString();
    return escolha;
}

void ExportChoice::Save() const
{
    Settings ajustes;
    ajustes.setValue(QStringLiteral("pasta"), pasta);
    ajustes.setValue(QStringLiteral("tipo"), tipo);
    ajustes.setValue(QStringLiteral("lado"), lado);
    ajustes.setValue(QStringLiteral("folha"), folha);
    ajustes.setValue(QStringLiteral("lacunas"), lacunas);
    ajustes.setValue(QStringLiteral("porFase"), porFase);
    ajustes.setValue(QStringLiteral("velocidade"), velocidade);
    ajustes.setValue(QStringLiteral("pendente"), pendente);
}

void ExportChoice::Written()
{
    // Only this key goes; the rest of the choice stays for the next dialog.
    Settings().remove(QStringLiteral("pendente"));
}
