/*
 * Drives the dashboard from worker reports, window timers and user actions, keeping the tracking
 * state, match statistics, hourly window and stale-data rule, and writing the results into the
 * view interfaces. HandleReport routes each report; snapshot reports reach OnMatchSnapshot, which,
 * only while tracking, feeds the stale-data rule and hands all this shared state to one snapshot
 * pass. ToggleTracking starts and stops worker polling, the timeline timer and the match log,
 * while ResetTracking and StopTrackingForSelection clear both objective tables and the lists. The
 * countdown, clock and timeline handlers read what the snapshot pass writes, and LoadCatalogue has
 * to fill the tables before the first snapshot.
 */
#include "core/tracking/DashboardEngine.h"

#include "core/catalogue/MapShortLabel.h"
#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/catalogue/WordTables.h"
#include "core/matchlog/MatchLog.h"
#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/popups/PopupCodes.h"
#include "core/siege/SiegeWarningNotice.h"
#include "core/text/TextOps.h"
#include "core/time/LocalTime.h"
#include "core/tracking/ClockRules.h"
#include "core/tracking/CountdownRules.h"
#include "core/tracking/SnapshotPass.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace velmora {

namespace {
// Formats one long long into a 64-byte buffer, so longer output is cut off by snprintf; the format
// must take exactly one %lld.
std::u16string Printf(const char* format, long long value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return FromLatin1(buffer);
}

// Saturates instead of wrapping, e.g. 3000000000 becomes 2147483647 and -3000000000 becomes the
// int minimum.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// The keyboard display's timer list shows this many entries at most.
constexpr std::size_t kDisplayTimerEntries = 11;

// Only codes 0..3 are kept; any other value, e.g. 7 or -1, falls back to 0.
int LanguageIndex(int language) {
    return language >= 0 && language <= 3 ? language : 0;
}
} // namespace

// nullViews_ is declared before views_, so it is already built when Fill puts its do-nothing views
// in place of null pointers. state_ starts from the clock's time, but trackingSince is set to the
// sentinel at once because nothing is tracked yet.
CDashboardEngine::CDashboardEngine(const IClock& clock, CDashboardViews views)
    : clock_(clock), views_(nullViews_.Fill(views)), labels_(LoadLabels(0)), state_(clock.Now()) {
    state_.trackingSince = CLocalTime::Sentinel();
    hourly_.SetLength(CHourlyWindow::LengthForInterval(queryInterval_));
}

CDashboardEngine::~CDashboardEngine() = default;

void CDashboardEngine::ApplyOptions(const COptions& options) {
    options_ = options;
    language_ = LanguageIndex(options.language);
    labels_ = LoadLabels(language_);
    SetQueryInterval(options.queryTime);
}

void CDashboardEngine::SetQueryInterval(int seconds) {
    // Keeps the interval in 5..30 s, e.g. 2 becomes 5 and 45 becomes 30. The hourly window's
    // length follows the interval, and lastHour is taken again at once so the statistics match the
    // new length.
    queryInterval_ = std::clamp(seconds, 5, 30);
    hourly_.SetLength(CHourlyWindow::LengthForInterval(queryInterval_));
    stats_.lastHour = hourly_.Sums();
}

void CDashboardEngine::SetHomeSide(int side) {
    // Any value that is not a team code becomes kTeamNone, which leaves all three bloodlust icons
    // empty.
    homeSide_ = IsTeam(side) ? side : kTeamNone;
    RefreshHomeBloodlust();
}

void CDashboardEngine::SetCurrentMatch(const std::u16string& matchId, TimeSec endTime,
                                       const std::u16string& green, const std::u16string& blue,
                                       const std::u16string& red) {
    // The engine's own copies of the names feed the match log's file name; the working record's
    // copies go with the match data.
    matchId_ = matchId;
    matchEndTime_ = endTime;
    greenName_ = green;
    blueName_ = blue;
    redName_ = red;
    state_.working.endTime = endTime;
    state_.working.greenWorldName = green;
    state_.working.blueWorldName = blue;
    state_.working.redWorldName = red;
}

