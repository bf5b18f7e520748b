#include "core/tracking/SnapshotPass.h"

#include "core/emblems/Guild.h"

#include "core/catalogue/WordTables.h"
#include "core/model/Codes.h"
#include "core/text/TextOps.h"
#include "core/tracking/CountdownRules.h"
#include "core/tracking/DashboardEngine.h"
#include "core/tracking/LocalTime.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace velmora {

namespace {

std::u16string Formatted(const char* format, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return FromLatin1(buffer);
}

std::u16string TimeOfDay(TimeSec time) {
    return CLocalTime::Format(time, "%H:%M:%S");
}

int WonSound(int type) {
    switch (type) {
    case kTypeCamp:
        return 7;
    case kTypeTower:
        return 1;
    case kTypeKeep:
        return 5;
    case kTypeCastle:
        return 11;
    default:
        return type >= kTypeFirstRuin ? 9 : 0;
    }
}

int LostSound(int type) {
    switch (type) {
    case kTypeCamp:
        return 8;
    case kTypeTower:
        return 3;
    case kTypeKeep:
        return 6;
    case kTypeCastle:
        return 12;
    default:
        return type >= kTypeFirstRuin ? 10 : 0;
    }
}

bool IsMap(int map) {
    return map >= kMapGreen && map <= kMapCenter;
}

} // namespace

CSnapshotPass::CSnapshotPass(CDashboardEngine& engine, CWvWMatch& snapshot, TimeSec now)
    : engine_(engine), snapshot_(snapshot), now_(now) {}

void CSnapshotPass::Run() {
    CTrackingState& state = engine_.state_;
    ++state.snapshotCount;
    if (state.snapshotCount == 1) {
        InitialiseFirstSnapshot();
    }
    ObjectivePass();
    Bloodlust();
    if (changes_ != 0 && engine_.views_.timers) {
        engine_.views_.timers->StartTimer(timer::kCountdown, 1000);
    }
    PublishSums();
    ScoreShares();
    TicksAndKillPoints();
    SplitSums();
    KillActivity();
    Texts();
    state.working.CopyFrom(snapshot_);
    state.previous.CopyFrom(snapshot_);
    Refresh();
    CommitObjectives();
}

void CSnapshotPass::InitialiseFirstSnapshot() {
    CTrackingState& state = engine_.state_;
    const CDashboardViews& views = engine_.views_;
    state.trackingSince = now_;
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        CWvWObjective& entry = state.objectives[static_cast<std::size_t>(id)];
        state.previousObjectives[static_cast<std::size_t>(id)].owner = entry.owner;
        entry.holder = entry.owner;
        entry.since = entry.FlipTime(snapshot_.snapshotTime);
        entry.refresh = 1;
        if (views.objectives) {
            views.objectives->SetObjectiveText(id, 0, TimeOfDay(entry.since));
            views.objectives->SetObjectiveImage(
                id, 1, CCountdownRules::ObjectiveIcon(entry.map, entry.type));
            views.objectives->SetObjectiveText(id, 2,
                                               TeamWordLocalized(engine_.language_, entry.owner));
            views.objectives->SetObjectiveImage(id, 2, 16 + entry.owner);
        }
    }
    if (IDashboardCharts* charts = views.charts) {
        charts->BuildPptPie();
        charts->BuildScoreShareChart();
        charts->BuildPptShareChart();
        charts->BuildPptTimeline();
        charts->BuildHeldObjectivesChart();
        charts->BuildSplitScoreChart();
        charts->BuildOwnershipStrip();
    }
}

void CSnapshotPass::ObjectivePass() {
    CMatchStatistics& stats = engine_.stats_;
    stats.counts = CountBlock{};
    stats.ppt = PerMapTeam<int>{};
    changes_ = 0;
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        const CWvWObjective& entry = engine_.state_.objectives[static_cast<std::size_t>(id)];
        const CWvWObjective& previous =
            engine_.state_.previousObjectives[static_cast<std::size_t>(id)];
        if (entry.owner != previous.owner || entry.guildId != previous.guildId) {
            UpdateChangedObjective(id);
        }
        CountObjective(entry);
    }
}

