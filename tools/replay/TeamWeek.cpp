/*
 * Builds one region's team matches for the week containing a time. WeekStart finds that week.
 * BuildWeek deals the region's worlds to shuffled teams and starts a CMatchSimulation for each
 * group of three. AdvanceTo rebuilds the week once time passes its end, then drives every
 * simulation forward.
 */
#include "TeamWeek.h"

#include "ReplayRandom.h"
#include "WorldTable.h"

#include <algorithm>
#include <string>

namespace velmora::replay {

namespace {

// 1970-01-01 was a Thursday.
constexpr TimeSec kDay = 24 * 3600;
constexpr TimeSec kNorthAmericaAnchor = 2 * kDay + 2 * 3600; // Saturday 02:00
constexpr TimeSec kEuropeAnchor = 1 * kDay + 18 * 3600;      // Friday 18:00
// Mixed into the seed so the teams' weeks differ from the worlds' weeks.
constexpr std::uint64_t kTeamLabel = 0x7EA3;

// Rounds toward minus infinity: C++ gives -1 / 7 as 0, this gives -1, so a time before an anchor
// falls in the earlier week.
TimeSec FloorDiv(TimeSec value, TimeSec divisor) {
    const TimeSec quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

template <typename T> void Shuffle(std::vector<T>& items, CReplayRandom& random) {
    for (std::size_t i = items.size(); i > 1; --i) {
        std::swap(items[i - 1], items[random.Below(static_cast<std::uint32_t>(i))]);
    }
}

} // namespace

TimeSec CTeamWeek::WeekStart(int region, TimeSec time) {
    const TimeSec anchor = region == 1 ? kNorthAmericaAnchor : kEuropeAnchor;
    // One second before the anchor, FloorDiv gives -1 and so the previous week's start. Region 1
    // takes the North American anchor; any other value takes the European one.
    return anchor + FloorDiv(time - anchor, kWeekSeconds) * kWeekSeconds;
}

CTeamWeek::CTeamWeek(int region, std::uint64_t seed, TimeSec time, const CGuildRoster& guilds,
                     std::vector<int> teams)
    : region_(region), seed_(seed), guilds_(guilds), teams_(std::move(teams)) {
    BuildWeek(WeekStart(region, time));
}

void CTeamWeek::BuildWeek(TimeSec start) {
    start_ = start;
    // This is the count of weeks since the epoch, because start is the anchor (under one week)
    // plus whole weeks. It is mixed with the region as week*4+region.
    const auto week = static_cast<std::uint64_t>(FloorDiv(start, kWeekSeconds));
    CReplayRandom random(
        CReplayRandom::Mix(seed_ ^ kTeamLabel, week * 4 + static_cast<std::uint64_t>(region_)));

    // The region's legacy worlds, dealt to the teams in turn.
    std::vector<int> worlds;
    for (const auto& world : AllWorlds()) {
        if (world.Region() == region_) {
            worlds.push_back(world.id);
        }
    }
    std::vector<int> teams = teams_;
    // Both shuffles draw from one generator, so reordering them changes every draw for a given
    // seed.
    Shuffle(worlds, random);
    Shuffle(teams, random);
    std::vector<std::vector<int>> linked(teams.size());
    // World i goes to team i % teams: 12 worlds over 9 teams give the first three teams two worlds
    // each and the rest one. The empty check avoids a modulo by zero.
    for (std::size_t i = 0; i < worlds.size() && !teams.empty(); ++i) {
        linked[i % teams.size()].push_back(worlds[i]);
    }

    matches_.clear();
    // Only whole groups of three play; with 10 teams, three matches are built and the last team
    // has none.
    for (std::size_t i = 0; i + 3 <= teams.size(); i += 3) {
        const int number = static_cast<int>(i / 3) + 1;
        CTeamMatch match;
        std::array<int, 3> ids{};
        std::array<int, 3> guildWorlds{};
        for (std::size_t side = 0; side < 3; ++side) {
            ids[side] = teams[i + side];
            match.sides[side].push_back(teams[i + side]);
            const auto& own = linked[i + side];
            match.sides[side].insert(match.sides[side].end(), own.begin(), own.end());
            // A team with no worlds passes its own id for guild claims.
            guildWorlds[side] = own.empty() ? teams[i + side] : own.front();
        }
        // region*16+number keeps match seeds apart within a week while a region has fewer than 16
        // matches.
        const std::uint64_t matchSeed = CReplayRandom::Mix(
            seed_ ^ kTeamLabel, week * 64 + static_cast<std::uint64_t>(region_ * 16 + number));
        match.simulation = std::make_unique<CMatchSimulation>(
            std::to_string(region_) + "-" + std::to_string(number), ids, start_,
            start_ + kWeekSeconds - kEndBeforeNextWeek, matchSeed, guilds_, guildWorlds);
        matches_.push_back(std::move(match));
    }
}

void CTeamWeek::AdvanceTo(TimeSec time) {
    // Only a time past the week's end rebuilds, and the rebuild replaces every match and its
    // simulation. An earlier time keeps the current week.
    if (time >= start_ + kWeekSeconds) {
        BuildWeek(WeekStart(region_, time));
    }
    for (auto& match : matches_) {
        match.simulation->AdvanceTo(time);
    }
}

} // namespace velmora::replay
