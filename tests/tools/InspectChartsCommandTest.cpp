/*
 * Runs the inspect tool's charts and track commands over the same five match snapshots, and checks
 * each chart line against the statistics that track prints for the same snapshot. Both outputs are
 * produced once in SetUpTestSuite and held in static vectors, so every TEST_F reads the same data
 * in any order. The checks cover the exact field sets at every level, the values, tooltips and
 * labels of the statistics charts, the rounded split-score percentages and the timeline's growth.
 * A separate run checks translated titles and categories.
 */
#include "InspectRun.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;

// The seven chart ids every line must carry as keys of its charts object.
const std::vector<std::string> kChartIds = {"1021", "1022", "1051", "1064", "1062", "1061", "1065"};
// Series t of each per-team chart belongs to kTeams[t].
const std::vector<std::string> kTeams = {"green", "blue", "red"};

// Each path is preceded by a space, so the result can be appended directly to a command.
std::string Files(int count) {
    const std::vector<std::string> names = {"match_details-01.json", "match_details-02.json",
                                            "match_details-03.json", "match_details-04.json",
                                            "match_details-05.json"};
    std::string files;
    for (int i = 0; i < count; ++i) {
        files += " " + Fixture(names[static_cast<std::size_t>(i)]);
    }
    return files;
}

std::set<std::string> Keys(const json& object) {
    std::set<std::string> keys;
    for (const auto& item : object.items()) {
        keys.insert(item.key());
    }
    return keys;
}

// A value of the statistics per map (0 the total, 1..4 the maps) and team.
std::int64_t MapValue(const json& stats, int map, const std::string& team) {
    // Map m reads maps[m - 1]. For example, map 1 is the first entry of the maps array.
    return map == 0 ? stats["total"][team].get<std::int64_t>()
                    : stats["maps"][map - 1][team].get<std::int64_t>();
}

// The values of one series, as numbers.
std::vector<double> Values(const json& series) {
    std::vector<double> values;
    // Only each point's value is read; labels and arguments are ignored.
    for (const auto& point : series["points"]) {
        values.push_back(point["value"].get<double>());
    }
    return values;
}

class InspectChartsTest : public ::testing::Test {
protected:
    // Both commands get the same options and files, so line i of each output describes the same
    // snapshot. The step of 30 puts the snapshots 30 seconds apart.
    static void SetUpTestSuite() {
        const std::string options = " --home-side 1 --start 1400000000 --step 30" + Files(5);
        // Kept on the heap and freed in TearDownTestSuite, so the data outlives each single test.
        charts_ = new std::vector<json>(JsonLines(RunInspect("charts --split-hourly" + options)));
        track_ = new std::vector<json>(JsonLines(RunInspect("track" + options)));
    }
    static void TearDownTestSuite() {
        delete charts_;
        delete track_;
    }

    static std::vector<json>* charts_;
    static std::vector<json>* track_;
};

std::vector<json>* InspectChartsTest::charts_ = nullptr;
std::vector<json>* InspectChartsTest::track_ = nullptr;

// One JSON line per snapshot, numbered from 0, with no extra fields at any level, so any added
// output field fails here.
TEST_F(InspectChartsTest, OneLineOfSevenChartsWithExactlyTheNamedFields) {
    ASSERT_EQ(charts_->size(), 5u);
    for (std::size_t i = 0; i < charts_->size(); ++i) {
        const json& line = (*charts_)[i];
        EXPECT_EQ(Keys(line), (std::set<std::string>{"snapshot", "charts"}));
        EXPECT_EQ(line["snapshot"], i);
        std::vector<std::string> ids;
        for (const auto& item : line["charts"].items()) {
            ids.push_back(item.key());
        }
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()),
                  std::set<std::string>(kChartIds.begin(), kChartIds.end()));
        for (const auto& id : kChartIds) {
            const json& chart = line["charts"][id];
            EXPECT_EQ(Keys(chart), (std::set<std::string>{"titles", "series", "axes"})) << id;
            for (const auto& series : chart["series"]) {
                EXPECT_EQ(Keys(series), (std::set<std::string>{"name", "points"})) << id;
                for (const auto& point : series["points"]) {
                    EXPECT_EQ(Keys(point), (std::set<std::string>{"category", "argument", "value",
                                                                  "label", "tooltip"}))
                        << id;
                }
            }
        }
    }
}

