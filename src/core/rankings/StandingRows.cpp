/*
 * Turns match standings into rows for the rankings list. RowsOfRegion picks one region's standings
 * and orders their indices by tier, then place. It then builds each row through Row, which pads
 * the numbers with NumberText and takes the place picture from PlaceImage. Each row keeps its
 * standing's index as its slot, so a chosen row leads back into the standings vector.
 */
#include "core/rankings/StandingRows.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

namespace {

// Numbers are padded with spaces to a fixed width, so that the list's sort by
// text orders them by value.
constexpr int kSmallWidth = 2;
// A value with more digits than its width is printed whole, wider than the others.
constexpr int kPointsWidth = 5;
constexpr int kCountWidth = 8;

// Right-aligns the value in width characters, so 42 at width 5 gives "   42". The printed text is
// plain ASCII, so widening each char to char16_t gives the same text in UTF-16.
std::u16string NumberText(long long value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*lld", width, value);
    const std::string text(buffer);
    return std::u16string(text.begin(), text.end());
}

} // namespace

bool CStandingRows::InRegion(const CTeamStanding& standing, ERegion region) {
    return standing.region ==
           (region == ERegion::NorthAmerica ? kNorthAmericaRegion : kEuropeRegion);
}

std::vector<CRankingRow> CStandingRows::RowsOfRegion(const std::vector<CTeamStanding>& standings,
                                                     ERegion region, const TeamNamer& name) {
    // Sorts indices rather than copies so that each row can keep its standing's position as its
    // slot.
    std::vector<int> order;
    for (std::size_t i = 0; i < standings.size(); ++i) {
        if (InRegion(standings[i], region)) {
            order.push_back(static_cast<int>(i));
        }
    }
    // Stable, so standings with equal tier and place keep the order of the standings vector.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const CTeamStanding& x = standings[static_cast<std::size_t>(a)];
        const CTeamStanding& y = standings[static_cast<std::size_t>(b)];
        if (x.tier != y.tier) {
            return x.tier < y.tier;
        }
        return x.place < y.place;
    });
    std::vector<CRankingRow> rows;
    for (const int index : order) {
        rows.push_back(Row(index, standings[static_cast<std::size_t>(index)], name));
    }
    return rows;
}

CRankingRow CStandingRows::Row(int index, const CTeamStanding& standing, const TeamNamer& name) {
    CRankingRow row;
    row.slot = index;
    // With no namer, or a namer that answers empty, the decimal team id is shown instead, so 11005
    // shows as "11005".
    std::u16string team = name ? name(standing.teamId) : std::u16string();
    if (team.empty()) {
        const std::string id = std::to_string(standing.teamId);
        team.assign(id.begin(), id.end());
    }
    row.texts[kTeamColumn] = std::move(team);
    row.texts[kTierColumn] = NumberText(standing.tier, kSmallWidth);
    row.texts[kPlaceColumn] = NumberText(standing.place, kSmallWidth);
    row.texts[kVictoryPointsColumn] = NumberText(standing.victoryPoints, kPointsWidth);
    row.texts[kScoreColumn] = NumberText(standing.score, kCountWidth);
    row.texts[kKillsColumn] = NumberText(standing.kills, kCountWidth);
    row.texts[kDeathsColumn] = NumberText(standing.deaths, kCountWidth);
    row.trendImage = PlaceImage(standing.place);
    // Standings carry no evolution, so that picture is always blank.
    row.evolutionImage = CRankingRows::kBlankImage;
    return row;
}

// Places 1, 2 and 3 map to the up, same and down pictures; 0 or any other value shows none.
int CStandingRows::PlaceImage(int place) {
    switch (place) {
    case 1:
        return CRankingRows::kRankUpImage;
    case 2:
        return CRankingRows::kRankSameImage;
    case 3:
        return CRankingRows::kRankDownImage;
    default:
        return CRankingRows::kBlankImage;
    }
}

} // namespace velmora
