#pragma once

#include "core/settings/ServiceProtocol.h"

#include <string>
#include <string_view>

namespace velmora {

class IProfile;

// The user's settings. Plain values: a copy is what a worker or a dialog
// works on, and copying takes every field.
class COptions {
public:
    // Reads every stored value; an absent, unreadable or oversized value takes
    // its default. The folder defaults are built on the shared data folder
    // (emblems, guilds, colours) and the documents folder (logs).
    void LoadFromProfile(const IProfile& profile, std::u16string_view sharedDataFolder,
                         std::u16string_view documentsFolder);
    // Writes the folders, the integers, the service protocol and hosts; the
    // home world name is not stored.
    void SaveToProfile(IProfile& profile) const;

    bool operator==(const COptions&) const = default;

    std::u16string emblemsFolder = u"./Emblems";
    std::u16string guildsFolder = u"./Guilds";
    std::u16string coloursFolder = u"./Colors";
    std::u16string logsFolder = u"./Logs";
    int homeWorld = 1020;
    std::u16string homeWorldName; // not stored
    int language = -1;            // -1 follows the system language
    int sound = 1;                // 0 off, 1 home side, 2 all
    int popupMessage = 1;
    int queryTime = 10; // seconds, 5..30
    int useLcd = 1;
    int logMatch = 0;
    int displayEmblems = 1;
    int notifyRuins = 0;
    int notifyDuration = 5; // seconds
    int checkUpdates = 1;
    // 1: the desktop's notification service shows the notices instead of
    // Velmora's own popups.
    int desktopNotifications = 0;

    // Section "Network": the version of the game's web service ("Protocol")
    // and where the three services are.
    EServiceProtocol protocol = EServiceProtocol::V2;
    std::string apiHost = "https://api.guildwars2.com";
    std::string ratingsHost = "http://gw2stats.net";
    std::string updateHost; // empty: no update check
    std::string caFile;     // extra certificate authority file, optional
    // Hosts emblem layer pictures are fetched from ("EmblemLayerHosts"; the
    // rule of CLayerAddressRule).
    std::string emblemLayerHosts = "render.guildwars2.com";
};

} // namespace velmora