TEST_F(InspectChartsTest, StatisticsChartsShowTheStatisticsOfEachSnapshot) {
    // The pairing by index below depends on both runs printing the same number of lines.
    ASSERT_EQ(charts_->size(), track_->size());
    for (std::size_t i = 0; i < charts_->size(); ++i) {
        const json& charts = (*charts_)[i]["charts"];
        const json& stats = (*track_)[i]["stats"];
        SCOPED_TRACE("snapshot " + std::to_string(i));

        std::vector<double> pie;
        for (const auto& team : kTeams) {
            pie.push_back(static_cast<double>(MapValue(stats["ppt"], 0, team)));
        }
        // Chart 1021 has a single series: the total PPT of green, blue and red.
        EXPECT_EQ(Values(charts["1021"]["series"][0]), pie);

        for (std::size_t t = 0; t < kTeams.size(); ++t) {
            const std::string& team = kTeams[t];
            EXPECT_EQ(charts["1022"]["series"][t]["name"], t == 0   ? "Green"
                                                           : t == 1 ? "Blue"
                                                                    : "Red");
            // Score shares: maps 4, 3, 2, 1, then the match; per mille shown as percent.
            const std::vector<int> shareMaps = {4, 3, 2, 1, 0};
            const json& shares = charts["1022"]["series"][t]["points"];
            for (std::size_t p = 0; p < shareMaps.size(); ++p) {
                const std::int64_t perMille = MapValue(stats["score_shares"], shareMaps[p], team);
                // For example, a share of 337 per mille must be shown as 33.7.
                EXPECT_NEAR(shares[p]["value"].get<double>(), perMille / 10.0, 1e-9);
                EXPECT_EQ(shares[p]["tooltip"],
                          "Score " + std::to_string(MapValue(stats["score"], shareMaps[p], team)));
                // A zero share gets a label of one space; every other share gets an empty label.
                EXPECT_EQ(shares[p]["label"], perMille == 0 ? " " : "");
            }
            // PPT shares: the total, then maps 1..4.
            std::vector<double> ppt;
            for (int map = 0; map <= 4; ++map) {
                ppt.push_back(static_cast<double>(MapValue(stats["ppt"], map, team)));
            }
            EXPECT_EQ(Values(charts["1051"]["series"][t]), ppt);
            // Held objectives, weighted.
            const json& counts = stats["counts"][team];
            // Keeps count twice, castles ten times and bloodlust four times. Guild claims are
            // multiplied by 3 and halved with integer division, so 5 claims give 7.
            const std::vector<double> held = {
                counts["camps"].get<double>(),
                counts["towers"].get<double>(),
                2.0 * counts["keeps"].get<int>(),
                10.0 * counts["castles"].get<int>(),
                counts["ruins"].get<double>(),
                4.0 * counts["bloodlust"].get<int>(),
                static_cast<double>(counts["guild_claims"].get<int>() * 3 / 2)};
            EXPECT_EQ(Values(charts["1064"]["series"][t]), held);
            // The tooltip shows the raw keep count, not the weighted value.
            EXPECT_EQ(charts["1064"]["series"][t]["points"][2]["tooltip"],
                      std::to_string(counts["keeps"].get<int>()) + " Keeps");
            // For chart 1062 only the number of points per series is checked, not their values.
            EXPECT_EQ(charts["1062"]["series"][t]["points"].size(), 76u);
        }
    }
}

