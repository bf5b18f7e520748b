/*
 * Builds one region's week. BuildWeek takes the anchored week start, seeds a generator from seed,
 * week and region, draws ratings for every world of the region and ranks them. It then groups the
 * worlds three at a time, in start-rating order, into match simulations. AdvanceTo rebuilds all of
 * this once time reaches the week's end, then runs every match forward. Ratings and pairings
 * therefore depend only on the seed, the region and the week.
 */
#include "RegionWeek.h"

#include "ReplayRandom.h"
#include "WorldTable.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmora::replay {

namespace {

// 1970-01-01 was a Thursday.
constexpr TimeSec kDay = 24 * 3600;
constexpr TimeSec kNorthAmericaAnchor = 2 * kDay + 1 * 3600; // Saturday 01:00
constexpr TimeSec kEuropeAnchor = 1 * kDay + 18 * 3600;      // Friday 18:00

// Rounds toward negative infinity, unlike '/', so times before the anchor still land in the week
// that contains them. For example, FloorDiv(-1, 7) is -1, not 0.
TimeSec FloorDiv(TimeSec value, TimeSec divisor) {
    const TimeSec quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

double Rounded(double value, double scale) {
    return std::round(value * scale) / scale;
}

} // namespace

// Any region other than 1 uses the Europe anchor. Example for North America: a time of anchor + 10
// days gives floor(10 / 7) = 1, so the week starts at anchor + 7 days.
TimeSec CRegionWeek::WeekStart(int region, TimeSec time) {
    const TimeSec anchor = region == 1 ? kNorthAmericaAnchor : kEuropeAnchor;
    return anchor + FloorDiv(time - anchor, kWeekSeconds) * kWeekSeconds;
}

CRegionWeek::CRegionWeek(int region, std::uint64_t seed, TimeSec time, const CGuildRoster& guilds)
    : region_(region), seed_(seed), guilds_(guilds) {
    BuildWeek(WeekStart(region, time));
}

void CRegionWeek::BuildWeek(TimeSec start) {
    start_ = start;
    // Start is the anchor plus k whole weeks, and the anchor is less than a week, so this floor
    // division gives k. That k serves only as a seed label.
    const auto week = static_cast<std::uint64_t>(FloorDiv(start, kWeekSeconds));
    // The label week * 4 + region keeps the two regions' draws apart within the same week.
    CReplayRandom random(CReplayRandom::Mix(seed_, week * 4 + static_cast<std::uint64_t>(region_)));

    ratings_.clear();
    for (const auto& world : AllWorlds()) {
        if (world.Region() != region_) {
            continue;
        }
        CWorldRating rating;
        rating.world = world.id;
        // Start ratings fall in [800, 2300) and deviations in [160, 180). The current values are
        // rounded to 8 decimals, the others to 4.
        rating.startRating = Rounded(800 + random.Unit() * 1500, 10000);
        rating.startDeviation = Rounded(160 + random.Unit() * 20, 10000);
        rating.currentDeviation = Rounded(rating.startDeviation - random.Unit() * 5, 100000000);
        rating.volatility = Rounded(0.65 + random.Unit() * 0.1, 10000);
        rating.currentRating = Rounded(rating.startRating + (random.Unit() - 0.5) * 120, 100000000);
        ratings_.push_back(rating);
    }
    // Ranking uses sorted copies, so ratings_ keeps the world table's order. Rank 1 is the highest
    // rating, and ties keep the order that std::sort happens to give.
    auto byStart = ratings_;
    std::sort(byStart.begin(), byStart.end(),
              [](const auto& a, const auto& b) { return a.startRating > b.startRating; });
    auto byCurrent = ratings_;
    std::sort(byCurrent.begin(), byCurrent.end(),
              [](const auto& a, const auto& b) { return a.currentRating > b.currentRating; });
    for (auto& rating : ratings_) {
        auto rankIn = [&](const std::vector<CWorldRating>& order) {
            return static_cast<int>(
                       std::find_if(order.begin(), order.end(),
                                    [&](const auto& r) { return r.world == rating.world; }) -
                       order.begin()) +
                   1;
        };
        rating.startRank = rankIn(byStart);
        rating.currentRank = rankIn(byCurrent);
    }

    matches_.clear();
    // Only full triples form matches; with 11 worlds, for example, the last 2 play no match. Match
    // 1 takes the three highest start ratings.
    for (std::size_t i = 0; i + 3 <= byStart.size(); i += 3) {
        const int number = static_cast<int>(i / 3) + 1;
        std::array<int, 3> worlds{byStart[i].world, byStart[i + 1].world, byStart[i + 2].world};
        // The label week * 64 + region * 16 + number keeps match seeds apart across regions as
        // long as a region has fewer than 16 matches.
        const std::uint64_t matchSeed = CReplayRandom::Mix(
            seed_, week * 64 + static_cast<std::uint64_t>(region_ * 16 + number));
        matches_.push_back(std::make_unique<CMatchSimulation>(
            std::to_string(region_) + "-" + std::to_string(number), worlds, start_,
            start_ + kWeekSeconds, matchSeed, guilds_));
    }
}

// Only a time at or past the week's end builds a new week, which also resets every match. Earlier
// times, including times before start_, keep the current week.
void CRegionWeek::AdvanceTo(TimeSec time) {
    if (time >= start_ + kWeekSeconds) {
        BuildWeek(WeekStart(region_, time));
    }
    for (auto& match : matches_) {
        match->AdvanceTo(time);
    }
}

} // namespace velmora::replay
