/*
 * Judges each match snapshot against the last one accepted for the same match id and keeps a copy
 * of every accepted one. Judge drops the held copy when the match id changes, mends guild ids,
 * then refuses a wholly neutral map or an older-looking copy. Refusals raise refused_, and the
 * kRestartAfter-th older copy in a row is accepted as a restart. Hold's copy is what MendGuildIds
 * and IsOlderCopy read on the next call.
 */
#include "core/model/MatchAnswerRule.h"

#include "core/emblems/Guild.h"
#include "core/model/Codes.h"

namespace velmora {

namespace {

// Indexes 0, 1 and 2 are green, blue and red, the order the held scores use.
std::array<std::int32_t, 3> TeamScores(const CWvWScore& score) {
    return {score.greenScore, score.blueScore, score.redScore};
}

} // namespace

bool CMatchAnswerRule::IsServiceGuildId(std::u16string_view id) {
    return CGuild::IsStorableId(id);
}

CMatchAnswerRule::EVerdict CMatchAnswerRule::Judge(CWvWMatch& snapshot, std::u16string_view matchId,
                                                   CMatchTimes times) {
    // A held copy of another match would mend and compare wrongly, so it goes first.
    if (held_ && held_->matchId != matchId) {
        Reset();
    }
    // Mending reads the previous held copy, so it must run before Hold replaces it.
    MendGuildIds(snapshot);
    countsAfresh_ = false;
    EVerdict verdict = EVerdict::kAccepted;
    if (HasNeutralMap(snapshot, times)) {
        verdict = EVerdict::kNeutralMap;
    } else if (IsOlderCopy(snapshot, times.start)) {
        // With kRestartAfter 5, the first four older copies in a row are refused and the fifth is
        // accepted with countsAfresh_ set.
        countsAfresh_ = ++olderInARow_ >= kRestartAfter;
        verdict = countsAfresh_ ? EVerdict::kAccepted : EVerdict::kOlderCopy;
    }
    if (verdict != EVerdict::kAccepted) {
        ++refused_;
        return verdict;
    }
    // Only an acceptance ends the run of older copies; a neutral-map refusal leaves the count as
    // it was.
    olderInARow_ = 0;
    Hold(snapshot, matchId, times.start);
    return verdict;
}

void CMatchAnswerRule::Reset() {
    held_.reset();
    olderInARow_ = 0;
}

// Without a held guild for the same owner the objective is unclaimed.
void CMatchAnswerRule::MendGuildIds(CWvWMatch& snapshot) const {
    for (std::size_t slot = 1; slot < snapshot.objectives.size(); ++slot) {
        CWvWObjective& objective = snapshot.objectives[slot];
        if (objective.guildId.empty() || IsServiceGuildId(objective.guildId)) {
            continue;
        }
        const CWvWObjective* held = held_ ? &held_->objectives[slot] : nullptr;
        // A changed owner means the old claim is gone, so every guild field is cleared rather than
        // kept.
        const bool keep = held != nullptr && held->owner == objective.owner;
        objective.guildId = keep ? held->guildId : std::u16string();
        objective.guildName = keep ? held->guildName : std::u16string();
        objective.guildTag = keep ? held->guildTag : std::u16string();
        objective.guild = keep ? held->guild : nullptr;
        objective.claimedAt = keep ? held->claimedAt : 0;
    }
}

bool CMatchAnswerRule::IsOlderCopy(const CWvWMatch& snapshot, TimeSec start) const {
    if (!held_) {
        return false;
    }
    // A later start is a new week of the same match id; an earlier one is old.
    if (start != 0 && held_->start != 0 && start != held_->start) {
        return start < held_->start;
    }
    for (std::size_t index = 0; index < snapshot.scores.size(); ++index) {
        const auto scores = TeamScores(snapshot.scores[index]);
        for (std::size_t team = 0; team < scores.size(); ++team) {
            // One score below its held value, on any map or the whole match, marks an older copy.
            if (scores[team] < held_->scores[index][team]) {
                return true;
            }
        }
    }
    for (std::size_t slot = 1; slot < snapshot.objectives.size(); ++slot) {
        const TimeSec flipped = snapshot.objectives[slot].lastFlipped;
        const TimeSec heldFlip = held_->objectives[slot].lastFlipped;
        // Zero flip times, as the old service gives, are never compared.
        if (flipped != 0 && heldFlip != 0 && flipped < heldFlip) {
            return true;
        }
    }
    return false;
}

// Outside the match's running time (between two weeks) every objective may
// rest neutral.
bool CMatchAnswerRule::HasNeutralMap(const CWvWMatch& snapshot, CMatchTimes times) {
    const TimeSec now = snapshot.snapshotTime;
    if ((times.start != 0 && now < times.start) || (times.end != 0 && now >= times.end)) {
        return false;
    }
    std::array<int, kMapCenter + 1> objectives{};
    std::array<int, kMapCenter + 1> neutral{};
    for (const CWvWObjective& objective : snapshot.objectives) {
        if (objective.map < kMapGreen || objective.map > kMapCenter) {
            continue;
        }
        const auto map = static_cast<std::size_t>(objective.map);
        ++objectives[map];
        if (objective.owner == kTeamNone) {
            ++neutral[map];
        }
    }
    for (std::size_t map = kMapGreen; map <= kMapCenter; ++map) {
        // A map with no objectives in the snapshot does not count as neutral.
        if (objectives[map] > 0 && neutral[map] == objectives[map]) {
            return true;
        }
    }
    return false;
}

void CMatchAnswerRule::Hold(const CWvWMatch& snapshot, std::u16string_view matchId, TimeSec start) {
    if (!held_) {
        held_ = std::make_unique<CHeld>();
    }
    held_->matchId.assign(matchId);
    held_->start = start;
    for (std::size_t index = 0; index < snapshot.scores.size(); ++index) {
        held_->scores[index] = TeamScores(snapshot.scores[index]);
    }
    held_->objectives = snapshot.objectives;
}

} // namespace velmora
