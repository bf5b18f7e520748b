/*
 * Runs one tracking step over a freshly received match snapshot. It compares each objective with
 * its state from the previous pass, fills the objective and claims lists, queues popups and
 * sounds, and then derives points per tick, score shares, tick and kill points, kill activity and
 * the since-tracking and last-hour split sums before every chart and display page is refreshed. A
 * CSnapshotPass is built per snapshot and only references the context's state, statistics, hourly
 * window and views, which persist between passes. Run fixes the order, and later steps read what
 * earlier ones wrote: ppt from ObjectivePass, and the previous scores before they are overwritten.
 * The pass ends by copying the snapshot and the objectives into the previous-state slots that the
 * next pass compares against.
 */
#include "core/tracking/SnapshotPass.h"

#include "core/catalogue/WordTables.h"
#include "core/emblems/Guild.h"
#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/popups/PopupCodes.h"
#include "core/popups/PopupFlood.h"
#include "core/text/TextOps.h"
#include "core/time/LocalTime.h"
#include "core/tracking/CountdownRules.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace velmora {

namespace {

// Formats one int into a 32-byte buffer; the patterns used here (%d, %03d, %04d) fit any int, the
// longest being 11 characters.
std::u16string Formatted(const char* format, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return FromLatin1(buffer);
}

std::u16string TimeOfDay(TimeSec time) {
    return CLocalTime::Format(time, "%H:%M:%S");
}

// Ruins match no case and are recognised by IsRuin; any other unknown type gets kNone, and towers
// share the generic capture sound.
int WonSound(const CWvWObjective& objective) {
    switch (objective.type) {
    case kTypeCamp:
        return sound::kCampWon;
    case kTypeTower:
        return sound::kCaptured;
    case kTypeKeep:
        return sound::kKeepWon;
    case kTypeCastle:
        return sound::kCastleWon;
    default:
        return objective.IsRuin() ? sound::kRuinWon : sound::kNone;
    }
}

int LostSound(const CWvWObjective& objective) {
    switch (objective.type) {
    case kTypeCamp:
        return sound::kCampLost;
    case kTypeTower:
        return sound::kTowerLost;
    case kTypeKeep:
        return sound::kKeepLost;
    case kTypeCastle:
        return sound::kCastleLost;
    default:
        return objective.IsRuin() ? sound::kRuinLost : sound::kNone;
    }
}

// Rejects map codes outside the four maps, which guards the per-map indexing in CountObjective.
bool IsMap(int map) {
    return map >= kMapGreen && map <= kMapCenter;
}

// The match log's map names: its format keeps the historic spelling of the
// centre, so readers of older logs go on working.
std::u16string_view MatchLogMapName(int map) {
    return map == kMapCenter ? u"Eternal BattleGround" : MapName(map);
}

// The objectives list's name column.
constexpr int kNameColumn = 3;

} // namespace

// Holds references into the context, so its state, statistics, hourly window and views must
// outlive the pass; labels are loaded once per pass for the context's language.
CSnapshotPass::CSnapshotPass(const CSnapshotContext& context, CWvWMatch& snapshot, TimeSec now)
    : state_(context.state), stats_(context.stats), hourly_(context.hourly), views_(context.views),
      options_(context.options), language_(context.language), labels_(LoadLabels(context.language)),
      homeSide_(context.homeSide), siege_(context.siege), stale_(context.stale),
      snapshot_(snapshot), now_(now) {}

void CSnapshotPass::Run() {
    // Raised first, so every step below sees 1 on the first snapshot and 2 or more afterwards.
    ++state_.snapshotCount;
    if (state_.snapshotCount == 1) {
        InitialiseFirstSnapshot();
    }
    ObjectivePass();
    ShowPopups();
    Bloodlust();
    // The countdown timer starts when some objective changed owner or a claims row kept a live
    // countdown.
    if (changes_ != 0 || countingRow_) {
        views_.timers->StartTimer(timer::kCountdown, 1000);
    }
    PublishSums();
    ScoreShares();
    TicksAndKillPoints();
    SplitSums();
    KillActivity();
    Texts();
    // previous is overwritten only here, after Bloodlust and TicksAndKillPoints have read the old
    // scores from it.
    state_.working.CopyFrom(snapshot_);
    state_.previous.CopyFrom(snapshot_);
    Refresh();
    // Last, so that every earlier step still compared against the previous objectives.
    CommitObjectives();
}

