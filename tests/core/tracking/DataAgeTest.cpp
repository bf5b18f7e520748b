/*
 * Checks that CDataAge turns a received time into Current, Stale or NoData against a poll period,
 * and checks the seconds since that time that it reports.
 */
#include "core/tracking/DataAge.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr TimeSec kNow = 1'700'000'000;

// Stale only beyond two poll periods; a clock set back never makes a
// negative age.
TEST(DataAgeTest, NumbersTurnStaleBeyondTwoPollPeriods) {
    struct CCase {
        TimeSec secondsLater;
        int pollSeconds;
        EDataAge age;
        TimeSec shownSeconds;
    };
    // At a 10 s poll, 20 s later is still Current and 21 s is Stale, so only more than twice the
    // poll counts as stale; a 0 s poll makes 3 s Stale, and -5 s shows as 0.
    const CCase cases[] = {
        {0, 10, EDataAge::Current, 0},   {8, 10, EDataAge::Current, 8},
        {20, 10, EDataAge::Current, 20}, {21, 10, EDataAge::Stale, 21},
        {21, 30, EDataAge::Current, 21}, {61, 30, EDataAge::Stale, 61},
        {-5, 10, EDataAge::Current, 0},  {3, 0, EDataAge::Stale, 3},
    };
    for (const CCase& c : cases) {
        // A fresh object for each case, so no received time carries over from the case before.
        CDataAge age;
        age.Received(kNow);
        EXPECT_EQ(age.Age(kNow + c.secondsLater, c.pollSeconds), c.age)
            << c.secondsLater << " s at " << c.pollSeconds;
        EXPECT_EQ(age.SecondsSince(kNow + c.secondsLater), c.shownSeconds);
    }
}

TEST(DataAgeTest, NoSnapshotIsNoDataNotStale) {
    CDataAge age;
    EXPECT_EQ(age.Age(kNow, 10), EDataAge::NoData);
    age.Received(kNow);
    age.Reset();
    EXPECT_EQ(age.Age(kNow + 1000, 10), EDataAge::NoData);
    EXPECT_EQ(age.SecondsSince(kNow + 1000), 0);
}

} // namespace
} // namespace velmora
