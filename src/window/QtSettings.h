#pragma once

#include <QSettings>
#include <memory>
#include <string>

#include "Settings.h"

// The settings kept between runs in the user's configuration folder.
class QtSettings : public Settings {
public:
    std::string GetSetting(const std::string& chave, const std::string& padrao) override;
    void SaveSetting(const std::string& chave, const std::string& valor) override;

private:
    // Opened on the first setting asked for, and kept: opening finds and reads the files again.
    QSettings& Opened();

    std::unique_ptr<QSettings> ajustes_;
};
