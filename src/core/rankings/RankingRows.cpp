/*
 * Turns world rating records into rows of the rankings list: RowsOfRegion picks the non-empty
 * slots of a region, and Row formats each record's seven column texts and two pictures. Sort then
 * reorders the rows by one column's text. Regions split at world id 2000, and RegionOf strips a
 * team's 10000 offset first.
 */
#include "core/rankings/RankingRows.h"

#include "core/text/DecimalText.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

namespace {

std::u16string IntegerText(std::int64_t value, int width) {
    char buffer[32];
    // Zero-padded to the width: rank 7 at width 2 gives "07"; width 0 pads nothing, so a change of
    // -3 gives "-3". The digits are ASCII, so widening each char yields the UTF-16 text.
    std::snprintf(buffer, sizeof buffer, "%0*lld", width, static_cast<long long>(value));
    const std::string text(buffer);
    return std::u16string(text.begin(), text.end());
}

} // namespace

bool CRankingRows::InRegion(int worldId, ERegion region) {
    return region == ERegion::NorthAmerica ? worldId < kFirstEuropeanWorld
                                           : worldId >= kFirstEuropeanWorld;
}

ERegion CRankingRows::RegionOf(int worldOrTeamId) {
    // A team id is its region's world range with 10000 added.
    constexpr int kTeamOffset = 10000;
    // Example: team 12005 % 10000 is 2005, which is Europe; world 1003 stays 1003, which is North
    // America.
    return InRegion(worldOrTeamId % kTeamOffset, ERegion::NorthAmerica) ? ERegion::NorthAmerica
                                                                        : ERegion::Europe;
}

std::vector<CRankingRow> CRankingRows::RowsOfRegion(const RatingSlots& slots, ERegion region) {
    std::vector<CRankingRow> rows;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const CWorldRating& rating = slots[slot];
        if (!rating.IsEmpty() && InRegion(rating.worldId, region)) {
            // The slot index goes with the row, so a sorted row still leads back to its record.
            rows.push_back(Row(static_cast<int>(slot), rating));
        }
    }
    return rows;
}

CRankingRow CRankingRows::Row(int slot, const CWorldRating& rating) {
    CRankingRow row;
    row.slot = slot;
    const std::int64_t change = RankChange(rating);
    row.texts[kWorldColumn] = rating.worldName;
    row.texts[kOldRankColumn] = IntegerText(rating.oldRank, 2);
    row.texts[kNewRankColumn] = IntegerText(rating.newRank, 2);
    row.texts[kTrendColumn] = IntegerText(change, 0);
    row.texts[kOldRatingColumn] = FormatDecimalFraction(rating.oldRating, 9, 4, false);
    row.texts[kNewRatingColumn] = FormatDecimalFraction(rating.newRating, 9, 4, false);
    row.texts[kEvolutionColumn] = FormatDecimalFraction(rating.evolution, 9, 4, true);
    row.trendImage = TrendImage(change);
    row.evolutionImage = EvolutionImage(rating.evolution);
    return row;
}

std::int64_t CRankingRows::RankChange(const CWorldRating& rating) {
    // The difference is computed in 64 bits, so subtracting two ints cannot overflow; old rank 5
    // and new rank 2 give 3, a move up.
    return static_cast<std::int64_t>(rating.oldRank) - rating.newRank;
}

int CRankingRows::TrendImage(std::int64_t rankChange) {
    if (rankChange > 0) {
        return kRankUpImage;
    }
    return rankChange < 0 ? kRankDownImage : kRankSameImage;
}

int CRankingRows::EvolutionImage(double evolution) {
    if (evolution > 0.0) {
        return kRatingUpImage;
    }
    return evolution < 0.0 ? kRatingDownImage : kRatingSameImage;
}

void CRankingRows::Sort(std::vector<CRankingRow>& rows, int column, bool ascending) {
    if (column < 0 || column >= kColumnCount) {
        // An unknown column leaves the rows as they are.
        return;
    }
    const auto index = static_cast<std::size_t>(column);
    std::stable_sort(
        rows.begin(), rows.end(), [index, ascending](const CRankingRow& a, const CRankingRow& b) {
            // Texts compare by UTF-16 code units, so ranks padded to two digits sort in numeric
            // order up to 99. Descending order swaps the arguments, which keeps the comparison
            // strict for stable_sort.
            return ascending ? a.texts[index] < b.texts[index] : b.texts[index] < a.texts[index];
        });
}

} // namespace velmora
