#pragma once

#include "core/catalogue/Labels.h"
#include "core/charts/Chart.h"
#include "core/charts/ChartListener.h"
#include "core/tracking/DashboardCharts.h"

#include <array>
#include <vector>

namespace velmora {

// The seven charts of the dashboard as data: what the dashboard engine asks
// for becomes titles, series, points and axes that a window draws and tools
// print. Titles and category texts follow the language given last at the
// time of building.
class CDashboardChartModel final : public IDashboardCharts {
public:
    CDashboardChartModel();

    // Language index of titles and categories at the next build or toggle.
    void SetLanguage(int language);
    int Language() const { return language_; }

    // The split-score chart's period: 0 since tracking started, 1 the last
    // hour. Starts at 0 and survives match selections.
    int SplitScoreMode() const { return splitScoreMode_; }
    // Button 1107: the other period, its title and its values.
    void ToggleSplitScoreMode();

    // The user zoomed or scrolled the timeline to this argument view.
    void SetTimelineView(double minimum, double maximum);
    // The whole timeline again.
    void ResetTimelineView();

    // The chart with a control id, or null.
    const CChart* Find(int controlId) const;

    // Listeners must outlive their registration.
    void AddListener(IChartListener* listener);
    void RemoveListener(IChartListener* listener);

    // IDashboardCharts
    void BuildPptPie() override;
    void RefreshPptPie(int greenPpt, int bluePpt, int redPpt) override;
    void BuildScoreShareChart() override;
    void RefreshScoreShareChart(const CMatchStatistics& statistics) override;
    void BuildPptShareChart() override;
    void RefreshPptShareChart(const CMatchStatistics& statistics) override;
    void BuildPptTimeline() override;
    void AddTimelinePoint(int greenPpt, int bluePpt, int redPpt) override;
    void BuildHeldObjectivesChart() override;
    void RefreshHeldObjectivesChart(const CountBlock& counts) override;
    void BuildSplitScoreChart() override;
    void RefreshSplitScoreChart(const CSplitSums& sinceTracking,
                                const CSplitSums& lastHour) override;
    void BuildOwnershipStrip() override;
    void RefreshOwnershipStrip(const ObjectiveTable& objectives, TimeSec now) override;
    void ClearAllCharts() override;

private:
    CChart& At(int controlId);
    void Changed(int controlId);
    void RefreshSplitScore();

    int language_ = 0;
    CLabels labels_;
    int splitScoreMode_ = 0;
    // The split sums of the latest refresh, for a toggle between snapshots.
    CSplitSums sinceTracking_;
    CSplitSums lastHour_;
    std::array<CChart, 7> charts_;
    std::vector<IChartListener*> listeners_;
};

} // namespace velmora