void CDashboardEngine::ClearCurrentMatch() {
    matchId_.clear();
    greenName_.clear();
    blueName_.clear();
    redName_.clear();
}

void CDashboardEngine::OnMatchSnapshot(std::unique_ptr<CWvWMatch> snapshot) {
    // A null snapshot changes nothing, not even the pause notice.
    if (!snapshot) {
        return;
    }
    // A snapshot means polling goes on: a cut pause is over.
    if (pauseNoticeShown_) {
        pauseNoticeShown_ = false;
        views_.fields->SetPauseNotice(u"");
    }
    // The selected match's end time replaces the snapshot's own, and the objective status is
    // copied before the tracking check, so this happens even for snapshots that are not tracked.
    snapshot->endTime = matchEndTime_;
    snapshot->CopyObjectiveStatus(state_.objectives);
    if (!state_.tracking) {
        return;
    }
    const TimeSec now = clock_.Now();
    // The stale-data rule sees the snapshot before the pass runs, so the icon and notice below
    // reflect this snapshot.
    stale_.Observe(*snapshot, now);
    const CSnapshotContext context{state_,    stats_,    hourly_, views_, options_,
                                   language_, homeSide_, siege_,  &stale_};
    // The context carries references to the engine's state, statistics, hourly window and views,
    // so the pass writes them directly.
    CSnapshotPass(context, *snapshot, now).Run();
    RefreshHomeBloodlust();
    snapshot.reset();
    views_.fields->SetActivityIcon(stale_.IsStale() ? icon::kStale : icon::kDone);
    ShowStaleNotice();
    ShowLogNotice();
}

void CDashboardEngine::ShowLogNotice() {
    // The notice is written only when the failing state flips, so the fields get it once when
    // writing starts to fail and once when it works again.
    const bool failing = views_.log && views_.log->IsMatchLogFailing();
    if (failing != logFailing_) {
        logFailing_ = failing;
        views_.fields->SetLogNotice(
            failing ? u"The match log cannot be written: its lines are left out" : u"");
    }
}

void CDashboardEngine::ShowStaleNotice() {
    std::u16string notice = stale_.StatusText();
    // staleNotice_ mirrors the field, so an unchanged text is not written again every snapshot.
    if (notice != staleNotice_) {
        staleNotice_ = std::move(notice);
        views_.fields->SetStaleNotice(staleNotice_);
    }
}

int CDashboardEngine::LoadCatalogue(const std::filesystem::path& dataDirectory, bool namesOnly,
                                    IObjectiveListRows* rows) {
    CObjectiveCatalogue catalogue(dataDirectory);
    // Damaged data files are swapped for the shipped copies and reported through DamagedFiles.
    catalogue.UseShippedCopies(true);
    CCatalogueTargets targets;
    targets.table = &state_.objectives;
    targets.working = &state_.working;
    targets.siege = siege_;
    targets.rows = rows;
    const int result = catalogue.LoadObjectiveCatalogue(namesOnly, targets);
    // Names are loaded even when the catalogue load returned a failure; that result is only passed
    // back to the caller.
    catalogue.LoadObjectiveNames(language_, targets);
    damagedDataFiles_ = catalogue.DamagedFiles();
    for (std::size_t id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        // With namesOnly, only the two name fields are copied, so the previous table keeps its
        // owners and times; otherwise the whole objective is copied and both tables start out
        // equal.
        if (namesOnly) {
            state_.previousObjectives[id].name = state_.objectives[id].name;
            state_.previousObjectives[id].displayName = state_.objectives[id].displayName;
        } else {
            state_.previousObjectives[id] = state_.objectives[id];
        }
    }
    return result;
}

void CDashboardEngine::RewordOwners() {
    // Before any snapshot the rows were never filled, so they are left empty instead of being
    // given owner words.
    if (state_.snapshotCount == 0) {
        return;
    }
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        const CWvWObjective& objective = state_.objectives[static_cast<std::size_t>(id)];
        // Column 2 holds the owner word and the map column the short map label, both in the
        // current language.
        views_.objectives->SetObjectiveText(id, 2, TeamWordLocalized(language_, objective.owner));
        views_.objectives->SetObjectiveText(id, IObjectiveListView::kMapColumn,
                                            MapShortLabel(labels_, objective.map));
    }
}

