/*
 * Loads and saves COptions through tables that pair each profile key with a member pointer, so
 * loading and saving visit the same keys. Folders go to section "Directories", integers to
 * "General", hosts and the protocol to "Network". Each integer read is checked against its range,
 * each text against a length limit, and the protocol against its two names.
 */
#include "core/settings/Options.h"

#include "core/settings/Profile.h"
#include "core/settings/SliderRanges.h"
#include "core/text/TextOps.h"

#include <algorithm>
#include <limits>

namespace velmora {

namespace {

// Longer texts in a profile are not folder names or host names: ignored.
constexpr std::size_t kMaxProfileText = 4096;

constexpr std::u16string_view kDirectories = u"Directories";
constexpr std::u16string_view kGeneral = u"General";
constexpr std::u16string_view kNetwork = u"Network";
constexpr std::u16string_view kProtocol = u"Protocol";

// A stored value outside its range: the nearest end of a range of amounts,
// the default for a choice of its own (a language that does not exist).
enum class EOutOfRange { Clamp, Fallback };

// One integer of section "General": its key, the member it fills, its default, the inclusive range
// allowed and what a value outside becomes.
struct CIntSetting {
    std::u16string_view key;
    int COptions::*field;
    int fallback;
    int low;
    int high;
    EOutOfRange outOfRange;
};

// Home Server's range is -kAny..kAny, so every stored id is kept except INT_MIN, which clamps to
// -INT_MAX.
constexpr int kAny = std::numeric_limits<int>::max();
constexpr EOutOfRange kClamp = EOutOfRange::Clamp;

// LoadFromProfile and SaveToProfile both walk this table, so a member left out of it is neither
// read nor written.
constexpr CIntSetting kIntSettings[] = {
    {u"Home Server", &COptions::homeWorld, 1020, -kAny, kAny, kClamp},
    {u"Language", &COptions::language, -1, -1, 3, EOutOfRange::Fallback},
    {u"Sound", &COptions::sound, 1, 0, 2, kClamp},
    {u"Popup Message", &COptions::popupMessage, 1, 0, 1, kClamp},
    {u"Display Emblems", &COptions::displayEmblems, 1, 0, 1, kClamp},
    {u"Use LCD", &COptions::useLcd, 1, 0, 1, kClamp},
    {u"Log Match", &COptions::logMatch, 0, 0, 1, kClamp},
    {u"Query Time", &COptions::queryTime, 10, CSliderRanges::kMinQueryTime,
     CSliderRanges::kMaxQueryTime, kClamp},
    {u"Notify Duration", &COptions::notifyDuration, 5, CSliderRanges::kMinNotifyDuration,
     CSliderRanges::kMaxNotifyDuration, kClamp},
    {u"Notify Ruins", &COptions::notifyRuins, 0, 0, 1, kClamp},
    {u"Check Updates", &COptions::checkUpdates, 1, 0, 1, kClamp},
    {u"Desktop Notifications", &COptions::desktopNotifications, 0, 0, 1, kClamp},
};

// Sound stored as 7 clamps to 2, Query Time 2 clamps to 5, and Language 9 falls back to -1.
int WithinRange(const CIntSetting& setting, int value) {
    if (value >= setting.low && value <= setting.high) {
        return value;
    }
    if (setting.outOfRange == EOutOfRange::Fallback) {
        return setting.fallback;
    }
    return std::clamp(value, setting.low, setting.high);
}

struct CFolderSetting {
    std::u16string_view key;
    std::u16string COptions::*field;
};

// The order here must match folderDefaults in LoadFromProfile, which is picked by the same index.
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

// A '/' is added only when base does not already end in a separator; an empty base gives the name
// alone, e.g. u"C:\\Data" with u"Emblems" gives u"C:\\Data/Emblems", u"" gives u"Emblems".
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
    // An oversized stored text gives the whole fallback, never a shortened value.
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
        this->*setting.field =
            WithinRange(setting, profile.GetInt(kGeneral, setting.key, setting.fallback));
    }
    // A default-constructed COptions supplies the host and protocol defaults, so they are defined
    // only in the class's member initialisers.
    const COptions defaults;
    for (const CHostSetting& setting : kHostSettings) {
        const std::u16string fallback = FromUtf8(defaults.*setting.field);
        // Hosts are stored as UTF-16 text in the profile but kept as UTF-8 in the options.
        this->*setting.field = ToUtf8(ReadText(profile, kNetwork, setting.key, fallback));
    }
    const std::u16string protocolName(ServiceProtocolName(defaults.protocol));
    // An unknown name such as "v3" gives the default protocol.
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
    // Stored as "v1" or "v2", which ParseServiceProtocol reads back.
    profile.SetString(kNetwork, kProtocol, std::u16string(ServiceProtocolName(protocol)));
}

} // namespace velmora
