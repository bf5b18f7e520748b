/*
 * Checks CStaleDataRule, which compares successive match snapshots with their poll times and
 * decides when the service data has stopped changing. Each test builds a fresh rule and a default
 * CWvWMatch, then calls Observe with rising times and reads IsStale, IsCatchUp, LastChange,
 * StatusText or IsQuietFlip. The cases require three unchanged polls and 120 s since the last
 * change before the rule reports stale data. The first changed snapshot after a stale period is
 * marked as a catch-up burst for that one poll only.
 */
#include "core/tracking/StaleDataRule.h"
#include "core/model/Codes.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr TimeSec kStart = 1744987260; // 2025-04-18 14:41:00 UTC

// Polls at the given seconds after kStart; changed says whether each snapshot
// differs from the one before. stale: what the rule says after each poll.
struct CPollCase {
    const char* name;
    // The three vectors are parallel: changed[i] and stale[i] describe the poll at at[i], so each
    // case must give them equal lengths.
    std::vector<TimeSec> at;
    std::vector<bool> changed;
    std::vector<bool> stale;
};

// In the second case the third unchanged poll comes at 30 s, but stale waits until 120 s after the
// change at 0. In the third case 125 s has passed after only two unchanged polls, so stale waits
// for the third at 130.
TEST(StaleDataRule, StaleAfterThreeUnchangedPollsAndTwoMinutes) {
    const CPollCase cases[] = {
        {"three polls over two minutes",
         {0, 40, 80, 120},
         {true, false, false, false},
         {false, false, false, true}},
        {"three polls within a minute wait for the two minutes",
         {0, 10, 20, 30, 119, 120},
         {true, false, false, false, false, false},
         {false, false, false, false, false, true}},
        {"two minutes with two polls wait for the third",
         {0, 60, 125, 130},
         {true, false, false, false},
         {false, false, false, true}},
        {"a change starts the count again",
         {0, 40, 80, 100, 140, 180, 220},
         {true, false, false, true, false, false, false},
         {false, false, false, false, false, false, true}},
        {"a change ends a stale period",
         {0, 60, 120, 180, 190},
         {true, false, false, false, true},
         {false, false, false, true, false}},
    };
    for (const CPollCase& c : cases) {
        CStaleDataRule rule;
        CWvWMatch snapshot;
        for (std::size_t i = 0; i < c.at.size(); ++i) {
            // The first poll always counts as the change the count starts from, so only later
            // polls bump a score to make the snapshot differ.
            if (c.changed[i] && i > 0) {
                ++snapshot.scores[0].redScore;
            }
            rule.Observe(snapshot, kStart + c.at[i]);
            EXPECT_EQ(rule.IsStale(), c.stale[i]) << c.name << ", poll " << i;
        }
    }
}

// Four polls 60 s apart make the rule stale. A single edit at 240 must then clear stale, flag the
// catch-up and move LastChange to that poll.
TEST(StaleDataRule, EveryPartOfTheMatchCountsAsAChange) {
    const std::pair<const char*, void (*)(CWvWMatch&)> changes[] = {
        {"whole-match score", [](CWvWMatch& m) { m.scores[0].greenScore = 5; }},
        {"map score", [](CWvWMatch& m) { m.scores[kMapCenter].blueScore = 5; }},
        {"bloodlust", [](CWvWMatch& m) { m.scores[kMapRed].bloodlustHolder = kTeamRed; }},
        {"owner", [](CWvWMatch& m) { m.objectives[9].owner = kTeamBlue; }},
        {"guild", [](CWvWMatch& m) { m.objectives[76].guildId = u"AB-12"; }},
        {"flip time", [](CWvWMatch& m) { m.objectives[1].lastFlipped = kStart - 5; }},
        {"claim time", [](CWvWMatch& m) { m.objectives[1].claimedAt = kStart - 5; }},
    };
    for (const auto& [name, change] : changes) {
        CStaleDataRule rule;
        CWvWMatch snapshot;
        for (TimeSec t = 0; t <= 180; t += 60) {
            rule.Observe(snapshot, kStart + t);
        }
        ASSERT_TRUE(rule.IsStale()) << name;
        change(snapshot);
        rule.Observe(snapshot, kStart + 240);
        EXPECT_FALSE(rule.IsStale()) << name;
        EXPECT_TRUE(rule.IsCatchUp()) << name;
        EXPECT_EQ(rule.LastChange(), kStart + 240) << name;
    }
}

TEST(StaleDataRule, TheStatusNamesTheLastChangeInLocalTime) {
    // StatusText formats the change time as local time, so the zone is pinned to UTC and reread
    // before any text is made.
    setenv("TZ", "UTC", 1);
    tzset();
    CStaleDataRule rule;
    CWvWMatch snapshot;
    rule.Observe(snapshot, kStart + 30); // 14:41:30
    EXPECT_EQ(rule.StatusText(), u"");
    for (TimeSec t = 90; t <= 210; t += 60) {
        rule.Observe(snapshot, kStart + t);
    }
    // The time shown is that of the first poll, at kStart + 30, cut to minutes, not that of any
    // later unchanged poll.
    EXPECT_EQ(rule.StatusText(), u"No change from the service since 14:41");
    rule.Reset();
    EXPECT_FALSE(rule.IsStale());
    EXPECT_EQ(rule.LastChange(), 0);
}

// A flip is quiet only during a catch-up burst and only if it is at least 300 s older than now:
// now - 300 is quiet, now - 299 is not.
TEST(StaleDataRule, OnlyOldFlipsOfACatchUpBurstAreQuiet) {
    CStaleDataRule rule;
    CWvWMatch snapshot;
    const TimeSec now = kStart + 300;
    for (TimeSec t = 0; t <= 180; t += 60) {
        rule.Observe(snapshot, kStart + t);
    }
    EXPECT_FALSE(rule.IsQuietFlip(now - 600, now)) << "no burst yet";
    snapshot.objectives[5].owner = kTeamGreen;
    rule.Observe(snapshot, now);
    ASSERT_TRUE(rule.IsCatchUp());
    EXPECT_TRUE(rule.IsQuietFlip(now - 300, now));
    EXPECT_TRUE(rule.IsQuietFlip(now - 3600, now));
    EXPECT_FALSE(rule.IsQuietFlip(now - 299, now));
    EXPECT_FALSE(rule.IsQuietFlip(0, now)) << "no exact time: not known to be old";
    // The burst is one snapshot; the next ones are ordinary again.
    rule.Observe(snapshot, now + 10);
    EXPECT_FALSE(rule.IsCatchUp());
    EXPECT_FALSE(rule.IsQuietFlip(now - 600, now + 10));
    // A change without a stale period before it is no burst.
    snapshot.objectives[6].owner = kTeamRed;
    rule.Observe(snapshot, now + 20);
    EXPECT_FALSE(rule.IsCatchUp());
}

} // namespace
} // namespace velmora
