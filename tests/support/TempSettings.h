#pragma once
// Points the settings store at a new, empty INI file for the life of the object,
// then puts the previous backend back.
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "platform/Settings.h"

namespace torva::test {

class TempSettings {
public:
    TempSettings()
        : path_(dir_.filePath("settings.ini").toStdString()),
          previous_(InstallSettings(std::make_unique<IniSettingsBackend>(path_)))
    {
    }
    ~TempSettings() { InstallSettings(std::move(previous_)); }
    TempSettings(const TempSettings&) = delete;
    TempSettings& operator=(const TempSettings&) = delete;

    const std::string& Path() const { return path_; }
    std::string Dir() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
    std::string path_;
    std::unique_ptr<SettingsBackend> previous_;
};

} // namespace torva::test
