#pragma once

#include <string>

// Settings kept between runs, by key, so that a choice outlives the window that made it.
class Settings {
public:
    virtual ~Settings() = default;

    // The default when none was saved.
    virtual std::string GetSetting(const std::string& chave, const std::string& padrao) = 0;
    virtual void SaveSetting(const std::string& chave, const std::string& valor) = 0;
};
