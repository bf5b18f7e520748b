/*
 * Keeps IProfile values in QSettings, turning a section and key into the path "section/key", which
 * QSettings treats as a group and a key. Reads go through Lookup, which also tries the bare key
 * for the section "General", and each getter returns its fallback when the value is absent or
 * cannot be converted. Writes go straight to QSettings and reach the store on Sync or on
 * destruction.
 */
#include "platform/QSettingsProfile.h"

#include <QSettings>

namespace velmora {

namespace {

QString FromView(std::u16string_view text) {
    // The length is passed explicitly, so the view needs no terminator; each UTF-16 code unit is
    // taken as one QChar.
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

QString KeyPath(std::u16string_view section, std::u16string_view key) {
    return FromView(section) + u'/' + FromView(key);
}

// In an INI file QSettings keeps the group "General" as "[%General]": a
// hand-written "[General]" section holds top-level keys, so look there too.
QVariant Lookup(const QSettings& settings, std::u16string_view section, std::u16string_view key) {
    QVariant value = settings.value(KeyPath(section, key));
    if (!value.isValid() && section == u"General") {
        value = settings.value(FromView(key));
    }
    return value;
}

} // namespace

// On Windows QSettings uses its native format; elsewhere it uses an INI file in the user's scope.
CQSettingsProfile::CQSettingsProfile()
#ifdef _WIN32
    : settings_(std::make_unique<QSettings>(QStringLiteral("Lumenfold"), QStringLiteral("Velmora")))
#else
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            QStringLiteral("Lumenfold"), QStringLiteral("Velmora")))
#endif
{
}

CQSettingsProfile::CQSettingsProfile(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

CQSettingsProfile::~CQSettingsProfile() = default;

int CQSettingsProfile::GetInt(std::u16string_view section, std::u16string_view key,
                              int fallback) const {
    const QVariant value = Lookup(*settings_, section, key);
    bool ok = false;
    const int number = value.toInt(&ok);
    // A value that is present but not a number, such as "abc", gives the fallback rather than 0.
    return value.isValid() && ok ? number : fallback;
}

std::u16string CQSettingsProfile::GetString(std::u16string_view section, std::u16string_view key,
                                            std::u16string_view fallback) const {
    const QVariant value = Lookup(*settings_, section, key);
    if (!value.isValid() || !value.canConvert<QString>()) {
        return std::u16string(fallback);
    }
    return value.toString().toStdU16String();
}

void CQSettingsProfile::SetInt(std::u16string_view section, std::u16string_view key, int value) {
    // Writes always use the group path, even for a key that was first read as a top-level one;
    // from then on Lookup finds the group value first.
    settings_->setValue(KeyPath(section, key), value);
}

void CQSettingsProfile::SetString(std::u16string_view section, std::u16string_view key,
                                  std::u16string_view value) {
    settings_->setValue(KeyPath(section, key), FromView(value));
}

void CQSettingsProfile::Sync() {
    settings_->sync();
}

} // namespace velmora