// On the first snapshot each previous owner is made equal to the current one, so ObjectivePass
// sees no owner change and counts no capture; a guild that differs from the stored state still
// takes the change path. The charts are built here once, and later steps of the pass only refresh
// them.
void CSnapshotPass::InitialiseFirstSnapshot() {
    IObjectiveListView& rows = *views_.objectives;
    state_.trackingSince = now_;
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        CWvWObjective& entry = state_.objectives[static_cast<std::size_t>(id)];
        state_.previousObjectives[static_cast<std::size_t>(id)].owner = entry.owner;
        entry.holder = entry.owner;
        entry.since = entry.FlipTime(snapshot_.snapshotTime);
        entry.refresh = 1;
        rows.SetObjectiveText(id, 0, TimeOfDay(entry.since));
        rows.SetObjectiveImage(id, 1, CCountdownRules::ObjectiveIcon(entry));
        rows.SetObjectiveText(id, 2, TeamWordLocalized(language_, entry.owner));
        rows.SetObjectiveImage(id, 2, strip::kOwnerBall + entry.owner);
        rows.SetObjectiveText(id, IObjectiveListView::kMapColumn,
                              MapShortLabel(labels_, entry.map));
    }
    IDashboardCharts& charts = *views_.charts;
    charts.BuildPptPie();
    charts.BuildScoreShareChart();
    charts.BuildPptShareChart();
    charts.BuildPptTimeline();
    charts.BuildHeldObjectivesChart();
    charts.BuildSplitScoreChart();
    charts.BuildOwnershipStrip();
}

void CSnapshotPass::ObjectivePass() {
    // Counts and ppt are zeroed and rebuilt from every objective on each snapshot, so
    // CountObjective only ever adds; changes_ counts owner changes for Run.
    stats_.counts = CountBlock{};
    stats_.ppt = PerMapTeam<int>{};
    changes_ = 0;
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        const CWvWObjective& entry = state_.objectives[static_cast<std::size_t>(id)];
        const CWvWObjective& previous = state_.previousObjectives[static_cast<std::size_t>(id)];
        // A guild change alone takes this path too, so claims and releases are seen while the
        // owner stays the same.
        if (entry.owner != previous.owner || entry.guildId != previous.guildId) {
            UpdateChangedObjective(id);
        }
        // A name from the service's catalogue (another borderland layout)
        // replaces the shipped one in the list.
        if ((entry.snapshotFacts & CWvWObjective::kSnapshotName) != 0 &&
            (state_.snapshotCount == 1 || entry.name != previous.name)) {
            views_.objectives->SetObjectiveText(id, kNameColumn, entry.name);
        }
        CountObjective(entry);
    }
}

void CSnapshotPass::UpdateChangedObjective(int id) {
    CWvWObjective& entry = state_.objectives[static_cast<std::size_t>(id)];
    const CWvWObjective& previous = state_.previousObjectives[static_cast<std::size_t>(id)];
    if (entry.owner != previous.owner) {
        ++changes_;
        entry.UpdateHeldTime(false, entry.owner, entry.FlipTime(snapshot_.snapshotTime));
        if (state_.snapshotCount >= 2) {
            ++entry.captureCount;
        }
    }
    UpdateObjectiveRow(entry);
    ShowClaimingGuild(entry);
    // Claims rows, popups and sounds start with the second snapshot, and ruin changes get them
    // only when notifyRuins is set.
    const bool eventGate =
        state_.snapshotCount >= 2 && (options_.notifyRuins != 0 || !entry.IsRuin());
    if (eventGate) {
        AddClaimsRow(entry, previous);
        // Flips the service only now reports after a freeze are old news.
        const bool oldNews = entry.owner != previous.owner && stale_ != nullptr &&
                             stale_->IsQuietFlip(entry.lastFlipped, now_);
        if (!oldNews) {
            NotifyHome(entry, previous);
            RequestObjectiveSounds(entry, previous);
        }
    }
    // The match log gets every change that reaches this point, ruins and first-snapshot claims
    // included.
    if (options_.logMatch != 0) {
        WriteLogLine(entry, previous);
    }
}

