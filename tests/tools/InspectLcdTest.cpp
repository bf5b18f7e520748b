/*
 * Runs the inspect lcd and track commands once per suite over five match-details fixtures with the
 * same options, so both describe the same last snapshot. The tests then check page counts, text
 * lines and PNG headers for the mono and colour displays, compare the score and count pages with
 * the stats track prints, follow button presses through pages and zoom, and check that bad presses
 * are usage errors. The suite writes its images into a temporary folder and removes it at
 * teardown.
 */
#include "InspectRun.h"

#include "core/text/FileBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

using nlohmann::json;

// The order green, blue, red fixes each team's line offsets on the pages.
const std::vector<std::string> kTeams = {"green", "blue", "red"};

// Every path gets a leading space, so the result can be appended straight after the options.
std::string Files() {
    std::string files;
    for (const char* name :
         {"match_details-01.json", "match_details-02.json", "match_details-03.json",
          "match_details-04.json", "match_details-05.json"}) {
        files += " " + Fixture(name);
    }
    return files;
}

// The value is narrowed to int because %d expects an int; passing a long long would not match the
// format.
std::string Format(const char* format, long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, static_cast<int>(value));
    return buffer;
}

// Width, height, bit depth and colour type from a PNG file's header.
std::vector<int> PngHeader(const std::filesystem::path& path) {
    // IHDR must be the first chunk type, at offset 12, and its width and height follow as
    // big-endian 32-bit numbers at 16 and 20, with bit depth and colour type at 24 and 25. Any
    // failure gives an empty vector, which fails the comparison.
    const auto bytes = ReadFileBytes(path, 1u << 20);
    if (!bytes || bytes->size() < 26 || bytes->substr(12, 4) != "IHDR") {
        return {};
    }
    // Big-endian assembly: the bytes 00 00 00 A0 give 160.
    auto number = [&](std::size_t at) {
        int value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value * 256 + static_cast<unsigned char>((*bytes)[at + i]);
        }
        return value;
    };
    return {number(16), number(20), static_cast<unsigned char>((*bytes)[24]),
            static_cast<unsigned char>((*bytes)[25])};
}

// The runs are costly, so their results live in static pointers set up once for the whole suite
// and freed in TearDownTestSuite.
class InspectLcdTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new std::filesystem::path(MakeTempDir("inspect-lcd"));
        const std::string options = " --home-side 1 --start 1400000000 --step 30" + Files();
        lcd_ = new json(json::parse(RunInspect("lcd" + options + " --out " + folder_->string())));
        const auto track = JsonLines(RunInspect("track" + options));
        // Only the stats of the final track line are kept; they belong to the same snapshot the
        // lcd pages show.
        last_ = new json(track.back()["stats"]);
    }
    static void TearDownTestSuite() {
        delete lcd_;
        delete last_;
        // The folder is removed before its path object is deleted, because remove_all still reads
        // it.
        std::filesystem::remove_all(*folder_);
        delete folder_;
    }

    static std::filesystem::path* folder_;
    static json* lcd_;
    static json* last_;
};

std::filesystem::path* InspectLcdTest::folder_ = nullptr;
json* InspectLcdTest::lcd_ = nullptr;
json* InspectLcdTest::last_ = nullptr;

TEST_F(InspectLcdTest, EveryPageOfBothDisplaysWithItsTextLines) {
    ASSERT_EQ(lcd_->size(), 2u);
    // Mono has four pages and colour five, each ending with a page of no text lines.
    const std::vector<std::size_t> monoLines = {6, 4, 18, 0};
    const std::vector<std::size_t> colourLines = {13, 9, 15, 2, 0};
    ASSERT_EQ((*lcd_)["mono"].size(), monoLines.size());
    ASSERT_EQ((*lcd_)["colour"].size(), colourLines.size());
    for (std::size_t page = 0; page < monoLines.size(); ++page) {
        const json& entry = (*lcd_)["mono"][page];
        EXPECT_EQ(entry.size(), 2u);
        EXPECT_EQ(entry["page"], page);
        EXPECT_EQ(entry["lines"].size(), monoLines[page]) << page;
        // Under the PNG standard, mono pages are 160 by 43 with 1-bit greyscale, and colour pages
        // are 320 by 240 with 8-bit RGBA.
        EXPECT_EQ(PngHeader(*folder_ / ("mono-" + std::to_string(page) + ".png")),
                  (std::vector<int>{160, 43, 1, 0}));
    }
    for (std::size_t page = 0; page < colourLines.size(); ++page) {
        const json& entry = (*lcd_)["colour"][page];
        EXPECT_EQ(entry["page"], page);
        EXPECT_EQ(entry["lines"].size(), colourLines[page]) << page;
        EXPECT_EQ(PngHeader(*folder_ / ("colour-" + std::to_string(page) + ".png")),
                  (std::vector<int>{320, 240, 8, 6}));
    }
}

