#include "QtSettings.h"

namespace {

// Where the settings kept between runs live: the user's configuration folder.
constexpr const char* kOrganizacao = "quadrado-magico";
constexpr const char* kPrograma = "quadrado-magico";

}  // namespace

QSettings& QtSettings::Opened()
{
    if (!ajustes_)
        ajustes_ = std::make_unique<QSettings>(kOrganizacao, kPrograma);
    return *ajustes_;
}

std::string QtSettings::GetSetting(const std::string& chave, const std::string& padrao)
{
    return Opened().value(QString::fromStdString(chave), QString::fromStdString(padrao)).toString().toStdString();
}

void QtSettings::SaveSetting(const std::string& chave, const std::string& valor)
{
    QSettings& ajustes = Opened();
    ajustes.setValue(QString::fromStdString(chave), QString::fromStdString(valor));
    // On disk at once, as the user changes it, not only when the program ends.
    ajustes.sync();
}
