/*
 * Runs the inspect command-line tool on recorded current-service (v2) documents and checks the
 * JSON it prints. The match-details test runs once per recorded match and compares every score
 * record and every objective with a separate reading of the same fixture. Other tests check that a
 * document that is no match exits with 1, that the old match-details output keeps its four
 * objective keys, and that matches --v2 prints the same key layout as the old matches command. The
 * track test passes six documents in one run and checks which of the resulting snapshots are
 * refused. Every run goes through RunQuiet, so only standard output is parsed as JSON.
 */
#include "InspectRun.h"
#include "support/Fixtures.h"
#include "support/V2Expectations.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace velmora::test {
namespace {

// A run with standard error discarded: the left-out count goes there.
CInspectRun RunQuiet(const std::string& arguments) {
    // The appended redirection is shell syntax, so the whole argument string is read by a shell;
    // paths given to it are wrapped in single quotes.
    return RunInspectCommand(arguments + " 2>/dev/null");
}

std::string V2(const std::string& name) {
    // Quotes the path of a file in the v2 fixtures directory so that a space inside it stays part
    // of one shell argument.
    return "'" + (FixturesV2Dir() / name).string() + "'";
}

// Gathers an object's top-level keys into a sorted set, so key layouts can be compared without
// regard to order.
std::set<std::string> Keys(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

// The parameter is the name of a recorded match file in the v2 fixtures directory.
class InspectMatchDetailsV2 : public ::testing::TestWithParam<const char*> {};

// Every slot as an independent reading of the document sees it.
TEST_P(InspectMatchDetailsV2, PrintsTheSnapshotWithServiceIdsAndTimes) {
    const CInspectRun run = RunQuiet("match-details --v2 " + V2(GetParam()));
    ASSERT_EQ(run.exitCode, 0);
    const auto printed = nlohmann::json::parse(run.output);
    // The output must have exactly these two top-level keys and nothing else.
    EXPECT_EQ(Keys(printed), (std::set<std::string>{"scores", "objectives"}));
    // The expected values come from the raw fixture, read by the test's own slot table and not by
    // the tool, so two separate readings are compared.
    const CExpectedMatch expected =
        ExpectedMatch(nlohmann::json::parse(ReadV2Fixture(GetParam())), CIndependentSlots::Load());
    ASSERT_EQ(printed.at("scores").size(), 5u);
    // Record i of the printed scores must match row i of the expected scores: red, blue and green
    // at indexes 0, 1 and 2, plus that record's bloodlust.
    for (int record = 0; record < 5; ++record) {
        const auto& score = printed.at("scores")[static_cast<std::size_t>(record)];
        EXPECT_EQ(score.at("red"), expected.scores[record][0]);
        EXPECT_EQ(score.at("blue"), expected.scores[record][1]);
        EXPECT_EQ(score.at("green"), expected.scores[record][2]);
        EXPECT_EQ(score.at("bloodlust"), expected.bloodlust[record]);
    }
    const auto& objectives = printed.at("objectives");
    ASSERT_EQ(objectives.size(), 76u);
    for (const auto& objective : objectives) {
        EXPECT_EQ(Keys(objective), (std::set<std::string>{"id", "map", "owner", "guild", "v2_id",
                                                          "since", "claimed_at"}));
        // The printed id is the slot number used to look up the expected slot; at() throws on a
        // slot the expectations don't know, which fails the test.
        const int slot = objective.at("id");
        const CExpectedSlot& want = expected.slots.at(slot);
        SCOPED_TRACE(want.v2Id);
        EXPECT_EQ(objective.at("v2_id"), want.v2Id);
        EXPECT_EQ(objective.at("map"), want.map);
        EXPECT_EQ(objective.at("owner"), want.owner);
        EXPECT_EQ(objective.at("guild"), want.guild);
        EXPECT_EQ(objective.at("since"), want.since);
        // An objective with no guild must print claimed_at as JSON null, not as a time.
        if (want.guild.empty()) {
            EXPECT_TRUE(objective.at("claimed_at").is_null());
        } else {
            EXPECT_EQ(objective.at("claimed_at"), want.claimedAt);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RecordedMatches, InspectMatchDetailsV2,
                         ::testing::Values("match-01.json", "match-03.json"));

// A worlds document parses as JSON but is no match, and missing.json does not exist; both must
// exit with 1. Without --v2, objectives keep only the four old keys.
TEST(InspectV2Commands, ADocumentThatIsNoMatchFailsAndTheOldCommandIsUnchanged) {
    EXPECT_EQ(RunQuiet("match-details --v2 " + V2("worlds-01.json")).exitCode, 1);
    EXPECT_EQ(RunQuiet("match-details --v2 " + V2("missing.json")).exitCode, 1);
    const CInspectRun old =
        RunQuiet("match-details '" + (FixturesDir() / "match_details-01.json").string() + "'");
    ASSERT_EQ(old.exitCode, 0);
    EXPECT_EQ(Keys(nlohmann::json::parse(old.output).at("objectives")[0]),
              (std::set<std::string>{"id", "map", "owner", "guild"}));
}

TEST(InspectV2Commands, MatchesPrintsWhatTheOldMatchesPrints) {
    const CInspectRun old =
        RunQuiet("matches '" + (FixturesDir() / "matches-01.json").string() + "' '" +
                 (FixturesDir() / "world_names-en-01.json").string() + "'");
    const CInspectRun current = RunQuiet("matches --v2 " + V2("matches-overview-01.json") + " " +
                                         V2("worlds-01.json") + " --home 2006");
    ASSERT_EQ(old.exitCode, 0);
    ASSERT_EQ(current.exitCode, 0);
    const auto before = nlohmann::json::parse(old.output);
    const auto now = nlohmann::json::parse(current.output);
    // These checks compare only the key layout; the concrete values are checked below.
    EXPECT_EQ(Keys(now), Keys(before));
    EXPECT_EQ(Keys(now.at("matches")[0]), Keys(before.at("matches")[0]));
    EXPECT_EQ(Keys(now.at("worlds")[0]), Keys(before.at("worlds")[0]));
    EXPECT_EQ(Keys(now.at("chosen_match")), Keys(before.at("chosen_match")));

    EXPECT_EQ(now.at("loaded"), 9);
    EXPECT_EQ(now.at("status"), "ready");
    // The worlds list holds 27 + 51 entries.
    EXPECT_EQ(now.at("worlds").size(), 27u + 51u);
    EXPECT_EQ(now.at("home_world"), 2006);
    EXPECT_EQ(now.at("home_side"), 3);
    EXPECT_EQ(now.at("chosen_match").at("match_id"), "2-1");
    EXPECT_EQ(now.at("matches")[0].at("red"), 2012);
    // The end time is compared in seconds, converted from the UTC text.
    EXPECT_EQ(now.at("matches")[0].at("end"), UtcSeconds("2020-12-25T17:58:00Z"));
}

// A run of the current service's documents: an older copy of the match, a
// document that is no match, a map all neutral and the match of the week
// before are refused (no events, no snapshot counted); the match itself is read.
TEST(InspectV2CommandsTest, TrackReadsCurrentServiceRunsAndRefusesFalseAlarms) {
    const auto dir = MakeTempDir("track-v2");
    const std::string match = (FixturesV2Dir() / "match-01.json").string();
    // Each call parses match-01 afresh, applies one change, writes the result into the temporary
    // directory and returns its path, so each copy differs from the recorded match in one respect
    // only.
    const auto edited = [&dir](const std::string& name, const auto& change) {
        nlohmann::json json = nlohmann::json::parse(ReadV2Fixture("match-01.json"));
        change(json);
        const std::string path = (dir / name).string();
        std::ofstream(path) << json.dump();
        return path;
    };
    const std::string older = edited("older.json", [](nlohmann::json& j) {
        j["maps"][0]["objectives"][3]["last_flipped"] = "2025-04-11T19:00:00Z";
    });
    const std::string neutral = edited("neutral.json", [](nlohmann::json& j) {
        for (auto& objective : j["maps"][1]["objectives"]) {
            objective["owner"] = "Neutral";
        }
    });
    const std::string later = edited("later.json", [](nlohmann::json& j) {
        // Raising red's total by 5 makes this copy a new reading of the same match.
        j["scores"]["red"] = j["scores"]["red"].get<int>() + 5;
    });
    const std::string junk = (dir / "junk.json").string();
    // Valid JSON with none of a match's fields.
    std::ofstream(junk) << "{\"text\":\"no such id\"}";
    // During the recorded match (2025-04-11 18:00 to 04-18 17:58 UTC).
    const std::string output = RunInspect(
        "track --v2 --home-side 1 --start 1744990000 --step 30 " + match + " " + older + " " +
        junk + " " + neutral + " " + (FixturesV2Dir() / "match-03.json").string() + " " + later);
    // One JSON line per document, in argument order: match, older, junk, neutral, match-03, later.
    const auto snapshots = JsonLines(output);
    ASSERT_EQ(snapshots.size(), 6u);
    // The first document is accepted and yields events.
    EXPECT_FALSE(snapshots[0].contains("refused"));
    EXPECT_FALSE(snapshots[0]["events"].empty());
    EXPECT_EQ(snapshots[0]["stats"]["score"]["total"]["green"], 617761);
    // Indexes 1 to 4 are the older copy, the junk, the neutral map and the other week's match.
    // Each must be marked refused, add no events and leave snapshot_count at 1.
    for (const std::size_t refused : {1u, 2u, 3u, 4u}) {
        EXPECT_EQ(snapshots[refused]["refused"], true) << refused;
        EXPECT_TRUE(snapshots[refused]["events"].empty()) << refused;
        EXPECT_EQ(snapshots[refused]["stats"]["snapshot_count"], 1) << refused;
    }
    // The later copy is accepted as the second snapshot, so the count becomes 2.
    EXPECT_FALSE(snapshots[5].contains("refused"));
    EXPECT_EQ(snapshots[5]["stats"]["snapshot_count"], 2);
    EXPECT_EQ(snapshots[5]["stats"]["score"]["total"]["red"], 243326);
}

} // namespace
} // namespace velmora::test