// The pages show the statistics the track command prints for the last snapshot.
TEST_F(InspectLcdTest, ScoreAndCountPagesAgreeWithTrack) {
    const json& mono = (*lcd_)["mono"];
    const json& colour = (*lcd_)["colour"];
    const std::vector<std::string> spaces = {" ", "    ", "    "};
    const std::vector<std::string> words = {"Green", "Blue", "Red"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& team = kTeams[i];
        const long long ppt = (*last_)["ppt"]["total"][team];
        const long long share = (*last_)["score_shares"]["total"][team];
        EXPECT_EQ(mono[1]["lines"][i + 1], words[i] + spaces[i] + Format("%03d", ppt));
        EXPECT_EQ(colour[1]["lines"][i + 3], Format("%03d", ppt));
        // The share is divided by ten and rounded half up, so 334 shows as "33%" and 335 as "34%".
        EXPECT_EQ(colour[1]["lines"][i + 6], Format("%02d", (share + 5) / 10) + "%");
        const json& counts = (*last_)["counts"][team];
        // A castle cell shows "##" for any nonzero count and is blank otherwise.
        const std::vector<std::string> cells = {
            Format("%02d", counts["camps"]), Format("%02d", counts["towers"]),
            Format("%02d", counts["keeps"]), counts["castles"] != 0 ? "##" : "",
            Format("%02d", counts["guild_claims"])};
        for (std::size_t j = 0; j < 5; ++j) {
            EXPECT_EQ(mono[2]["lines"][i * 6 + 1 + j], cells[j]) << team << j;
            EXPECT_EQ(colour[2]["lines"][i * 5 + j], cells[j]) << team << j;
        }
    }
    EXPECT_EQ(mono[0]["lines"][0], "All Maps");
}

TEST_F(InspectLcdTest, PressesTurnPagesAndTheZoom) {
    const auto folder = MakeTempDir("inspect-lcd-press");
    const json pressed = json::parse(
        RunInspect("lcd --home-side 1 --lang 2" + Files() + " --out " + folder.string() +
                   " --press up@2 --press up@4 --press mono2@4 --press mono2@4 --press ok@4"));
    // Two zoom steps up from all maps reach the blue borderland; the first
    // mono 2 only turns to its page, the second steps on to the red one.
    EXPECT_EQ(pressed["mono"][1]["lines"][0], "Rot GL");
    // With --lang 2 the texts are German, and colour page 3 repeats the map name above its
    // event-map line.
    EXPECT_EQ(pressed["colour"][1]["lines"][0], "Rot GL");
    EXPECT_EQ(pressed["colour"][3]["lines"][0], "Rot GL");
    EXPECT_EQ(pressed["colour"][3]["lines"][1], "Ereignis-Karte");
    std::filesystem::remove_all(folder);
}

TEST_F(InspectLcdTest, WrongPressesAndAMissingFolderAreUsageErrors) {
    for (const std::string arguments :
         {" --out /tmp/x --press sideways@0", " --out /tmp/x --press up@9",
          " --out /tmp/x --press up", ""}) {
        // Exit code 2 marks a usage error: an unknown button, a press at step 9 when only five
        // files are given, a press with no @ step, or no --out folder.
        EXPECT_EQ(RunInspectCommand("lcd" + Files() + arguments + " 2>/dev/null").exitCode, 2)
            << arguments;
    }
}

} // namespace
} // namespace velmora::test
