/*
 * Runs inspect siege with a --now time and --entry id:reset[:kinds] arguments, then checks the
 * printed entries, sounds and popups. Time left is the reset time plus 3600 minus now. The tests
 * check its mm:ss text, icon and warning window, and that warnings, sounds and popups come out in
 * entry order. Malformed arguments must give exit code 2, and no entries give empty lists.
 */
#include "InspectRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace velmora::test {
namespace {

using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;

constexpr long long kT = 1400000000;

Json Siege(const std::string& arguments) {
    return Json::parse(RunInspect("siege " + arguments));
}

// The kinds field is added only when kinds is zero or more.
std::string Entry(int id, long long reset, int kinds = -1) {
    return " --entry " + std::to_string(id) + ":" + std::to_string(reset) +
           (kinds >= 0 ? ":" + std::to_string(kinds) : "");
}

std::vector<std::string> Keys(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

// Entries refreshed at different moments, one tick: each shows its own time
// left; the ones in a warning window warn, in the order given.
TEST(InspectSiegeTest, OneTickOverSeveralEntries) {
    // Entry 1 has 600 seconds left (kT + 3600 - (kT + 3000)). Entry 88 is past its time at -100
    // and shows "00:00". Entry 40 has 3660 seconds left, and its minutes wrap to "01:00".
    const Json result =
        Siege("--now " + std::to_string(kT + 3000) + Entry(1, kT) + Entry(77, kT + 2100, 5) +
              Entry(88, kT - 700) + Entry(12, kT + 2999) + Entry(40, kT + 3060));
    EXPECT_THAT(Keys(result), ElementsAre("entries", "sounds", "popups"));
    const Json expected = Json::parse(R"json([
        {"id": 1, "name": "Overlook", "remaining": 600, "text": "10:00", "icon": 20,
         "warning": 15},
        {"id": 77, "name": "Citadel (Green)", "remaining": 2700, "text": "45:00", "icon": 13,
         "warning": 0
},
        {"id": 88, "name": "Hill Waypoint (Red)", "remaining": -100, "text": "00:00",
         "icon": 24, "warning": 0},
        {"id": 12, "name": "Wildcreek Run", "remaining": 3599, "text": "59:59", "icon": 11,
         "warning": 0},
        {"id": 40, "name": "Cliffside", "remaining": 3660, "text": "01:00", "icon": 0,
         "warning": 0}])json");
    EXPECT_EQ(result["entries"], expected);
    // Only entry 1 is inside a warning window, so there is one sound and one popup.
    EXPECT_EQ(result["sounds"], Json::parse("[15]"));
    EXPECT_EQ(result["popups"],
              Json::parse(R"([{"code": 100, "text": "Siege expires in 15 Minutes", "id": 1}])"));
}

TEST(InspectSiegeTest, WarningsOfTheLaterWindowsAndTheLastMinute) {
    // Refreshed so that 299, 599 and 59 seconds are left at the tick.
    const long long now = kT + 3600;
    // Each entry is refreshed so that 299, 599 and 59 seconds are left at now.
    const Json result = Siege("--now " + std::to_string(now) + Entry(2, now - 3600 + 299) +
                              Entry(3, now - 3600 + 599) + Entry(4, now - 3600 + 59));
    EXPECT_EQ(result["entries"][0]["warning"], 5);
    EXPECT_EQ(result["entries"][0]["icon"], 22);
    EXPECT_EQ(result["entries"][0]["text"], "04:59");
    EXPECT_EQ(result["entries"][1]["warning"], 10);
    EXPECT_EQ(result["entries"][1]["text"], "09:59");
    EXPECT_EQ(result["entries"][2]["warning"], 0);
    EXPECT_EQ(result["entries"][2]["icon"], 23);
    EXPECT_EQ(result["entries"][2]["text"], "00:59");
    // The entries in the 5 and 10 minute windows each add a sound and a popup in entry order; the
    // last minute has its own icon but no warning.
    EXPECT_EQ(result["sounds"], Json::parse("[15, 15]"));
    EXPECT_EQ(result["popups"][0]["text"], "Siege expires in 5 Minutes");
    EXPECT_EQ(result["popups"][1]["text"], "Siege expires in 10 Minutes");
    EXPECT_EQ(result["popups"][1]["id"], 3);
}

TEST(InspectSiegeTest, BadArgumentsAreRefused) {
    // Ids 0 and 89 are refused while 1 and 88 pass above, and kinds 1024 is refused while 5
    // passes. A missing reset, a fourth field, a missing --now and non-numeric values are refused
    // too.
    for (const std::string arguments :
         {"", "--entry 1:0", "--now x", "--now 5 --entry 0:1", "--now 5 --entry 89:1",
          "--now 5 --entry 1", "--now 5 --entry 1:2:1024", "--now 5 --entry 1:2:3:4",
          "--now 5 --entry a:2"}) {
        EXPECT_EQ(RunInspectCommand("siege " + arguments).exitCode, 2) << arguments;
    }
    const Json empty = Siege("--now 5");
    EXPECT_EQ(empty, Json::parse(R"({"entries": [], "sounds": [], "popups": []})"));
}

} // namespace
} // namespace velmora::test
