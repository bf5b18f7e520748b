#pragma once

#include "ui/WindowProfile.h"

#include <QSettings>

#include <memory>

namespace velmora {

// The profile in QSettings: organisation "Lumenfold", application "Velmora",
// or an INI file when a path is given (tests, portable use).
class CQtWindowProfile final : public IWindowProfile {
public:
    // sharedDataFolder and documentsFolder give the folder defaults.
    CQtWindowProfile(std::u16string sharedDataFolder, std::u16string documentsFolder,
                     const QString& iniPath = {});

    void LoadOptions(COptions& options) override;
    void SaveOptions(const COptions& options) override;
    int ReadScreen(const std::string& key, int fallback) override;
    void WriteScreen(const std::string& key, int value) override;

private:
    int ReadInt(const QString& key, int fallback);
    std::u16string ReadText(const QString& key, const std::u16string& fallback);

    std::unique_ptr<QSettings> settings_;
    std::u16string sharedDataFolder_;
    std::u16string documentsFolder_;
};

} // namespace velmora
