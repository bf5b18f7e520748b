#include "core/siege/SiegeTimers.h"
#include "core/messages/MessageCodes.h"
#include "core/siege/SiegeTimerRules.h"
#include "core/siege/SiegeWarningNotice.h"
#include "core/tracking/DashboardEngine.h"
#include "support/RecordingViews.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// 2014-05-13 12:00:00 UTC.
constexpr TimeSec kNoon = 1399982400;
constexpr int kId = 12;

// Reports as (code, value) pairs.
class CReportLog final : public IReportSink {
public:
    void Post(CReport report) override { reports.emplace_back(report.code, report.value); }
    std::vector<std::pair<int, std::int64_t>> reports;
};

std::pair<int, std::int64_t> Sound() {
    return {report::kPlaySound, 15};
}
std::pair<int, std::int64_t> Notice(int id, int minutes) {
    return {report::kSiegeWarning, (static_cast<std::int64_t>(id) << 16) | minutes};
}

class SiegeTimersTest : public ::testing::Test {
protected:
    CManualClock clock{kNoon};
    CSiegeTable table;
    CReportLog log;
    CSiegeTimers timers{clock, table, log};
};

// One tick `remaining` seconds before the hour of a fresh refresh is up.
struct CMomentCase {
    const char* name;
    std::int64_t remaining;
    const char16_t* text;
    int image;
    int warningMinutes;
    bool activeAfter;
};

void PrintTo(const CMomentCase& c, std::ostream* out) {
    *out << c.name;
}

class SiegeMomentTest : public SiegeTimersTest,
                        public ::testing::WithParamInterface<CMomentCase> {};

TEST_P(SiegeMomentTest, TextImageAndWarningOfTheFirstTick) {
    const CMomentCase& c = GetParam();
    // Refreshed with the siege kinds of bits 0 and 9 (stage 0), ticked once.
    ASSERT_TRUE(table.Refresh(kId, kNoon, 0x201));
    clock.Set(kNoon + 3600 - c.remaining);
    const CSiegeTick tick = timers.Tick({kId});
    ASSERT_EQ(tick.rows.size(), 1u);
    const CSiegeRowTime& row = tick.rows[0];
    EXPECT_TRUE(row.shown);
    EXPECT_EQ(row.remaining, c.remaining);
    EXPECT_EQ(row.text, c.text);
    EXPECT_EQ(row.image, c.image);
    EXPECT_EQ(row.warningMinutes, c.warningMinutes);
    EXPECT_EQ(tick.running, 1);
    EXPECT_EQ(table.Reset(kId).active != 0, c.activeAfter);
    EXPECT_EQ(table.Reset(kId).siegeKinds, 0x201);
    if (c.warningMinutes == 0) {
        EXPECT_THAT(log.reports, IsEmpty());
    } else {
        EXPECT_THAT(log.reports, ElementsAre(Sound(), Notice(kId, c.warningMinutes)));
    }
    // The stage stays at the warning given (15, 10, 5 minutes: 1, 2, 3) or
    // at none before the first; an expired entry is back at none.
    int stage = 0;
    if (c.activeAfter && c.remaining < 900) {
        stage = c.remaining < 300 ? 3 : (c.remaining < 600 ? 2 : 1);
        stage = c.remaining < 60 ? 0 : stage;
    }
    EXPECT_EQ(table.Reset(kId).warningStage, stage);
}

