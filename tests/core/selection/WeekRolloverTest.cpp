#include "core/selection/WeekRollover.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr TimeSec kEnd = 1'700'000'000;
constexpr int kHome = 2101;

CMatchEntry Match(int green, int blue, int red, TimeSec end) {
    CMatchEntry match;
    match.greenWorld = green;
    match.blueWorld = blue;
    match.redWorld = red;
    match.endTime = end;
    return match;
}

class WeekRolloverTest : public ::testing::Test {
protected:
    CManualClock clock{kEnd - 10};
    CWeekRollover week{clock};
};

// Nothing is due while the match runs; at its end the list is due at once,
// then once a minute while the home's new match is missing.
TEST_F(WeekRolloverTest, ReloadsAtTheEndThenEveryMinuteWhileWaiting) {
    week.Follow(kEnd);
    EXPECT_EQ(week.State(), EWeekState::Following);
    EXPECT_FALSE(week.ReloadDue());

    clock.Set(kEnd);
    EXPECT_EQ(week.State(), EWeekState::Waiting);
    ASSERT_TRUE(week.ReloadDue());
    week.ReloadStarted();
    EXPECT_FALSE(week.ReloadDue());
    clock.Advance(CWeekRollover::kWaitingReloadSeconds - 1);
    EXPECT_FALSE(week.ReloadDue());
    clock.Advance(1);
    EXPECT_TRUE(week.ReloadDue());

    // The same match again (its end unchanged) keeps the minute's rhythm.
    week.ReloadStarted();
    week.Follow(kEnd);
    EXPECT_FALSE(week.ReloadDue());
}

// The original service may say a match is over before its listed end.
TEST_F(WeekRolloverTest, AnEndReportedByTheServiceWaitsAtOnce) {
    week.Follow(kEnd);
    week.MatchEnded();
    EXPECT_EQ(week.State(), EWeekState::Waiting);
    EXPECT_TRUE(week.ReloadDue());
    // A new match to follow ends the waiting.
    week.Follow(kEnd + 7 * 24 * 3600);
    EXPECT_EQ(week.State(), EWeekState::Following);
}

// Far from the listed end the service only counts afresh; with no listed end
// its word is all there is.
TEST_F(WeekRolloverTest, AnEndReportedLongBeforeTheListedEndIsNoEnd) {
    const TimeSec now = clock.Now();
    week.Follow(now + CWeekRollover::kEarliestReportedEndSeconds + 1);
    week.MatchEnded();
    EXPECT_EQ(week.State(), EWeekState::Following);
    EXPECT_FALSE(week.ReloadDue());

    week.Follow(now + CWeekRollover::kEarliestReportedEndSeconds);
    week.MatchEnded();
    EXPECT_EQ(week.State(), EWeekState::Waiting);

    week.Follow(0);
    week.MatchEnded();
    EXPECT_EQ(week.State(), EWeekState::Waiting);
}

TEST_F(WeekRolloverTest, AMatchOfUnknownEndIsNeverWaitedFor) {
    week.Follow(0);
    clock.Set(kEnd + 1000);
    EXPECT_EQ(week.State(), EWeekState::Following);
    EXPECT_FALSE(week.ReloadDue());
}

// The week's match ids come back: only a later end marks the new match.
TEST_F(WeekRolloverTest, OnlyAHomeMatchEndingLaterIsTheNewMatch) {
    week.Follow(kEnd);
    clock.Set(kEnd + 5);
    const TimeSec nextWeek = kEnd + 7 * 24 * 3600;
    struct CCase {
        const char* name;
        std::vector<CMatchEntry> matches;
        EListVerdict verdict;
    };
    const CCase cases[] = {
        {"empty list", {}, EListVerdict::KeepWaiting},
        {"home in the ended match", {Match(1, kHome, 3, kEnd)}, EListVerdict::KeepWaiting},
        {"new week without the home", {Match(1, 2, 3, nextWeek)}, EListVerdict::KeepWaiting},
        {"home as red in the new week",
         {Match(1, 2, 3, nextWeek), Match(4, 5, kHome, nextWeek)},
         EListVerdict::FollowNewMatch},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(week.OnListLoaded(c.matches, kHome), c.verdict) << c.name;
    }
    // A team of the current service found through one of its worlds.
    CMatchEntry byWorld = Match(11, 12, 13, nextWeek);
    byWorld.blueAllWorlds = {kHome};
    EXPECT_EQ(week.OnListLoaded({byWorld}, kHome), EListVerdict::FollowNewMatch);
}

} // namespace
} // namespace velmora