void CSnapshotPass::UpdateObjectiveRow(const CWvWObjective& entry) {
    IObjectiveListView& rows = *views_.objectives;
    // The protection image and the capture count appear only from the second snapshot; ruins get
    // the blank image. Example: 7 captures show as "0007".
    const bool counting = state_.snapshotCount >= 2;
    const int id = entry.id;
    rows.SetObjectiveText(id, 0, TimeOfDay(entry.since));
    rows.SetObjectiveImage(id, 0,
                           counting && !entry.IsRuin() ? strip::kProtectionMinute : strip::kBlank);
    rows.SetObjectiveImage(id, 1, CCountdownRules::ObjectiveIcon(entry));
    rows.SetObjectiveText(id, 2, TeamWordLocalized(language_, entry.owner));
    rows.SetObjectiveImage(id, 2, strip::kOwnerBall + entry.owner);
    rows.SetObjectiveText(id, 6, counting ? Formatted("%04d", entry.captureCount) : u"");
    rows.SetObjectiveText(id, IObjectiveListView::kMapColumn, MapShortLabel(labels_, entry.map));
}

void CSnapshotPass::ShowClaimingGuild(const CWvWObjective& entry) {
    IObjectiveListView& rows = *views_.objectives;
    // An unclaimed objective blanks the guild columns and leaves the last-claim panel as it was;
    // only a claim updates the panel, with an empty emblem path when EmblemFile finds no file.
    if (entry.guildId.empty()) {
        rows.SetObjectiveText(entry.id, 4, u"");
        rows.SetObjectiveText(entry.id, 5, u"");
        return;
    }
    rows.SetObjectiveText(entry.id, 4, entry.guildTag);
    rows.SetObjectiveText(entry.id, 5, entry.guildName);
    views_.lastClaim->ShowClaim(entry.guildTag, entry.guildName, entry.name);
    views_.lastClaim->ShowEmblem(
        CGuild::EmblemFile(options_.emblemsFolder, entry.guildId).value_or(u""));
}

void CSnapshotPass::ShowClaimOnlyCountdown(const CWvWObjective& entry, CClaimsRow& row) {
    // Without this the row kept "05:00" until some capture started the
    // countdown timer: a claim alone never did.
    const std::int64_t elapsed = now_ - entry.since;
    const bool claimed = !entry.guildId.empty();
    if (CCountdownRules::InProtection(elapsed, entry.captureCount)) {
        row.timeText =
            CCountdownRules::CountdownText(CCountdownRules::kProtectionSeconds - elapsed);
        row.timeImage = CCountdownRules::StatusImage(elapsed, claimed);
        return;
    }
    // Past protection, the row gets the text for -1, the claimed or blank image, and kClaimRowDone
    // in place of the objective id.
    row.timeText = CCountdownRules::CountdownText(-1);
    row.timeImage = claimed ? strip::kClaimed : strip::kBlank;
    row.itemData = kClaimRowDone;
}

