/*
 * Drives CMatchSelection through LoadMatchListV2 with recorded overview and worlds documents, then
 * checks what reaches a CPlainSelectionView and the dashboard engine. The fixture pins the time
 * zone, loads the team names from the data directory and maps world ids to names from the same
 * worlds document, so expectations can be written by world id. Each test goes through Load, which
 * sets the home world and turns the UTF-8 documents into UTF-16 before loading. A full load
 * returns 9 with these fixtures; a failed or incomplete one returns 0, even when match lines are
 * still shown.
 */
#include "support/Fixtures.h"

#include "core/selection/MatchSelection.h"
#include "core/selection/PlainSelectionView.h"
#include "core/text/TextOps.h"
#include "core/tracking/DashboardEngine.h"
#include "support/RecordingViews.h"

#include <cstdlib>
#include <ctime>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

// The current web service: overview and worlds documents, teams from the
// shipped data file.
class MatchSelectionV2Test : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixing TZ and calling tzset keeps the engine's end times the same on any host.
        setenv("TZ", "UTC", 1);
        tzset();
        auto loaded = CTeamNames::Load(DataDir() / "teams");
        // Without the team names every expectation below would be wrong, so the test stops here.
        ASSERT_TRUE(loaded.has_value());
        teams = *loaded;
        // The names come from the same worlds document that Load receives, so expected labels
        // follow the fixture's contents.
        for (const auto& world : nlohmann::json::parse(ReadV2Fixture("worlds-01.json"))) {
            worldNames[world.at("id").get<int>()] = FromUtf8(world.at("name").get<std::string>());
        }
    }

    int Load(const std::optional<std::string>& overview, const std::optional<std::string>& worlds,
             int home, int language = 0) {
        // The home is set before loading because the load itself picks the current match and home
        // side from it.
        selection.SetHomeWorldId(home);
        const auto text = [](const std::optional<std::string>& utf8) {
            // A missing document stays nullopt, which lets a test act as if a download failed.
            return utf8 ? std::optional<std::u16string>(FromUtf8(*utf8)) : std::nullopt;
        };
        return selection.LoadMatchListV2(text(overview), text(worlds), teams, language);
    }

    std::u16string Line(const std::u16string& id, const std::u16string& green,
                        const std::u16string& blue, const std::u16string& red) {
        // For example Line(u"2-1", a, b, c) gives "(2-1)  a vs b vs c", with two spaces after the
        // id and green, blue, red in that order.
        return u"(" + id + u")  " + green + u" vs " + blue + u" vs " + red;
    }

    // A manual clock keeps the engine's times independent of the real time.
    CManualClock clock{1600000000};
    CRecordingViews views;
    CDashboardEngine engine{clock, views.Views()};
    CPlainSelectionView controls;
    // Members initialise in declaration order, so the clock, views, engine and controls all exist
    // before the selection that writes to them.
    CMatchSelection selection{controls, engine};
    CTeamNames teams;
    std::map<int, std::u16string> worldNames;
};

struct CHomeCase {
    const char* overview;
    int home;
    const char16_t* matchId;
    // Sides are numbered 1 green, 2 blue, 3 red, as the rows below show for 2-1.
    int side;
};

// The home's match is the one whose sides hold it, by the side's world or
// any of its "all_worlds".
TEST_F(MatchSelectionV2Test, TheHomeWorldFindsItsMatchAndSideInBothRecordedOverviews) {
    const CHomeCase cases[] = {
        {"matches-overview-01.json", 2012, u"2-1", 3}, // the red side's world
        {"matches-overview-01.json", 2006, u"2-1", 3}, // linked to it in all_worlds
        {"matches-overview-01.json", 2202, u"2-1", 2},
        {"matches-overview-01.json", 2204, u"2-2", 1},
        {"matches-overview-02.json", 2104, u"2-1", 2},
        {"matches-overview-02.json", 2008, u"2-1", 1},
    };
    for (const CHomeCase& c : cases) {
        // Each failure names the fixture and home that produced it.
        SCOPED_TRACE(std::string(c.overview) + " home " + std::to_string(c.home));
        EXPECT_EQ(Load(ReadV2Fixture(c.overview), ReadV2Fixture("worlds-01.json"), c.home), 9);
        EXPECT_EQ(controls.Status(), ESelectionStatus::Ready);
        ASSERT_GE(selection.CurrentMatch(), 0);
        EXPECT_EQ(selection.Matches()[static_cast<std::size_t>(selection.CurrentMatch())].matchId,
                  c.matchId);
        EXPECT_EQ(selection.HomeSide(), c.side);
        // The pressed side button must match the home side the selection chose.
        EXPECT_EQ(controls.pressed, c.side);
    }
}

