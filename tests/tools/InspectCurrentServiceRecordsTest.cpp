/*
 * Checks the inspect commands that read the current web service's records: guild-details and
 * colours with --v2, and standings. For the first two, a run on the older fixture format supplies
 * the expected field set, and each --v2 run must print exactly those fields with values taken from
 * the matching V2 fixture. Standings is fed two edited match documents and checked against places
 * computed by hand. Each test ends with inputs the command must refuse with exit code 1.
 */
#include "InspectRun.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

namespace velmora::test {
namespace {

using nlohmann::json;

// Discards the tool's error output for runs that are expected to fail.
CInspectRun RunQuiet(const std::string& arguments) {
    return RunInspectCommand(arguments + " 2>/dev/null");
}

// Single quotes keep a path with spaces as one argument on the command line.
std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

std::string V2(const std::string& name) {
    return Quoted(FixturesV2Dir() / name);
}

std::set<std::string> Keys(const json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

// A document that is an array gives its first element; any other document is returned as it is.
json Unwrapped(const std::string& text) {
    auto document = json::parse(text);
    return document.is_array() ? document.at(0) : document;
}

TEST(InspectGuildDetailsV2, PrintsTheFieldsOfTheOriginalCommand) {
    const auto original =
        json::parse(RunInspect("guild-details " + Quoted(FixturesDir() / "guild_details-01.json")));
    // guild-03 is left out here and checked on its own below.
    for (const char* name : {"guild-01.json", "guild-02.json", "guild-04.json"}) {
        SCOPED_TRACE(name);
        const auto printed = json::parse(RunInspect("guild-details --v2 " + V2(name)));
        // The --v2 output must have exactly the fields of the older command, no more and no fewer.
        EXPECT_EQ(Keys(printed), Keys(original));
        const auto want = Unwrapped(ReadV2Fixture(name));
        EXPECT_EQ(printed.at("id"), want.at("id"));
        EXPECT_EQ(printed.at("name"), want.at("name"));
        EXPECT_EQ(printed.at("tag"), want.at("tag"));
        const auto& emblem = want.at("emblem");
        EXPECT_EQ(printed.at("background_id"), emblem.at("background").at("id"));
        // Each emblem layer's first colour is its colour id; the foreground's second colour is its
        // secondary colour.
        EXPECT_EQ(printed.at("background_colour_id"), emblem.at("background").at("colors").at(0));
        EXPECT_EQ(printed.at("foreground_id"), emblem.at("foreground").at("id"));
        EXPECT_EQ(printed.at("foreground_primary_colour_id"),
                  emblem.at("foreground").at("colors").at(0));
        EXPECT_EQ(printed.at("foreground_secondary_colour_id"),
                  emblem.at("foreground").at("colors").at(1));
        // These two fields are fixed on the --v2 path and not taken from the fixture.
        EXPECT_EQ(printed.at("last_update"), 0);
        EXPECT_EQ(printed.at("storable_id"), true);
    }
    // guild-03 must print zero layer ids and empty flags.
    const auto plain = json::parse(RunInspect("guild-details --v2 " + V2("guild-03.json")));
    EXPECT_EQ(plain.at("background_id"), 0);
    EXPECT_EQ(plain.at("foreground_id"), 0);
    EXPECT_EQ(plain.at("flags"), "");
    const auto flagged = json::parse(RunInspect("guild-details --v2 " + V2("guild-01.json")));
    // Several flags are joined with "\",\"" between them, so two flags print as A","B.
    EXPECT_EQ(flagged.at("flags"), "FlipBackgroundHorizontal\",\"FlipForegroundHorizontal");

    // Another guild's record, and what is no guild record at all.
    EXPECT_EQ(RunQuiet("guild-details --v2 " + V2("guild-01.json") +
                       " --id 11111111-2222-3333-4444-555555555556")
                  .exitCode,
              1);
    // An --id naming the fixture's own guild succeeds, while the differing id above exits 1. This
    // run keeps its error output.
    EXPECT_EQ(RunInspectCommand("guild-details --v2 " + V2("guild-01.json") +
                                " --id 11111111-2222-3333-4444-555555555555")
                  .exitCode,
              0);
    // A build record given as a guild is refused.
    EXPECT_EQ(RunQuiet("guild-details --v2 " + V2("build-01.json")).exitCode, 1);
}

TEST(InspectColoursV2, WritesTheFilesAndPrintsTheFieldsOfTheOriginalCommand) {
    const auto originalFolder = MakeTempDir("inspect-colours-v1");
    const auto original =
        json::parse(RunInspect("colours " + Quoted(FixturesDir() / "colors-01.json") + " --out " +
                               Quoted(originalFolder)));
    for (const char* name : {"colors-01.json", "colors-02.json"}) {
        SCOPED_TRACE(name);
        const auto folder = MakeTempDir("inspect-colours-v2");
        const auto printed =
            json::parse(RunInspect("colours --v2 " + V2(name) + " --out " + Quoted(folder)));
        EXPECT_EQ(Keys(printed), Keys(original));
        const auto want = json::parse(ReadV2Fixture(name));
        // colours and files_written both equal the number of records in the fixture.
        EXPECT_EQ(printed.at("colours"), want.size());
        EXPECT_EQ(printed.at("files_written"), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            char file[16];
            // %04d pads the id to four digits, so id 7 gives 0007.color.
            std::snprintf(file, sizeof file, "%04d.color", want[i].at("id").get<int>());
            EXPECT_EQ(printed.at("first_files").at(i), file);
            EXPECT_TRUE(std::filesystem::exists(folder / file));
            const auto& record = printed.at("first_records").at(i);
            // Every record must have the fields of the older command's first record.
            EXPECT_EQ(Keys(record), Keys(original.at("first_records").at(0)));
            EXPECT_EQ(record.at("id"), want[i].at("id"));
            EXPECT_EQ(record.at("name"), want[i].at("name"));
            EXPECT_EQ(record.at("base_rgb"), want[i].at("base_rgb"));
            const auto& materials = record.at("materials");
            ASSERT_EQ(materials.size(), 4u);
            // The materials must come in this order, each named after the fixture key it is read
            // from.
            const char* keys[] = {"cloth", "leather", "metal", "fur"};
            for (std::size_t m = 0; m < 4; ++m) {
                EXPECT_EQ(Keys(materials[m]),
                          Keys(original.at("first_records").at(0).at("materials").at(0)));
                EXPECT_EQ(materials[m].at("name"), keys[m]);
                EXPECT_EQ(materials[m].at("rgb"), want[i].at(keys[m]).at("rgb"));
                EXPECT_EQ(materials[m].at("hue"), want[i].at(keys[m]).at("hue"));
                // Lightness is compared with a tolerance because it is a floating value.
                EXPECT_NEAR(materials[m].at("lightness").get<double>(),
                            want[i].at(keys[m]).at("lightness").get<double>(), 1e-6);
            }
        }
    }
    // An older-format file given with --v2 must fail without writing anything, so the output
    // folder stays empty.
    const auto folder = MakeTempDir("inspect-colours-bad");
    EXPECT_EQ(RunQuiet("colours --v2 " + Quoted(FixturesDir() / "colors-01.json") + " --out " +
                       Quoted(folder))
                  .exitCode,
              1);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST(InspectStandings, OneRowPerTeamWithItsNumbersAndPlace) {
    auto first = json::parse(ReadV2Fixture("match-01.json"));
    auto second = json::parse(ReadV2Fixture("match-03.json"));
    // The second match's id is overwritten, so the two inputs carry different ids.
    second["id"] = "1-3";
    const auto file = MakeTempDir("inspect-standings") / "matches.json";
    std::ofstream(file) << json::array({first, second}).dump(2);
    const auto printed = json::parse(RunInspect("standings " + Quoted(file)));
    EXPECT_EQ(Keys(printed), (std::set<std::string>{"teams", "rows"}));
    const auto& teams = printed.at("teams");
    ASSERT_EQ(teams.size(), 6u);
    const std::set<std::string> fields = {"match", "region", "tier",           "side",
                                          "id",    "name",   "victory_points", "score",
                                          "kills", "deaths", "place"};
    // Teams come three per match, in the order of the input array.
    const json matches[] = {first, second};
    for (std::size_t i = 0; i < teams.size(); ++i) {
        const auto& team = teams[i];
        const auto& match = matches[i / 3];
        const std::string side = team.at("side");
        SCOPED_TRACE(match.at("id").get<std::string>() + " " + side);
        EXPECT_EQ(Keys(team), fields);
        EXPECT_EQ(team.at("match"), match.at("id"));
        EXPECT_EQ(team.at("victory_points"), match.at("victory_points").at(side));
        EXPECT_EQ(team.at("score"), match.at("scores").at(side));
        EXPECT_EQ(team.at("kills"), match.at("kills").at(side));
        EXPECT_EQ(team.at("deaths"), match.at("deaths").at(side));
    }
    // By hand: 2025 green 2162, blue 1662, red 1394 points; 2020 red 196,
    // blue and green 184 each, blue with the better score.
    const std::vector<std::tuple<std::string, std::string, int, int, int>> want = {
        {"eu", "green", 1, 12007, 1}, {"eu", "blue", 1, 12006, 2}, {"eu", "red", 1, 12014, 3},
        {"na", "green", 3, 2010, 3},  {"na", "blue", 3, 2202, 2},  {"na", "red", 3, 2007, 1},
    };
    // Places follow victory points. For the tie at 184, the better score places blue ahead of
    // green.
    for (std::size_t i = 0; i < want.size(); ++i) {
        const auto& [region, side, tier, id, place] = want[i];
        EXPECT_EQ(teams[i].at("region"), region);
        EXPECT_EQ(teams[i].at("side"), side);
        EXPECT_EQ(teams[i].at("tier"), tier);
        EXPECT_EQ(teams[i].at("id"), id);
        EXPECT_EQ(teams[i].at("place"), place);
    }
    // Teams are named from the team table; legacy worlds are not in it.
    EXPECT_NE(teams[0].at("name"), "");
    // Team 2010 is a legacy world, so its name is empty.
    EXPECT_EQ(teams[3].at("name"), "");
    // The window's rows, in place order per tier.
    const auto& na = printed.at("rows").at("na");
    ASSERT_EQ(na.size(), 3u);
    // The first NA row is the place-1 team, 2007, with its numbers as right-aligned padded text.
    EXPECT_EQ(na[0], json({"2007", " 3", " 1", "  196", "  301196", "   33428", "   36377"}));
    EXPECT_EQ(printed.at("rows").at("eu").size(), 3u);

    // Both a matches-overview fixture and a lone match document are refused.
    EXPECT_EQ(RunQuiet("standings " + V2("matches-overview-01.json")).exitCode, 1);
    EXPECT_EQ(RunQuiet("standings " + V2("match-01.json")).exitCode, 1);
}

} // namespace
} // namespace velmora::test
