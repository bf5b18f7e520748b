/*
 * Exercises the dashboard engine's timer-driven rules against a manual clock and recording views
 * that log each view call as an event with a kind, numbers and texts. Tests write objectives
 * straight into engine state and claims rows into the views. They then fire OnCountdownTimer or
 * OnClockTimer, toggle tracking or feed worker reports, and inspect the recorded events. Static
 * helpers of CCountdownRules and CClockRules, FormatTimeSpan and CLocalTime::Sentinel are also
 * checked directly against fixed inputs. Every test starts in UTC so that clock texts, log names
 * and the sentinel are fixed.
 */
#include "EngineHarness.h"

#include "core/catalogue/Labels.h"
#include "core/model/Codes.h"
#include "core/time/LocalTime.h"
#include "core/tracking/ClockRules.h"
#include "core/tracking/CountdownRules.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr TimeSec kT = 1400000000;

// An engine with recording views and a few objectives set by hand.
class TimerRulesTest : public ::testing::Test {
protected:
    void SetUp() override { UseUtc(); }

    // Writes the objective at index id of the engine's mutable state, so id must lie inside that
    // array. since is the capture time the countdown measures from, and the name becomes Obj
    // followed by the id.
    CWvWObjective& Place(int id, int map, int type, int owner, TimeSec since, int captures,
                         const std::u16string& guildId = u"") {
        CWvWObjective& objective = engine.MutableState().objectives[static_cast<std::size_t>(id)];
        objective.id = id;
        objective.map = map;
        objective.type = type;
        objective.owner = owner;
        objective.since = since;
        objective.captureCount = captures;
        objective.guildId = guildId;
        objective.name = u"Obj" + FromLatin1(std::to_string(id));
        return objective;
    }

    // Inserts a claims row at the top of the list. itemData ties the row to an objective, and the
    // owner and claimer images are offset by 27 and 16, the same offsets DisplaySign is given
    // below.
    void AddRow(int itemData, int previousOwner = 1, int owner = 2) {
        CClaimsRow row;
        row.timeText = u"05:00";
        row.itemData = itemData;
        row.ownerImage = 27 + previousOwner;
        row.claimerImage = 16 + owner;
        views.InsertRowAtTop(row);
    }

    // The engine is declared after the clock and views, so both are built before it is constructed
    // from them.
    CManualClock clock{kT};
    CRecordingViews views;
    CDashboardEngine engine{clock, views.Views()};
};

// A claims-list row counting down a capture made `elapsed` seconds ago.
struct CCountdownCase {
    int elapsed;
    bool claimed;
    const char16_t* text;
    int image;
    int data;      // item data after the run
    int listImage; // objectives list, column 0
};

class CountdownTest : public TimerRulesTest,
                      public ::testing::WithParamInterface<CCountdownCase> {};

// The list image starts at -1 so that any image the engine sets is visible. protectionLeft is 300
// minus elapsed, and goes negative once the capture is more than 300 s old.
TEST_P(CountdownTest, TextImageAndItemDataAtTheMoment) {
    const CCountdownCase& c = GetParam();
    Place(5, 1, kTypeCamp, 1, kT - c.elapsed, 1, c.claimed ? u"G" : u"");
    AddRow(5);
    views.SetObjectiveImage(5, 0, -1);
    engine.OnCountdownTimer();
    EXPECT_EQ(views.claimsRows[0].timeText, c.text);
    EXPECT_EQ(views.claimsRows[0].timeImage, c.image);
    EXPECT_EQ(views.claimsRows[0].itemData, c.data);
    EXPECT_EQ(views.ObjectiveImage(5, 0), c.listImage);
    EXPECT_EQ(engine.State().objectives[5].protectionLeft, 300 - c.elapsed);
}

// The row image rises from 21 to 25 as time runs down. At zero it becomes 20 when unclaimed and 26
// when claimed. Item data falls to 0 only after 300 s, so at exactly zero the row still names its
// objective.
INSTANTIATE_TEST_SUITE_P(Moments, CountdownTest,
                         ::testing::Values(CCountdownCase{0, false, u"05:00", 21, 5, 21},
                                           CCountdownCase{1, false, u"04:59", 21, 5, 21},
                                           CCountdownCase{60, false, u"04:00", 22, 5, 22},
                                           CCountdownCase{239, true, u"01:01", 24, 5, 24},
                                           CCountdownCase{299, false, u"00:01", 25, 5, 25},
                                           CCountdownCase{300, false, u"00:00", 20, 5, 20},
                                           CCountdownCase{300, true, u"00:00", 26, 5, 26},
                                           CCountdownCase{301, false, u"00:00", 20, 0, 20},
                                           CCountdownCase{4000, true, u"00:00", 26, 0, 26}));

