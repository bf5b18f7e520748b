/*
 * Exercises the dashboard chart model on its own, without the engine. Each test builds one chart,
 * refreshes it from hand-filled counts, statistics or objectives, and reads back series, points,
 * labels, tooltips and layout. The charts covered are the held-objectives bars, the score and PPT
 * share bars, the PPT pie and the per-objective ownership strip, along with the text and number
 * forms of a chart value. Refreshing the pie before it is built leaves it empty.
 */
#include "core/charts/ChartIds.h"
#include "core/charts/DashboardChartModel.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

const CChart& Chart(const CDashboardChartModel& model, int id) {
    // Looks a chart up by id and records a failure naming the id when the model has none.
    const CChart* chart = model.Find(id);
    EXPECT_NE(chart, nullptr) << id;
    return *chart;
}

std::vector<std::u16string> Categories(const CChartSeries& series) {
    std::vector<std::u16string> texts;
    for (const auto& point : series.points) {
        texts.push_back(point.category.value_or(u"<none>"));
    }
    return texts;
}

std::vector<std::string> Names(const CChart& chart) {
    std::vector<std::string> names;
    for (const auto& series : chart.series) {
        // Names are converted to UTF-8 so they match narrow string literals.
        names.push_back(ToUtf8(series.name));
    }
    return names;
}

// ---- held objectives -------------------------------------------------------

// One team's count block and one point of its series.
struct CHeldCase {
    const char* what;
    // Counts for one team; the test places them in blue's slot.
    CTeamCounts counts;
    std::size_t point; // Camp, Tower, Keep, Castle, Ruin, Blood, Guild
    std::int64_t value;
    // '' for a shown label, ' ' when the value is zero and the label is hidden.
    const char16_t* label;
    const char16_t* tooltip;
};

class HeldObjectivesTest : public ::testing::TestWithParam<CHeldCase> {};

TEST_P(HeldObjectivesTest, PointReadsTheWeightedCount) {
    const CHeldCase& c = GetParam();
    CDashboardChartModel model;
    model.BuildHeldObjectivesChart();
    CountBlock counts{};
    // Only blue gets counts, so the test reads its series, which is index 1 in Green, Blue, Red
    // order.
    counts[kTeamBlue] = c.counts;
    model.RefreshHeldObjectivesChart(counts);

    const CChart& chart = Chart(model, chart::kHeldObjectives);
    ASSERT_EQ(chart.series.size(), 3u);
    const CChartPoint& point = chart.series[1].points.at(c.point);
    EXPECT_EQ(point.value, CChartValue::Whole(c.value)) << c.what;
    EXPECT_EQ(point.label, c.label) << c.what;
    EXPECT_EQ(point.tooltip, c.tooltip) << c.what;
}

CTeamCounts Counts(int camps, int towers, int keeps, int castles, int ruins, int blood,
                   int claims) {
    CTeamCounts counts;
    counts.camps = camps;
    counts.towers = towers;
    counts.keeps = keeps;
    counts.castles = castles;
    counts.ruins = ruins;
    counts.bloodlust = blood;
    counts.guildClaims = claims;
    return counts;
}

// Weights from the cases: a camp, tower or ruin counts 1, a keep 2, a castle 10 and each bloodlust
// 4. Guild claims read 1 for one, 4 for three and 16 for eleven. Tooltips give the raw count,
// except the castle's, which is the word alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeldObjectivesTest,
    ::testing::Values(
        CHeldCase{"castle held", Counts(0, 0, 0, 1, 0, 0, 0), 3, 10, u"", u"Castle"},
        CHeldCase{"no castle: hidden label", Counts(2, 0, 0, 0, 0, 0, 0), 3, 0, u" ", u"Castle"},
        CHeldCase{"three camps", Counts(3, 0, 1, 0, 0, 0, 0), 0, 3, u"", u"3 Camps"},
        CHeldCase{"one keep counts two", Counts(3, 0, 1, 0, 0, 0, 0), 2, 2, u"", u"1 Keeps"},
        CHeldCase{"no towers", Counts(3, 0, 1, 0, 0, 0, 0), 1, 0, u" ", u"0 Towers"},
        CHeldCase{"towers", Counts(0, 7, 0, 0, 0, 0, 0), 1, 7, u"", u"7 Towers"},
        CHeldCase{"ruins", Counts(0, 0, 0, 0, 4, 0, 0), 4, 4, u"", u"4 Ruins"},
        CHeldCase{"bloodlust counts four", Counts(0, 0, 0, 0, 0, 2, 0), 5, 8, u"",
                  u"2 x Blood Lust"},
        CHeldCase{"three claims read 4", Counts(0, 0, 0, 0, 0, 0, 3), 6, 4, u"", u"3 Guild Claims"},
        CHeldCase{"one claim reads 1", Counts(0, 0, 0, 0, 0, 0, 1), 6, 1, u"", u"1 Guild Claims"},
        CHeldCase{"eleven claims read 16", Counts(0, 0, 0, 0, 0, 0, 11), 6, 16, u"",
                  u"11 Guild Claims"}));

