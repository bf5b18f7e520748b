/*
 * Drives the dashboard chart model through its public calls and checks the charts it builds for
 * two ids. The PPT timeline tests add points after BuildPptTimeline, sometimes set a view partway
 * through, and read the argument axis to see how the range grows past its fixed span and how the
 * view follows it. The split score tests fill CSplitSums for the since and hour periods and call
 * RefreshSplitScoreChart. They then read bars, tooltips, labels and titles, switching period with
 * ToggleSplitScoreMode. Each test owns a fresh model, and ClearAllCharts followed by a later Build
 * shows what is reset and that the split mode persists.
 */
#include "core/charts/ChartIds.h"
#include "core/charts/DashboardChartModel.h"
#include "core/charts/SplitScoreChart.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

// Find's result is dereferenced without a check, so callers must pass an id the model holds; every
// test here passes kPptTimeline or kSplitScore.
const CChart& Chart(const CDashboardChartModel& model, int id) {
    return *model.Find(id);
}

// ---- PPT timeline ----------------------------------------------------------

struct CView {
    // Bounds passed to SetTimelineView, in argument units; points carry their arrival index as
    // argument, so one unit is one added point.
    double minimum;
    double maximum;
};

// Points added, with an optional user view set after `zoomAfter` points.
struct CTimelineCase {
    // Label streamed into each failure message so the failing case can be told apart.
    const char* what;
    int points;
    // When set, the view is applied just before the point with index zoomAfter is added, that is
    // after zoomAfter points; zoomAfter is ignored when zoom is empty.
    std::optional<CView> zoom;
    int zoomAfter;
    // Expected argument axis maximum and view once all points are in; autoView says whether the
    // axis still chooses its own view.
    double rangeMaximum;
    bool autoView;
    double viewMinimum;
    double viewMaximum;
};

class PptTimelineTest : public ::testing::TestWithParam<CTimelineCase> {};

