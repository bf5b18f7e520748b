/*
 * Lays out and fills the five match statistics charts on CChart values. Each Build restarts the
 * chart and creates its series: one three-slice series for the pie, three team series for the
 * others, each with one point per category in the order its Refresh expects. Each Refresh walks
 * series by team position and points by category position, writing values, bar labels and
 * tooltips. BarPoint skips any point the chart lacks. In the bar refreshes, series s reads team
 * index s + 1 of the statistics tables, and map index 0 of those tables is the whole match.
 */
#include "core/charts/StatisticsCharts.h"

#include "core/charts/ChartFrame.h"
#include "core/charts/ChartTitles.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"
#include "core/time/LocalTime.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

namespace {

constexpr std::size_t kTeams = 3;

std::size_t Slot(int index) {
    return static_cast<std::size_t>(index);
}

// The three team series (Green, Blue, Red), each with one point per category.
void AddTeamSeries(CChart& chart, EChartStyle style, ELabelPlacement labels,
                   const std::vector<std::u16string>& categories) {
    // Series are pushed in team order, so series position s belongs to team kTeamGreen + s.
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        const CRgb colour = CChartFrame::TeamColour(team);
        CChartSeries series =
            CChartFrame::Series(CChartFrame::TeamSeriesName(team), style, colour, labels);
        for (const auto& category : categories) {
            CChartPoint point;
            point.category = category;
            point.colour = colour;
            series.points.push_back(std::move(point));
        }
        chart.series.push_back(std::move(series));
    }
}

// Sets a bar value with its label convention; a point that does not exist is skipped.
CChartPoint* BarPoint(CChart& chart, std::size_t series, std::size_t point,
                      const CChartValue& value) {
    // This bounds check lets every bar Refresh run on a chart that has fewer series or points than
    // it expects.
    if (series >= chart.series.size() || point >= chart.series[series].points.size()) {
        return nullptr;
    }
    CChartPoint& target = chart.series[series].points[point];
    target.value = value;
    target.label = CChartFrame::BarLabel(value);
    return &target;
}

std::u16string Counted(std::int64_t count, const char16_t* words) {
    return CChartFrame::Number(count) + words;
}

std::u16string ObjectiveCategory(int id) {
    char text[8];
    // Two-digit zero padding, so id 7 becomes "Obj07". "Obj" plus up to four digits fits the
    // buffer, and snprintf cuts anything longer.
    std::snprintf(text, sizeof text, "Obj%02d", id);
    return FromLatin1(text);
}

} // namespace

void CStatisticsCharts::BuildPptPie(CChart& chart) {
    CChartFrame::Restart(chart, false);
    // The pie keeps no titles, and its diagram goes back to the default-constructed one.
    chart.titles.clear();
    chart.diagram = CChartDiagram{};
    CChartSeries series =
        CChartFrame::Series(u"", EChartStyle::Pie, CRgb{}, ELabelPlacement::InsideSlices);
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        CChartPoint point;
        // Slice arguments 0, 1 and 2 follow team order.
        point.argument = team - kTeamGreen;
        point.colour = CChartFrame::TeamColour(team);
        series.points.push_back(std::move(point));
    }
    chart.series.push_back(std::move(series));
}

void CStatisticsCharts::RefreshPptPie(CChart& chart, int green, int blue, int red) {
    // Nothing is written unless all three slices exist.
    if (chart.series.empty() || chart.series[0].points.size() < kTeams) {
        return;
    }
    auto& points = chart.series[0].points;
    points[0].value = CChartValue::Whole(green);
    points[1].value = CChartValue::Whole(blue);
    points[2].value = CChartValue::Whole(red);
}

void CStatisticsCharts::BuildScoreShares(CChart& chart, const CLabels& labels, int language) {
    CChartFrame::Restart(chart, true);
    CChartFrame::SetOnlyTitle(chart, CChartTitles::ScoreShares(language));
    AddTeamSeries(
        chart, EChartStyle::StackedBars100, ELabelPlacement::ValueEnd,
        {labels.centerShort, labels.redShort, labels.blueShort, labels.greenShort, labels.total});
    chart.diagram = CChartFrame::BarDiagram(true, true, false);
}

void CStatisticsCharts::RefreshScoreShares(CChart& chart, const CMatchStatistics& statistics) {
    // The five points show maps 4, 3, 2, 1 and then the whole match.
    constexpr std::array<int, 5> kMaps = {kMapCenter, kMapRed, kMapBlue, kMapGreen, 0};
    for (std::size_t s = 0; s < kTeams; ++s) {
        const std::size_t team = s + 1;
        for (std::size_t p = 0; p < kMaps.size(); ++p) {
            const std::size_t map = Slot(kMaps[p]);
            CChartPoint* point =
                BarPoint(chart, s, p, CChartValue::Tenths(statistics.scoreShare[map][team]));
            if (point) {
                point->tooltip = u"Score " + CChartFrame::Number(statistics.score[map][team]);
            }
        }
    }
}