// Rows whose item data is 0, 998 or 999 get no time or data update, even while a protected
// objective exists.
TEST_F(TimerRulesTest, RowsPastTheCountdownRuinsAndReleasesAreSkipped) {
    Place(5, 1, kTypeCamp, 1, kT - 10, 1);
    for (const int data : {0, 998, 999}) {
        AddRow(data);
    }
    views.ClearEvents();
    engine.OnCountdownTimer();
    EXPECT_THAT(views.OfKind("claims_time"), IsEmpty());
    EXPECT_THAT(views.OfKind("claims_data"), IsEmpty());
}

TEST_F(TimerRulesTest, ObjectivesListUpdatesOnlyChangedImagesOfNonRuins) {
    Place(5, 1, kTypeCamp, 1, kT - 70, 1);       // protected, minute 2
    Place(62, 3, kTypeFirstRuin, 1, kT - 70, 1); // ruin: never updated
    Place(7, 1, kTypeCamp, 1, kT - 70, 0);       // never captured: not protected
    views.SetObjectiveImage(5, 0, 22);           // already shows the right image
    views.SetObjectiveImage(7, 0, 21);
    views.ClearEvents();
    engine.OnCountdownTimer();
    std::vector<CViewEvent> images;
    for (const auto& event : views.OfKind("objective_image")) {
        if (event.numbers[0] == 5 || event.numbers[0] == 7 || event.numbers[0] == 62) {
            images.push_back(event);
        }
    }
    // Objective 5 already shows 22 and 62 is a ruin, so only 7 is updated. Never captured, it gets
    // image 20 and a clock time instead of a countdown.
    ASSERT_EQ(images.size(), 1u);
    EXPECT_THAT(images[0].numbers, ElementsAre(7, 0, 20));
    EXPECT_EQ(views.objectiveTexts[7][0], u"16:52:10");
    EXPECT_THAT(views.OfKind("timer_stop"), IsEmpty()); // objective 5 is protected
}

// Exactly 300 s after capture nothing is protected any more, so the tick stops a timer, and the
// event carries 124.
TEST_F(TimerRulesTest, StopsWhenNothingIsProtected) {
    Place(5, 1, kTypeCamp, 1, kT - 300, 1);
    engine.OnCountdownTimer();
    EXPECT_EQ(views.OfKind("timer_stop").at(0).numbers[0], 124);
}

// The display sign: negated exactly when the new owner is the previous plus one.
TEST_F(TimerRulesTest, DisplayTimerListSignZoomAndLimit) {
    const int cases[][3] = {// previous owner, new owner, expected sign of owner
                            {1, 2, -1}, {2, 3, -1}, {0, 1, -1}, {3, 1, 1}, {2, 1, 1}, {2, 2, 1}};
    for (const auto& c : cases) {
        // For 3 to 1 the new owner is not the previous plus one, so the sign stays positive. For 0
        // to 1 it does follow, so the result is -1.
        EXPECT_EQ(CCountdownRules::DisplaySign(27 + c[0], 16 + c[1], c[1]), c[2] * c[1])
            << c[0] << "->" << c[1];
    }

    // 14 counting rows on map 2, one on map 3; the zoom picks map 2.
    engine.SetZoom(2);
    Place(20, 3, kTypeTower, 3, kT - 5, 1);
    AddRow(20, 2, 3);
    for (int id = 1; id <= 14; ++id) {
        Place(id, 2, kTypeCamp, 2, kT - 5, 1, u"");
        engine.MutableState().objectives[static_cast<std::size_t>(id)].guildTag = u"T";
        AddRow(id, 1, 2);
    }
    engine.OnCountdownTimer();
    const auto lists = views.OfKind("display_timers");
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].numbers[0], 11);
    // The first text is the row added last, Obj14: its capture 5 s ago reads 04:55, followed by
    // its guild tag. -2 is owner 2 negated because it follows owner 1.
    EXPECT_EQ(lists[0].texts[0], u"04:55 - Obj14 T");
    EXPECT_EQ(lists[0].numbers[1], -2);
}

