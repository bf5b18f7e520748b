/*
 * Checks the standings reader, which turns a list of service matches into one team standing per
 * side, three per match in list order. Each standing carries the match id, region, tier, side,
 * team id, victory points, score, kills, deaths and place. The input reuses two recorded matches
 * and copies the second under another id, so three matches give nine standings. Places are also
 * checked directly through AssignPlaces. Damaged lists must give nothing, while an empty list
 * reads.
 */
#include "core/model/Codes.h"
#include "core/text/TextOps.h"
#include "core/v2/V2StandingsReader.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora::test {
namespace {

// "/v2/wvw/matches?ids=all" made of the recorded full matches under other ids.
nlohmann::json AllMatches() {
    // The third match is copied before the second's id changes, so both carry match-03's numbers,
    // under ids 2-2 and 1-4.
    auto first = nlohmann::json::parse(ReadV2Fixture("match-01.json"));
    auto second = nlohmann::json::parse(ReadV2Fixture("match-03.json"));
    auto third = second;
    second["id"] = "2-2";
    third["id"] = "1-4";
    return nlohmann::json::array({first, second, third});
}

// Any side code other than green or blue falls to the red key.
const char* SideKey(int side) {
    return side == kTeamGreen ? "green" : side == kTeamBlue ? "blue" : "red";
}

TEST(V2StandingsReader, EveryTeamOfEveryMatchWithItsNumbers) {
    const auto all = AllMatches();
    // An indent of -1 dumps compact text and 2 dumps pretty text, so every check runs on both
    // layouts.
    for (const int indent : {-1, 2}) {
        const auto standings = CV2StandingsReader::ReadDocument(all.dump(indent));
        ASSERT_TRUE(standings);
        ASSERT_EQ(standings->size(), 9u);
        for (std::size_t i = 0; i < standings->size(); ++i) {
            const CTeamStanding& team = (*standings)[i];
            // Standings come three per match in list order, so i / 3 picks the match; for example,
            // standing 4 belongs to match 1.
            const auto& match = all[i / 3];
            const char* side = SideKey(team.side);
            SCOPED_TRACE(match.at("id").get<std::string>() + " " + side);
            EXPECT_EQ(ToUtf8(team.matchId), match.at("id").get<std::string>());
            EXPECT_EQ(team.victoryPoints, match.at("victory_points").at(side).get<int>());
            EXPECT_EQ(team.score, match.at("scores").at(side).get<int>());
            EXPECT_EQ(team.kills, match.at("kills").at(side).get<int>());
            EXPECT_EQ(team.deaths, match.at("deaths").at(side).get<int>());
        }
    }
}

// Region and tier follow the two numbers of the match id, so 1-4 gives region 1, tier 4. Within
// each match the order is green, blue, red.
TEST(V2StandingsReader, RegionTierTeamAndPlaceByHand) {
    const auto standings = CV2StandingsReader::ReadDocument(AllMatches().dump());
    ASSERT_TRUE(standings);
    struct CWant {
        int region, tier, side, team, place;
    };
    // 2025: teams 12007 (green, 2162 points), 12006 (blue, 1662), 12014 (red,
    // 1394). 2020: no teams, the worlds; red 196, blue and green both 184,
    // blue ahead on score (278689 to 261388).
    const CWant want[] = {
        {2, 1, kTeamGreen, 12007, 1}, {2, 1, kTeamBlue, 12006, 2}, {2, 1, kTeamRed, 12014, 3},
        {2, 2, kTeamGreen, 2010, 3},  {2, 2, kTeamBlue, 2202, 2},  {2, 2, kTeamRed, 2007, 1},
        {1, 4, kTeamGreen, 2010, 3},  {1, 4, kTeamBlue, 2202, 2},  {1, 4, kTeamRed, 2007, 1},
    };
    for (std::size_t i = 0; i < std::size(want); ++i) {
        SCOPED_TRACE(i);
        const CTeamStanding& got = (*standings)[i];
        EXPECT_EQ(got.region, want[i].region);
        EXPECT_EQ(got.tier, want[i].tier);
        EXPECT_EQ(got.side, want[i].side);
        EXPECT_EQ(got.teamId, want[i].team);
        EXPECT_EQ(got.place, want[i].place);
    }
}

TEST(V2StandingsReader, PlacesByVictoryPointsThenScore) {
    struct CCase {
        int points[3];
        int scores[3];
        int places[3];
    };
    // A place is one more than the number of teams ahead on points, then on score. Equal teams
    // share a place and the next place is skipped, as 1, 1, 3 shows. With points 30, 30, 5, the
    // third team's score of 900 cannot lift it past higher points.
    const CCase cases[] = {
        {{10, 20, 30}, {0, 0, 0}, {3, 2, 1}},      {{30, 30, 5}, {100, 200, 900}, {2, 1, 3}},
        {{30, 30, 5}, {100, 100, 900}, {1, 1, 3}}, {{7, 7, 7}, {1, 1, 1}, {1, 1, 1}},
        {{7, 7, 7}, {3, 2, 1}, {1, 2, 3}},
    };
    for (const CCase& c : cases) {
        CTeamStanding teams[3];
        for (int i = 0; i < 3; ++i) {
            teams[i].victoryPoints = c.points[i];
            teams[i].score = c.scores[i];
        }
        CV2StandingsReader::AssignPlaces(teams, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(teams[i].place, c.places[i]) << c.points[0] << "," << c.points[1] << " " << i;
        }
    }
}

// Only the middle match is damaged, so one bad match must spoil the whole list. The ids 2 and x-1
// lack the two-number form, and 21 is not text.
TEST(V2StandingsReader, DamagedDocumentsGiveNothing) {
    const auto all = AllMatches();
    const auto changed = [&](auto change) {
        auto copy = all;
        change(copy[1]);
        return copy.dump();
    };
    const std::string good = all.dump();
    const std::vector<std::string> damaged = {
        good.substr(0, good.size() - 10),
        all[0].dump(), // one match, not a list
        changed([](nlohmann::json& m) { m.erase("victory_points"); }),
        changed([](nlohmann::json& m) { m.erase("kills"); }),
        changed([](nlohmann::json& m) { m["scores"].erase("red"); }),
        changed([](nlohmann::json& m) { m["deaths"]["blue"] = "12"; }),
        changed([](nlohmann::json& m) { m["id"] = "2"; }),
        changed([](nlohmann::json& m) { m["id"] = "x-1"; }),
        changed([](nlohmann::json& m) { m["id"] = 21; }),
        changed([](nlohmann::json& m) { m["all_worlds"]["red"] = "12014"; }),
    };
    for (const std::string& text : damaged) {
        EXPECT_FALSE(CV2StandingsReader::ReadDocument(text)) << text.substr(0, 80);
    }
    // An empty list is a result with no standings, which is distinct from the failure above.
    EXPECT_TRUE(CV2StandingsReader::ReadDocument("[]"));
}

} // namespace
} // namespace velmora::test