void CSnapshotPass::AddClaimsRow(const CWvWObjective& entry, const CWvWObjective& previous) {
    IClaimsListView& claims = *views_.claims;
    // While the list holds more than kClaimsRowLimit rows the bottom one goes, so after the insert
    // it holds at most kClaimsRowLimit + 1.
    while (claims.RowCount() > kClaimsRowLimit) {
        claims.DeleteLastRow();
    }
    CClaimsRow row;
    row.timeText = u"05:00";
    row.timeImage = strip::kProtectionMinute;
    row.typeImage = CCountdownRules::ObjectiveIcon(entry);
    row.ownerImage = strip::kPreviousOwner + previous.owner;
    row.claimerImage = strip::kOwnerBall + entry.owner;
    row.name = entry.name;
    row.tag = entry.guildTag;
    row.itemData = entry.id;
    row.objectiveId = entry.id;
    // Ruin rows carry kClaimRowRuin instead of the id and the text RoP, so they get no countdown.
    if (entry.IsRuin()) {
        row.itemData = kClaimRowRuin;
        row.timeText = u"RoP";
        row.timeImage = strip::kBlank;
    }
    // A claim dropped under an unchanged owner becomes a release row, which shows the dropped tag
    // because the current one is empty; any other same-owner change on a non-ruin is a claim only.
    if (!previous.guildId.empty() && entry.guildId.empty() && entry.owner == previous.owner) {
        row.itemData = kClaimRowReleased;
        row.timeText = u"Rel.";
        row.timeImage = strip::kReleased;
        row.tag = previous.guildTag;
    } else if (!entry.IsRuin() && entry.owner == previous.owner) {
        ShowClaimOnlyCountdown(entry, row);
    }
    // A row that still has its objective id as item data marks the pass as having a live countdown
    // for Run's timer.
    countingRow_ = countingRow_ || IsObjectiveId(row.itemData);
    claims.InsertRowAtTop(row);
    const int home = homeSide_;
    // Gain when the home side took the objective, loss when it was taken from the home side;
    // changes among the other sides leave the event line alone.
    if (entry.owner == home && previous.owner != home) {
        views_.display->ShowEventLine(true, entry.name);
    } else if (entry.owner != home && previous.owner == home) {
        views_.display->ShowEventLine(false, entry.name);
    }
}

// Popups concern the home side only: without one (home side 0) a change to
// or from neutral is nobody's gain or loss.
void CSnapshotPass::NotifyHome(const CWvWObjective& entry, const CWvWObjective& previous) {
    const int home = homeSide_;
    if (options_.popupMessage == 0 || !IsTeam(home) ||
        (entry.owner != home && previous.owner != home)) {
        return;
    }
    int code = 0;
    // Same owner means only the guild changed, and an empty guild name reads as a dropped claim.
    // Example: home losing a tower queues -kTypeTower.
    if (entry.owner == previous.owner) {
        code = entry.guildName.empty() ? popup::kClaimLost : popup::kClaimed;
    } else if (entry.type < kTypeCamp || entry.type > kTypeLastRuin) {
        return; // no catalogue type: the code would read as a claim change
    } else {
        code = entry.owner == home ? entry.type : -entry.type;
    }
    // Queued, not shown, so ShowPopups can pass the whole batch through CPopupFlood at once.
    popups_.push_back({code, entry.name, entry.id});
}

void CSnapshotPass::ShowPopups() {
    const bool newMatch = CPopupFlood::IsNewMatch(state_.snapshotCount);
    // CPopupFlood gets the batch together with whether the snapshot count marks a new match, and
    // it returns the popups to show; popups_ is cleared after the move so it starts the next pass
    // empty.
    for (const CPopupEvent& event : CPopupFlood::Popups(std::move(popups_), newMatch)) {
        views_.notifications->ShowNotification(event.code, event.text, event.referenceId);
    }
    popups_.clear();
}

