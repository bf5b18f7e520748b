/*
 * Holds one match snapshot and moves its data on. CopyFrom takes a newer snapshot into this one,
 * while CopyObjectiveStatus pushes only each objective's live status, and the catalogue facts the
 * snapshot flagged, into a separate table. Both walk slot by slot with the same index.
 */
#include "core/model/WvWMatch.h"

#include "core/model/Codes.h"

namespace velmora {

namespace {
void CopySnapshotFacts(const CWvWObjective& from, CWvWObjective& to) {
    // Each fact group is copied only when its bit is set in the source, so facts the snapshot did
    // not bring keep the table's values.
    if (from.snapshotFacts & CWvWObjective::kSnapshotName) {
        to.name = from.name;
        to.displayName = from.displayName;
    }
    if (from.snapshotFacts & CWvWObjective::kSnapshotType) {
        to.type = from.type;
    }
    if (from.snapshotFacts & CWvWObjective::kSnapshotPosition) {
        to.x = from.x;
        to.y = from.y;
    }
    if (from.snapshotFacts & CWvWObjective::kSnapshotPoints) {
        to.points = from.points;
    }
    // What the table's record now holds from a snapshot.
    to.snapshotFacts |= from.snapshotFacts;
}

ObjectiveTable MakeObjectives(TimeSec now) {
    ObjectiveTable table;
    for (auto& objective : table) {
        // Every slot's held-time interval starts at construction time, so the first update credits
        // only the time since then.
        objective.since = now;
    }
    return table;
}
} // namespace

CWvWMatch::CWvWMatch(TimeSec now) : objectives(MakeObjectives(now)) {}

CWvWScore* CWvWMatch::GetScore(int index) {
    return index >= 0 && index < kScoreRecords ? &scores[static_cast<std::size_t>(index)] : nullptr;
}

const CWvWScore* CWvWMatch::GetScore(int index) const {
    return const_cast<CWvWMatch*>(this)->GetScore(index);
}

void CWvWMatch::CopyFrom(const CWvWMatch& source) {
    endTime = source.endTime;
    // A source without a world name keeps the name already held, so a snapshot lacking names does
    // not blank them.
    if (!source.redWorldName.empty()) {
        redWorldName = source.redWorldName;
    }
    if (!source.blueWorldName.empty()) {
        blueWorldName = source.blueWorldName;
    }
    if (!source.greenWorldName.empty()) {
        greenWorldName = source.greenWorldName;
    }
    scores = source.scores;
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        objectives[i].CopyFrom(source.objectives[i]);
    }
}

void CWvWMatch::CopyObjectiveStatus(ObjectiveTable& table) const {
    for (std::size_t i = 0; i < objectives.size(); ++i) {
        const CWvWObjective& from = objectives[i];
        CWvWObjective& to = table[i];
        to.map = from.map;
        to.owner = from.owner;
        to.guildId = from.guildId;
        to.guildTag = from.guildTag;
        to.guildName = from.guildName;
        to.guild = from.guild;
        to.v2Id = from.v2Id;
        to.lastFlipped = from.lastFlipped;
        to.claimedAt = from.claimedAt;
        CopySnapshotFacts(from, to);
    }
}

int CWvWMatch::ActivitySlot(int team, int map) {
    if (!IsTeam(team) || map < kMapGreen || map > kMapCenter) {
        return -1;
    }
    // Team blocks of four maps each: team 3 on map 4 gives 2*4+3 = 11, the last of the twelve
    // slots.
    return (team - 1) * 4 + (map - 1);
}

} // namespace velmora