TEST(HeldObjectivesChartTest, BuildMakesTeamSeriesOverSevenCategories) {
    CDashboardChartModel model;
    model.BuildHeldObjectivesChart();
    const CChart& chart = Chart(model, chart::kHeldObjectives);
    // Series run Green, Blue, Red over the seven categories, with colours set per series and per
    // point and labels hidden.
    EXPECT_THAT(Names(chart), ElementsAre("Green", "Blue", "Red"));
    EXPECT_THAT(Categories(chart.series[0]),
                ElementsAre(u"Camp", u"Tower", u"Keep", u"Castle", u"Ruin", u"Blood", u"Guild"));
    EXPECT_TRUE(chart.tooltips);
    EXPECT_TRUE(chart.titles.empty());
    EXPECT_EQ(chart.series[0].colour, (CRgb{0, 136, 0}));
    EXPECT_EQ(chart.series[1].points[4].colour, (CRgb{0, 0, 255}));
    EXPECT_EQ(chart.series[2].colour, (CRgb{255, 0, 0}));
    EXPECT_EQ(chart.series[0].style, EChartStyle::Bars);
    EXPECT_EQ(chart.series[0].labels, ELabelPlacement::Hidden);
    EXPECT_TRUE(chart.diagram.argument.visible);
    EXPECT_TRUE(chart.diagram.value.visible);
    EXPECT_FALSE(chart.diagram.value.sideMargins);
}

// ---- score shares ----------------------------------------------------------

TEST(ScoreShareChartTest, PointsShowMapsFourToOneThenTheMatch) {
    CDashboardChartModel model;
    model.BuildScoreShareChart();
    CMatchStatistics stats;
    // Red's own total 1000: maps 1..4 give 100, 200, 300, 400.
    stats.score[0][kTeamRed] = 1000;
    stats.score[1][kTeamRed] = 100;
    stats.score[2][kTeamRed] = 200;
    stats.score[3][kTeamRed] = 300;
    stats.score[4][kTeamRed] = 400;
    // scoreShare is in tenths of a percent: 100 shows as 10 and 333 as 33.3.
    stats.scoreShare[1][kTeamRed] = 100;
    stats.scoreShare[2][kTeamRed] = 200;
    stats.scoreShare[3][kTeamRed] = 300;
    stats.scoreShare[4][kTeamRed] = 400;
    stats.scoreShare[0][kTeamRed] = 333; // of the three totals
    model.RefreshScoreShareChart(stats);

    const CChart& chart = Chart(model, chart::kScoreShares);
    ASSERT_EQ(chart.series.size(), 3u);
    // Maps 4 down to 1, then the total.
    EXPECT_THAT(Categories(chart.series[2]), ElementsAre(u"EBG", u"RBL", u"BBL", u"GBL", u"TOT"));
    const auto& red = chart.series[2].points;
    const std::vector<std::string> values = {red[0].value.Text(), red[1].value.Text(),
                                             red[2].value.Text(), red[3].value.Text(),
                                             red[4].value.Text()};
    EXPECT_THAT(values, ElementsAre("40", "30", "20", "10", "33.3"));
    // Tooltips carry the score, so point 0 (map 4) reads 400 and the total point reads 1000.
    EXPECT_EQ(red[0].tooltip, u"Score 400");
    EXPECT_EQ(red[3].tooltip, u"Score 100");
    EXPECT_EQ(red[4].tooltip, u"Score 1000");
    EXPECT_EQ(red[4].label, u"");
    // Green has nothing: hidden labels and Score 0.
    EXPECT_EQ(chart.series[0].points[4].label, u" ");
    EXPECT_EQ(chart.series[0].points[4].tooltip, u"Score 0");
    EXPECT_EQ(chart.titles.size(), 1u);
    EXPECT_EQ(chart.titles[0].text, u"Match Score in %");
    EXPECT_EQ(chart.titles[0].fontFamily, u"Tahoma");
    EXPECT_EQ(chart.titles[0].pixelHeight, 11);
    EXPECT_EQ(chart.titles[0].weight, 400);
    // Rotated 100% stacked bars, with labels at the value end and the value axis hidden.
    EXPECT_TRUE(chart.diagram.rotated);
    EXPECT_EQ(chart.series[0].style, EChartStyle::StackedBars100);
    EXPECT_EQ(chart.series[0].labels, ELabelPlacement::ValueEnd);
    EXPECT_FALSE(chart.diagram.value.visible);
    EXPECT_TRUE(chart.tooltips);
}

