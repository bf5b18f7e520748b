#pragma once

#include "core/rankings/WorldRating.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The two regions of the rankings window: world ids below 2000 are North
// American, the others European.
enum class ERegion { NorthAmerica, Europe };

// One row of the rankings list: the texts of its seven columns and the
// pictures of the trend and evolution columns.
struct CRankingRow {
    int slot = 0;
    std::array<std::u16string, 7> texts;
    int trendImage = 0;
    int evolutionImage = 0;
};

// What the rankings list shows of the world records.
class CRankingRows {
public:
    // Columns.
    static constexpr int kWorldColumn = 0;
    static constexpr int kOldRankColumn = 1;
    static constexpr int kNewRankColumn = 2;
    static constexpr int kTrendColumn = 3;
    static constexpr int kOldRatingColumn = 4;
    static constexpr int kNewRatingColumn = 5;
    static constexpr int kEvolutionColumn = 6;
    static constexpr int kColumnCount = 7;

    // Pictures of the list's image list.
    static constexpr int kBlankImage = 0;
    static constexpr int kRankUpImage = 1;
    static constexpr int kRankDownImage = 2;
    static constexpr int kRankSameImage = 3;
    static constexpr int kRatingUpImage = 4;
    static constexpr int kRatingDownImage = 5;
    static constexpr int kRatingSameImage = 6;
    static constexpr int kImageCount = 7;

    static constexpr int kFirstEuropeanWorld = 2000;

    static bool InRegion(int worldId, ERegion region);
    // The region of a home world (1xxx, 2xxx) or team (11xxx, 12xxx): the
    // rankings open on it.
    static ERegion RegionOf(int worldOrTeamId);
    // The rows of the non-empty slots of the region, in slot order.
    static std::vector<CRankingRow> RowsOfRegion(const RatingSlots& slots, ERegion region);
    static CRankingRow Row(int slot, const CWorldRating& rating);

    // Old rank minus new rank: positive when the world moved up.
    static std::int64_t RankChange(const CWorldRating& rating);
    static int TrendImage(std::int64_t rankChange);
    static int EvolutionImage(double evolution);

    // Orders the rows by the text of one column, compared as strings; rows
    // with equal texts keep their order.
    static void Sort(std::vector<CRankingRow>& rows, int column, bool ascending);
};

} // namespace velmora