TEST_F(TimerRulesTest, TrimsTheClaimsListToSeventeenRows) {
    // Twenty finished rows go in, and one countdown tick cuts the list to 17.
    for (int row = 0; row < 20; ++row) {
        AddRow(0);
    }
    engine.OnCountdownTimer();
    EXPECT_EQ(views.RowCount(), 17);
}

// Sorting by type: all camps (green, blue, red borderland, then the centre),
// then towers, keeps, castles, then the ruins; blanks last.
TEST_F(TimerRulesTest, TypeSortKeyOrdersByKindThenMap) {
    struct CCase {
        int map;
        int type;
    };
    const CCase ordered[] = {{1, 1}, {2, 1}, {4, 1}, {1, 2}, {3, 2}, {4, 2}, {2, 3},
                             {4, 3}, {4, 4}, {1, 5}, {3, 5}, {2, 6}, {1, 9}, {3, 9}};
    int previous = -1;
    // Each key must be strictly larger than the one before, so the array order is itself the
    // required sort order.
    for (const CCase& item : ordered) {
        CWvWObjective objective;
        objective.map = item.map;
        objective.type = item.type;
        const int key = CCountdownRules::TypeSortKey(CCountdownRules::ObjectiveIcon(objective));
        EXPECT_GT(key, previous) << item.map << " " << item.type;
        previous = key;
    }
    EXPECT_GT(CCountdownRules::TypeSortKey(strip::kBlank), previous);
    // A key of -1 sorts the same as a blank icon.
    EXPECT_EQ(CCountdownRules::TypeSortKey(-1), CCountdownRules::TypeSortKey(strip::kBlank));
}

TEST_F(TimerRulesTest, TimeSpanFormats) {
    // Without %D, hours wrap at a day, so 25 h under %H gives 01. 90061 s under %D %H:%M is 1 day,
    // 1 h and 1 min. %% gives a literal percent, and an unknown token such as %X is left as
    // written.
    const std::tuple<std::int64_t, const char16_t*, const char16_t*> cases[] = {
        {0, u"%M:%S", u"00:00"},
        {299, u"%M:%S", u"04:59"},
        {3 * 86400 + 5 * 3600 + 7 * 60 + 9, u"%D Day(s) %H:%M:%S", u"3 Day(s) 05:07:09"},
        {25 * 3600, u"%H", u"01"},
        {90061, u"%D %H:%M", u"1 01:01"},
        {5, u"100%% %X", u"100% %X"},
    };
    for (const auto& [seconds, format, text] : cases) {
        EXPECT_EQ(FormatTimeSpan(seconds, format), text) << seconds;
    }
}

TEST_F(TimerRulesTest, ClockTexts) {
    const CLabels english = LoadLabels(0);
    // 90061 s left is 1 day, 1 h, 1 min and 1 s. An end time equal to now reads as ended.
    EXPECT_EQ(CClockRules::TimeLeftText(kT + 90061, kT, english), u"1 Day(s) 01:01:01");
    EXPECT_EQ(CClockRules::TimeLeftText(kT, kT, english), u"Match Ended");
    // No match known yet (the list failed or nothing is selected): none has ended.
    EXPECT_EQ(CClockRules::TimeLeftText(0, kT, english), u"No Match Active");
    EXPECT_EQ(CClockRules::TimeLeftText(0, kT, LoadLabels(2)), u"Kein Spiel aktiv");
    // A tracking start 170 h 59 min 59 s ago still shows a time, 7 days plus 2:59:59. At 171 h the
    // text switches to the off label.
    EXPECT_EQ(CClockRules::TrackedText(kT - 170 * 3600 - 3599, kT, english), u"7 Day(s) 02:59:59");
    EXPECT_EQ(CClockRules::TrackedText(kT - 171 * 3600, kT, english), u"Tracking OFF");
    EXPECT_EQ(CClockRules::NextTickText(kT + 61, kT), u"01:01");
    EXPECT_EQ(CClockRules::NextTickText(kT, kT), u"00:00");

    // Through the engine: tracking off shows the off label from the sentinel.
    engine.OnClockTimer();
    EXPECT_EQ(views.OfKind("tracked").at(0).texts[0], u"Tracking OFF");
    engine.ToggleTracking();
    clock.Advance(5);
    engine.OnClockTimer();
    // Tracking starts at kT, so five seconds on the manual clock show as 5 s tracked.
    EXPECT_EQ(views.OfKind("tracked").back().texts[0], u"0 Day(s) 00:00:05");
    engine.ToggleTracking();
    engine.OnClockTimer();
    EXPECT_EQ(views.OfKind("tracked").back().texts[0], u"Tracking OFF");
}

