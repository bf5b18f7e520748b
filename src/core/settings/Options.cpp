#include "core/settings/Options.h"

#include "core/settings/Profile.h"
#include "core/text/TextOps.h"

namespace velmora {

namespace {

// Longer texts in a profile are not folder names or host names: ignored.
constexpr std::size_t kMaxProfileText = 4096;

constexpr std::u16string_view kDirectories = u"Directories";
constexpr std::u16string_view kGeneral = u"General";
constexpr std::u16string_view kNetwork = u"Network";
constexpr std::u16string_view kProtocol = u"Protocol";

struct CIntSetting {
    std::u16string_view key;
    int COptions::*field;
    int fallback;
};

constexpr CIntSetting kIntSettings[] = {
    {u"Home Server", &COptions::homeWorld, 1020},
    {u"Language", &COptions::language, -1},
    {u"Sound", &COptions::sound, 1},
    {u"Popup Message", &COptions::popupMessage, 1},
    {u"Display Emblems", &COptions::displayEmblems, 1},
    {u"Use LCD", &COptions::useLcd, 1},
    {u"Log Match", &COptions::logMatch, 0},
    {u"Query Time", &COptions::queryTime, 10},
    {u"Notify Duration", &COptions::notifyDuration, 5},
    {u"Notify Ruins", &COptions::notifyRuins, 0},
    {u"Check Updates", &COptions::checkUpdates, 1},
};

struct CFolderSetting {
    std::u16string_view key;
    std::u16string COptions::*field;
};

constexpr CFolderSetting kFolderSettings[] = {
    {u"Emblems", &COptions::emblemsFolder},
    {u"Guilds", &COptions::guildsFolder},
    {u"Colors", &COptions::coloursFolder},
    {u"Logs", &COptions::logsFolder},
};

struct CHostSetting {
    std::u16string_view key;
    std::string COptions::*field;
};

constexpr CHostSetting kHostSettings[] = {
    {u"ApiHost", &COptions::apiHost},
    {u"RatingsHost", &COptions::ratingsHost},
    {u"UpdateHost", &COptions::updateHost},
    {u"CAFile", &COptions::caFile},
    {u"EmblemLayerHosts", &COptions::emblemLayerHosts},
};

std::u16string JoinFolder(std::u16string_view base, std::u16string_view name) {
    std::u16string path(base);
    if (!path.empty() && path.back() != u'/' && path.back() != u'\\') {
        path += u'/';
    }
    path += name;
    return path;
}

std::u16string ReadText(const IProfile& profile, std::u16string_view section,
                        std::u16string_view key, std::u16string_view fallback) {
    std::u16string value = profile.GetString(section, key, fallback);
    if (value.size() > kMaxProfileText) {
        return std::u16string(fallback);
    }
    return value;
}

} // namespace

void COptions::LoadFromProfile(const IProfile& profile, std::u16string_view sharedDataFolder,
                               std::u16string_view documentsFolder) {
    const std::u16string folderDefaults[] = {
        JoinFolder(sharedDataFolder, u"Emblems"),
        JoinFolder(sharedDataFolder, u"Guilds"),
        JoinFolder(sharedDataFolder, u"Colors"),
        std::u16string(documentsFolder),
    };
    for (std::size_t i = 0; i < std::size(kFolderSettings); ++i) {
        this->*kFolderSettings[i].field =
            ReadText(profile, kDirectories, kFolderSettings[i].key, folderDefaults[i]);
    }
    for (const CIntSetting& setting : kIntSettings) {
        this->*setting.field = profile.GetInt(kGeneral, setting.key, setting.fallback);
    }
    const COptions defaults;
    for (const CHostSetting& setting : kHostSettings) {
        const std::u16string fallback = FromUtf8(defaults.*setting.field);
        this->*setting.field = ToUtf8(ReadText(profile, kNetwork, setting.key, fallback));
    }
    const std::u16string protocolName(ServiceProtocolName(defaults.protocol));
    protocol = ParseServiceProtocol(ReadText(profile, kNetwork, kProtocol, protocolName))
                   .value_or(defaults.protocol);
}

void COptions::SaveToProfile(IProfile& profile) const {
    for (const CFolderSetting& setting : kFolderSettings) {
        profile.SetString(kDirectories, setting.key, this->*setting.field);
    }
    for (const CIntSetting& setting : kIntSettings) {
        profile.SetInt(kGeneral, setting.key, this->*setting.field);
    }
    for (const CHostSetting& setting : kHostSettings) {
        profile.SetString(kNetwork, setting.key, FromUtf8(this->*setting.field));
    }
    profile.SetString(kNetwork, kProtocol, std::u16string(ServiceProtocolName(protocol)));
}

} // namespace velmora
