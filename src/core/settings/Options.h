#pragma once

#include <string>

namespace velmora {

// The user's settings. Plain values: a copy is what a worker or a dialog
// works on.
class COptions {
public:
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

    // Section "Network": where the three services are.
    std::string apiHost = "https://api.guildwars2.com";
    std::string ratingsHost = "http://gw2stats.net";
    std::string updateHost; // empty: no update check
    std::string caFile;     // extra certificate authority file, optional
};

} // namespace velmora