void CStatisticsCharts::BuildPptShares(CChart& chart, const CLabels& labels, int language) {
    CChartFrame::Restart(chart, false);
    CChartFrame::SetOnlyTitle(chart, CChartTitles::PptShares(language));
    AddTeamSeries(
        chart, EChartStyle::StackedBars100, ELabelPlacement::Centred,
        {labels.total, labels.greenShort, labels.blueShort, labels.redShort, labels.centerShort});
    chart.diagram = CChartFrame::BarDiagram(false, true, false);
}

void CStatisticsCharts::RefreshPptShares(CChart& chart, const CMatchStatistics& statistics) {
    // Total, then maps 1..4: the order of the score index.
    for (std::size_t s = 0; s < kTeams; ++s) {
        // Here the point index is the map index, matching the categories total, green, blue, red,
        // centre of BuildPptShares.
        for (std::size_t map = 0; map <= 4; ++map) {
            BarPoint(chart, s, map, CChartValue::Whole(statistics.ppt[map][s + 1]));
        }
    }
}

void CStatisticsCharts::BuildHeldObjectives(CChart& chart, const CLabels& labels) {
    CChartFrame::Restart(chart, true);
    AddTeamSeries(chart, EChartStyle::Bars, ELabelPlacement::Hidden,
                  {labels.camp, labels.tower, labels.keep, labels.castle, labels.ruin, labels.blood,
                   labels.guild});
    chart.diagram = CChartFrame::BarDiagram(false, true, true);
}

void CStatisticsCharts::RefreshHeldObjectives(CChart& chart, const CountBlock& counts) {
    for (std::size_t s = 0; s < kTeams; ++s) {
        const CTeamCounts& team = counts[s + 1];
        // Weights: a keep counts 2, the castle 10, a bloodlust bonus 4 and a
        // guild claim 1.5 (whole part).
        const std::array<std::pair<std::int64_t, std::u16string>, 7> values = {{
            {team.camps, Counted(team.camps, u" Camps")},
            {team.towers, Counted(team.towers, u" Towers")},
            {std::int64_t{team.keeps} * 2, Counted(team.keeps, u" Keeps")},
            {std::int64_t{team.castles} * 10, u"Castle"},
            {team.ruins, Counted(team.ruins, u" Ruins")},
            {std::int64_t{team.bloodlust} * 4, Counted(team.bloodlust, u" x Blood Lust")},
            {std::int64_t{team.guildClaims} * 3 / 2, Counted(team.guildClaims, u" Guild Claims")},
        }};
        // Bar heights are weighted but tooltips show raw counts: 3 keeps give a bar of 6 and the
        // tooltip "3 Keeps", and 3 guild claims give a bar of 9 / 2 = 4. The castle tooltip
        // carries no count.
        for (std::size_t p = 0; p < values.size(); ++p) {
            if (CChartPoint* point = BarPoint(chart, s, p, CChartValue::Whole(values[p].first))) {
                point->tooltip = values[p].second;
            }
        }
    }
}

void CStatisticsCharts::BuildOwnership(CChart& chart) {
    CChartFrame::Restart(chart, true);
    std::vector<std::u16string> categories;
    // Categories run over every id from kFirstObjectiveId to kLastObjectiveId inclusive.
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        categories.push_back(ObjectiveCategory(id));
    }
    AddTeamSeries(chart, EChartStyle::StackedBars100, ELabelPlacement::Hidden, categories);
    chart.diagram = CChartFrame::BarDiagram(false, false, false);
}

void CStatisticsCharts::RefreshOwnership(CChart& chart, const ObjectiveTable& objectives,
                                         TimeSec now) {
    for (std::size_t s = 0; s < kTeams; ++s) {
        const int team = static_cast<int>(s) + 1;
        for (std::size_t p = 0; p < kObjectivePoints; ++p) {
            // The table is read from index 1, so point p shows objectives[p + 1] for
            // kObjectivePoints points.
            const CWvWObjective& objective = objectives[p + 1];
            const std::int64_t held = HeldSeconds(objective, team, now);
            // Bars are whole minutes, truncated: 150 seconds held shows 2, while the tooltip
            // formats the full seconds.
            if (CChartPoint* point = BarPoint(chart, s, p, CChartValue::Whole(held / 60))) {
                point->tooltip = objective.name + u" " + FormatTimeSpan(held, u"%D %H:%M");
            }
        }
    }
}

std::int64_t CStatisticsCharts::HeldSeconds(const CWvWObjective& objective, int team, TimeSec now) {
    std::int64_t held = 0;
    switch (team) {
    case kTeamGreen:
        held = objective.heldGreen;
        break;
    case kTeamBlue:
        held = objective.heldBlue;
        break;
    case kTeamRed:
        held = objective.heldRed;
        break;
    // Any value outside the three team codes yields 0 held seconds.
    default:
        return 0;
    }
    // Only the current owner gets the running interval since objective.since. Example: stored 600,
    // since 1000 and now 1300 gives 900.
    if (objective.owner == team) {
        // A since in the future (a clock set back) adds nothing.
        held += std::max<std::int64_t>(0, now - objective.since);
    }
    return held;
}

} // namespace velmora
