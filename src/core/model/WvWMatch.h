#pragma once

#include "core/model/Activity.h"
#include "core/model/WvWObjective.h"
#include "core/model/WvWScore.h"

#include <array>
#include <string>

namespace velmora {

// One match: world names, five score records, 77 objective slots and the
// twelve kill-activity records (green maps 1..4, blue maps 1..4, red maps 1..4).
class CWvWMatch {
public:
    explicit CWvWMatch(TimeSec now = 0);

    // The score record for index 0..4, or null.
    CWvWScore* GetScore(int index);
    const CWvWScore* GetScore(int index) const;

    // Copies end time, non-empty world names, the score records and the
    // objectives (keeping each destination's capture count). Snapshot time and
    // activity records stay.
    void CopyFrom(const CWvWMatch& source);
    // Copies map, owner and guild of each objective into the table, with the
    // current web service's id and exact times, and the catalogue facts the
    // snapshot brings (snapshotFacts).
    void CopyObjectiveStatus(ObjectiveTable& table) const;

    std::u16string RedWorldName() const { return redWorldName; }
    std::u16string BlueWorldName() const { return blueWorldName; }
    std::u16string GreenWorldName() const { return greenWorldName; }

    static int ActivitySlot(int team, int map);

    TimeSec snapshotTime = 0;
    TimeSec endTime = 0;
    std::u16string redWorldName;
    std::u16string blueWorldName;
    std::u16string greenWorldName;
    std::array<CWvWScore, 5> scores;
    ObjectiveTable objectives;
    std::array<CActivity, 12> killActivity;
};

} // namespace velmora