TEST_F(MatchSelectionV2Test, TeamsComeFirstThenTheWorldsAndMatchLinesNameTheSides) {
    ASSERT_EQ(
        Load(ReadV2Fixture("matches-overview-01.json"), ReadV2Fixture("worlds-01.json"), 2012), 9);
    // Twenty-seven team entries come before the fifty-one worlds, so index 27 is the first world.
    ASSERT_EQ(controls.worlds.size(), 27u + 51u);
    EXPECT_EQ(controls.worlds[0], u"Moogooloo");
    EXPECT_EQ(controls.worlds[26], u"Bava Nisos");
    EXPECT_EQ(controls.worlds[27], worldNames.at(1001));
    // controls.world is an index into selection.Worlds() and must point at the home world.
    EXPECT_EQ(selection.Worlds()[static_cast<std::size_t>(controls.world)].id, 2012);
    // 2-1: green 2007, blue 2202, red 2012.
    EXPECT_EQ(controls.matches[0],
              Line(u"2-1", worldNames.at(2007), worldNames.at(2202), worldNames.at(2012)));
    // The side labels follow the same green, blue, red order as the match line.
    EXPECT_THAT(controls.labels,
                ElementsAre(worldNames.at(2007), worldNames.at(2202), worldNames.at(2012)));
    // The end time is Unix seconds, read under the UTC zone set in SetUp.
    EXPECT_EQ(engine.MatchEndTime(), 1608919080); // 2020-12-25T17:58:00Z (calendar.timegm)
}

TEST_F(MatchSelectionV2Test, ATeamAsHomeSelectsItsMatchAndTheTeamsNameTheSides) {
    // The overview as the service gives it since the teams: each side's
    // all_worlds leads with the team (those of the 2025 match on 2-3).
    auto overview = nlohmann::json::parse(ReadV2Fixture("matches-overview-01.json"));
    // Putting the team ids at the front of each side of the third match makes its all_worlds lead
    // with a team.
    overview[2]["all_worlds"]["red"].insert(overview[2]["all_worlds"]["red"].begin(), 12014);
    overview[2]["all_worlds"]["blue"].insert(overview[2]["all_worlds"]["blue"].begin(), 12006);
    overview[2]["all_worlds"]["green"].insert(overview[2]["all_worlds"]["green"].begin(), 12007);
    // The home is the blue team's own id, and language 2 selects the team names used in the lines
    // below.
    ASSERT_EQ(Load(overview.dump(), ReadV2Fixture("worlds-01.json"), 12006, 2), 9);
    EXPECT_EQ(selection.Matches()[static_cast<std::size_t>(selection.CurrentMatch())].matchId,
              u"2-3");
    EXPECT_EQ(selection.HomeSide(), 2);
    // Index 17: the twelve entries 11001 to 11012 come first, then 12006 sits at offset 5 among
    // 12001 onwards.
    EXPECT_EQ(controls.world, 5 + 12); // 11001..11012, then 12001..12015
    // From teams.tsv, German: 12007, 12006, 12014.
    EXPECT_EQ(controls.matches[2],
              Line(u"2-3", u"Blutstein-Schlucht", u"Palawadan", u"Vogelhalle des Großen Hauses"));
    EXPECT_TRUE(selection.Title().starts_with(
        u"Velmora / Blutstein-Schlucht vs Palawadan vs Vogelhalle des Großen Hauses   "))
        << ToUtf8(selection.Title());
    // A world of the team still finds the team's side.
    ASSERT_EQ(Load(overview.dump(), ReadV2Fixture("worlds-01.json"),
                   overview[2]["all_worlds"]["blue"][1].get<int>()),
              9);
    // A world listed after the team in the blue all_worlds still gives side 2.
    EXPECT_EQ(selection.HomeSide(), 2);
}

TEST_F(MatchSelectionV2Test, FailuresAndIncompleteListsAreRepeated) {
    // No overview: failure, nothing filled.
    EXPECT_EQ(Load(std::nullopt, ReadV2Fixture("worlds-01.json"), 2012), 0);
    // With no overview nothing can be listed, so the status is Failed rather than Incomplete.
    EXPECT_EQ(controls.Status(), ESelectionStatus::Failed);
    EXPECT_TRUE(controls.matches.empty());

    // An overview that does not read: an incomplete list.
    EXPECT_EQ(Load(std::string("{\"text\":\"too many requests\"}"), ReadV2Fixture("worlds-01.json"),
                   2012),
              0);
    // An object in place of the match array is treated as an incomplete list, not as a failure.
    EXPECT_EQ(controls.Status(), ESelectionStatus::Incomplete);

    // A match with only two sides: incomplete, lines shown, nothing chosen.
    auto overview = nlohmann::json::parse(ReadV2Fixture("matches-overview-02.json"));
    // Removing the worlds entry and the blue all_worlds leaves this match with only two sides.
    overview[8].erase("worlds");
    overview[8]["all_worlds"].erase("blue");
    EXPECT_EQ(Load(overview.dump(), ReadV2Fixture("worlds-01.json"), 2202), 0);
    EXPECT_EQ(controls.Status(), ESelectionStatus::Incomplete);
    // All nine lines are still filled even though the load returns 0.
    EXPECT_EQ(controls.matches.size(), 9u);
    EXPECT_EQ(selection.CurrentMatch(), -1);

    // No worlds document: the failure is shown, the teams still name the list.
    EXPECT_EQ(Load(ReadV2Fixture("matches-overview-02.json"), std::nullopt, 2202), 9);
    // statuses records every status shown, so a Failed anywhere in the sequence counts.
    EXPECT_THAT(controls.statuses, ::testing::Contains(ESelectionStatus::Failed));
    EXPECT_EQ(controls.worlds.size(), 27u);
    // Without world names the sides of each line are empty strings.
    EXPECT_EQ(controls.matches[0], Line(u"2-1", u"", u"", u""));
}

} // namespace
} // namespace velmora::test
