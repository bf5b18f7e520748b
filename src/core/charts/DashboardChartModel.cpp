/*
 * Owns the seven dashboard charts, each stamped with its chart::kAll control id, and routes every
 * build or refresh through the static builders CStatisticsCharts, CPptTimeline and
 * CSplitScoreChart before telling each registered listener which chart changed. The language index
 * and its loaded labels feed the build calls, so a language change shows at the next build. Both
 * split score sums are stored, so toggling the mode redraws from them without new data.
 * AddTimelinePoint ignores points until BuildPptTimeline has given the timeline its series.
 */
#include "core/charts/DashboardChartModel.h"

#include "core/charts/ChartIds.h"
#include "core/charts/PptTimeline.h"
#include "core/charts/SplitScoreChart.h"
#include "core/charts/StatisticsCharts.h"

#include <algorithm>

namespace velmora {

namespace {
int LanguageIndex(int language) {
    return language >= 0 && language <= 3 ? language : 0;
}
} // namespace

// Labels start as English before any language is set; the loop stamps each chart with its id in
// kAll order, which At and Find search by.
CDashboardChartModel::CDashboardChartModel() : labels_(LoadLabels(0)) {
    for (std::size_t i = 0; i < charts_.size(); ++i) {
        charts_[i].id = chart::kAll[i];
    }
}

void CDashboardChartModel::SetLanguage(int language) {
    // Only stores the index and labels; charts already built keep their old texts until they are
    // rebuilt.
    language_ = LanguageIndex(language);
    labels_ = LoadLabels(language_);
}

void CDashboardChartModel::ToggleSplitScoreMode() {
    // Flips the mode between 0 and 1; the retitle and refresh then redraw from the stored sums.
    splitScoreMode_ = 1 - splitScoreMode_;
    CSplitScoreChart::Retitle(At(chart::kSplitScore), language_, splitScoreMode_);
    RefreshSplitScore();
}

void CDashboardChartModel::SetTimelineView(double minimum, double maximum) {
    CPptTimeline::SetView(At(chart::kPptTimeline), minimum, maximum);
    Changed(chart::kPptTimeline);
}

void CDashboardChartModel::ResetTimelineView() {
    CPptTimeline::ResetView(At(chart::kPptTimeline));
    Changed(chart::kPptTimeline);
}

// Gives null for any id that no chart carries.
const CChart* CDashboardChartModel::Find(int controlId) const {
    const auto found = std::find_if(charts_.begin(), charts_.end(),
                                    [controlId](const CChart& c) { return c.id == controlId; });
    return found == charts_.end() ? nullptr : &*found;
}

CChart& CDashboardChartModel::At(int controlId) {
    // Only the seven ids of chart::kAll are asked for.
    return *std::find_if(charts_.begin(), charts_.end(),
                         [controlId](const CChart& c) { return c.id == controlId; });
}

void CDashboardChartModel::AddListener(IChartListener* listener) {
    // Null and already registered listeners are ignored, so each listener is told once per change.
    if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void CDashboardChartModel::RemoveListener(IChartListener* listener) {
    std::erase(listeners_, listener);
}

void CDashboardChartModel::Changed(int controlId) {
    // A listener may remove itself while being told.
    const std::vector<IChartListener*> listeners = listeners_;
    for (IChartListener* listener : listeners) {
        // A listener removed by an earlier one during this round is skipped; one added during the
        // round is not told until the next change.
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
            listener->OnChartChanged(controlId);
        }
    }
}

void CDashboardChartModel::BuildPptPie() {
    CStatisticsCharts::BuildPptPie(At(chart::kPptPie));
    Changed(chart::kPptPie);
}

void CDashboardChartModel::RefreshPptPie(int greenPpt, int bluePpt, int redPpt) {
    CStatisticsCharts::RefreshPptPie(At(chart::kPptPie), greenPpt, bluePpt, redPpt);
    Changed(chart::kPptPie);
}

void CDashboardChartModel::BuildScoreShareChart() {
    CStatisticsCharts::BuildScoreShares(At(chart::kScoreShares), labels_, language_);
    Changed(chart::kScoreShares);
}

void CDashboardChartModel::RefreshScoreShareChart(const CMatchStatistics& statistics) {
    CStatisticsCharts::RefreshScoreShares(At(chart::kScoreShares), statistics);
    Changed(chart::kScoreShares);
}

void CDashboardChartModel::BuildPptShareChart() {
    CStatisticsCharts::BuildPptShares(At(chart::kPptShares), labels_, language_);
    Changed(chart::kPptShares);
}

void CDashboardChartModel::RefreshPptShareChart(const CMatchStatistics& statistics) {
    CStatisticsCharts::RefreshPptShares(At(chart::kPptShares), statistics);
    Changed(chart::kPptShares);
}

void CDashboardChartModel::BuildPptTimeline() {
    CPptTimeline::Build(At(chart::kPptTimeline));
    Changed(chart::kPptTimeline);
}

void CDashboardChartModel::AddTimelinePoint(int greenPpt, int bluePpt, int redPpt) {
    CChart& timeline = At(chart::kPptTimeline);
    // Before BuildPptTimeline, or after ClearAllCharts, the point is dropped and no listener is
    // told.
    if (timeline.series.empty()) {
        return;
    }
    CPptTimeline::AddPoint(timeline, greenPpt, bluePpt, redPpt);
    Changed(chart::kPptTimeline);
}

void CDashboardChartModel::BuildHeldObjectivesChart() {
    CStatisticsCharts::BuildHeldObjectives(At(chart::kHeldObjectives), labels_);
    Changed(chart::kHeldObjectives);
}

void CDashboardChartModel::RefreshHeldObjectivesChart(const CountBlock& counts) {
    CStatisticsCharts::RefreshHeldObjectives(At(chart::kHeldObjectives), counts);
    Changed(chart::kHeldObjectives);
}

void CDashboardChartModel::BuildSplitScoreChart() {
    CSplitScoreChart::Build(At(chart::kSplitScore), labels_, language_, splitScoreMode_);
    Changed(chart::kSplitScore);
}

void CDashboardChartModel::RefreshSplitScoreChart(const CSplitSums& sinceTracking,
                                                  const CSplitSums& lastHour) {
    // Both sums are kept though only one is shown, so a later mode toggle can redraw without new
    // data.
    sinceTracking_ = sinceTracking;
    lastHour_ = lastHour;
    RefreshSplitScore();
}

void CDashboardChartModel::RefreshSplitScore() {
    const CSplitSums& sums =
        splitScoreMode_ == CSplitScoreChart::kLastHour ? lastHour_ : sinceTracking_;
    CSplitScoreChart::Refresh(At(chart::kSplitScore), sums);
    Changed(chart::kSplitScore);
}

void CDashboardChartModel::BuildOwnershipStrip() {
    CStatisticsCharts::BuildOwnership(At(chart::kOwnership));
    Changed(chart::kOwnership);
}

void CDashboardChartModel::RefreshOwnershipStrip(const ObjectiveTable& objectives, TimeSec now) {
    CStatisticsCharts::RefreshOwnership(At(chart::kOwnership), objectives, now);
    Changed(chart::kOwnership);
}

void CDashboardChartModel::ClearAllCharts() {
    // Titles are cleared as well, unlike CChartFrame::Restart, which keeps them.
    for (CChart& chart : charts_) {
        chart.series.clear();
        chart.titles.clear();
    }
    // The stored split sums are reset, so a mode toggle after clearing cannot bring back old sums.
    sinceTracking_ = CSplitSums{};
    lastHour_ = CSplitSums{};
    // Every chart is reported, in kAll order, even one that was already empty.
    for (int id : chart::kAll) {
        Changed(id);
    }
}

} // namespace velmora
