/*
 * Checks how team standings become table rows and how the standings table takes a download. Rows
 * of one region are ordered by tier and then place, and carry the index of their standing in the
 * input as slot. Each row shows the name from the lookup, or else the team id, and pads numbers so
 * that a text sort orders them by value. The table test feeds a two-match array and then bad
 * answers, each of which must return the failed icon and keep the six standings.
 */
#include "core/rankings/StandingRows.h"
#include "core/rankings/StandingsTable.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

CTeamStanding Team(const char16_t* match, int region, int tier, int side, int team, int points,
                   int score, int kills, int deaths, int place) {
    CTeamStanding standing;
    standing.matchId = match;
    standing.region = region;
    standing.tier = tier;
    standing.side = side;
    standing.teamId = team;
    standing.victoryPoints = points;
    standing.score = score;
    standing.kills = kills;
    standing.deaths = deaths;
    standing.place = place;
    return standing;
}

std::u16string Name(int id) {
    // Only two ids have names; the others get an empty name, which the rows replace with the id's
    // digits.
    return id == 12007 ? u"Dragon's Claw" : id == 12006 ? u"Skrittsburgh" : u"";
}

TEST(StandingRows, RegionByTierThenPlaceWithPaddedNumbers) {
    const std::vector<CTeamStanding> standings = {
        Team(u"2-2", 2, 2, 1, 12010, 90, 1000, 5, 7, 3),
        Team(u"2-2", 2, 2, 2, 12011, 120, 2000, 50, 70, 1),
        Team(u"1-1", 1, 1, 3, 11001, 300, 3000, 500, 700, 1),
        Team(u"2-1", 2, 1, 1, 12007, 2162, 617761, 42090, 25398, 1),
        Team(u"2-1", 2, 1, 2, 12006, 1662, 294903, 17719, 24135, 2),
        Team(u"2-2", 2, 2, 3, 12012, 100, 1500, 10, 9, 2),
    };
    // Europe takes the five standings with region 2; North America, checked below, gets the single
    // one with region 1.
    const auto rows = CStandingRows::RowsOfRegion(standings, ERegion::Europe, Name);
    ASSERT_EQ(rows.size(), 5u);
    // slot is the index in `standings`: tier 1 place 1 is index 3 and tier 1 place 2 is index 4,
    // then tier 2 places 1, 2 and 3 are indices 1, 5 and 0.
    const std::vector<int> slots = {3, 4, 1, 5, 0};
    // Columns are name, tier and place in two characters, points in five, and score, kills and
    // deaths in eight each, all right-aligned with spaces.
    const std::vector<std::array<std::string, 7>> texts = {
        {{"Dragon's Claw", " 1", " 1", " 2162", "  617761", "   42090", "   25398"}},
        {{"Skrittsburgh", " 1", " 2", " 1662", "  294903", "   17719", "   24135"}},
        {{"12011", " 2", " 1", "  120", "    2000", "      50", "      70"}},
        {{"12012", " 2", " 2", "  100", "    1500", "      10", "       9"}},
        {{"12010", " 2", " 3", "   90", "    1000", "       5", "       7"}},
    };
    // In these three-team tiers first place gets the up image, second the same image and third the
    // down image, whatever the side.
    const std::vector<int> images = {CRankingRows::kRankUpImage, CRankingRows::kRankSameImage,
                                     CRankingRows::kRankUpImage, CRankingRows::kRankSameImage,
                                     CRankingRows::kRankDownImage};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].slot, slots[i]);
        for (std::size_t c = 0; c < 7; ++c) {
            EXPECT_EQ(ToUtf8(rows[i].texts[c]), texts[i][c]) << c;
        }
        EXPECT_EQ(rows[i].trendImage, images[i]);
    }
    EXPECT_EQ(CStandingRows::RowsOfRegion(standings, ERegion::NorthAmerica, Name).size(), 1u);

    // The header sort by text orders the padded numbers by value.
    auto sorted = rows;
    // Kills padded to eight characters compare as numbers: 5, 10, 50, 17719 and 42090 give slots
    // 0, 5, 1, 4 and 3, ascending with true.
    CRankingRows::Sort(sorted, CStandingRows::kKillsColumn, true);
    std::vector<int> bySort;
    for (const auto& row : sorted) {
        bySort.push_back(row.slot);
    }
    EXPECT_EQ(bySort, (std::vector<int>{0, 5, 1, 4, 3}));
}

TEST(StandingsTable, FullDocumentReplacesAndFailuresKeep) {
    auto first = nlohmann::json::parse(test::ReadV2Fixture("match-01.json"));
    auto second = nlohmann::json::parse(test::ReadV2Fixture("match-03.json"));
    second["id"] = "1-3";
    // Two match documents sit in one JSON array; each contributes three standings, six in all.
    const std::u16string all = CUtf8Decoder::Decode(nlohmann::json::array({first, second}).dump());
    CStandingsTable table;
    EXPECT_EQ(table.ApplyDownload(200, all), CStandingsTable::kDoneIcon);
    ASSERT_EQ(table.Standings().size(), 6u);
    // The fourth standing is the first of the second document, whose id was set to 1-3, and it
    // carries region 1 and tier 3.
    EXPECT_EQ(table.Standings()[3].tier, 3);
    EXPECT_EQ(table.Standings()[3].region, 1);
    // An empty list or a cut one is no standings either.
    for (const auto& [result, text] :
         std::vector<std::pair<int, std::u16string>>{{503, all},
                                                     {0, u""},
                                                     {200, u""},
                                                     {200, u"<html>busy</html>"},
                                                     {200, u"{}"},
                                                     {200, u"[]"},
                                                     {200, all.substr(0, all.size() / 2)}}) {
        EXPECT_EQ(table.ApplyDownload(result, text), CStandingsTable::kFailedIcon)
            << result << " " << text.size();
        EXPECT_EQ(table.Standings().size(), 6u);
    }
}

} // namespace
} // namespace velmora
