#pragma once

#include "core/tracking/DashboardViews.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmora {

// One call on a view, as recorded.
struct CViewEvent {
    std::string kind;
    std::vector<std::int64_t> numbers;
    std::vector<std::u16string> texts;
};

// Implements every dashboard view by recording each call as an event in
// order. The claims list and the objectives list images are kept as a small
// model, so the countdown rules can read them back. Serves tests and
// velmora-inspect.
//
// Event kinds and their values:
//   objective_text (id, column; text)      objective_image (id, column, image)
//   claims_row (timeImage, typeImage, ownerImage, claimerImage, itemData,
//               objectiveId;
//               timeText, name, tag)
//   claims_delete_last ()  claims_clear ()  claims_time (row, image; text)
//   claims_data (row, data)
//   last_claim (; tag, name, objective)  emblem (; path)  last_claim_clear ()
//   popup (code, id; text)  display_line (gain; name)  display_blank ()
//   display_score ()  display_counts ()  display_timers (count; texts...)
//   chart_build (; chart)  chart_refresh (; chart)  chart_clear ()
//   timeline_point (green, blue, red)
//   ppt_texts (; g, b, r)  score_texts (; g, b, r)  time_left (; text)
//   tracked (; text)  next_tick (; text)  bloodlust_icons (a, b, c)
//   activity_icon (id)  stale_notice (; text)  log_notice (; text)  pause_notice (; text)
//   response_time (r, g, b; text)  tracking_button (on) update_link ()  message (; text)
//   timer_start (id, ms)  timer_stop (id)
//   match_id (; id)  poll_period (seconds)  poll_start ()  poll_stop ()
//   colours (build)  sound (id)
//   log_open (; path)  log (; line)  log_close ()
class CRecordingViews final : public IObjectiveListView,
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
    // All views pointing at this recorder.
    CDashboardViews Views();

    std::vector<CViewEvent> events;
    // When false nothing is appended to events (benchmarks); the list models
    // are still kept.
    bool record = true;
    bool utilityWorker = true;
    // The message OpenMatchLog returns (empty: success).
    std::u16string openFailure;

    // Events of one kind, in order.
    std::vector<CViewEvent> OfKind(const std::string& kind) const;
    void ClearEvents() { events.clear(); }

    // The claims list model, row 0 on top.
    std::vector<CClaimsRow> claimsRows;
    // Objectives list model: [id][column] image, and texts.
    std::map<int, std::map<int, int>> objectiveImages;
    std::map<int, std::map<int, std::u16string>> objectiveTexts;
    bool logOpen = false;
    bool logFailing = false;

    // IObjectiveListView
    void SetObjectiveText(int id, int column, std::u16string_view text) override;
    void SetObjectiveImage(int id, int column, int image) override;
    int ObjectiveImage(int id, int column) const override;
    // IClaimsListView
    int RowCount() const override;
    void InsertRowAtTop(const CClaimsRow& row) override;
    void DeleteLastRow() override;
    void DeleteAllRows() override;
    int RowItemData(int row) const override;
    void SetRowItemData(int row, int itemData) override;
    std::u16string RowTimeText(int row) const override;
    int RowTimeImage(int row) const override;
    void SetRowTime(int row, std::u16string_view text, int image) override;
    int RowOwnerImage(int row) const override;
    int RowClaimerImage(int row) const override;
    void SetRedraw(bool) override {}
    // ILastClaimPanel
    void ShowClaim(std::u16string_view guildTag, std::u16string_view guildName,
                   std::u16string_view objectiveName) override;
    void ShowEmblem(const std::u16string& pngPath) override;
    void ClearClaim() override;
    // INotificationView
    void ShowNotification(int code, std::u16string_view text, int referenceId) override;
    // IKeyboardDisplayView
    void ShowEventLine(bool gain, std::u16string_view objectiveName) override;
    void BlankEventLine() override;
    void RefreshScorePage(const CMatchStatistics&) override;
    void RefreshCountsPage(const CountBlock&) override;
    void SetTimerList(const std::vector<CDisplayTimerEntry>& entries) override;
    // IDashboardCharts
    void BuildPptPie() override;
    void RefreshPptPie(int greenPpt, int bluePpt, int redPpt) override;
    void BuildScoreShareChart() override;
    void RefreshScoreShareChart(const CMatchStatistics&) override;
    void BuildPptShareChart() override;
    void RefreshPptShareChart(const CMatchStatistics&) override;
    void BuildPptTimeline() override;
    void AddTimelinePoint(int greenPpt, int bluePpt, int redPpt) override;
    void BuildHeldObjectivesChart() override;
    void RefreshHeldObjectivesChart(const CountBlock&) override;
    void BuildSplitScoreChart() override;
    void RefreshSplitScoreChart(const CSplitSums&, const CSplitSums&) override;
    void BuildOwnershipStrip() override;
    void RefreshOwnershipStrip(const ObjectiveTable&, TimeSec) override;
    void ClearAllCharts() override;
    // IDashboardFields
    void SetPptTexts(std::u16string_view green, std::u16string_view blue,
                     std::u16string_view red) override;
    void SetScoreTexts(std::u16string_view green, std::u16string_view blue,
                       std::u16string_view red) override;
    void SetTimeLeftText(std::u16string_view text) override;
    void SetTrackedText(std::u16string_view text) override;
    void SetNextTickText(std::u16string_view text) override;
    void SetHomeBloodlustIcons(const std::array<int, 3>& icons) override;
    void SetActivityIcon(int iconId) override;
    void SetStaleNotice(std::u16string_view text) override;
    void SetLogNotice(std::u16string_view text) override;
    void SetPauseNotice(std::u16string_view text) override;
    void SetResponseTime(std::u16string_view text, CRgb colour) override;
    void SetTrackingButton(bool on) override;
    void ShowUpdateLink() override;
    void ShowMessage(std::u16string_view text) override;
    // IDashboardTimers
    void StartTimer(int id, int periodMs) override;
    void StopTimer(int id) override;
    // IWorkerCommands
    void SetMatchId(const std::u16string& matchId) override;
    void SetPollPeriod(int seconds) override;
    void StartPolling(const COptions& settings) override;
    void StopPolling() override;
    void RequestColours(std::int64_t build) override;
    bool HasUtilityWorker() const override { return utilityWorker; }
    void PlaySound(int soundId) override;
    // IMatchLogWriter
    std::u16string OpenMatchLog(const std::u16string& path) override;
    void WriteMatchLogLine(std::u16string_view text) override;
    void CloseMatchLog() override;
    bool IsMatchLogOpen() const override { return logOpen; }
    bool IsMatchLogFailing() const override { return logFailing; }

private:
    void Add(std::string kind, std::vector<std::int64_t> numbers = {},
             std::vector<std::u16string> texts = {});
};

} // namespace velmora