TEST_P(PptTimelineTest, ArgumentAxisGrowsAndTheViewFollowsOnlyFromTheEnd) {
    const CTimelineCase& c = GetParam();
    CDashboardChartModel model;
    model.BuildPptTimeline();
    for (int i = 0; i < c.points; ++i) {
        // The view is set inside the loop so it lands between points: with zoomAfter 362 the axis
        // already spans 0..361 when the view arrives.
        if (c.zoom && i == c.zoomAfter) {
            model.SetTimelineView(c.zoom->minimum, c.zoom->maximum);
        }
        // The values do not matter here; only the number of points moves the argument axis.
        model.AddTimelinePoint(100, 200, 300);
    }
    const CChartAxis& axis = Chart(model, chart::kPptTimeline).diagram.argument;
    EXPECT_NEAR(axis.maximum, c.rangeMaximum, 1e-9) << c.what;
    EXPECT_EQ(axis.autoViewRange, c.autoView) << c.what;
    EXPECT_NEAR(axis.viewMinimum, c.viewMinimum, 1e-9) << c.what;
    EXPECT_NEAR(axis.viewMaximum, c.viewMaximum, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PptTimelineTest,
    ::testing::Values(
        CTimelineCase{"one point", 1, std::nullopt, 0, 360.1, true, 0, 360.1},
        // Arguments 0..360 fit the fixed range.
        CTimelineCase{"361 points", 361, std::nullopt, 0, 360.1, true, 0, 360.1},
        CTimelineCase{"362 points", 362, std::nullopt, 0, 361, false, 0, 361},
        CTimelineCase{"363 points", 363, std::nullopt, 0, 362, false, 1, 362},
        CTimelineCase{"400 points", 400, std::nullopt, 0, 399, false, 38, 399},
        // Scrolled back: the range grows, the view stays.
        CTimelineCase{"view moved away", 364, CView{100, 200}, 362, 363, false, 100, 200},
        // Zoomed to the end (width 61): it keeps its width and follows.
        CTimelineCase{"view zoomed at the end", 364, CView{300, 361}, 362, 363, false, 302, 363},
        // Zoomed before the growth, ending at 360.1: width 310.1 moves along.
        CTimelineCase{"zoomed before growth", 362, CView{50, 360.1}, 100, 361, false, 50.9, 361},
        // A view past the end keeps its width inside the range.
        CTimelineCase{"scrolled past the end", 300, CView{100, 400}, 100, 360.1, false, 60.1,
                      360.1},
        // No narrower than ten minutes.
        CTimelineCase{"zoom limit", 200, CView{100, 102}, 150, 360.1, false, 100, 110}));

TEST(PptTimelineChartTest, PointsCarryTheirIndexAndTheTeamsPpt) {
    CDashboardChartModel model;
    model.AddTimelinePoint(1, 2, 3); // before the build: nothing
    model.BuildPptTimeline();
    model.AddTimelinePoint(245, 160, 290);
    model.AddTimelinePoint(250, 155, 290);

    const CChart& chart = Chart(model, chart::kPptTimeline);
    // Three series, one per team, sharing name and style; the second point's argument is 1 because
    // the point added before the build was not counted.
    ASSERT_EQ(chart.series.size(), 3u);
    for (const auto& series : chart.series) {
        EXPECT_EQ(series.name, u"Series");
        EXPECT_EQ(series.style, EChartStyle::StackedAreas);
        EXPECT_FALSE(series.markers);
        ASSERT_EQ(series.points.size(), 2u);
        EXPECT_EQ(series.points[1].argument, 1);
    }
    // Series i holds the i-th value passed to AddTimelinePoint: 245 is the first point's first
    // value, 155 and 290 the second point's second and third.
    EXPECT_EQ(chart.series[0].points[0].value, CChartValue::Whole(245));
    EXPECT_EQ(chart.series[1].points[1].value, CChartValue::Whole(155));
    EXPECT_EQ(chart.series[2].points[1].value, CChartValue::Whole(290));
    EXPECT_EQ(chart.series[1].colour, (CRgb{0, 0, 255}));
    const CChartDiagram& diagram = chart.diagram;
    // Only the argument axis zooms, with a minimum width of 10; the value axis has a fixed range,
    // and both axes and the tooltips are hidden.
    EXPECT_TRUE(diagram.zoomAllowed);
    EXPECT_FALSE(diagram.value.autoRange);
    EXPECT_DOUBLE_EQ(diagram.value.maximum, 695.1);
    EXPECT_FALSE(diagram.value.zoomable);
    EXPECT_DOUBLE_EQ(diagram.argument.zoomLimit, 10);
    EXPECT_FALSE(diagram.argument.visible);
    EXPECT_FALSE(diagram.value.visible);
    EXPECT_FALSE(chart.tooltips);
}

TEST(PptTimelineChartTest, RebuildStartsAFreshAxis) {
    CDashboardChartModel model;
    model.BuildPptTimeline();
    for (int i = 0; i < 370; ++i) {
        model.AddTimelinePoint(1, 1, 1);
    }
    // Clearing drops the series, a point added between the clear and the rebuild is lost, and the
    // rebuilt axis returns to the fixed 360.1 range with the automatic view even though 370 points
    // had grown it.
    model.ClearAllCharts();
    EXPECT_TRUE(Chart(model, chart::kPptTimeline).series.empty());
    model.AddTimelinePoint(1, 1, 1);
    model.BuildPptTimeline();
    model.AddTimelinePoint(1, 1, 1);

    const CChart& chart = Chart(model, chart::kPptTimeline);
    EXPECT_EQ(chart.series[0].points.size(), 1u);
    EXPECT_DOUBLE_EQ(chart.diagram.argument.maximum, 360.1);
    EXPECT_TRUE(chart.diagram.argument.autoViewRange);
    EXPECT_DOUBLE_EQ(chart.diagram.argument.viewMinimum, 0);
    EXPECT_DOUBLE_EQ(chart.diagram.argument.viewMaximum, 360.1);
}

// ---- split score -----------------------------------------------------------

// Blue's objective and kill points on map 3 and what its two bars show.
struct CSplitCase {
    // Blue's sums on map 3, written into the since period; 64-bit so that the last case can pass
    // 6e9.
    std::int64_t objective;
    std::int64_t kills;
    // Expected tooltips of the two bars and the label text of the objective bar.
    const char16_t* objectiveTooltip;
    const char16_t* killTooltip;
    const char16_t* objectiveLabel;
};

class SplitScoreTooltipTest : public ::testing::TestWithParam<CSplitCase> {};

TEST_P(SplitScoreTooltipTest, ValuesAndRoundedPercentages) {
    const CSplitCase& c = GetParam();
    CDashboardChartModel model;
    model.BuildSplitScoreChart();
    CSplitSums since;
    since.objective[3][kTeamBlue] = c.objective;
    since.kill[3][kTeamBlue] = c.kills;
    // Only the since period is filled and the hour period stays zero; a freshly built chart shows
    // the since mode (mode 0), so these are the values on display.
    model.RefreshSplitScoreChart(since, CSplitSums{});

    const CChart& chart = Chart(model, chart::kSplitScore);
    // Series go in pairs per team in the order Green, Blue, Red, objective before kill, and points
    // run over the four maps in order, so map 3 is point 2.
    const CChartPoint& objectiveBar = chart.series.at(2).points.at(2); // Blue1, map 3
    const CChartPoint& killBar = chart.series.at(3).points.at(2);      // Blue2, map 3
    EXPECT_EQ(objectiveBar.value, CChartValue::Whole(c.objective));
    EXPECT_EQ(killBar.value, CChartValue::Whole(c.kills));
    EXPECT_EQ(objectiveBar.tooltip, c.objectiveTooltip);
    EXPECT_EQ(killBar.tooltip, c.killTooltip);
    EXPECT_EQ(objectiveBar.label, c.objectiveLabel);
    EXPECT_EQ(objectiveBar.argument, 2);
}

// Each percentage is that part's share of objective plus kill, rounded to nearest: 300 of 400 is
// 75 %, 1 of 3 shows 33 %, 2 of 3 shows 67 %. With both zero no percentage appears. A zero
// objective makes the label a single space; otherwise the label is empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitScoreTooltipTest,
    ::testing::Values(CSplitCase{300, 100, u"PPT Score 300 (75%)", u"Kill Score 100 (25%)", u""},
                      CSplitCase{1, 2, u"PPT Score 1 (33%)", u"Kill Score 2 (67%)", u""},
                      // 12.5 % and 87.5 %: both halves round up.
                      CSplitCase{1, 7, u"PPT Score 1 (13%)", u"Kill Score 7 (88%)", u""},
                      CSplitCase{0, 0, u"PPT Score 0", u"Kill Score 0", u" "},
                      CSplitCase{0, 40, u"PPT Score 0 (0%)", u"Kill Score 40 (100%)", u" "},
                      // Sums past 32 bits: 6e9 and 2e9.
                      CSplitCase{6'000'000'000, 2'000'000'000, u"PPT Score 6000000000 (75%)",
                                 u"Kill Score 2000000000 (25%)", u""}));

