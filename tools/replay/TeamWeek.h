#pragma once

#include "MatchSimulation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora::replay {

class CGuildRoster;

// The matches of one region (1 North America, 2 Europe) on the current web
// service in the week that contains a time: teams, three to a match, drawn
// anew each week, each team with one or two of the region's legacy worlds
// (whose guilds claim for it). Weeks begin on Saturday 02:00 UTC (North
// America) and Friday 18:00 UTC (Europe); a match ends two minutes before
// the next week.
class CTeamWeek {
public:
    static constexpr TimeSec kWeekSeconds = 7 * 24 * 3600;
    static constexpr TimeSec kEndBeforeNextWeek = 120;

    struct CTeamMatch {
        std::unique_ptr<CMatchSimulation> simulation;
        SideWorlds sides; // red, blue, green: the team, then its worlds
    };

    // teams: the team ids of the region.
    CTeamWeek(int region, std::uint64_t seed, TimeSec time, const CGuildRoster& guilds,
              std::vector<int> teams);

    static TimeSec WeekStart(int region, TimeSec time);

    // Runs every match forward; moves on to a later week when time leaves this one.
    void AdvanceTo(TimeSec time);

    int Region() const { return region_; }
    const std::vector<CTeamMatch>& Matches() const { return matches_; }

private:
    void BuildWeek(TimeSec start);

    int region_;
    std::uint64_t seed_;
    const CGuildRoster& guilds_;
    std::vector<int> teams_;
    TimeSec start_ = 0;
    std::vector<CTeamMatch> matches_;
};

} // namespace velmora::replay
