/*
 * Builds and fills the split-score bar chart. Build lays out six series, an objective series and a
 * kill series per team, each with one category per map. Refresh writes values and percentage
 * tooltips from one CSplitSums snapshot, and Retitle only swaps the period title. Refresh
 * addresses series by their position in kSeries, so it relies on the layout Build made, and it
 * skips any series or point the chart lacks.
 */
#include "core/charts/SplitScoreChart.h"

#include "core/charts/ChartFrame.h"
#include "core/charts/ChartTitles.h"
#include "core/model/Codes.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

struct CSplitSeries {
    const char16_t* name;
    CRgb colour;
    int team;
    bool kills; // kill points, else objective points
    const char16_t* tooltipWord;
};

// In chart order.
constexpr std::array<CSplitSeries, 6> kSeries = {{
    {u"Green1", {0, 102, 0}, kTeamGreen, false, u"PPT Score"},
    {u"Green2", {0, 170, 0}, kTeamGreen, true, u"Kill Score"},
    {u"Blue1", {0, 0, 221}, kTeamBlue, false, u"PPT Score"},
    {u"Blue2", {63, 111, 255}, kTeamBlue, true, u"Kill Score"},
    {u"Red1", {187, 0, 0}, kTeamRed, false, u"PPT Score"},
    {u"Red2", {255, 92, 92}, kTeamRed, true, u"Kill Score"},
}};

constexpr std::size_t kMaps = 4;

std::u16string Tooltip(const char16_t* word, std::int64_t value, std::int64_t total) {
    std::u16string text = word;
    text += u" " + CChartFrame::Number(value);
    // A zero total leaves the percentage out, since RoundedPercent needs a non-zero whole.
    // Example: 30 of a total of 120 gives the word, the number and "(25%)".
    if (total != 0) {
        text += u" (" + CChartFrame::Number(CSplitScoreChart::RoundedPercent(value, total)) + u"%)";
    }
    return text;
}

} // namespace

void CSplitScoreChart::Build(CChart& chart, const CLabels& labels, int language, int mode) {
    CChartFrame::Restart(chart, true);
    CChartFrame::SetOnlyTitle(chart, CChartTitles::SplitScore(language, mode));
    // The maps 1, 2, 3 and 4.
    const std::array<const std::u16string*, kMaps> categories = {
        &labels.greenShort, &labels.blueShort, &labels.redShort, &labels.centerShort};
    for (const CSplitSeries& entry : kSeries) {
        CChartSeries series = CChartFrame::Series(entry.name, EChartStyle::Bars, entry.colour,
                                                  ELabelPlacement::Hidden);
        for (const std::u16string* category : categories) {
            CChartPoint point;
            point.category = *category;
            point.colour = entry.colour;
            series.points.push_back(std::move(point));
        }
        chart.series.push_back(std::move(series));
    }
    chart.diagram = CChartFrame::BarDiagram(false, true, false);
}

void CSplitScoreChart::Refresh(CChart& chart, const CSplitSums& sums) {
    const std::size_t seriesCount = std::min(chart.series.size(), kSeries.size());
    for (std::size_t s = 0; s < seriesCount; ++s) {
        const CSplitSeries& entry = kSeries[s];
        auto& points = chart.series[s].points;
        const auto team = static_cast<std::size_t>(entry.team);
        for (std::size_t j = 0; j < std::min(points.size(), kMaps); ++j) {
            // Point j stands for map j + 1, so index 0 of the sums is never read here.
            const std::size_t map = j + 1;
            const std::int64_t value =
                entry.kills ? sums.kill[map][team] : sums.objective[map][team];
            // The percentage base is whatever Total gives for this map and team, not the sum of
            // the two series shown.
            const std::int64_t total = sums.Total(static_cast<int>(map), entry.team);
            CChartPoint& point = points[j];
            point.tooltip = Tooltip(entry.tooltipWord, value, total);
            point.argument = static_cast<std::int64_t>(j);
            point.value = CChartValue::Whole(value);
            point.label = value == 0 ? u" " : u"";
        }
    }
}

void CSplitScoreChart::Retitle(CChart& chart, int language, int mode) {
    // A chart without titles is left alone.
    if (!chart.titles.empty()) {
        chart.titles.front().text = CChartTitles::SplitScore(language, mode);
    }
}

std::int64_t CSplitScoreChart::RoundedPercent(std::int64_t part, std::int64_t whole) {
    // Long double keeps 64-bit sums exact, so halves round up as they should.
    const long double percent =
        static_cast<long double>(part) * 100.0L / static_cast<long double>(whole) + 0.5L;
    // part × 100 can exceed the int64 range; clamping first keeps the conversion to an integer
    // defined.
    constexpr long double kLimit = 9.0e18L;
    return static_cast<std::int64_t>(std::clamp(percent, -kLimit, kLimit));
}

} // namespace velmora