TEST_F(InspectChartsTest, SplitScoreShowsTheLastHourWithRoundedPercentages) {
    const std::vector<std::string> names = {"Green1", "Green2", "Blue1", "Blue2", "Red1", "Red2"};
    for (std::size_t i = 0; i < charts_->size(); ++i) {
        const json& split = (*charts_)[i]["charts"]["1065"];
        const json& hour = (*track_)[i]["stats"]["split_last_hour"];
        SCOPED_TRACE("snapshot " + std::to_string(i));
        EXPECT_THAT(split["titles"], ElementsAre("Split Score Hourly (Objectives/Kills)"));
        ASSERT_EQ(split["series"].size(), 6u);
        for (std::size_t s = 0; s < 6; ++s) {
            EXPECT_EQ(split["series"][s]["name"], names[s]);
            // Each team has a pair of series: the even index is the objective score and the odd
            // index is the kill score.
            const std::string& team = kTeams[s / 2];
            const bool kills = s % 2 == 1;
            for (int map = 1; map <= 4; ++map) {
                const json& point = split["series"][s]["points"][map - 1];
                const std::int64_t v = MapValue(hour[kills ? "kill" : "objective"], map, team);
                const std::int64_t total = MapValue(hour["total"], map, team);
                std::string tooltip =
                    std::string(kills ? "Kill Score " : "PPT Score ") + std::to_string(v);
                // With a zero total the tooltip has no percentage, so the rounding below never
                // divides by zero.
                if (total != 0) {
                    // Half up: (200 v + t) / 2t for non-negative sums.
                    tooltip += " (" + std::to_string((200 * v + total) / (2 * total)) + "%)";
                }
                EXPECT_EQ(point["value"], v);
                EXPECT_EQ(point["tooltip"], tooltip);
                // The argument is the map index counted from 0.
                EXPECT_EQ(point["argument"], map - 1);
            }
        }
    }
}

TEST_F(InspectChartsTest, TimelineGetsOnePointPerMinuteOfTheClock) {
    // Snapshots at 0, 30, 60, 90 and 120 s: ticks at 60 and 120 s, each before
    // the snapshot of its time, with the PPT of snapshots 1 and 3.
    std::vector<std::size_t> counts;
    for (const auto& line : *charts_) {
        counts.push_back(line["charts"]["1061"]["series"][0]["points"].size());
    }
    // The timeline only grows: each later snapshot keeps the earlier points.
    EXPECT_THAT(counts, ElementsAre(0u, 0u, 1u, 1u, 2u));
    const json& timeline = charts_->back()["charts"]["1061"];
    for (std::size_t t = 0; t < kTeams.size(); ++t) {
        const json& points = timeline["series"][t]["points"];
        EXPECT_EQ(points[0]["argument"], 0);
        EXPECT_EQ(points[1]["argument"], 1);
        // The point for the 60 s tick carries snapshot 1's total PPT, taken at 30 s.
        EXPECT_EQ(points[0]["value"], MapValue((*track_)[1]["stats"]["ppt"], 0, kTeams[t]));
        EXPECT_EQ(points[1]["value"], MapValue((*track_)[3]["stats"]["ppt"], 0, kTeams[t]));
    }
    const json& axis = timeline["axes"]["argument"];
    EXPECT_EQ(axis["maximum"], 360.1);
    EXPECT_EQ(axis["view_maximum"], 360.1);
    EXPECT_EQ(axis["auto_view_range"], true);
    EXPECT_EQ(timeline["axes"]["value"]["maximum"], 695.1);
}

// A separate one-snapshot run with --lang 2. Only titles and categories are compared, against
// German texts.
TEST(InspectChartsLanguageTest, TitlesAndCategoriesInTheChosenLanguage) {
    const auto lines = JsonLines(RunInspect("charts --lang 2" + Files(1)));
    ASSERT_EQ(lines.size(), 1u);
    const json& charts = lines[0]["charts"];
    EXPECT_THAT(charts["1022"]["titles"], ElementsAre("Spielstand in %"));
    EXPECT_THAT(charts["1051"]["titles"], ElementsAre("Spielstand Mögliche Punkte"));
    EXPECT_THAT(charts["1065"]["titles"], ElementsAre("Geteilter Spielstand (Objekte/Kills)"));
    EXPECT_EQ(charts["1064"]["series"][0]["points"][2]["category"], "Bergf.");
    EXPECT_EQ(charts["1065"]["series"][0]["points"][0]["category"], "GGL");
}

} // namespace
} // namespace velmora::test
