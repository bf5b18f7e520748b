#pragma once

#include "core/settings/Profile.h"

#include <QString>

#include <memory>

class QSettings;

namespace velmora {

// The user's profile in QSettings: organisation "Lumenfold", application
// "Velmora"; an INI file outside Windows. Sections are groups.
class CQSettingsProfile final : public IProfile {
public:
    CQSettingsProfile();
    // A profile kept in the given INI file (tests, portable set-ups).
    explicit CQSettingsProfile(const QString& iniPath);
    ~CQSettingsProfile() override;

    int GetInt(std::u16string_view section, std::u16string_view key, int fallback) const override;
    std::u16string GetString(std::u16string_view section, std::u16string_view key,
                             std::u16string_view fallback) const override;
    void SetInt(std::u16string_view section, std::u16string_view key, int value) override;
    void SetString(std::u16string_view section, std::u16string_view key,
                   std::u16string_view value) override;

    // Writes pending changes to the store now (also done on destruction).
    void Sync();

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace velmora