void CSnapshotPass::RequestObjectiveSounds(const CWvWObjective& entry,
                                           const CWvWObjective& previous) {
    const int mode = options_.sound;
    const int home = homeSide_;
    if (mode == 0) {
        return;
    }
    const bool claimed = !entry.guildTag.empty();
    // Mode 1 with a home side picks home-relative sounds: a claim sound before the win sound for a
    // home capture, the loss sound when home lost it, otherwise the other-sides sound. Other
    // non-zero modes, and mode 1 without a home side, play only the claim or the capture sound.
    if (mode == 1 && home != 0) {
        if (entry.owner == home) {
            if (claimed) {
                PlaySound(sound::kGuildClaim);
            }
            PlaySound(WonSound(entry));
        } else if (previous.owner == home) {
            PlaySound(LostSound(entry));
        } else {
            PlaySound(sound::kOtherSides);
        }
        return;
    }
    PlaySound(claimed ? sound::kGuildClaim : sound::kCaptured);
}

void CSnapshotPass::WriteLogLine(const CWvWObjective& entry, const CWvWObjective& previous) {
    // One comma-separated record ending in ';': date and time, map, name, capture count, previous
    // and new owner, guild tag and guild name. The owner words come from TeamWord rather than the
    // localised word, so log lines do not change with the language.
    std::u16string line = CLocalTime::Format(now_, "%y%m%d %H%M%S");
    line += u" , ";
    line += MatchLogMapName(entry.map);
    line += u" , ";
    line += entry.name;
    line += u" , ";
    line += Formatted("%d", entry.captureCount);
    line += u" , ";
    line += TeamWord(previous.owner);
    line += u" , ";
    line += TeamWord(entry.owner);
    line += u" , ";
    line += entry.guildTag;
    line += u" , ";
    line += entry.guildName;
    line += u';';
    views_.log->WriteMatchLogLine(line);
}

void CSnapshotPass::CountObjective(const CWvWObjective& entry) {
    const int owner = entry.owner;
    // Neutral objectives count for no team.
    if (!IsTeam(owner)) {
        return;
    }
    CTeamCounts& counts = stats_.counts[static_cast<std::size_t>(owner)];
    if (!entry.guildId.empty()) {
        ++counts.guildClaims;
    }
    switch (entry.type) {
    case kTypeCamp:
        ++counts.camps;
        break;
    case kTypeTower:
        ++counts.towers;
        break;
    case kTypeKeep:
        ++counts.keeps;
        break;
    case kTypeCastle:
        ++counts.castles;
        break;
    default:
        if (entry.IsRuin()) {
            ++counts.ruins;
            // Ruins also raise the owner's ruin count in the snapshot's score for their map, but
            // only on the four maps.
            if (CWvWScore* score = IsMap(entry.map) ? snapshot_.GetScore(entry.map) : nullptr) {
                ++score->Ruins(owner);
            }
        }
        break;
    }
    // Every team-owned objective adds to the match total, but only one on a known map adds to that
    // map's ppt.
    stats_.ppt[0][static_cast<std::size_t>(owner)] += entry.points;
    if (IsMap(entry.map)) {
        stats_.ppt[static_cast<std::size_t>(entry.map)][static_cast<std::size_t>(owner)] +=
            entry.points;
    }
}

void CSnapshotPass::Bloodlust() {
    PerTeam<int> now{};
    PerTeam<int> before{};
    // Counts the borderlands each team holds now, from the snapshot, and before, from previous,
    // which is not yet overwritten. Example: home held 1 and now holds 2, so the won sound plays.
    for (int map = kMapGreen; map <= kMapRed; ++map) {
        const int holder = snapshot_.scores[static_cast<std::size_t>(map)].bloodlustHolder;
        const int held = state_.previous.scores[static_cast<std::size_t>(map)].bloodlustHolder;
        if (IsTeam(holder)) {
            ++now[static_cast<std::size_t>(holder)];
        }
        if (IsTeam(held)) {
            ++before[static_cast<std::size_t>(held)];
        }
    }
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        stats_.counts[static_cast<std::size_t>(team)].bloodlust =
            now[static_cast<std::size_t>(team)];
    }
    stats_.bloodlust = now;
    if (state_.snapshotCount < 2 || options_.sound == 0 || !views_.workers->HasUtilityWorker() ||
        !IsTeam(homeSide_)) {
        return;
    }
    const auto home = static_cast<std::size_t>(homeSide_);
    if (now[home] > before[home]) {
        PlaySound(sound::kBloodlustWon);
    } else if (now[home] < before[home]) {
        PlaySound(sound::kBloodlustLost);
    }
}