TEST_F(TimerRulesTest, SentinelIsLocalTime) {
    EXPECT_EQ(CLocalTime::Sentinel(), 631155661); // 1990-01-01 01:01:01 UTC
    // In a zone one hour ahead of UTC the same local wall time comes an hour sooner, so the
    // sentinel is 3600 s smaller.
    setenv("TZ", "CET-1", 1);
    tzset();
    EXPECT_EQ(CLocalTime::Sentinel(), 631155661 - 3600);
    // The zone is put back so that later tests in this process still run in UTC.
    UseUtc();
}

TEST_F(TimerRulesTest, KillActivityAges) {
    CWvWMatch& match = engine.MutableState().working;
    const std::pair<TimeSec, int> cases[] = {
        {kT - 10, 1}, {kT - 60, 3}, {kT - 61, 1}, {kT + 30, 2}, {kT - 5, 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        match.killActivity[i].time = cases[i].first;
        match.killActivity[i].state = cases[i].second;
    }
    engine.OnClockTimer();
    // The expected states show aging by tick. 10 s old state 1 becomes 2, and 60 s old state 3
    // becomes 4. 61 s old drops to 0, a time 30 s ahead moves 2 to 3, and state 0 stays 0.
    const int expected[] = {2, 4, 0, 3, 0};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(match.killActivity[i].state, expected[i]) << i;
    }
}

TEST_F(TimerRulesTest, ResponseColours) {
    const std::pair<int, CRgb> cases[] = {{0, {0, 140, 0}},
                                          {89, {0, 140, 0}},
                                          {90, {200, 150, 0}},
                                          {180, {200, 150, 0}},
                                          {181, {225, 0, 0}}};
    for (const auto& [ms, colour] : cases) {
        // The boundaries are 90 and 180 ms: below 90 is green, 90 to 180 inclusive is amber, and
        // above 180 is red.
        EXPECT_EQ(CClockRules::ResponseColour(ms), colour) << ms;
    }
}

TEST_F(TimerRulesTest, ToggleTrackingCommandsWorkersAndLog) {
    COptions options;
    options.logMatch = 1;
    options.logsFolder = u"/logs";
    options.queryTime = 15;
    engine.ApplyOptions(options);
    engine.SetCurrentMatch(u"2-3", kT + 1000, u"Xa", u"Yb/..", u"Zc");
    engine.ToggleTracking();
    std::vector<std::string> kinds;
    for (const auto& event : views.events) {
        kinds.push_back(event.kind);
    }
    // Starting tracking emits its events in this fixed order, with the log opened only after
    // polling and the timer start.
    EXPECT_THAT(kinds, ElementsAre("tracking_button", "match_id", "poll_period", "poll_start",
                                   "timer_start", "log_open", "log"));
    EXPECT_EQ(views.OfKind("poll_period")[0].numbers[0], 15);
    EXPECT_THAT(views.OfKind("timer_start")[0].numbers, ElementsAre(169, 60000));
    // Week 19, 16:53 UTC; the world name loses its separator and "..".
    EXPECT_EQ(views.OfKind("log_open")[0].texts[0], u"/logs/191653_Xa-Yb.-Zc.log");
    EXPECT_EQ(views.OfKind("log")[0].texts[0], u"Match : Xa , Yb/.. , Zc ;");
    // trackingSince takes the clock time on start and returns to the sentinel on stop, which
    // ClockTexts shows as Tracking OFF.
    EXPECT_EQ(engine.State().trackingSince, kT);

    views.ClearEvents();
    engine.ToggleTracking();
    kinds.clear();
    for (const auto& event : views.events) {
        kinds.push_back(event.kind);
    }
    // Stopping closes the log first, before the button and poll updates.
    EXPECT_THAT(kinds, ElementsAre("log_close", "tracking_button", "poll_stop"));
    EXPECT_EQ(engine.State().trackingSince, CLocalTime::Sentinel());
}

// A failure text from the views is shown as a message and no log line is written, yet tracking
// still turns on.
TEST_F(TimerRulesTest, LogOpenFailureIsShownAndNothingIsWritten) {
    COptions options;
    options.logMatch = 1;
    engine.ApplyOptions(options);
    views.openFailure = u"The data file could not be opened Error: Permission denied";
    engine.ToggleTracking();
    EXPECT_EQ(views.OfKind("message").at(0).texts[0], views.openFailure);
    EXPECT_THAT(views.OfKind("log"), IsEmpty());
    EXPECT_TRUE(engine.IsTracking());
}