// ---- PPT shares and pie ----------------------------------------------------

TEST(PptShareChartTest, TotalThenMapsOneToFour) {
    CDashboardChartModel model;
    model.BuildPptShareChart();
    CMatchStatistics stats;
    stats.ppt[0][kTeamGreen] = 215;
    stats.ppt[1][kTeamGreen] = 100;
    stats.ppt[2][kTeamGreen] = 0;
    stats.ppt[3][kTeamGreen] = 40;
    stats.ppt[4][kTeamGreen] = 75;
    model.RefreshPptShareChart(stats);

    const CChart& chart = Chart(model, chart::kPptShares);
    // Total first, then maps 1 to 4, the reverse of the score share chart.
    EXPECT_THAT(Categories(chart.series[0]), ElementsAre(u"TOT", u"GBL", u"BBL", u"RBL", u"EBG"));
    std::vector<std::int64_t> values;
    std::vector<std::u16string> labels;
    for (const auto& point : chart.series[0].points) {
        // Scaled gives the stored integer, which here equals the PPT passed in.
        values.push_back(point.value.Scaled());
        labels.push_back(point.label);
        EXPECT_TRUE(point.tooltip.empty());
    }
    EXPECT_THAT(values, ElementsAre(215, 100, 0, 40, 75));
    // Only the zero point gets the blank label.
    EXPECT_THAT(labels, ElementsAre(u"", u"", u" ", u"", u""));
    EXPECT_EQ(chart.titles.at(0).text, u"Match PPT");
    EXPECT_FALSE(chart.tooltips);
    EXPECT_FALSE(chart.diagram.rotated);
    EXPECT_EQ(chart.series[0].labels, ELabelPlacement::Centred);
}

TEST(PptPieTest, ThreeSlicesInTeamColoursWithValuesAsLabels) {
    CDashboardChartModel model;
    model.RefreshPptPie(1, 2, 3); // before the build: nothing to refresh
    EXPECT_TRUE(Chart(model, chart::kPptPie).series.empty());
    model.BuildPptPie();
    model.RefreshPptPie(245, 0, 190);

    const CChart& chart = Chart(model, chart::kPptPie);
    ASSERT_EQ(chart.series.size(), 1u);
    const auto& slices = chart.series[0].points;
    ASSERT_EQ(slices.size(), 3u);
    EXPECT_EQ(slices[0].colour, (CRgb{0, 136, 0}));
    EXPECT_EQ(slices[1].colour, (CRgb{0, 0, 255}));
    EXPECT_EQ(slices[2].colour, (CRgb{255, 0, 0}));
    // ShownLabel gives the value as text, including '0' for blue's empty slice.
    EXPECT_EQ(slices[0].ShownLabel(), u"245");
    EXPECT_EQ(slices[1].ShownLabel(), u"0");
    EXPECT_EQ(slices[2].value, CChartValue::Whole(190));
    EXPECT_EQ(slices[1].argument, 1);
    EXPECT_FALSE(slices[0].category.has_value());
    EXPECT_TRUE(slices[0].tooltip.empty());
    EXPECT_TRUE(chart.titles.empty());
    EXPECT_FALSE(chart.diagram.present);
    EXPECT_EQ(chart.series[0].labels, ELabelPlacement::InsideSlices);
}

// ---- ownership time --------------------------------------------------------

constexpr TimeSec kNow = 1400100000;

// One objective's stored held times and owner, read at kNow.
struct COwnershipCase {
    const char* what;
    // Stored seconds held by green and by red; blue's stored time stays 0.
    std::int64_t heldGreen;
    std::int64_t heldRed;
    // Current owner and the time it took the objective; the running time since then is added to
    // that owner's total.
    int owner;
    TimeSec since;
    std::size_t series; // 0 green, 1 blue, 2 red
    std::int64_t minutes;
    // The name, whole days, then hours:minutes.
    const char16_t* tooltip;
    const char16_t* label;
};

class OwnershipStripTest : public ::testing::TestWithParam<COwnershipCase> {};