void CSnapshotPass::UpdateChangedObjective(int id) {
    CTrackingState& state = engine_.state_;
    CWvWObjective& entry = state.objectives[static_cast<std::size_t>(id)];
    const CWvWObjective& previous = state.previousObjectives[static_cast<std::size_t>(id)];
    if (entry.owner != previous.owner) {
        ++changes_;
        entry.UpdateHeldTime(false, entry.owner, entry.FlipTime(snapshot_.snapshotTime));
        if (state.snapshotCount >= 2) {
            ++entry.captureCount;
        }
    }
    UpdateObjectiveRow(entry);
    ShowClaimingGuild(entry);
    const COptions& options = engine_.options_;
    const bool eventGate =
        state.snapshotCount >= 2 && (options.notifyRuins != 0 || entry.type < kTypeFirstRuin);
    if (eventGate) {
        AddClaimsRow(entry, previous);
        // Flips the service only now reports after a freeze are old news.
        const bool oldNews =
            entry.owner != previous.owner && engine_.stale_.IsQuietFlip(entry.lastFlipped, now_);
        if (!oldNews) {
            NotifyHome(entry, previous);
            RequestObjectiveSounds(entry, previous);
        }
    }
    if (options.logMatch != 0) {
        WriteLogLine(entry, previous);
    }
}

void CSnapshotPass::UpdateObjectiveRow(const CWvWObjective& entry) {
    IObjectiveListView* rows = engine_.views_.objectives;
    if (!rows) {
        return;
    }
    const bool counting = engine_.state_.snapshotCount >= 2;
    const int id = entry.id;
    rows->SetObjectiveText(id, 0, TimeOfDay(entry.since));
    rows->SetObjectiveImage(id, 0, counting && entry.type < kTypeFirstRuin ? 21 : 20);
    rows->SetObjectiveImage(id, 1, CCountdownRules::ObjectiveIcon(entry.map, entry.type));
    rows->SetObjectiveText(id, 2, TeamWordLocalized(engine_.language_, entry.owner));
    rows->SetObjectiveImage(id, 2, 16 + entry.owner);
    rows->SetObjectiveText(id, 6, counting ? Formatted("%04d", entry.captureCount) : u"");
    rows->EnsureObjectiveVisible(id);
}

void CSnapshotPass::ShowClaimingGuild(const CWvWObjective& entry) {
    const CDashboardViews& views = engine_.views_;
    if (entry.guildId.empty()) {
        if (views.objectives) {
            views.objectives->SetObjectiveText(entry.id, 4, u"");
            views.objectives->SetObjectiveText(entry.id, 5, u"");
        }
        return;
    }
    if (views.objectives) {
        views.objectives->SetObjectiveText(entry.id, 4, entry.guildTag);
        views.objectives->SetObjectiveText(entry.id, 5, entry.guildName);
    }
    if (views.lastClaim) {
        views.lastClaim->ShowClaim(entry.guildTag, entry.guildName, entry.name);
        // Guild ids come from the web and become part of a file name.
        if (CGuild::IsStorableId(entry.guildId)) {
            views.lastClaim->ShowEmblem(engine_.options_.emblemsFolder + u"/Guild-" +
                                        entry.guildId + u".png");
        } else {
            views.lastClaim->ShowEmblem(u"");
        }
    }
}

void CSnapshotPass::AddClaimsRow(const CWvWObjective& entry, const CWvWObjective& previous) {
    const CDashboardViews& views = engine_.views_;
    if (views.claims) {
        while (views.claims->RowCount() > CDashboardEngine::kClaimsRowLimit) {
            views.claims->DeleteLastRow();
        }
        CClaimsRow row;
        row.timeText = u"05:00";
        row.timeImage = 21;
        row.typeImage = CCountdownRules::ObjectiveIcon(entry.map, entry.type);
        row.ownerImage = 27 + previous.owner;
        row.claimerImage = 16 + entry.owner;
        row.name = entry.name;
        row.tag = entry.guildTag;
        row.itemData = entry.id;
        row.objectiveId = entry.id;
        if (entry.type >= kTypeFirstRuin) {
            row.itemData = kClaimRowRuin;
            row.timeText = u"RoP";
            row.timeImage = 20;
        }
        if (!previous.guildId.empty() && entry.guildId.empty() && entry.owner == previous.owner) {
            row.itemData = kClaimRowReleased;
            row.timeText = u"Rel.";
            row.timeImage = 31;
            row.tag = previous.guildTag;
        }
        views.claims->InsertRowAtTop(row);
    }
    if (views.display) {
        const int home = engine_.homeSide_;
        if (entry.owner == home && previous.owner != home) {
            views.display->ShowEventLine(true, entry.name);
        } else if (entry.owner != home && previous.owner == home) {
            views.display->ShowEventLine(false, entry.name);
        }
    }
}