// Writes ObjectivePass's ppt into the snapshot's scores, with index 0 as the match total, and
// copies the scores into the statistics; ScoreShares reads those copies.
void CSnapshotPass::PublishSums() {
    CMatchStatistics& stats = stats_;
    for (int index = 0; index <= kMapCenter; ++index) {
        CWvWScore& score = snapshot_.scores[static_cast<std::size_t>(index)];
        for (int team = kTeamGreen; team <= kTeamRed; ++team) {
            const auto t = static_cast<std::size_t>(team);
            score.Ppt(team) = stats.ppt[static_cast<std::size_t>(index)][t];
            stats.score[static_cast<std::size_t>(index)][t] = score.Score(team);
        }
    }
}

void CSnapshotPass::ScoreShares() {
    CMatchStatistics& stats = stats_;
    // Per mille rounded half up. Example: 750 of a team total of 3000 gives 0.5 + 250 = 250.5,
    // which truncates to 250.
    auto perMille = [](std::int64_t part, std::int64_t whole) {
        return static_cast<int>(0.5 +
                                1000.0 * static_cast<double>(part) / static_cast<double>(whole));
    };
    std::int64_t sum = 0;
    for (std::size_t team = 1; team <= 3; ++team) {
        const std::int64_t total = stats.score[0][team];
        sum += total;
        // A team with a total below 1 keeps its earlier shares, and a zero sum leaves the match
        // shares as they were, since stats_ persists between passes.
        if (total >= 1) {
            for (std::size_t map = 1; map <= 4; ++map) {
                stats.scoreShare[map][team] = perMille(stats.score[map][team], total);
            }
        }
    }
    if (sum > 0) {
        for (std::size_t team = 1; team <= 3; ++team) {
            stats.scoreShare[0][team] = perMille(stats.score[0][team], sum);
        }
    }
}

void CSnapshotPass::TicksAndKillPoints() {
    CTrackingState& state = state_;
    CMatchStatistics& stats = stats_;
    // 64-bit: scores come from outside and their differences may not fit 32 bits.
    PerMapTeam<std::int64_t> delta{};
    // On the first snapshot delta stays zero, so no tick is seen and no kill points are recorded.
    if (state.snapshotCount >= 2) {
        for (std::size_t map = 1; map <= 4; ++map) {
            for (int team = kTeamGreen; team <= kTeamRed; ++team) {
                delta[map][static_cast<std::size_t>(team)] =
                    std::int64_t{snapshot_.scores[map].Score(team)} -
                    state.previous.scores[map].Score(team);
            }
        }
    }
    auto mapGain = [&delta](std::size_t map) {
        return delta[map][1] + delta[map][2] + delta[map][3];
    };
    // A tick is assumed only when every map's total gain reaches its threshold; the first three
    // maps and map 4 have different thresholds.
    const bool tick =
        mapGain(1) >= 145 && mapGain(2) >= 145 && mapGain(3) >= 145 && mapGain(4) >= 260;
    stats.tickDetected = tick;
    stats.tickPoints = PerMapTeam<int>{};
    stats.killPoints = PerMapTeam<int>{};
    for (std::size_t map = 1; map <= 4; ++map) {
        CWvWScore& score = snapshot_.scores[map];
        for (int team = kTeamGreen; team <= kTeamRed; ++team) {
            const auto t = static_cast<std::size_t>(team);
            const int tickPoints = tick ? stats.ppt[map][t] : 0;
            // On a tick the objective points are the ppt, and the rest of the gain is kill points,
            // clamped so a falling score gives 0. Example: gain 40 with ppt 25 gives 15 on a tick
            // and 40 without one.
            const int killPoints = static_cast<int>(std::clamp<std::int64_t>(
                delta[map][t] - tickPoints, 0, std::numeric_limits<std::int32_t>::max()));
            stats.tickPoints[map][t] = tickPoints;
            stats.killPoints[map][t] = killPoints;
            score.TickPpt(team) = tickPoints;
            score.KillPoints(team) = killPoints;
        }
    }
    if (tick) {
        ++state.tickCount;
        // The next tick is expected no sooner than 13 minutes (780 s) after this one.
        state.nextTickNotBefore = now_ + 13 * 60;
    }
    stats.tickCount = state.tickCount;
}

