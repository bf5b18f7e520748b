#pragma once

#include "core/time/Clock.h"

#include <array>
#include <cstdint>

namespace velmora {

// Values per team, indexed by team code (slot 0, neutral, stays 0).
template <typename T> using PerTeam = std::array<T, 4>;
// Values per map and team: [map][team]; map 0 is the whole match, 1..4 the maps.
template <typename T> using PerMapTeam = std::array<PerTeam<T>, 5>;

// What one team holds, rebuilt on every snapshot.
struct CTeamCounts {
    int guildClaims = 0;
    int bloodlust = 0;
    int ruins = 0;
    int camps = 0;
    int towers = 0;
    int keeps = 0;
    int castles = 0;
};

// The count block: one record per team code (slot 0 unused).
using CountBlock = PerTeam<CTeamCounts>;

// Objective points (credited at ticks) and kill points per map and team over
// one period. Map 0 holds the sums over the four maps.
struct CSplitSums {
    PerMapTeam<std::int64_t> objective{};
    PerMapTeam<std::int64_t> kill{};

    std::int64_t Total(int map, int team) const { return objective[map][team] + kill[map][team]; }
};

// The statistics derived from the snapshots since the match was selected.
// Shares are per mille (0..1000).
struct CMatchStatistics {
    // Points per tick of the objectives held: [0][team] totals, [map][team].
    PerMapTeam<int> ppt{};
    // Scores of the latest snapshot: [0][team] totals, [map][team].
    PerMapTeam<int> score{};
    CountBlock counts{};
    // Borderlands (maps 1..3) whose bloodlust bonus the team holds.
    PerTeam<int> bloodlust{};
    // Share of each map in the team's own total: [map][team], maps 1..4.
    // [0][team]: the team's share of the sum of the three totals.
    PerMapTeam<int> scoreShare{};
    // Whether the latest snapshot carried a score tick.
    bool tickDetected = false;
    int tickCount = 0;
    // Of the latest snapshot: tick points and kill points per [map][team].
    PerMapTeam<int> tickPoints{};
    PerMapTeam<int> killPoints{};
    // Split sums since tracking started and over the last hour.
    CSplitSums sinceTracking;
    CSplitSums lastHour;
};

} // namespace velmora
