#pragma once

#include "core/model/WvWObjective.h"
#include "core/tracking/MatchStatistics.h"

namespace velmora {

// The seven charts of the dashboard. Build calls remove the chart's previous
// series and create them afresh (first snapshot after a match selection);
// refresh calls rewrite the values. Refreshing a chart without series does
// nothing.
class IDashboardCharts {
public:
    virtual ~IDashboardCharts() = default;

    virtual void BuildPptPie() = 0;
    virtual void RefreshPptPie(int greenPpt, int bluePpt, int redPpt) = 0;
    // Score shares: statistics.scoreShare and statistics.score.
    virtual void BuildScoreShareChart() = 0;
    virtual void RefreshScoreShareChart(const CMatchStatistics& statistics) = 0;
    // PPT shares: statistics.ppt per team and map.
    virtual void BuildPptShareChart() = 0;
    virtual void RefreshPptShareChart(const CMatchStatistics& statistics) = 0;
    virtual void BuildPptTimeline() = 0;
    // One point per team, every minute while timer 169 runs.
    virtual void AddTimelinePoint(int greenPpt, int bluePpt, int redPpt) = 0;
    virtual void BuildHeldObjectivesChart() = 0;
    virtual void RefreshHeldObjectivesChart(const CountBlock& counts) = 0;
    // Split score: the chart shows one of the two periods (its own toggle).
    virtual void BuildSplitScoreChart() = 0;
    virtual void RefreshSplitScoreChart(const CSplitSums& sinceTracking,
                                        const CSplitSums& lastHour) = 0;
    // Ownership time: held times of each objective per team at now.
    virtual void BuildOwnershipStrip() = 0;
    virtual void RefreshOwnershipStrip(const ObjectiveTable& objectives, TimeSec now) = 0;
    // Removes every series (and titles) of all charts.
    virtual void ClearAllCharts() = 0;
};

} // namespace velmora
