/*
 * Writes a ratings document to a temporary file, runs inspect ratings on it and compares the
 * printed JSON. The output holds a worlds list that renames the recorded fields, plus preformatted
 * text rows for the na and eu regions. ordered_json keeps keys in document order, so the key-order
 * checks are meaningful. A second test builds 64 worlds to check the 60-slot limit and the
 * skipping of worlds with id 0. A third checks the exit codes for a missing file and for no
 * arguments.
 */
#include "InspectRun.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;

// Each call gets its own temporary folder.
Json Ratings(const std::string& document) {
    const auto path = MakeTempDir("inspect-ratings") / "ratings.json";
    // The temporary stream is flushed and closed at the end of this statement, before the program
    // reads the file.
    std::ofstream(path, std::ios::binary) << document;
    return Json::parse(RunInspect("ratings " + path.string()));
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(InspectRatingsTest, PrintsTheWorldsAndTheRowsOfBothRegions) {
    const Json recorded = Json::parse(ReadFixture("ratings-01.json"));
    const Json result = Ratings(recorded.dump());
    EXPECT_THAT(Keys(result), ElementsAre("worlds", "rows"));
    EXPECT_THAT(Keys(result["rows"]), ElementsAre("na", "eu"));

    std::vector<Json> expected;
    // Worlds are expected na first, then eu, each in the order the document lists them.
    for (const char* region : {"na", "eu"}) {
        for (const auto& [key, world] : recorded[region]["ratings"].items()) {
            const Json& data = world["data"];
            expected.push_back({{"id", world["world_id"]},
                                {"name", world["world_name"]},
                                {"old_rank", data["start_rank"]},
                                {"new_rank", data["current_rank"]},
                                {"old_rating", data["start_rating"]},
                                {"new_rating", data["current_rating"]},
                                {"evolution", data["evolution"]}});
        }
    }
    ASSERT_EQ(result["worlds"].size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(result["worlds"][i], expected[i]) << i;
        EXPECT_THAT(Keys(result["worlds"][i]),
                    ElementsAre("id", "name", "old_rank", "new_rank", "old_rating", "new_rating",
                                "evolution"));
    }

    // Ranks are two digits and the rank change is old minus new, so 23 to 24 gives "-1". Ratings
    // are padded to nine characters with four decimals. Evolution is zero-padded with a sign, so
    // 14.0324 becomes "0014.0324".
    const Json na = Json::parse(R"([
        ["Blackgate", "01", "01", "0", "2208.5315", "2158.3811", "-050.1504"],
        ["Anvil Rock", "23", "24", "-1", "1022.4628", " 975.1068", "-047.3560"]])");
    const Json eu = Json::parse(R"([
        ["Vizunah Square [FR]", "01", "01", "0", "1981.7072", "1995.7396", "0014.0324"],
        ["Vabbi", "27", "27", "0", " 544.2875", " 587.1146", "0042.8271"]])");
    EXPECT_EQ(result["rows"]["na"], na);
    EXPECT_EQ(result["rows"]["eu"], eu);
}

// Slots run out after 60 worlds; a world whose id reads as 0 takes a slot but
// is an empty one and is left out, as is everything after the 60th world.
TEST(InspectRatingsTest, SixtySlotsAtMostAndEmptySlotsLeftOut) {
    // World 10 gets id 0, so the first 60 worlds give 59 printed ones; worlds 60 to 63 fall past
    // the limit.
    Json document;
    document["retrieve_time"] = "2014-06-01 12:00:00 GMT";
    document["results"] = 64;
    for (int i = 0; i < 64; ++i) {
        const int id = i == 10 ? 0 : 1001 + i;
        Json world;
        world["world_id"] = id;
        world["world_name"] = "World " + std::to_string(i);
        world["data"] = {{"start_rank", i},           {"current_rank", i},
                         {"start_rating", 1000.5},    {"start_deviation", 1},
                         {"current_deviation", 2},    {"volatility", 3},
                         {"current_rating", 1000.25}, {"evolution", -0.25}};
        document["na"]["ratings"]["w" + std::to_string(i)] = world;
    }
    const Json result = Ratings(document.dump());
    ASSERT_EQ(result["worlds"].size(), 59u);
    EXPECT_EQ(result["worlds"][9]["id"], 1010);
    // Index 10 holds id 1012 because world 10 with id 0 was skipped; index 58 is the 60th world.
    EXPECT_EQ(result["worlds"][10]["id"], 1012);
    EXPECT_EQ(result["worlds"][58]["id"], 1060);
    EXPECT_EQ(result["rows"]["na"].size(), 59u);
    EXPECT_EQ(result["rows"]["eu"].size(), 0u);
    // The same padding gives "00" for rank 0 and "-000.2500" for an evolution of -0.25.
    EXPECT_EQ(result["rows"]["na"][0], Json::parse(R"(["World 0", "00", "00", "0",
        "1000.5000", "1000.2500", "-000.2500"])"));
}

TEST(InspectRatingsTest, MissingFileAndWrongUsageFail) {
    // Exit code 1 means the file could not be read; 2 means no file was given.
    EXPECT_EQ(RunInspectCommand("ratings /nonexistent/ratings.json").exitCode, 1);
    EXPECT_EQ(RunInspectCommand("ratings").exitCode, 2);
}

} // namespace
} // namespace velmora::test