INSTANTIATE_TEST_SUITE_P(Moments, SiegeMomentTest,
                         ::testing::Values(
                             // A reset time ahead of the clock: 61 minutes left show as "01:00",
                             // no time picture.
                             CMomentCase{"SixtyOneMinutes", 3660, u"01:00", 0, 0, true},
                             CMomentCase{"FullHour", 3600, u"00:00", 0, 0, true},
                             CMomentCase{"FirstSecond", 3599, u"59:59", 11, 0, true},
                             CMomentCase{"FiftyFiveMinutes", 3300, u"55:00", 11, 0, true},
                             CMomentCase{"FiftyFourMinutes", 3299, u"54:59", 12, 0, true},
                             CMomentCase{"FifteenMinutes", 900, u"15:00", 19, 0, true},
                             CMomentCase{"FourteenFiftyNine", 899, u"14:59", 20, 15, true},
                             // The first tick in a later window gives that window's warning only.
                             CMomentCase{"TenMinutes", 600, u"10:00", 20, 15, true},
                             CMomentCase{"NineFiftyNine", 599, u"09:59", 21, 10, true},
                             CMomentCase{"FiveMinutes", 300, u"05:00", 21, 10, true},
                             CMomentCase{"FourFiftyNine", 299, u"04:59", 22, 5, true},
                             CMomentCase{"OneMinute", 60, u"01:00", 22, 5, true},
                             CMomentCase{"LastMinute", 59, u"00:59", 23, 0, true},
                             CMomentCase{"LastSecond", 0, u"00:00", 23, 0, true},
                             CMomentCase{"Expired", -1, u"00:00", 24, 0, false},
                             CMomentCase{"LongExpired", -7201, u"00:00", 24, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Refresh at 12:00:00 and a tick every second: warnings right after 12:45,
// 12:50 and 12:55, the last minute without one, expiry at 13:00:01.
TEST_F(SiegeTimersTest, AnHourOfTicks) {
    ASSERT_TRUE(timers.Refresh(kId, 0x3));
    std::vector<std::pair<TimeSec, int>> warnings;
    std::vector<std::pair<TimeSec, int>> images;
    int lastImage = -1;
    TimeSec expiredAt = 0;
    for (TimeSec t = kNoon; t <= kNoon + 3602; ++t) {
        clock.Set(t);
        const CSiegeTick tick = timers.Tick({kId});
        const CSiegeRowTime& row = tick.rows[0];
        if (!row.shown) {
            EXPECT_EQ(t, kNoon + 3602);
            EXPECT_EQ(tick.running, 0);
            continue;
        }
        if (row.warningMinutes != 0) {
            warnings.emplace_back(t - kNoon, row.warningMinutes);
        }
        if (row.image != lastImage) {
            images.emplace_back(t - kNoon, row.image);
            lastImage = row.image;
        }
        if (table.Reset(kId).active == 0 && expiredAt == 0) {
            expiredAt = t - kNoon;
        }
    }
    EXPECT_THAT(warnings,
                ElementsAre(std::pair<TimeSec, int>{2701, 15}, std::pair<TimeSec, int>{3001, 10},
                            std::pair<TimeSec, int>{3301, 5}));
    EXPECT_EQ(log.reports.size(), 6u);
    EXPECT_EQ(expiredAt, 3601);
    std::vector<std::pair<TimeSec, int>> expectedImages = {{0, 0}};
    for (int image = 11; image <= 22; ++image) {
        // Image 11 from 12:00:01, then one step every five minutes.
        expectedImages.emplace_back(image == 11 ? 1 : (image - 11) * 300 + 1, image);
    }
    expectedImages.emplace_back(3541, 23);
    expectedImages.emplace_back(3601, 24);
    EXPECT_EQ(images, expectedImages);
}

// A refresh in a warning window starts over: all warnings come again.
TEST_F(SiegeTimersTest, RefreshStartsTheWarningsOver) {
    timers.Refresh(kId, 0);
    clock.Set(kNoon + 3600 - 299);
    timers.Tick({kId});
    EXPECT_EQ(table.Reset(kId).warningStage, 3);
    timers.Refresh(kId, 0x10);
    EXPECT_EQ(table.Reset(kId).warningStage, 0);
    EXPECT_EQ(table.Reset(kId).siegeKinds, 0x10);
    const TimeSec refreshed = clock.Now();
    log.reports.clear();
    for (const TimeSec left : {899, 599, 299}) {
        clock.Set(refreshed + 3600 - left);
        timers.Tick({kId});
    }
    EXPECT_THAT(log.reports, ElementsAre(Sound(), Notice(kId, 15), Sound(), Notice(kId, 10),
                                         Sound(), Notice(kId, 5)));
}

// Two rows of one place show the same time; the stage lives in the entry,
// so each warning comes once.
TEST_F(SiegeTimersTest, TwoRowsOfOnePlaceWarnOnce) {
    table.Refresh(kId, kNoon, 0);
    clock.Set(kNoon + 3600 - 899);
    const CSiegeTick tick = timers.Tick({kId, 40, kId});
    EXPECT_EQ(tick.rows[0].text, u"14:59");
    EXPECT_EQ(tick.rows[2].text, u"14:59");
    EXPECT_EQ(tick.rows[0].warningMinutes, 15);
    EXPECT_EQ(tick.rows[2].warningMinutes, 0);
    EXPECT_FALSE(tick.rows[1].shown); // place 40 was never refreshed
    EXPECT_EQ(tick.running, 2);
    EXPECT_THAT(log.reports, ElementsAre(Sound(), Notice(kId, 15)));
}

// The tick in which a countdown ends shows it expired in every row of its
// place; the next tick shows none of them.
TEST_F(SiegeTimersTest, TwoRowsOfOnePlaceExpireTogether) {
    table.Refresh(kId, kNoon, 0);
    clock.Set(kNoon + 3601);
    CSiegeTick tick = timers.Tick({kId, -1, kId});
    for (const std::size_t row : {0u, 2u}) {
        EXPECT_TRUE(tick.rows[row].shown) << row;
        EXPECT_EQ(tick.rows[row].text, u"00:00") << row;
        EXPECT_EQ(tick.rows[row].image, 24) << row;
    }
    EXPECT_EQ(tick.running, 2);
    EXPECT_EQ(table.Reset(kId).active, 0);
    clock.Set(kNoon + 3602);
    tick = timers.Tick({kId, -1, kId});
    EXPECT_FALSE(tick.rows[0].shown);
    EXPECT_FALSE(tick.rows[2].shown);
    EXPECT_EQ(tick.running, 0);
    EXPECT_TRUE(log.reports.empty());
}

// Rows without a location, with an id outside 1..88 or of a stopped
// countdown show nothing and do not keep the timer running.
TEST_F(SiegeTimersTest, RowsWithoutARunningCountdown) {
    table.Refresh(88, kNoon, 0);
    table.Refresh(1, kNoon - 4000, 0); // expires on the first tick
    clock.Set(kNoon + 10);
    CSiegeTick tick = timers.Tick({-1, 0, 89, 1000, 1, 88});
    EXPECT_THAT(std::vector<bool>({tick.rows[0].shown, tick.rows[1].shown, tick.rows[2].shown,
                                   tick.rows[3].shown, tick.rows[4].shown, tick.rows[5].shown}),
                ElementsAre(false, false, false, false, true, true));
    EXPECT_EQ(tick.running, 2);
    tick = timers.Tick({-1, 1});
    EXPECT_EQ(tick.running, 0);
    EXPECT_FALSE(timers.Refresh(0, 1));
    EXPECT_FALSE(timers.Refresh(89, 1));
    EXPECT_EQ(table.Reset(0).active, 0);
}

// A wall clock set back keeps each countdown's time left (the warnings
// keep their moment); a clock set forward is time that passed.
TEST_F(SiegeTimersTest, ClockJumpingBackKeepsTheTimeLeft) {
    timers.Refresh(kId, 0);
    clock.Set(kNoon + 1800);
    EXPECT_EQ(timers.Tick({kId}).rows[0].text, u"30:00");

    clock.Set(kNoon + 600); // twenty minutes back
    CSiegeTick tick = timers.Tick({kId});
    EXPECT_EQ(tick.rows[0].remaining, 1800);
    EXPECT_EQ(tick.rows[0].text, u"30:00");
    EXPECT_EQ(tick.rows[0].image, 16);

    clock.Advance(900);
    EXPECT_EQ(timers.Tick({kId}).rows[0].warningMinutes, 0); // 15:00 left
    clock.Advance(1);
    tick = timers.Tick({kId});
    EXPECT_EQ(tick.rows[0].text, u"14:59");
    EXPECT_EQ(tick.rows[0].warningMinutes, 15);

    // A refresh after a jump back starts a full hour from the new time.
    clock.Set(kNoon);
    timers.Refresh(kId, 0);
    clock.Advance(1);
    EXPECT_EQ(timers.Tick({kId}).rows[0].text, u"59:59");

    // Forward: the windows passed in between are skipped.
    clock.Advance(3600 - 1 - 200);
    tick = timers.Tick({kId});
    EXPECT_EQ(tick.rows[0].text, u"03:20");
    EXPECT_EQ(tick.rows[0].warningMinutes, 5);
}

// An expired countdown stays stopped when the clock goes back.
TEST_F(SiegeTimersTest, ClockJumpingBackDoesNotRestartAnExpiredCountdown) {
    timers.Refresh(kId, 0);
    clock.Set(kNoon + 3601);
    EXPECT_EQ(timers.Tick({kId}).rows[0].image, 24);
    clock.Set(kNoon + 100);
    const CSiegeTick tick = timers.Tick({kId});
    EXPECT_FALSE(tick.rows[0].shown);
    EXPECT_EQ(tick.running, 0);
}

// The warnings through the dashboard's report handling: sound 15 plays even
// with sounds off, and the notice becomes popup 100.
TEST(SiegeWarningReportsTest, BecomeSoundFifteenAndPopupHundredWithSoundsOff) {
    CManualClock clock(kNoon);
    CRecordingViews views;
    CDashboardEngine engine(clock, views.Views());
    COptions options;
    options.sound = 0;
    engine.ApplyOptions(options);
    class CToEngine final : public IReportSink {
    public:
        explicit CToEngine(CDashboardEngine& engine) : engine_(engine) {}
        void Post(CReport report) override { engine_.HandleReport(std::move(report)); }

    private:
        CDashboardEngine& engine_;
    } sink(engine);
    CSiegeTable table;
    CSiegeTimers timers(clock, table, sink);
    timers.Refresh(83, 0);
    views.ClearEvents();
    clock.Set(kNoon + 3600 - 540);
    timers.Tick({83});
    ASSERT_EQ(views.events.size(), 2u);
    EXPECT_EQ(views.events[0].kind, "sound");
    EXPECT_THAT(views.events[0].numbers, ElementsAre(15));
    EXPECT_EQ(views.events[1].kind, "popup");
    EXPECT_THAT(views.events[1].numbers, ElementsAre(100, 83));
    EXPECT_EQ(views.events[1].texts[0], u"Siege expires in 10 Minutes");
}

// Report 59 carries the entry id in its high 16 bits: only 1..88 are used.
TEST(SiegeWarningNoticeTest, IdsOutsideTheTableAreRejected) {
    struct CCase {
        std::int64_t value;
        int id; // 0: rejected
        int minutes;
    };
    const CCase cases[] = {
        {(7 << 16) | 10, 7, 10},
        {(1 << 16) | 15, 1, 15},
        {(88 << 16) | 5, 88, 5},
        {(0 << 16) | 15, 0, 0},
        {(89 << 16) | 5, 0, 0},
        {0xFFFF0005, 0, 0},
        {-1, 0, 0},
        {(1LL << 32) | (7 << 16) | 5, 0, 0},
    };
    CManualClock clock(kNoon);
    CRecordingViews views;
    CDashboardEngine engine(clock, views.Views());
    for (const CCase& c : cases) {
        const auto notice = CSiegeWarningNotice::Unpack(c.value);
        EXPECT_EQ(notice.has_value(), c.id != 0) << c.value;
        if (notice) {
            EXPECT_EQ(notice->id, c.id);
            EXPECT_EQ(notice->minutes, c.minutes);
            EXPECT_EQ(notice->Pack(), c.value);
        }
        views.ClearEvents();
        engine.HandleReport(CReport::Value(report::kSiegeWarning, c.value));
        EXPECT_EQ(views.OfKind("popup").size(), c.id != 0 ? 1u : 0u) << c.value;
    }
}

TEST(SiegeResetTest, WarningTextOfEachStage) {
    const std::pair<int, const char16_t*> cases[] = {
        {0, u""}, {1, u"1st Warning"}, {2, u"2nd Warning"}, {3, u"Last Warning"}, {4, u""},
        {-1, u""}};
    for (const auto& [stage, text] : cases) {
        CSiegeReset reset;
        reset.warningStage = stage;
        EXPECT_EQ(reset.WarningText(), text) << stage;
    }
}

} // namespace
} // namespace velmora
