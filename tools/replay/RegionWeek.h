#pragma once

#include "MatchSimulation.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmora::replay {

class CGuildRoster;

struct CWorldRating {
    int world = 0;
    double startRating = 0;
    double currentRating = 0;
    double startDeviation = 0;
    double currentDeviation = 0;
    double volatility = 0;
    int startRank = 0;
    int currentRank = 0;
};

// The matches of one region (1 North America, 2 Europe) in the week that
// contains a time: worlds paired by rating, three to a match, strongest
// first. A new week brings new ratings and new pairings.
class CRegionWeek {
public:
    static constexpr TimeSec kWeekSeconds = 7 * 24 * 3600;

    CRegionWeek(int region, std::uint64_t seed, TimeSec time, const CGuildRoster& guilds);

    // The week starts: North America on Saturday 01:00 UTC, Europe on
    // Friday 18:00 UTC.
    static TimeSec WeekStart(int region, TimeSec time);

    // Runs every match forward; moves on to a later week when time leaves this one.
    void AdvanceTo(TimeSec time);

    int Region() const { return region_; }
    TimeSec Start() const { return start_; }
    const std::vector<std::unique_ptr<CMatchSimulation>>& Matches() const { return matches_; }
    const std::vector<CWorldRating>& Ratings() const { return ratings_; }

private:
    void BuildWeek(TimeSec start);

    int region_;
    std::uint64_t seed_;
    const CGuildRoster& guilds_;
    TimeSec start_ = 0;
    std::vector<CWorldRating> ratings_;
    std::vector<std::unique_ptr<CMatchSimulation>> matches_;
};

} // namespace velmora::replay
