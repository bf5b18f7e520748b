/*
 * One object implements all ten dashboard interfaces with empty bodies, so Fill can hand out the
 * same pointer for every missing view. Writes are discarded. Reads give what an empty view would:
 * no rows, image -1, item data 0, empty texts, no utility worker and a match log that is neither
 * open nor failing. Code that asks before it acts follows these answers. The snapshot pass is one
 * example: a false HasUtilityWorker makes it skip all of its sound requests.
 */
#pragma once

#include "core/tracking/DashboardViews.h"

namespace velmora {

// Every dashboard view doing nothing: stands in for the views a caller leaves
// out, so the engine never asks whether a view exists. Reads answer as an
// empty view would (no rows, image -1, no log open, no utility worker).
class CNullViews final : public IObjectiveListView,
                         public IClaimsListView,
                         public ILastClaimPanel,
                         public INotificationView,
                         public IKeyboardDisplayView,
                         public IDashboardCharts,
                         public IDashboardFields,
                         public IDashboardTimers,
                         public IWorkerCommands,
                         public IMatchLogWriter {
public:
    // The views with every null pointer replaced by this object.
    CDashboardViews Fill(CDashboardViews views);

    // IObjectiveListView
    void SetObjectiveText(int, int, std::u16string_view) override {}
    void SetObjectiveImage(int, int, int) override {}
    // -1 is the answer IObjectiveListView gives for an id without a row, so a caller cannot tell
    // this view from one that lacks the row.
    int ObjectiveImage(int, int) const override { return -1; }
    // IClaimsListView
    int RowCount() const override { return 0; }
    void InsertRowAtTop(const CClaimsRow&) override {}
    void DeleteLastRow() override {}
    void DeleteAllRows() override {}
    // Item data 0 for any index; with RowCount at 0 no row exists to ask about.
    int RowItemData(int) const override { return 0; }
    void SetRowItemData(int, int) override {}
    std::u16string RowTimeText(int) const override { return {}; }
    // The row image reads answer -1, the same value ObjectiveImage gives for a missing row.
    int RowTimeImage(int) const override { return -1; }
    void SetRowTime(int, std::u16string_view, int) override {}
    int RowOwnerImage(int) const override { return -1; }
    int RowClaimerImage(int) const override { return -1; }
    void SetRedraw(bool) override {}
    // ILastClaimPanel
    void ShowClaim(std::u16string_view, std::u16string_view, std::u16string_view) override {}
    void ShowEmblem(const std::u16string&) override {}
    void ClearClaim() override {}
    // INotificationView
    void ShowNotification(int, std::u16string_view, int) override {}
    // IKeyboardDisplayView
    void ShowEventLine(bool, std::u16string_view) override {}
    void BlankEventLine() override {}
    void RefreshScorePage(const CMatchStatistics&) override {}
    void RefreshCountsPage(const CountBlock&) override {}
    // Any list length is accepted and dropped, so the 11-entry limit of the display is never
    // checked here.
    void SetTimerList(const std::vector<CDisplayTimerEntry>&) override {}
    // IDashboardCharts
    void BuildPptPie() override {}
    void RefreshPptPie(int, int, int) override {}
    void BuildScoreShareChart() override {}
    void RefreshScoreShareChart(const CMatchStatistics&) override {}
    void BuildPptShareChart() override {}
    void RefreshPptShareChart(const CMatchStatistics&) override {}
    void BuildPptTimeline() override {}
    void AddTimelinePoint(int, int, int) override {}
    void BuildHeldObjectivesChart() override {}
    void RefreshHeldObjectivesChart(const CountBlock&) override {}
    void BuildSplitScoreChart() override {}
    void RefreshSplitScoreChart(const CSplitSums&, const CSplitSums&) override {}
    void BuildOwnershipStrip() override {}
    void RefreshOwnershipStrip(const ObjectiveTable&, TimeSec) override {}
    // The Build calls above are empty too, so no chart exists to clear.
    void ClearAllCharts() override {}
    // IDashboardFields
    void SetPptTexts(std::u16string_view, std::u16string_view, std::u16string_view) override {}
    void SetScoreTexts(std::u16string_view, std::u16string_view, std::u16string_view) override {}
    void SetTimeLeftText(std::u16string_view) override {}
    void SetTrackedText(std::u16string_view) override {}
    void SetNextTickText(std::u16string_view) override {}
    void SetHomeBloodlustIcons(const std::array<int, 3>&) override {}
    void SetActivityIcon(int) override {}
    void SetStaleNotice(std::u16string_view) override {}
    void SetLogNotice(std::u16string_view) override {}
    void SetPauseNotice(std::u16string_view) override {}
    void SetResponseTime(std::u16string_view, CRgb) override {}
    void SetTrackingButton(bool) override {}
    void ShowUpdateLink() override {}
    // Messages vanish without anything shown when the fields view is this one.
    void ShowMessage(std::u16string_view) override {}
    // IDashboardTimers
    void StartTimer(int, int) override {}
    void StopTimer(int) override {}
    // IWorkerCommands
    void SetMatchId(const std::u16string&) override {}
    void SetPollPeriod(int) override {}
    void StartPolling(const COptions&) override {}
    void StopPolling() override {}
    void RequestColours(std::int64_t) override {}
    // False here makes the snapshot pass skip its bloodlust sounds and route no sound to the empty
    // PlaySound below.
    bool HasUtilityWorker() const override { return false; }
    void PlaySound(int) override {}
    // IMatchLogWriter
    std::u16string OpenMatchLog(const std::u16string&) override { return {}; }
    // Lines are dropped whether or not OpenMatchLog was called.
    void WriteMatchLogLine(std::u16string_view) override {}
    void CloseMatchLog() override {}
    // Both checks stay false whatever was opened, closed or written.
    bool IsMatchLogOpen() const override { return false; }
    bool IsMatchLogFailing() const override { return false; }
};

} // namespace velmora