void CSnapshotPass::NotifyHome(const CWvWObjective& entry, const CWvWObjective& previous) {
    INotificationView* popups = engine_.views_.notifications;
    const int home = engine_.homeSide_;
    if (!popups || engine_.options_.popupMessage == 0 ||
        (entry.owner != home && previous.owner != home)) {
        return;
    }
    int code = 0;
    if (entry.owner == previous.owner) {
        code = entry.guildName.empty() ? 0 : 10;
    } else if (entry.owner == home) {
        code = entry.type;
    } else {
        code = -entry.type;
    }
    popups->ShowNotification(code, entry.name, entry.id);
}

void CSnapshotPass::RequestObjectiveSounds(const CWvWObjective& entry,
                                           const CWvWObjective& previous) {
    const int mode = engine_.options_.sound;
    const int home = engine_.homeSide_;
    if (mode == 0) {
        return;
    }
    const bool claimed = !entry.guildTag.empty();
    if (mode == 1 && home != 0) {
        if (entry.owner == home) {
            if (claimed) {
                PlaySound(2);
            }
            PlaySound(WonSound(entry.type));
        } else if (previous.owner == home) {
            PlaySound(LostSound(entry.type));
        } else {
            PlaySound(4);
        }
        return;
    }
    PlaySound(claimed ? 2 : 1);
}

void CSnapshotPass::WriteLogLine(const CWvWObjective& entry, const CWvWObjective& previous) {
    IMatchLogWriter* log = engine_.views_.log;
    if (!log) {
        return;
    }
    std::u16string line = CLocalTime::Format(now_, "%y%m%d %H%M%S");
    line += u" , ";
    line += MapName(entry.map);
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
    log->WriteMatchLogLine(line);
}

void CSnapshotPass::CountObjective(const CWvWObjective& entry) {
    const int owner = entry.owner;
    if (!IsTeam(owner)) {
        return;
    }
    CMatchStatistics& stats = engine_.stats_;
    CTeamCounts& counts = stats.counts[static_cast<std::size_t>(owner)];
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
        if (entry.type >= kTypeFirstRuin && entry.type <= kTypeLastRuin) {
            ++counts.ruins;
            if (CWvWScore* score = IsMap(entry.map) ? snapshot_.GetScore(entry.map) : nullptr) {
                ++score->Ruins(owner);
            }
        }
        break;
    }
    stats.ppt[0][static_cast<std::size_t>(owner)] += entry.points;
    if (IsMap(entry.map)) {
        stats.ppt[static_cast<std::size_t>(entry.map)][static_cast<std::size_t>(owner)] +=
            entry.points;
    }
}

void CSnapshotPass::Bloodlust() {
    PerTeam<int> now{};
    PerTeam<int> before{};
    for (int map = kMapGreen; map <= kMapRed; ++map) {
        const int holder = snapshot_.scores[static_cast<std::size_t>(map)].bloodlustHolder;
        const int held =
            engine_.state_.previous.scores[static_cast<std::size_t>(map)].bloodlustHolder;
        if (IsTeam(holder)) {
            ++now[static_cast<std::size_t>(holder)];
        }
        if (IsTeam(held)) {
            ++before[static_cast<std::size_t>(held)];
        }
    }
    CMatchStatistics& stats = engine_.stats_;
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        stats.counts[static_cast<std::size_t>(team)].bloodlust =
            now[static_cast<std::size_t>(team)];
    }
    stats.bloodlust = now;
    IWorkerCommands* workers = engine_.views_.workers;
    if (engine_.state_.snapshotCount < 2 || engine_.options_.sound == 0 || !workers ||
        !workers->HasUtilityWorker() || !IsTeam(engine_.homeSide_)) {
        return;
    }
    const auto home = static_cast<std::size_t>(engine_.homeSide_);
    if (now[home] > before[home]) {
        PlaySound(13);
    } else if (now[home] < before[home]) {
        PlaySound(14);
    }
}

