#include "core/rankings/RankingRows.h"
#include "core/lists/HeaderSort.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

using ::testing::ElementsAre;

CWorldRating World(int id, int oldRank, int newRank, double oldRating, double newRating,
                   double evolution, std::u16string name = u"W") {
    return {id, std::move(name), oldRank, newRank, oldRating, newRating, evolution};
}

struct CRowCase {
    CWorldRating rating;
    std::array<const char16_t*, 7> texts;
    int trendImage;
    int evolutionImage;
};

void PrintTo(const CRowCase& c, std::ostream* out) {
    *out << "world " << c.rating.worldId;
}

class RankingRowTest : public ::testing::TestWithParam<CRowCase> {};

TEST_P(RankingRowTest, TextsAndPictures) {
    const CRowCase& c = GetParam();
    const CRankingRow row = CRankingRows::Row(4, c.rating);
    EXPECT_EQ(row.slot, 4);
    for (std::size_t column = 0; column < 7; ++column) {
        EXPECT_EQ(row.texts[column], c.texts[column]) << "column " << column;
    }
    EXPECT_EQ(row.trendImage, c.trendImage);
    EXPECT_EQ(row.evolutionImage, c.evolutionImage);
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, RankingRowTest,
    ::testing::Values(
        // Moved down two places; a rating narrower than nine characters gets
        // a leading space; evolution zero is all zeros with the small dot.
        CRowCase{World(1001, 3, 5, 987.25, 1234.5, 0.0, u"Anvil Rock"),
                 {u"Anvil Rock", u"03", u"05", u"-2", u" 987.2500", u"1234.5000", u"0000.0000"},
                 2,
                 6},
        // Moved up; evolution positive.
        CRowCase{World(2012, 12, 4, 1500.125, 1512.625, 12.5),
                 {u"W", u"12", u"04", u"8", u"1500.1250", u"1512.6250", u"0012.5000"},
                 1,
                 4},
        // Same rank; evolution negative keeps its sign before the zeros.
        CRowCase{World(1999, 7, 7, 99.99999, 96.74999, -3.25),
                 {u"W", u"07", u"07", u"0", u" 100.0000", u"  96.7500", u"-003.2500"},
                 3,
                 5},
        // Wider values are not cut; ranks of three digits keep all of them.
        CRowCase{World(2000, 100, 1, 12345.6789, 0.0, -1234.56789),
                 {u"W", u"100", u"01", u"99", u"12345.6789", u"   0.0000", u"-1234.5679"},
                 1,
                 5},
        // Extreme ranks from a hostile document do not overflow the change.
        CRowCase{World(1002, INT_MAX, INT_MIN, 0.5, 0.5, 0.00004),
                 {u"W", u"2147483647", u"-2147483648", u"4294967295", u"   0.5000", u"   0.5000",
                  u"0000.0000"},
                 1,
                 4}));

TEST(RankingRowsTest, RegionsSplitAtWorld2000AndKeepSlotOrder) {
    RatingSlots slots;
    slots[0] = World(2301, 1, 1, 1, 1, 0);
    slots[1] = World(1999, 1, 1, 1, 1, 0);
    slots[2] = World(0, 1, 1, 1, 1, 0); // empty
    slots[3] = World(2000, 1, 1, 1, 1, 0);
    slots[59] = World(1001, 1, 1, 1, 1, 0);
    std::vector<int> northAmerica;
    for (const auto& row : CRankingRows::RowsOfRegion(slots, ERegion::NorthAmerica)) {
        northAmerica.push_back(row.slot);
    }
    std::vector<int> europe;
    for (const auto& row : CRankingRows::RowsOfRegion(slots, ERegion::Europe)) {
        europe.push_back(row.slot);
    }
    EXPECT_THAT(northAmerica, ElementsAre(1, 59));
    EXPECT_THAT(europe, ElementsAre(0, 3));
    EXPECT_TRUE(CRankingRows::RowsOfRegion(RatingSlots{}, ERegion::Europe).empty());
}

// Columns sort by their texts as strings: the padded ratings sort by value,
// ranks by their two digits, the trend as text ("-2" < "0" < "10" < "9").
// The rankings open on the home's region, a legacy world's or a team's.
TEST(RankingRowsTest, TheHomeWorldOrTeamTellsTheRegion) {
    const std::pair<int, ERegion> cases[] = {
        {1020, ERegion::NorthAmerica}, {1001, ERegion::NorthAmerica},  {2104, ERegion::Europe},
        {2301, ERegion::Europe},       {11005, ERegion::NorthAmerica}, {12006, ERegion::Europe},
        {0, ERegion::NorthAmerica},
    };
    for (const auto& [id, region] : cases) {
        EXPECT_EQ(CRankingRows::RegionOf(id), region) << id;
    }
}

TEST(RankingRowsTest, SortsByColumnTextAsStrings) {
    std::vector<CRankingRow> rows = {
        CRankingRows::Row(0, World(1001, 3, 5, 987.25, 1, 0, u"b")),
        CRankingRows::Row(1, World(1002, 12, 2, 1234.5, 1, 0, u"a")),
        CRankingRows::Row(2, World(1003, 1, 1, 987.25, 1, 0, u"B")),
        CRankingRows::Row(3, World(1004, 10, 1, 55.0, 1, 0, u"c")),
    };
    auto order = [&rows] {
        std::vector<int> slots;
        for (const auto& row : rows) {
            slots.push_back(row.slot);
        }
        return slots;
    };
    CRankingRows::Sort(rows, CRankingRows::kOldRatingColumn, true);
    EXPECT_THAT(order(), ElementsAre(3, 0, 2, 1)); // "  55.0000" " 987.2500" x2 "1234.5000"
    CRankingRows::Sort(rows, CRankingRows::kOldRatingColumn, false);
    EXPECT_THAT(order(), ElementsAre(1, 0, 2, 3)); // equal texts keep their order
    CRankingRows::Sort(rows, CRankingRows::kTrendColumn, true);
    EXPECT_THAT(order(), ElementsAre(0, 2, 1, 3)); // "-2" "0" "10" "9"
    CRankingRows::Sort(rows, CRankingRows::kWorldColumn, true);
    EXPECT_THAT(order(), ElementsAre(2, 1, 0, 3)); // "B" "a" "b" "c"
    CRankingRows::Sort(rows, 7, true);             // no such column: unchanged
    EXPECT_THAT(order(), ElementsAre(2, 1, 0, 3));
}

struct CSortCase {
    int lastColumn;
    std::vector<int> clicks;
    int column;
    bool ascending;
};

TEST(HeaderSortTest, SameColumnReversesAnotherKeepsTheDirection) {
    const CSortCase cases[] = {
        {-1, {}, -1, true},
        {-1, {3}, 3, true},
        {-1, {3, 3}, 3, false},
        {-1, {3, 3, 5}, 5, false},
        {-1, {3, 3, 5, 5}, 5, true},
        {-1, {3, 3, 3}, 3, true},
        // A list whose column 1 counts as sorted last: its first click on 1 reverses.
        {1, {1}, 1, false},
        {1, {2}, 2, true},
    };
    for (const CSortCase& c : cases) {
        CHeaderSort sort(c.lastColumn);
        for (int column : c.clicks) {
            sort.Click(column);
        }
        EXPECT_EQ(sort.Column(), c.column) << c.clicks.size();
        EXPECT_EQ(sort.Ascending(), c.ascending) << c.clicks.size();
    }
}

} // namespace
} // namespace velmora
