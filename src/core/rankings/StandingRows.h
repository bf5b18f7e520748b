#pragma once

#include "core/rankings/RankingRows.h"
#include "core/rankings/TeamStanding.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// What the rankings list shows of the match standings of the current web
// service: one row per team, the region's matches by tier, the teams of a
// tier by place. The rows use the rankings list's pictures: the place column
// shows the large green arrow for the first, the blue dot for the second
// and the red arrow for the third place.
class CStandingRows {
public:
    // Columns.
    static constexpr int kTeamColumn = 0;
    static constexpr int kTierColumn = 1;
    static constexpr int kPlaceColumn = 2;
    static constexpr int kVictoryPointsColumn = 3;
    static constexpr int kScoreColumn = 4;
    static constexpr int kKillsColumn = 5;
    static constexpr int kDeathsColumn = 6;
    static constexpr int kColumnCount = 7;
    static_assert(kColumnCount == CRankingRows::kColumnCount);

    // Region of the match ids "1-..." and "2-...".
    static constexpr int kNorthAmericaRegion = 1;
    static constexpr int kEuropeRegion = 2;

    // The name of a team (or legacy world) id; empty when unknown.
    using TeamNamer = std::function<std::u16string(int teamId)>;

    static bool InRegion(const CTeamStanding& standing, ERegion region);
    // The region's teams ordered by tier, then place, then side; each row's
    // slot is the standing's index.
    static std::vector<CRankingRow> RowsOfRegion(const std::vector<CTeamStanding>& standings,
                                                 ERegion region, const TeamNamer& name);
    // An unknown team is shown by its id.
    static CRankingRow Row(int index, const CTeamStanding& standing, const TeamNamer& name);
    static int PlaceImage(int place);
};

} // namespace velmora