// The same tick and kill points feed the since-tracking sums, which are 64-bit and never reset
// here, and, as one sample, the hourly window, whose sums are then copied to lastHour.
void CSnapshotPass::SplitSums() {
    CMatchStatistics& stats = stats_;
    CHourlyWindow::CSample sample;
    for (std::size_t map = 1; map <= 4; ++map) {
        for (std::size_t team = 1; team <= 3; ++team) {
            const int tickPoints = stats.tickPoints[map][team];
            const int killPoints = stats.killPoints[map][team];
            sample.tickPoints[map][team] = tickPoints;
            sample.killPoints[map][team] = killPoints;
            stats.sinceTracking.objective[map][team] += tickPoints;
            stats.sinceTracking.kill[map][team] += killPoints;
            stats.sinceTracking.objective[0][team] += tickPoints;
            stats.sinceTracking.kill[0][team] += killPoints;
        }
    }
    hourly_.Add(sample);
    stats.lastHour = hourly_.Sums();
}

// Only slots with kill points this snapshot are stamped with the time, active state and amount;
// the other slots keep their earlier values.
void CSnapshotPass::KillActivity() {
    const CMatchStatistics& stats = stats_;
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        for (int map = kMapGreen; map <= kMapCenter; ++map) {
            const int killPoints =
                stats.killPoints[static_cast<std::size_t>(map)][static_cast<std::size_t>(team)];
            if (killPoints >= 1) {
                CActivity& activity =
                    state_.working
                        .killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(team, map))];
                activity.time = now_;
                activity.state = 1;
                activity.amount = killPoints;
            }
        }
    }
}

void CSnapshotPass::Texts() {
    const CMatchStatistics& stats = stats_;
    const auto& ppt = stats.ppt[0];
    const auto& score = stats.score[0];
    // ppt is zero-padded to three digits (45 shows as "045"); scores are unpadded.
    views_.fields->SetPptTexts(Formatted("%03d", ppt[1]), Formatted("%03d", ppt[2]),
                               Formatted("%03d", ppt[3]));
    views_.fields->SetScoreTexts(Formatted("%d", score[1]), Formatted("%d", score[2]),
                                 Formatted("%d", score[3]));
    views_.charts->RefreshPptPie(ppt[1], ppt[2], ppt[3]);
}

void CSnapshotPass::Refresh() {
    const CMatchStatistics& stats = stats_;
    views_.charts->RefreshScoreShareChart(stats);
    views_.charts->RefreshPptShareChart(stats);
    views_.display->RefreshScorePage(stats);
    views_.charts->RefreshHeldObjectivesChart(stats.counts);
    views_.charts->RefreshSplitScoreChart(stats.sinceTracking, stats.lastHour);
    views_.charts->RefreshOwnershipStrip(state_.objectives, now_);
    views_.display->RefreshCountsPage(stats.counts);
}

// siege_ may be null; when it is set, each siege entry takes its objective's current map.
void CSnapshotPass::CommitObjectives() {
    for (std::size_t id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        state_.previousObjectives[id] = state_.objectives[id];
        if (siege_) {
            (*siege_)[id].map = state_.objectives[id].map;
        }
    }
}

// Every sound in the pass goes through here, so without a utility worker each one is dropped.
void CSnapshotPass::PlaySound(int soundId) {
    if (views_.workers->HasUtilityWorker()) {
        views_.workers->PlaySound(soundId);
    }
}

} // namespace velmora