TEST_F(TimerRulesTest, WorkerReports) {
    // The high part 0x70000 does not reach the icon: the icon number is 132.
    engine.HandleReport(CReport::Value(3, 0x70000 | 132));
    EXPECT_EQ(views.OfKind("activity_icon").at(0).numbers[0], 132);

    engine.HandleReport(CReport::Value(19, 0));
    engine.HandleReport(CReport::Value(19, 40123));
    engine.HandleReport(CReport::Value(19, 0));
    EXPECT_EQ(engine.GameBuild(), 40123);
    // Code 19 sends a colours event every time, even for 0, but only the nonzero value is kept as
    // the game build.
    ASSERT_EQ(views.OfKind("colours").size(), 3u);
    EXPECT_EQ(views.OfKind("colours")[1].numbers[0], 40123);

    CReport colour;
    colour.code = 20;
    colour.colour = std::make_unique<CGWColor>();
    engine.HandleReport(std::move(colour));
    engine.HandleReport(CReport::Value(20, 0));
    // A code 20 report with a colour payload is stored, while the same code without one adds
    // nothing.
    EXPECT_EQ(engine.Colours().size(), 1u);

    engine.HandleReport(CReport::Value(51, 181));
    EXPECT_EQ(views.OfKind("response_time").at(0).texts[0], u"181 ms");
    // 181 ms is shown as text and in the red that ResponseColours gives above 180.
    EXPECT_THAT(views.OfKind("response_time")[0].numbers, ElementsAre(225, 0, 0));

    CReport update;
    update.code = 52;
    update.text = std::make_unique<std::u16string>(u"1.8.0");
    engine.HandleReport(std::move(update));
    EXPECT_EQ(views.OfKind("update_link").size(), 1u);
    EXPECT_EQ(views.OfKind("popup").at(0).numbers[0], 99);
    EXPECT_EQ(views.OfKind("popup")[0].texts[0], u"New Version 1.8.0 available");

    // Code 59 packs a place id above bit 16 and minutes below it, so (7 << 16) | 10 pops up place
    // 7 with 10 minutes.
    engine.HandleReport(CReport::Value(59, (7 << 16) | 10));
    EXPECT_THAT(views.OfKind("popup").at(1).numbers, ElementsAre(100, 7));
    EXPECT_EQ(views.OfKind("popup")[1].texts[0], u"Siege expires in 10 Minutes");
    // The twelve fixed places end at 88; a place id outside 1..88 names nothing.
    engine.HandleReport(CReport::Value(59, (88 << 16) | 5));
    EXPECT_THAT(views.OfKind("popup").at(2).numbers, ElementsAre(100, 88));
    for (std::int64_t place : {0, 89, 0xFFFF}) {
        engine.HandleReport(CReport::Value(59, (place << 16) | 15));
    }
    EXPECT_EQ(views.OfKind("popup").size(), 3u);

    const auto before = views.events.size();
    // Neither report changes any view, so the event count stays the same.
    engine.HandleReport(CReport::Value(77, 1));
    engine.HandleReport(CReport::Value(4, 0)); // no snapshot
    EXPECT_EQ(views.events.size(), before);
}

// Sound off still plays the siege warning (id 15 and above).
TEST_F(TimerRulesTest, PlaySoundRule) {
    const std::tuple<int, int, bool> cases[] = {
        {0, 14, false}, {0, 15, true}, {0, 1, false}, {1, 1, true}, {2, 14, true}};
    // Mode 0 plays only ids 15 and up, while modes 1 and 2 play each id tried here.
    for (const auto& [mode, id, plays] : cases) {
        COptions options;
        options.sound = mode;
        engine.ApplyOptions(options);
        views.ClearEvents();
        engine.HandleReport(CReport::Value(60, id));
        EXPECT_EQ(views.OfKind("sound").size(), plays ? 1u : 0u) << mode << " " << id;
    }
    // Without the utility worker, RequestSound records nothing, even for an id that sound-off
    // would still play.
    views.utilityWorker = false;
    views.ClearEvents();
    engine.RequestSound(15);
    EXPECT_THAT(views.OfKind("sound"), IsEmpty());
}

} // namespace
} // namespace velmora::test
