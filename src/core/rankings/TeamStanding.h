#pragma once

#include <string>

namespace velmora {

// One team of a match of the current web service, as the standings show it.
struct CTeamStanding {
    std::u16string matchId; // "2-1": region 2 (Europe), tier 1
    int region = 0;         // 1 North America, 2 Europe, 0 unknown
    int tier = 0;
    int side = 0;   // kTeamGreen, kTeamBlue or kTeamRed
    int teamId = 0; // the side's team, or its world before teams existed
    int victoryPoints = 0;
    int score = 0;
    int kills = 0;
    int deaths = 0;
    // 1 to 3 by victory points, then score; equal teams share a place.
    int place = 0;
};

} // namespace velmora
