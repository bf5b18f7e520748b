/*
 * Runs the track and matches commands over recorded fixtures and checks the JSON they print. Track
 * prints one line per input file, with its time, events and stats. Inputs that are not
 * match-details documents give refused lines that leave the snapshot count unchanged. Matches
 * picks the match of the home world given with --home.
 */
#include "InspectRun.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora::test {
namespace {

TEST(InspectTrackingCommandsTest, TrackPrintsOneObjectPerSnapshot) {
    // Two files give two snapshots, the second stamped at the start time plus one step of 30.
    const std::string output =
        RunInspect("track --home-side 2 --start 1400000000 --step 30 " +
                   Fixture("match_details-01.json") + " " + Fixture("match_details-04.json"));
    const auto snapshots = JsonLines(output);
    ASSERT_EQ(snapshots.size(), 2u);
    EXPECT_EQ(snapshots[1]["snapshot"], 1);
    EXPECT_EQ(snapshots[1]["time"], 1400000030);
    // The first snapshot never makes claims rows; a different match makes many.
    int firstRows = 0;
    int secondRows = 0;
    for (const auto& event : snapshots[0]["events"]) {
        // The comparison gives a bool, which adds as 0 or 1.
        firstRows += event["kind"] == "claims_row";
    }
    for (const auto& event : snapshots[1]["events"]) {
        secondRows += event["kind"] == "claims_row";
    }
    EXPECT_EQ(firstRows, 0);
    EXPECT_GT(secondRows, 0);
    const auto& stats = snapshots[0]["stats"];
    for (const char* key : {"ppt", "counts", "score_shares", "tick", "kill_points",
                            "split_since_tracking", "split_last_hour"}) {
        EXPECT_TRUE(stats.contains(key)) << key;
    }
    EXPECT_EQ(stats["score"]["total"]["green"], 319075);
}

// A junk answer between two good ones is no snapshot: no events, no change.
TEST(InspectTrackingCommandsTest, TrackRefusesWhatIsNoMatchDetailsDocument) {
    const auto dir = MakeTempDir("track-junk");
    const std::string junk = (dir / "junk.json").string();
    // An HTML page and half of a good document both fail to parse as match details.
    std::ofstream(junk) << "<html><body>Please sign in</body></html>";
    const std::string cut = (dir / "cut.json").string();
    const std::string good = ReadFixture("match_details-01.json");
    std::ofstream(cut) << good.substr(0, good.size() / 2);
    const std::string output = RunInspect("track --home-side 2 --start 1400000000 --step 30 " +
                                          Fixture("match_details-01.json") + " " + junk + " " +
                                          cut + " " + Fixture("match_details-01.json"));
    std::istringstream lines(output);
    std::vector<nlohmann::json> snapshots;
    for (std::string line; std::getline(lines, line);) {
        snapshots.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(snapshots.size(), 4u);
    for (const std::size_t refused : {1u, 2u}) {
        EXPECT_EQ(snapshots[refused]["refused"], true);
        EXPECT_TRUE(snapshots[refused]["events"].empty());
        // A refused line keeps the count of the last accepted snapshot.
        EXPECT_EQ(snapshots[refused]["stats"]["snapshot_count"], 1);
    }
    EXPECT_FALSE(snapshots[3].contains("refused"));
    EXPECT_EQ(snapshots[3]["stats"]["snapshot_count"], 2);
    // The fourth file repeats the first, so after the refusals nothing has changed and neither
    // sounds nor claims rows appear.
    for (const auto& event : snapshots[3]["events"]) {
        EXPECT_NE(event["kind"], "sound");
        EXPECT_NE(event["kind"], "claims_row");
    }
}

TEST(InspectTrackingCommandsTest, MatchesChoosesTheHomeWorldsMatch) {
    const auto result =
        nlohmann::json::parse(RunInspect("matches " + Fixture("matches-01.json") + " " +
                                         Fixture("world_names-en-01.json") + " --home 2201"));
    EXPECT_EQ(result["loaded"], 17);
    EXPECT_EQ(result["chosen_match"]["match_id"], "2-3");
    EXPECT_EQ(result["home_side"], 2);
    EXPECT_EQ(result["matches"][0]["start"], 1403287200);
    EXPECT_EQ(result["title"].get<std::string>().rfind("Velmora / ", 0), 0u);
}

} // namespace
} // namespace velmora::test
