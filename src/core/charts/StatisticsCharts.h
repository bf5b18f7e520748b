#pragma once

#include "core/catalogue/Labels.h"
#include "core/charts/Chart.h"
#include "core/model/WvWObjective.h"
#include "core/tracking/MatchStatistics.h"

namespace velmora {

// The five charts of the match statistics: PPT pie, score shares, PPT shares,
// held objectives and ownership time. Builds remove the previous series and
// create the series and categories; refreshes rewrite values, labels and
// tooltips of whatever series and points exist.
class CStatisticsCharts {
public:
    static constexpr int kObjectivePoints = 76;

    static void BuildPptPie(CChart& chart);
    static void RefreshPptPie(CChart& chart, int green, int blue, int red);

    static void BuildScoreShares(CChart& chart, const CLabels& labels, int language);
    static void RefreshScoreShares(CChart& chart, const CMatchStatistics& statistics);

    static void BuildPptShares(CChart& chart, const CLabels& labels, int language);
    static void RefreshPptShares(CChart& chart, const CMatchStatistics& statistics);

    static void BuildHeldObjectives(CChart& chart, const CLabels& labels);
    static void RefreshHeldObjectives(CChart& chart, const CountBlock& counts);

    static void BuildOwnership(CChart& chart);
    static void RefreshOwnership(CChart& chart, const ObjectiveTable& objectives, TimeSec now);

    // Seconds the team has held the objective by now: the stored time plus the
    // running interval while the team owns it (never less than the stored time).
    static std::int64_t HeldSeconds(const CWvWObjective& objective, int team, TimeSec now);
};

} // namespace velmora