TEST(SplitScoreChartTest, SixSeriesOverFourMaps) {
    CDashboardChartModel model;
    model.BuildSplitScoreChart();
    const CChart& chart = Chart(model, chart::kSplitScore);
    std::vector<std::u16string> names;
    std::vector<CRgb> colours;
    // Every series has one point per map, four in all, from GBL to EBG in English, and each point
    // carries its series' colour.
    for (const auto& series : chart.series) {
        names.push_back(series.name);
        colours.push_back(series.colour);
        ASSERT_EQ(series.points.size(), 4u);
        EXPECT_EQ(series.points[0].category, u"GBL");
        EXPECT_EQ(series.points[3].category, u"EBG");
        EXPECT_EQ(series.points[3].colour, series.colour);
        EXPECT_EQ(series.style, EChartStyle::Bars);
        EXPECT_EQ(series.labels, ELabelPlacement::Hidden);
    }
    // This order fixes the indexes the other tests use: two series per team, Green, Blue, Red,
    // objective first.
    EXPECT_THAT(names, ElementsAre(u"Green1", u"Green2", u"Blue1", u"Blue2", u"Red1", u"Red2"));
    EXPECT_THAT(colours, ElementsAre(CRgb{0, 102, 0}, CRgb{0, 170, 0}, CRgb{0, 0, 221},
                                     CRgb{63, 111, 255}, CRgb{187, 0, 0}, CRgb{255, 92, 92}));
    EXPECT_TRUE(chart.tooltips);
    EXPECT_TRUE(chart.diagram.argument.visible);
    EXPECT_FALSE(chart.diagram.value.visible);
}

// Title and categories by language and mode.
struct CSplitTitleCase {
    // language goes to SetLanguage before the build; toggles counts ToggleSplitScoreMode calls
    // made after it.
    int language;
    int toggles;
    const char16_t* title;
    const char16_t* firstCategory;
};

class SplitScoreTitleTest : public ::testing::TestWithParam<CSplitTitleCase> {};

TEST_P(SplitScoreTitleTest, TitleNamesThePeriodInTheLanguage) {
    const CSplitTitleCase& c = GetParam();
    CDashboardChartModel model;
    model.SetLanguage(c.language);
    model.BuildSplitScoreChart();
    for (int i = 0; i < c.toggles; ++i) {
        model.ToggleSplitScoreMode();
    }
    const CChart& chart = Chart(model, chart::kSplitScore);
    ASSERT_EQ(chart.titles.size(), 1u);
    EXPECT_EQ(chart.titles[0].text, c.title);
    EXPECT_EQ(chart.series.at(0).points.at(0).category, c.firstCategory);
    // Each toggle flips the mode between 0 and 1, so the mode equals the parity of the toggle
    // count.
    EXPECT_EQ(model.SplitScoreMode(), c.toggles % 2);
}