TEST_P(OwnershipStripTest, HeldTimeInWholeMinutes) {
    const COwnershipCase& c = GetParam();
    CDashboardChartModel model;
    model.BuildOwnershipStrip();
    ObjectiveTable objectives;
    // Objective 17 appears as point 16 of each series.
    CWvWObjective& keep = objectives[17];
    keep.id = 17;
    keep.name = u"Bay";
    keep.heldGreen = c.heldGreen;
    keep.heldRed = c.heldRed;
    keep.owner = c.owner;
    keep.since = c.since;
    model.RefreshOwnershipStrip(objectives, kNow);

    const CChart& chart = Chart(model, chart::kOwnership);
    const CChartPoint& point = chart.series.at(c.series).points.at(16);
    EXPECT_EQ(point.value, CChartValue::Whole(c.minutes)) << c.what;
    EXPECT_EQ(point.tooltip, c.tooltip) << c.what;
    EXPECT_EQ(point.label, c.label) << c.what;
}

// Stored only: red owns the objective, so green shows just its stored 93900 s. Stored plus
// running: 90000 + 3900 = 93900 s, again 1565 minutes. Another team's time: red's 7260 s is 121
// minutes, shown as 02:01, and green adds nothing since its since is kNow.
INSTANTIATE_TEST_SUITE_P(
    Cases, OwnershipStripTest,
    ::testing::Values(
        // 1 day 2 hours 5 minutes = 93900 s = 1565 minutes.
        COwnershipCase{"stored only", 93900, 0, kTeamRed, kNow - 50, 0, 1565, u"Bay 1 02:05", u""},
        COwnershipCase{"stored plus running", 90000, 0, kTeamGreen, kNow - 3900, 0, 1565,
                       u"Bay 1 02:05", u""},
        // 59 s running: 0 whole minutes.
        COwnershipCase{"under a minute", 0, 0, kTeamBlue, kNow - 59, 1, 0, u"Bay 0 00:00", u" "},
        COwnershipCase{"another team's time", 93900, 7260, kTeamGreen, kNow, 2, 121, u"Bay 0 02:01",
                       u""},
        // A since after now adds nothing to the stored time.
        COwnershipCase{"since in the future", 600, 0, kTeamGreen, kNow + 300, 0, 10, u"Bay 0 00:10",
                       u""},
        // 3e12 s = 34722222 days + 19200 s (5 h 20 min) = 5e10 minutes.
        COwnershipCase{"beyond 32 bits", 0, 3'000'000'000'000, kTeamNone, 0, 2, 50'000'000'000,
                       u"Bay 34722222 05:20", u""}));

TEST(OwnershipStripChartTest, SeventySixObjectiveCategories) {
    CDashboardChartModel model;
    model.BuildOwnershipStrip();
    const CChart& chart = Chart(model, chart::kOwnership);
    ASSERT_EQ(chart.series.size(), 3u);
    const auto categories = Categories(chart.series[2]);
    // One category per objective, named Obj plus a two-digit id.
    ASSERT_EQ(categories.size(), 76u);
    EXPECT_EQ(categories[0], u"Obj01");
    EXPECT_EQ(categories[8], u"Obj09");
    EXPECT_EQ(categories[75], u"Obj76");
    EXPECT_EQ(chart.series[0].style, EChartStyle::StackedBars100);
    EXPECT_FALSE(chart.diagram.argument.visible);
    EXPECT_FALSE(chart.diagram.value.visible);
    EXPECT_TRUE(chart.tooltips);
}

// ---- chart values ----------------------------------------------------------

struct CValueCase {
    CChartValue value;
    const char* text;
    double number;
};

class ChartValueTest : public ::testing::TestWithParam<CValueCase> {};

TEST_P(ChartValueTest, TextAndNumber) {
    EXPECT_EQ(GetParam().value.Text(), GetParam().text);
    EXPECT_DOUBLE_EQ(GetParam().value.ToDouble(), GetParam().number);
}

// Tenths drop a trailing zero: 500 reads '50' and 1000 reads '100', while 7 reads '0.7' and -5
// reads '-0.5'.
INSTANTIATE_TEST_SUITE_P(Cases, ChartValueTest,
                         ::testing::Values(CValueCase{CChartValue::Tenths(333), "33.3", 33.3},
                                           CValueCase{CChartValue::Tenths(500), "50", 50},
                                           CValueCase{CChartValue::Tenths(1000), "100", 100},
                                           CValueCase{CChartValue::Tenths(7), "0.7", 0.7},
                                           CValueCase{CChartValue::Tenths(-5), "-0.5", -0.5},
                                           CValueCase{CChartValue::Whole(0), "0", 0},
                                           CValueCase{CChartValue::Whole(50'000'000'000),
                                                      "50000000000", 5e10}));

} // namespace
} // namespace velmora::test
