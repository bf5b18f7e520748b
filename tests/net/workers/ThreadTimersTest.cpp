#include "net/workers/ThreadTimers.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ThreadTimers, TickFallsDueAfterOnePeriod) {
    CThreadTimers timers;
    timers.Set(101, 10000, 500);
    EXPECT_EQ(timers.NextDue(), 10500);
    EXPECT_FALSE(timers.TakeDue(10499).has_value());
    EXPECT_EQ(timers.TakeDue(10500), 101);
    EXPECT_FALSE(timers.TakeDue(10500).has_value());
    EXPECT_EQ(timers.NextDue(), 20500);
}

TEST(ThreadTimers, LateTicksMergeIntoOne) {
    struct Case {
        std::int64_t takenAt;
        std::int64_t nextDue;
    };
    // Period 10 s from 0: due at 10 s. Taken late, the following tick keeps
    // the timer's rhythm and comes after the time it was taken.
    const Case cases[] = {
        {10000, 20000}, {19999, 20000}, {20000, 30000}, {35000, 40000}, {1000000, 1010000},
    };
    for (const Case& c : cases) {
        CThreadTimers timers;
        timers.Set(101, 10000, 0);
        EXPECT_EQ(timers.TakeDue(c.takenAt), 101) << c.takenAt;
        EXPECT_FALSE(timers.TakeDue(c.takenAt).has_value()) << c.takenAt;
        EXPECT_EQ(timers.NextDue(), c.nextDue) << c.takenAt;
    }
}

TEST(ThreadTimers, KillSetAgainAndSeveralTimers) {
    CThreadTimers timers;
    timers.Set(1, 300, 0);
    timers.Set(2, 100, 0);
    EXPECT_EQ(timers.TakeDue(300), 2); // the earliest due first
    EXPECT_EQ(timers.TakeDue(300), 1);
    timers.Kill(2);
    EXPECT_FALSE(timers.Has(2));
    EXPECT_EQ(timers.NextDue(), 600);
    timers.Set(1, 50, 590); // setting again restarts it
    EXPECT_EQ(timers.NextDue(), 640);
    timers.Kill(1);
    EXPECT_FALSE(timers.NextDue().has_value());
    timers.Set(3, 0, 0); // a zero period still waits
    EXPECT_EQ(timers.NextDue(), 1);
}

} // namespace
} // namespace velmora
