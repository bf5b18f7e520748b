/*
 * Tests the list readers for match overviews and worlds, the team name table, and how every reader
 * treats every recorded document. The overview and world readers return an optional list from
 * ReadDocument and a yes/no answer from IsOverview or IsWorlds, and each test compares these with
 * the same fixture parsed separately. Team names come from a tab-separated table, either loaded
 * from the data folder or parsed from text, and a name is looked up by team id and language index.
 * The last test runs each recorded .json fixture through every reader to check that each reader
 * accepts only its own kind.
 */
#include "core/text/TextOps.h"
#include "core/v2/TeamNames.h"
#include "core/v2/V2CatalogueCache.h"
#include "core/v2/V2MatchOverviewReader.h"
#include "core/v2/V2WorldsReader.h"
#include "support/Fixtures.h"
#include "support/V2Expectations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora::test {
namespace {

using ::testing::ElementsAreArray;

// Reads a JSON array of integers into a vector, and throws if the value has another shape.
std::vector<int> Ids(const nlohmann::json& ids) {
    return ids.get<std::vector<int>>();
}

TEST(V2MatchOverviewReader, RecordedOverviewsReadMatchForMatch) {
    for (const char* name : {"matches-overview-01.json", "matches-overview-02.json"}) {
        SCOPED_TRACE(name);
        const std::string text = ReadV2Fixture(name);
        const auto matches = CV2MatchOverviewReader::ReadDocument(text);
        ASSERT_TRUE(matches.has_value());
        const auto json = nlohmann::json::parse(text);
        ASSERT_EQ(matches->size(), json.size());
        // Both recorded overviews list nine matches, each with all three sides filled.
        EXPECT_EQ(matches->size(), 9u);
        EXPECT_TRUE(CV2MatchOverviewReader::IsComplete(*matches));
        for (std::size_t i = 0; i < json.size(); ++i) {
            const auto& want = json[i];
            const CMatchEntry& got = (*matches)[i];
            EXPECT_EQ(ToUtf8(got.matchId), want.at("id").get<std::string>());
            // No team ids yet in 2020 and 2021: the sides are the worlds.
            EXPECT_EQ(got.redWorld, want.at("worlds").at("red").get<int>());
            EXPECT_EQ(got.blueWorld, want.at("worlds").at("blue").get<int>());
            EXPECT_EQ(got.greenWorld, want.at("worlds").at("green").get<int>());
            EXPECT_EQ(got.redAllWorlds, Ids(want.at("all_worlds").at("red")));
            EXPECT_EQ(got.greenAllWorlds, Ids(want.at("all_worlds").at("green")));
            EXPECT_EQ(ToUtf8(got.startText), want.at("start_time").get<std::string>());
            // The reader's seconds must equal the helper UtcSeconds' value for the same time text,
            // and the text itself is kept unchanged in startText.
            EXPECT_EQ(got.startTime, UtcSeconds(want.at("start_time")));
            EXPECT_EQ(got.endTime, UtcSeconds(want.at("end_time")));
        }
    }
}

TEST(V2MatchOverviewReader, ASideIsNamedByItsTeamWhenItHasOne) {
    // The sides of the 2025 match: teams 12014, 12006, 12007 with their worlds.
    const auto match = nlohmann::json::parse(ReadV2Fixture("match-01.json"));
    nlohmann::json overview = nlohmann::json::array();
    // Builds a one-match overview from the single-match fixture, keeping only the keys that an
    // overview entry has.
    overview.push_back({{"id", match.at("id")},
                        {"worlds", match.at("worlds")},
                        {"all_worlds", match.at("all_worlds")},
                        {"start_time", match.at("start_time")},
                        {"end_time", match.at("end_time")}});
    const auto matches = CV2MatchOverviewReader::ReadDocument(overview.dump());
    ASSERT_TRUE(matches.has_value());
    EXPECT_EQ((*matches)[0].redWorld, 12014);
    EXPECT_EQ((*matches)[0].blueWorld, 12006);
    EXPECT_EQ((*matches)[0].greenWorld, 12007);
    // A team listed after its worlds still names the side.
    overview[0]["all_worlds"]["blue"] = {2202, 2006, 12006};
    // Removing worlds forces the reader to find the side from all_worlds alone, where 12006 comes
    // after two world ids.
    overview[0].erase("worlds");
    EXPECT_EQ(CV2MatchOverviewReader::ReadDocument(overview.dump())->at(0).blueWorld, 12006);
}

TEST(V2MatchOverviewReader, ListsWithoutThreeSidesAreIncomplete) {
    auto json = nlohmann::json::parse(ReadV2Fixture("matches-overview-01.json"));
    json[4].erase("worlds");
    // Entry 4 loses both its worlds and its green list, so green has no source and reads as 0, yet
    // the document still reads.
    json[4]["all_worlds"]["green"] = nlohmann::json::array();
    const auto matches = CV2MatchOverviewReader::ReadDocument(json.dump());
    ASSERT_TRUE(matches.has_value());
    EXPECT_EQ((*matches)[4].greenWorld, 0);
    // One side at 0 makes the whole list incomplete, and an empty list is not complete either.
    EXPECT_FALSE(CV2MatchOverviewReader::IsComplete(*matches));
    EXPECT_FALSE(CV2MatchOverviewReader::IsComplete({}));
}

TEST(V2MatchOverviewReader, DocumentsOfAnotherShapeAreNoList) {
    auto json = nlohmann::json::parse(ReadV2Fixture("matches-overview-02.json"));
    // Applies one edit to a copy, so each case damages a single field of an otherwise valid list.
    const auto damaged = [&json](void (*edit)(nlohmann::json&)) {
        auto copy = json;
        edit(copy);
        return copy.dump();
    };
    const std::string cases[] = {
        "",
        json[0].dump(), // one match, not a list
        damaged([](nlohmann::json& j) { j[1].erase("id"); }),
        damaged([](nlohmann::json& j) { j[1].erase("end_time"); }),
        damaged([](nlohmann::json& j) { j[1]["worlds"]["red"] = "2202"; }),
        damaged([](nlohmann::json& j) { j[1]["all_worlds"]["red"] = 2202; }),
        damaged([](nlohmann::json& j) {
            // Seventeen ids on one side is rejected.
            j[1]["all_worlds"]["red"] = nlohmann::json(std::vector<int>(17, 2202));
        }),
        damaged([](nlohmann::json& j) { j[1] = "2-2"; }),
        ReadV2Fixture("match-01.json"),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(CV2MatchOverviewReader::ReadDocument(text).has_value()) << text.substr(0, 80);
    }
}

TEST(V2WorldsReader, RecordedWorldNamesReadInBothLanguages) {
    for (const char* name : {"worlds-01.json", "worlds-02.json"}) {
        const std::string text = ReadV2Fixture(name);
        const auto worlds = CV2WorldsReader::ReadDocument(text);
        ASSERT_TRUE(worlds.has_value()) << name;
        const auto json = nlohmann::json::parse(text);
        ASSERT_EQ(worlds->size(), json.size()) << name;
        for (std::size_t i = 0; i < json.size(); ++i) {
            EXPECT_EQ((*worlds)[i].id, json[i].at("id").get<int>());
            EXPECT_EQ(ToUtf8((*worlds)[i].name), json[i].at("name").get<std::string>());
        }
    }
    // Each world needs a name and an id other than 0, the document must be an array, and another
    // kind of document is refused.
    EXPECT_FALSE(CV2WorldsReader::ReadDocument(R"([{"id":1001}])").has_value());
    EXPECT_FALSE(CV2WorldsReader::ReadDocument(R"([{"id":0,"name":"x"}])").has_value());
    EXPECT_FALSE(CV2WorldsReader::ReadDocument(R"({"id":1001,"name":"x"})").has_value());
    EXPECT_FALSE(CV2WorldsReader::ReadDocument(ReadV2Fixture("build-02.json")).has_value());
}

// What the window accepts as a loaded list: a whole list of its kind with
// one entry or more; an empty list, a cut one or another document is a
// failed load.
TEST(V2Readers, OnlyAWholeNonEmptyListIsALoadedList) {
    const std::string overview = ReadV2Fixture("matches-overview-01.json");
    const std::string worlds = ReadV2Fixture("worlds-01.json");
    EXPECT_TRUE(CV2MatchOverviewReader::IsOverview(overview));
    EXPECT_TRUE(CV2WorldsReader::IsWorlds(worlds));
    const std::string neither[] = {
        "",
        "[]",
        " [ ] ",
        "<html><body>Sign in</body></html>",
        R"({"text":"too many requests"})",
        overview.substr(0, overview.size() / 2),
        worlds.substr(0, worlds.size() - 2),
        overview + overview,
        std::string("\x1f\x8b\x08\x00", 4),
    };
    for (const std::string& text : neither) {
        EXPECT_FALSE(CV2MatchOverviewReader::IsOverview(text)) << text.substr(0, 60);
        EXPECT_FALSE(CV2WorldsReader::IsWorlds(text)) << text.substr(0, 60);
    }
    // Each checker also rejects the other's whole, valid list.
    EXPECT_FALSE(CV2MatchOverviewReader::IsOverview(worlds));
    EXPECT_FALSE(CV2WorldsReader::IsWorlds(overview));
}

TEST(TeamNames, TheShippedFileNamesEveryTeamOfTheSourceTableInFourLanguages) {
    const auto teams = CTeamNames::Load(DataDir() / "teams");
    ASSERT_TRUE(teams.has_value());
    // The table holds 27 teams.
    EXPECT_EQ(teams->Teams().size(), 27u);
    // From teams.tsv: English, German, Spanish and French columns.
    EXPECT_EQ(teams->Name(12008, 0), u"Frost Citadel");
    // The index order differs from the file's column order: 1 gives French, 2 gives German and 3
    // gives Spanish.
    EXPECT_EQ(teams->Name(12008, 1), u"Citadelle du givre");
    EXPECT_EQ(teams->Name(12008, 2), u"Frostzitadelle");
    EXPECT_EQ(teams->Name(12008, 3), u"Ciudadela de la Escarcha");
    EXPECT_EQ(teams->Name(11006, 2), u"Halle des jüngsten Gerichts");
    EXPECT_EQ(teams->Name(12007, 1), u"Ravin de la pierre de sang") << "misspelling mended";
    EXPECT_EQ(teams->Name(12008, 7), u"Frost Citadel") << "other indexes are English";
    // A world id that is not a team gives an empty name.
    EXPECT_EQ(teams->Name(2202, 0), u"");
    const auto entries = teams->Entries(2);
    // Entries for index 2 give every team with its German name, starting with team 11001.
    ASSERT_EQ(entries.size(), 27u);
    EXPECT_EQ(entries.front().id, 11001);
    EXPECT_EQ(entries.front().name, u"Muuguuluu");
}

TEST(TeamNames, DamagedTeamFilesAreNotUsed) {
    // One line has six tab-separated columns: an id, a region, then four names.
    const std::string good = "11001\tNA\tMoogooloo\tMoogooloo\tMuuguuluu\tMugulú\n";
    ASSERT_TRUE(CTeamNames::Parse(good).has_value());
    // Cases: five or seven columns, id 2202, a non-numeric id, an empty name column, and the same
    // team twice.
    const std::string damaged[] = {
        "11001\tNA\tMoogooloo\tMoogooloo\tMuuguuluu\n",
        "11001\tNA\tMoogooloo\tMoogooloo\tMuuguuluu\tMugulú\textra\n",
        "2202\tEU\ta\tb\tc\td\n",
        "x11001\tNA\ta\tb\tc\td\n",
        "11001\tNA\ta\t\tc\td\n",
        good + good,
    };
    for (const std::string& text : damaged) {
        EXPECT_FALSE(CTeamNames::Parse(text).has_value()) << text;
    }
    // A fresh, empty folder has no team table, so Load fails.
    EXPECT_FALSE(CTeamNames::Load(MakeTempDir("teams")).has_value());
}

// Each reader on every recorded document: it takes its own kind and no other.
TEST(V2Readers, EveryRecordedDocumentIsReadByItsReaderOnly) {
    for (const std::string& name : V2FixtureNames("")) {
        // Only JSON fixtures are documents that the readers are meant to see.
        if (!name.ends_with(".json")) {
            continue;
        }
        SCOPED_TRACE(name);
        const std::string text = ReadV2Fixture(name);
        EXPECT_EQ(CV2MatchOverviewReader::ReadDocument(text).has_value(),
                  name.starts_with("matches-overview-"));
        // Dye colours share the id and name shape of worlds.
        EXPECT_EQ(CV2WorldsReader::ReadDocument(text).has_value(),
                  name.starts_with("worlds-") || name.starts_with("colors-"));
        EXPECT_EQ(CV2ObjectiveCatalogue::ReadDocument(text).has_value(),
                  name.starts_with("objectives-"));
        // No recorded document is a map rectangle list or a catalogue cache.
        EXPECT_FALSE(CV2MapRects::ReadDocument(text).has_value());
        EXPECT_FALSE(CV2CatalogueCache::Read(text).has_value());
    }
}

} // namespace
} // namespace velmora::test