void CDashboardEngine::ResetTracking() {
    const TimeSec now = clock_.Now();
    // Polling and the countdown timer are not touched here; StopTrackingForSelection stops those
    // before calling this.
    views_.timers->StopTimer(timer::kTimeline);
    state_.tracking = false;
    views_.fields->SetTrackingButton(false);
    state_.tickCount = 0;
    hourly_.Clear();
    stale_.Reset();
    ShowStaleNotice();
    state_.trackingSince = CLocalTime::Sentinel();
    stats_ = CMatchStatistics{};
    // The current and previous tables get the same values, with every held time at zero and since
    // set to now.
    for (ObjectiveTable* table : {&state_.objectives, &state_.previousObjectives}) {
        for (std::size_t id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
            CWvWObjective& objective = (*table)[id];
            objective.map = 0;
            objective.owner = 0;
            objective.holder = 0;
            objective.captureCount = 0;
            objective.protectionLeft = 0;
            objective.guildId.clear();
            objective.guildTag.clear();
            objective.guildName.clear();
            objective.guild.reset();
            objective.since = now;
            objective.heldGreen = 0;
            objective.heldBlue = 0;
            objective.heldRed = 0;
            objective.refresh = 1;
        }
    }
    IObjectiveListView& rows = *views_.objectives;
    // Every objective row goes back to "00:00:00" and blank images, with the owner, map and
    // columns 4 to 6 emptied.
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        rows.SetObjectiveText(id, 0, u"00:00:00");
        rows.SetObjectiveImage(id, 0, strip::kBlank);
        rows.SetObjectiveImage(id, 1, strip::kBlank);
        rows.SetObjectiveText(id, 2, u"");
        rows.SetObjectiveImage(id, 2, strip::kBlank);
        rows.SetObjectiveText(id, 4, u"");
        rows.SetObjectiveText(id, 5, u"");
        rows.SetObjectiveText(id, 6, u"");
        rows.SetObjectiveText(id, IObjectiveListView::kMapColumn, u"");
    }
    views_.fields->SetTimeLeftText(labels_.noMatch);
    views_.fields->SetPptTexts(u"", u"", u"");
    views_.fields->SetScoreTexts(u"", u"", u"");
    views_.charts->ClearAllCharts();
    views_.display->BlankEventLine();
    views_.lastClaim->ClearClaim();
}

void CDashboardEngine::StopTrackingForSelection() {
    state_.tracking = false;
    // The worker must stop polling the old match too: its snapshots would keep
    // writing that match's owners into the objective table.
    views_.workers->StopPolling();
    // Stopping a timer that is already stopped does nothing, so this is harmless when tracking was
    // off.
    views_.timers->StopTimer(timer::kPolling);
    views_.timers->StopTimer(timer::kCountdown);
    ResetTracking();
}

void CDashboardEngine::ClearClaims() {
    views_.claims->DeleteAllRows();
}

void CDashboardEngine::CloseMatchLog() {
    if (views_.log->IsMatchLogOpen()) {
        views_.log->CloseMatchLog();
    }
    ShowLogNotice();
}

void CDashboardEngine::ToggleTracking() {
    const TimeSec now = clock_.Now();
    // The log name is built from now and the selected names before the toggle; with no match
    // selected the names are empty.
    const std::u16string logName =
        CMatchLog::FileName(options_.logsFolder, now, greenName_, blueName_, redName_);
    // An open log is closed on both stop and start, so each start writes a new file and a stop
    // leaves none open.
    if (views_.log->IsMatchLogOpen()) {
        views_.log->CloseMatchLog();
    }
    ShowLogNotice();
    if (state_.tracking) {
        views_.fields->SetTrackingButton(false);
        state_.tracking = false;
        views_.workers->StopPolling();
        state_.trackingSince = CLocalTime::Sentinel();
        return;
    }
    views_.fields->SetTrackingButton(true);
    state_.tracking = true;
    // The worker gets the match id and poll period before StartPolling.
    views_.workers->SetMatchId(matchId_);
    views_.workers->SetPollPeriod(queryInterval_);
    views_.workers->StartPolling(options_);
    state_.trackingSince = now;
    views_.timers->StartTimer(timer::kTimeline, 60000);
    if (options_.logMatch != 0) {
        // A non-empty return is the failure text. Tracking stays on without a log, and no header
        // is written.
        const std::u16string failure = views_.log->OpenMatchLog(logName);
        if (!failure.empty()) {
            views_.fields->ShowMessage(failure);
            return;
        }
        views_.log->WriteMatchLogLine(CMatchLog::HeaderLine(greenName_, blueName_, redName_));
        ShowLogNotice();
    }
}