// Languages 1 and 3 share the VTF category and 2 uses GGL, while 0 and an out-of-range index such
// as 7 give the English title and GBL.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitScoreTitleTest,
    ::testing::Values(
        CSplitTitleCase{0, 0, u"Split Score (Objectives/Kills)", u"GBL"},
        CSplitTitleCase{0, 1, u"Split Score Hourly (Objectives/Kills)", u"GBL"},
        CSplitTitleCase{0, 2, u"Split Score (Objectives/Kills)", u"GBL"},
        CSplitTitleCase{1, 0, u"Le score scindé (Objectifs/Tués)", u"VTF"},
        CSplitTitleCase{1, 1, u"Le score scindé horaire (Objectifs/Tués)", u"VTF"},
        CSplitTitleCase{2, 0, u"Geteilter Spielstand (Objekte/Kills)", u"GGL"},
        CSplitTitleCase{2, 1, u"Geteilter Spielstand Stündlich (Objekte/Kills)", u"GGL"},
        CSplitTitleCase{3, 0, u"El marcador se partió (Objetivos/Muerte)", u"VTF"},
        CSplitTitleCase{3, 1, u"El marcador se partió cada hora (Objetivos/Muerte)", u"VTF"},
        // Unknown indexes read English.
        CSplitTitleCase{7, 1, u"Split Score Hourly (Objectives/Kills)", u"GBL"}));

TEST(SplitScoreChartTest, ToggleShowsTheOtherPeriodsValuesAndBack) {
    CDashboardChartModel model;
    model.BuildSplitScoreChart();
    CSplitSums since;
    CSplitSums hour;
    since.objective[1][kTeamRed] = 900;
    since.kill[1][kTeamRed] = 100;
    hour.objective[1][kTeamRed] = 30;
    hour.kill[1][kTeamRed] = 10;
    // Red on map 1: 900 of 1000 since (90 %) against 30 of 40 in the hour (75 %), so the shown
    // value and tooltip tell which period is on.
    model.RefreshSplitScoreChart(since, hour);

    // Reads the chart afresh and copies the point on each call, so every check sees the state
    // after the latest toggle.
    const auto red1 = [&] { return Chart(model, chart::kSplitScore).series.at(4).points.at(0); };
    EXPECT_EQ(red1().tooltip, u"PPT Score 900 (90%)");
    // Only the toggle follows; RefreshSplitScoreChart is not called again, so the model must hold
    // both periods' sums to switch the bars.
    model.ToggleSplitScoreMode();
    EXPECT_EQ(red1().value, CChartValue::Whole(30));
    EXPECT_EQ(red1().tooltip, u"PPT Score 30 (75%)");
    model.ToggleSplitScoreMode();
    EXPECT_EQ(red1().value, CChartValue::Whole(900));
    EXPECT_EQ(Chart(model, chart::kSplitScore).titles.at(0).text,
              u"Split Score (Objectives/Kills)");
}

TEST(SplitScoreChartTest, HourlyModeSurvivesAClearAndRebuild) {
    CDashboardChartModel model;
    model.ToggleSplitScoreMode(); // before any build: only the mode changes
    EXPECT_TRUE(Chart(model, chart::kSplitScore).series.empty());
    EXPECT_TRUE(Chart(model, chart::kSplitScore).titles.empty());
    model.BuildSplitScoreChart();
    model.ClearAllCharts();
    EXPECT_TRUE(Chart(model, chart::kSplitScore).titles.empty());
    model.BuildSplitScoreChart();
    CSplitSums hour;
    hour.kill[4][kTeamGreen] = 12;
    // The hour period shows because the toggle made before any build survives the clear and
    // rebuild. Green's kill on map 4 lands on series 1, point 3, and with no objective it is 100 %
    // of the total.
    model.RefreshSplitScoreChart(CSplitSums{}, hour);

    const CChart& chart = Chart(model, chart::kSplitScore);
    EXPECT_EQ(chart.titles.at(0).text, u"Split Score Hourly (Objectives/Kills)");
    EXPECT_EQ(chart.series.at(1).points.at(3).value, CChartValue::Whole(12));
    EXPECT_EQ(chart.series.at(1).points.at(3).tooltip, u"Kill Score 12 (100%)");
}

} // namespace
} // namespace velmora::test