void CSnapshotPass::PublishSums() {
    CMatchStatistics& stats = engine_.stats_;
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
    CMatchStatistics& stats = engine_.stats_;
    auto perMille = [](std::int64_t part, std::int64_t whole) {
        return static_cast<int>(0.5 +
                                1000.0 * static_cast<double>(part) / static_cast<double>(whole));
    };
    std::int64_t sum = 0;
    for (std::size_t team = 1; team <= 3; ++team) {
        const std::int64_t total = stats.score[0][team];
        sum += total;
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
    CTrackingState& state = engine_.state_;
    CMatchStatistics& stats = engine_.stats_;
    // 64-bit: scores come from outside and their differences may not fit 32 bits.
    PerMapTeam<std::int64_t> delta{};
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
        state.nextTickNotBefore = now_ + 13 * 60;
    }
    stats.tickCount = state.tickCount;
}

void CSnapshotPass::SplitSums() {
    CMatchStatistics& stats = engine_.stats_;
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
    engine_.hourly_.Add(sample);
    stats.lastHour = engine_.hourly_.Sums();
}

void CSnapshotPass::KillActivity() {
    const CMatchStatistics& stats = engine_.stats_;
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        for (int map = kMapGreen; map <= kMapCenter; ++map) {
            const int killPoints =
                stats.killPoints[static_cast<std::size_t>(map)][static_cast<std::size_t>(team)];
            if (killPoints >= 1) {
                CActivity& activity =
                    engine_.state_.working
                        .killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(team, map))];
                activity.time = now_;
                activity.state = 1;
                activity.amount = killPoints;
            }
        }
    }
}

void CSnapshotPass::Texts() {
    const CMatchStatistics& stats = engine_.stats_;
    const auto& ppt = stats.ppt[0];
    const auto& score = stats.score[0];
    if (IDashboardFields* fields = engine_.views_.fields) {
        fields->SetPptTexts(Formatted("%03d", ppt[1]), Formatted("%03d", ppt[2]),
                            Formatted("%03d", ppt[3]));
        fields->SetScoreTexts(Formatted("%d", score[1]), Formatted("%d", score[2]),
                              Formatted("%d", score[3]));
    }
    if (IDashboardCharts* charts = engine_.views_.charts) {
        charts->RefreshPptPie(ppt[1], ppt[2], ppt[3]);
    }
}

void CSnapshotPass::Refresh() {
    const CDashboardViews& views = engine_.views_;
    const CMatchStatistics& stats = engine_.stats_;
    if (views.charts) {
        views.charts->RefreshScoreShareChart(stats);
        views.charts->RefreshPptShareChart(stats);
    }
    if (views.display) {
        views.display->RefreshScorePage(stats);
    }
    if (views.charts) {
        views.charts->RefreshHeldObjectivesChart(stats.counts);
        views.charts->RefreshSplitScoreChart(stats.sinceTracking, stats.lastHour);
        views.charts->RefreshOwnershipStrip(engine_.state_.objectives, now_);
    }
    if (views.display) {
        views.display->RefreshCountsPage(stats.counts);
    }
    engine_.RefreshHomeBloodlust();
}

void CSnapshotPass::CommitObjectives() {
    CTrackingState& state = engine_.state_;
    for (std::size_t id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        state.previousObjectives[id] = state.objectives[id];
        if (engine_.siege_) {
            (*engine_.siege_)[id].map = state.objectives[id].map;
        }
    }
}

void CSnapshotPass::PlaySound(int soundId) {
    IWorkerCommands* workers = engine_.views_.workers;
    if (workers && workers->HasUtilityWorker()) {
        workers->PlaySound(soundId);
    }
}

} // namespace velmora