void CDashboardEngine::OnCountdownTimer() {
    const TimeSec now = clock_.Now();
    IClaimsListView& claims = *views_.claims;
    std::vector<CDisplayTimerEntry> entries;
    // Redraw is off while rows change and is turned on again after the loop.
    claims.SetRedraw(false);
    for (int row = 0; row < claims.RowCount(); ++row) {
        const int id = claims.RowItemData(row);
        if (!IsObjectiveId(id)) {
            continue; // 0 done, 998 ruin, 999 released, or no objective
        }
        CWvWObjective& objective = state_.objectives[static_cast<std::size_t>(id)];
        // left is 300 minus the seconds since the capture; e.g. a capture 100 s ago gives left =
        // 200 and the text "03:20".
        const std::int64_t elapsed = now - objective.since;
        const std::int64_t left = CCountdownRules::kProtectionSeconds - elapsed;
        const std::u16string text = CCountdownRules::CountdownText(left);
        // Once the countdown has run out, the row is marked done, so later ticks skip it; this
        // tick still writes its final text.
        if (left < 0) {
            claims.SetRowItemData(row, kClaimRowDone);
        }
        objective.protectionLeft = ClampToInt(left);
        const int image = CCountdownRules::StatusImage(elapsed, !objective.guildId.empty());
        // Rows whose text and image did not change are skipped, and they also add no entry to the
        // display list; a running countdown changes its text every second.
        if (text == claims.RowTimeText(row) && image == claims.RowTimeImage(row)) {
            continue;
        }
        claims.SetRowTime(row, text, image);
        // Zoom 0 keeps every map, otherwise only the zoomed map, and at most 11 entries are kept.
        if ((zoom_ == 0 || objective.map == zoom_) && entries.size() < kDisplayTimerEntries) {
            std::u16string line = text + u" - " + objective.name + u" " + objective.guildTag;
            entries.push_back({std::move(line), CCountdownRules::DisplaySign(
                                                    claims.RowOwnerImage(row),
                                                    claims.RowClaimerImage(row), objective.owner)});
        }
    }
    claims.SetRedraw(true);
    views_.display->SetTimerList(entries);
    // The list is trimmed from the end down to kClaimsRowLimit + 1 rows.
    while (claims.RowCount() > kClaimsRowLimit + 1) {
        claims.DeleteLastRow();
    }
    bool anyProtected = false;
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        const CWvWObjective& objective = state_.objectives[static_cast<std::size_t>(id)];
        const std::int64_t elapsed = now - objective.since;
        // Only objectives captured while tracking (captureCount above 0) can be in protection.
        const bool protectedNow = CCountdownRules::InProtection(elapsed, objective.captureCount);
        anyProtected = anyProtected || protectedNow;
        const int image = protectedNow
                              ? CCountdownRules::StatusImage(elapsed, false)
                              : (objective.guildId.empty() ? strip::kBlank : strip::kClaimed);
        IObjectiveListView& rows = *views_.objectives;
        // Ruins are skipped, and a row is only rewritten when its image changes; the text is then
        // the capture time as HH:MM:SS.
        if (!objective.IsRuin() && rows.ObjectiveImage(id, 0) != image) {
            rows.SetObjectiveText(id, 0, CLocalTime::Format(objective.since, "%H:%M:%S"));
            rows.SetObjectiveImage(id, 0, image);
        }
    }
    // The timer stops itself once no objective is in protection.
    if (!anyProtected) {
        views_.timers->StopTimer(timer::kCountdown);
    }
}

