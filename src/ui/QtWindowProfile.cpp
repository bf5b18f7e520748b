/*
 * Stores the options and window places in QSettings. LoadOptions reads each setting with a
 * default, and the folder defaults lie under the given shared-data and documents folders.
 * SaveOptions writes the same keys back and syncs at once. Integers that are missing or unreadable
 * take their default, and screen keys live in their own group and are synced on every write.
 */
#include "ui/QtWindowProfile.h"

namespace velmora {

namespace {

// Stored folder texts longer than this many UTF-16 units are ignored in favour of the default.
constexpr int kMaxFolderChars = 1024;

QString ToQt(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string FromQt(const QString& text) {
    // QString holds UTF-16, so its units are copied as they are; size() counts units, not
    // characters.
    return std::u16string(reinterpret_cast<const char16_t*>(text.utf16()),
                          static_cast<std::size_t>(text.size()));
}

} // namespace

// An empty iniPath picks the platform's own store for the organisation and application; any other
// path is read and written as an INI file.
CQtWindowProfile::CQtWindowProfile(std::u16string sharedDataFolder, std::u16string documentsFolder,
                                   const QString& iniPath)
    : settings_(iniPath.isEmpty() ? std::make_unique<QSettings>("Lumenfold", "Velmora")
                                  : std::make_unique<QSettings>(iniPath, QSettings::IniFormat)),
      sharedDataFolder_(std::move(sharedDataFolder)), documentsFolder_(std::move(documentsFolder)) {
}

int CQtWindowProfile::ReadInt(const QString& key, int fallback) {
    bool ok = false;
    // A missing key or a text that is no integer sets ok to false, so the fallback is returned.
    const int value = settings_->value(key).toInt(&ok);
    return ok ? value : fallback;
}

std::u16string CQtWindowProfile::ReadText(const QString& key, const std::u16string& fallback) {
    const QVariant value = settings_->value(key);
    // Only a missing key takes the fallback here; a stored empty text is kept as an empty folder.
    if (!value.isValid()) {
        return fallback;
    }
    const QString text = value.toString();
    return text.size() > kMaxFolderChars ? fallback : FromQt(text);
}

void CQtWindowProfile::LoadOptions(COptions& options) {
    options.emblemsFolder = ReadText("Directories/Emblems", sharedDataFolder_ + u"/Emblems");
    options.guildsFolder = ReadText("Directories/Guilds", sharedDataFolder_ + u"/Guilds");
    options.coloursFolder = ReadText("Directories/Colors", sharedDataFolder_ + u"/Colors");
    options.logsFolder = ReadText("Directories/Logs", documentsFolder_);
    options.homeWorld = ReadInt("General/Home Server", 1020);
    options.language = ReadInt("General/Language", -1);
    options.sound = ReadInt("General/Sound", 1);
    options.popupMessage = ReadInt("General/Popup Message", 1);
    options.displayEmblems = ReadInt("General/Display Emblems", 1);
    options.useLcd = ReadInt("General/Use LCD", 1);
    options.logMatch = ReadInt("General/Log Match", 0);
    options.queryTime = ReadInt("General/Query Time", 10);
    options.notifyDuration = ReadInt("General/Notify Duration", 5);
    options.notifyRuins = ReadInt("General/Notify Ruins", 0);
    options.checkUpdates = ReadInt("General/Check Updates", 1);
}

void CQtWindowProfile::SaveOptions(const COptions& options) {
    settings_->setValue("Directories/Emblems", ToQt(options.emblemsFolder));
    settings_->setValue("Directories/Guilds", ToQt(options.guildsFolder));
    settings_->setValue("Directories/Colors", ToQt(options.coloursFolder));
    settings_->setValue("Directories/Logs", ToQt(options.logsFolder));
    settings_->setValue("General/Home Server", options.homeWorld);
    settings_->setValue("General/Language", options.language);
    settings_->setValue("General/Sound", options.sound);
    settings_->setValue("General/Popup Message", options.popupMessage);
    settings_->setValue("General/Display Emblems", options.displayEmblems);
    settings_->setValue("General/Use LCD", options.useLcd);
    settings_->setValue("General/Log Match", options.logMatch);
    settings_->setValue("General/Query Time", options.queryTime);
    settings_->setValue("General/Notify Duration", options.notifyDuration);
    settings_->setValue("General/Notify Ruins", options.notifyRuins);
    settings_->setValue("General/Check Updates", options.checkUpdates);
    // Writes the changes out now rather than whenever QSettings next syncs.
    settings_->sync();
}

int CQtWindowProfile::ReadScreen(const std::string& key, int fallback) {
    // Screen keys are kept in their own group, so they never clash with the option keys.
    return ReadInt(QString::fromStdString("Screen/" + key), fallback);
}

void CQtWindowProfile::WriteScreen(const std::string& key, int value) {
    settings_->setValue(QString::fromStdString("Screen/" + key), value);
    settings_->sync();
}

} // namespace velmora
