#pragma once

#include "core/catalogue/Labels.h"
#include "core/catalogue/SiegePlace.h"
#include "core/messages/Report.h"
#include "core/settings/Options.h"
#include "core/time/Clock.h"
#include "core/tracking/DashboardViews.h"
#include "core/tracking/HourlyWindow.h"
#include "core/tracking/MatchStatistics.h"
#include "core/tracking/NullViews.h"
#include "core/tracking/StaleDataRule.h"
#include "core/tracking/TrackingState.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class IObjectiveListRows;

// The dashboard without its window: turns snapshots into events and
// statistics, runs the timer rules and the worker reports, and drives the
// views. Everything runs on the window thread; time comes from the clock.
//
// The window calls:
//   HandleReport            for every worker report (code 4 ends in OnMatchSnapshot)
//   ToggleTracking          for the tracking button
//   OnCountdownTimer        on timer::kCountdown, OnClockTimer on timer::kClocks,
//                           OnTimelineTimer on timer::kTimeline
//   ApplyOptions, SetHomeSide, SetZoom, SelectMatch ... when the user changes them
class CDashboardEngine {
public:
    CDashboardEngine(const IClock& clock, CDashboardViews views);
    ~CDashboardEngine();
    CDashboardEngine(const CDashboardEngine&) = delete;
    CDashboardEngine& operator=(const CDashboardEngine&) = delete;

    // Settings as applied to the window: language, sound mode, popups, ruins,
    // log, folders and the query interval (the hourly window follows it at once).
    void ApplyOptions(const COptions& options);
    const COptions& Options() const { return options_; }
    void SetQueryInterval(int seconds);
    int QueryInterval() const { return queryInterval_; }

    // The home side: team code 1..3, 0 when none. Refreshes the home
    // bloodlust indicators.
    void SetHomeSide(int side);
    int HomeSide() const { return homeSide_; }
    void SetZoom(int zoom) { zoom_ = zoom; }
    int Zoom() const { return zoom_; }

    // The selected match (from the match list): id, end time and world names.
    // Names go into the working match record.
    void SetCurrentMatch(const std::u16string& matchId, TimeSec endTime,
                         const std::u16string& green, const std::u16string& blue,
                         const std::u16string& red);
    // Clears the selected match (no match chosen): the log name gets empty names.
    void ClearCurrentMatch();
    const std::u16string& CurrentMatchId() const { return matchId_; }
    TimeSec MatchEndTime() const { return matchEndTime_; }

    // The siege table the catalogue load fills and whose entries follow the
    // objectives' map codes (optional).
    void SetSiegeTable(SiegeTable* siege) { siege_ = siege; }

    // One snapshot of the match details worker (null is ignored).
    void OnMatchSnapshot(std::unique_ptr<CWvWMatch> snapshot);
    // Back to the state of a fresh selection: tracking off, statistics 0.
    void ResetTracking();
    // Snapshot count := 0, so the next snapshot is a first one again.
    void ClearSnapshotCount() { state_.snapshotCount = 0; }

    // A new match or home world: tracking flag off, timers 123 and 124
    // stopped, ResetTracking.
    void StopTrackingForSelection();
    // Empties the claims list.
    void ClearClaims();
    // Closes the match log when one is open.
    void CloseMatchLog();

    // The tracking button. The log file name is composed from the selected
    // match's world names (empty when none).
    void ToggleTracking();
    bool IsTracking() const { return state_.tracking; }

    // Timer 124: protection countdowns of the claims and objectives lists.
    void OnCountdownTimer();
    // Timer 160: the three clocks and the ageing of the kill activity.
    void OnClockTimer();
    // Timer 169: one PPT timeline point.
    void OnTimelineTimer();

    // A worker report (codes 3, 4, 19, 20, 51, 52, 59, 60; others ignored).
    // Codes 5 and 53 concern the map window and stay with the window.
    void HandleReport(CReport report);
    // The play-sound rule: sounds off still plays ids 15 and above.
    void RequestSound(int soundId);

    // Loads the objective catalogue of the data directory into the objective
    // table and the working record, with the names in the applied language,
    // and copies it to the previous table (the siege table, when one is set,
    // gets its places); call it before the first snapshot.
    // With namesOnly only the names change (rows are renamed, not appended).
    // rows may be null. A damaged data file is replaced by its shipped copy
    // and named in DamagedDataFiles. -1 when the location file cannot be read.
    int LoadCatalogue(const std::filesystem::path& dataDirectory, bool namesOnly,
                      IObjectiveListRows* rows = nullptr);
    // The objectives list's owner words again in the current language (after
    // a language change); rows not filled since the last reset stay empty.
    void RewordOwners();
    // The data files the last catalogue load found missing, empty or damaged.
    const std::vector<std::string>& DamagedDataFiles() const { return damagedDataFiles_; }

    const CTrackingState& State() const { return state_; }
    CTrackingState& MutableState() { return state_; }
    const CMatchStatistics& Statistics() const { return stats_; }
    const CHourlyWindow& HourlyWindow() const { return hourly_; }
    // Whether the service has stopped moving (fed with every tracked snapshot).
    const CStaleDataRule& StaleData() const { return stale_; }
    const CLabels& Labels() const { return labels_; }
    // Kept from reports: the game build, colour records and response time.
    std::int64_t GameBuild() const { return gameBuild_; }
    const std::vector<std::unique_ptr<CGWColor>>& Colours() const { return colours_; }
    int LastResponseMs() const { return lastResponseMs_; }

private:
    void RefreshHomeBloodlust();
    // The stale-data notice of the fields, when it changed.
    void ShowStaleNotice();
    // The failing match log's notice of the fields, once when the log starts
    // failing and once when it writes again.
    void ShowLogNotice();

    const IClock& clock_;
    CNullViews nullViews_;
    CDashboardViews views_;
    COptions options_;
    CLabels labels_;
    int language_ = 0;
    int queryInterval_ = 10;
    int homeSide_ = 0;
    int zoom_ = 0;
    std::u16string matchId_;
    std::u16string greenName_;
    std::u16string blueName_;
    std::u16string redName_;
    TimeSec matchEndTime_ = 0;
    CTrackingState state_;
    CMatchStatistics stats_;
    CHourlyWindow hourly_;
    CStaleDataRule stale_;
    std::u16string staleNotice_; // as the fields show it
    bool logFailing_ = false;    // as the fields show it
    bool pauseNoticeShown_ = false;
    std::int64_t gameBuild_ = 0;
    std::vector<std::string> damagedDataFiles_;
    std::vector<std::unique_ptr<CGWColor>> colours_;
    int lastResponseMs_ = 0;
    SiegeTable* siege_ = nullptr;
};

} // namespace velmora