void CDashboardEngine::OnClockTimer() {
    const TimeSec now = clock_.Now();
    views_.fields->SetTimeLeftText(CClockRules::TimeLeftText(matchEndTime_, now, labels_));
    views_.fields->SetTrackedText(CClockRules::TrackedText(state_.trackingSince, now, labels_));
    views_.fields->SetNextTickText(CClockRules::NextTickText(state_.nextTickNotBefore, now));
    // The kill activity of the working record is aged on the same 1 s tick as the clocks.
    CClockRules::AgeKillActivity(state_.working, now);
}

void CDashboardEngine::OnTimelineTimer() {
    // Row 0 of the PPT table is used, with columns 1..3 given as green, blue and red.
    views_.charts->AddTimelinePoint(stats_.ppt[0][1], stats_.ppt[0][2], stats_.ppt[0][3]);
}

void CDashboardEngine::HandleReport(CReport report) {
    switch (report.code) {
    case report::kStatusIcon:
        // Only the low 16 bits of the value are the icon id.
        views_.fields->SetActivityIcon(static_cast<int>(report.value & 0xFFFF));
        break;
    case report::kSnapshot:
        OnMatchSnapshot(std::move(report.snapshot));
        break;
    case report::kBuild:
        // A zero build is not stored, but colours are still requested with it.
        if (report.value != 0) {
            gameBuild_ = report.value;
        }
        views_.workers->RequestColours(report.value);
        break;
    case report::kColour:
        // A null colour record is dropped.
        if (report.colour) {
            colours_.push_back(std::move(report.colour));
        }
        break;
    case report::kLatency:
        lastResponseMs_ = ClampToInt(report.value);
        views_.fields->SetResponseTime(Printf("%lld ms", lastResponseMs_),
                                       CClockRules::ResponseColour(lastResponseMs_));
        break;
    case report::kNewVersion:
        views_.fields->ShowUpdateLink();
        if (report.text) {
            views_.notifications->ShowNotification(
                popup::kNewVersion, u"New Version " + *report.text + u" available", 0);
        }
        break;
    case report::kSiegeWarning:
        // The entry id travels packed in the value: only ids 1..88 are used.
        if (const auto notice = CSiegeWarningNotice::Unpack(report.value)) {
            views_.notifications->ShowNotification(
                popup::kSiegeWarning, Printf("Siege expires in %lld Minutes", notice->minutes),
                notice->id);
        }
        break;
    case report::kPlaySound:
        RequestSound(static_cast<int>(report.value));
        break;
    case report::kServicePause:
        // The flag makes the next snapshot clear this notice.
        pauseNoticeShown_ = true;
        views_.fields->SetPauseNotice(
            u"The service asked for a pause of more than 10 minutes; polling again in " +
            Printf("%lld s", static_cast<long long>(report.value)));
        break;
    default:
        break;
    }
}

void CDashboardEngine::RequestSound(int soundId) {
    // Without a utility worker, no sound is played at all.
    if (!views_.workers->HasUtilityWorker()) {
        return;
    }
    // With sounds off, only ids from kFirstAlwaysPlayed upward still play.
    if (options_.sound != 0 || soundId >= sound::kFirstAlwaysPlayed) {
        views_.workers->PlaySound(soundId);
    }
}

void CDashboardEngine::RefreshHomeBloodlust() {
    static constexpr int kIcons[] = {icon::kBloodlustGreen, icon::kBloodlustBlue,
                                     icon::kBloodlustRed};
    std::array<int, 3> icons{icon::kBloodlustNone, icon::kBloodlustNone, icon::kBloodlustNone};
    std::size_t next = 0;
    // The icons are filled left to right in map order and packed to the left; e.g. if the home
    // side holds bloodlust on the blue and red maps, the result is {blue, red, none}.
    if (IsTeam(homeSide_)) {
        for (int map = kMapGreen; map <= kMapRed; ++map) {
            if (state_.working.scores[static_cast<std::size_t>(map)].bloodlustHolder == homeSide_) {
                icons[next++] = kIcons[map - 1];
            }
        }
    }
    views_.fields->SetHomeBloodlustIcons(icons);
}

} // namespace velmora
