#include "support/Fixtures.h"
#include "support/V2Expectations.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace velmora::test {
namespace {

struct COutput {
    std::string text;
    int status = -1;
};

// Runs velmora-inspect with the arguments (standard error discarded).
COutput RunInspect(const std::string& arguments) {
    const std::string command = std::string(VELMORA_INSPECT) + " " + arguments + " 2>/dev/null";
    COutput output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.text.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return output;
}

std::string V2(const std::string& name) {
    return "'" + (FixturesV2Dir() / name).string() + "'";
}

std::set<std::string> Keys(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

class InspectMatchDetailsV2 : public ::testing::TestWithParam<const char*> {};

// Every slot as an independent reading of the document sees it.
TEST_P(InspectMatchDetailsV2, PrintsTheSnapshotWithServiceIdsAndTimes) {
    const COutput output = RunInspect("match-details --v2 " + V2(GetParam()));
    ASSERT_EQ(output.status, 0);
    const auto printed = nlohmann::json::parse(output.text);
    EXPECT_EQ(Keys(printed), (std::set<std::string>{"scores", "objectives"}));
    const CExpectedMatch expected =
        ExpectedMatch(nlohmann::json::parse(ReadV2Fixture(GetParam())), CIndependentSlots::Load());
    ASSERT_EQ(printed.at("scores").size(), 5u);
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
        const int slot = objective.at("id");
        const CExpectedSlot& want = expected.slots.at(slot);
        SCOPED_TRACE(want.v2Id);
        EXPECT_EQ(objective.at("v2_id"), want.v2Id);
        EXPECT_EQ(objective.at("map"), want.map);
        EXPECT_EQ(objective.at("owner"), want.owner);
        EXPECT_EQ(objective.at("guild"), want.guild);
        EXPECT_EQ(objective.at("since"), want.since);
        if (want.guild.empty()) {
            EXPECT_TRUE(objective.at("claimed_at").is_null());
        } else {
            EXPECT_EQ(objective.at("claimed_at"), want.claimedAt);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RecordedMatches, InspectMatchDetailsV2,
                         ::testing::Values("match-01.json", "match-03.json"));

TEST(InspectV2Commands, ADocumentThatIsNoMatchFailsAndTheOldCommandIsUnchanged) {
    EXPECT_EQ(RunInspect("match-details --v2 " + V2("worlds-01.json")).status, 1);
    EXPECT_EQ(RunInspect("match-details --v2 " + V2("missing.json")).status, 1);
    const COutput old =
        RunInspect("match-details '" + (FixturesDir() / "match_details-01.json").string() + "'");
    ASSERT_EQ(old.status, 0);
    EXPECT_EQ(Keys(nlohmann::json::parse(old.text).at("objectives")[0]),
              (std::set<std::string>{"id", "map", "owner", "guild"}));
}

TEST(InspectV2Commands, MatchesPrintsWhatTheOldMatchesPrints) {
    const COutput old =
        RunInspect("matches '" + (FixturesDir() / "matches-01.json").string() + "' '" +
                   (FixturesDir() / "world_names-en-01.json").string() + "'");
    const COutput current = RunInspect("matches --v2 " + V2("matches-overview-01.json") + " " +
                                       V2("worlds-01.json") + " --home 2006");
    ASSERT_EQ(old.status, 0);
    ASSERT_EQ(current.status, 0);
    const auto before = nlohmann::json::parse(old.text);
    const auto now = nlohmann::json::parse(current.text);
    EXPECT_EQ(Keys(now), Keys(before));
    EXPECT_EQ(Keys(now.at("matches")[0]), Keys(before.at("matches")[0]));
    EXPECT_EQ(Keys(now.at("worlds")[0]), Keys(before.at("worlds")[0]));
    EXPECT_EQ(Keys(now.at("chosen_match")), Keys(before.at("chosen_match")));

    EXPECT_EQ(now.at("loaded"), 9);
    EXPECT_EQ(now.at("status"), "ready");
    EXPECT_EQ(now.at("worlds").size(), 27u + 51u);
    EXPECT_EQ(now.at("home_world"), 2006);
    EXPECT_EQ(now.at("home_side"), 3);
    EXPECT_EQ(now.at("chosen_match").at("match_id"), "2-1");
    EXPECT_EQ(now.at("matches")[0].at("red"), 2012);
    EXPECT_EQ(now.at("matches")[0].at("end"), UtcSeconds("2020-12-25T17:58:00Z"));
}

} // namespace
} // namespace velmora::test
