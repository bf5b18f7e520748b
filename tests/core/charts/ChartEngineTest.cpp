/*
 * Drives the dashboard engine end to end with a manual clock, recording views and a real chart
 * model, then reads the seven charts back from the model. SetUp loads the shipped catalogue, reads
 * one snapshot file as the template, applies default options and turns tracking on, so each
 * snapshot fed afterwards is tracked. Next() clones the template stamped with the clock's time.
 * Feed() delivers it and then moves the clock, so the step of one Feed sets the gap before the
 * next snapshot.
 */
#include "core/tracking/EngineHarness.h"

#include "core/charts/ChartIds.h"
#include "core/charts/DashboardChartModel.h"
#include "core/model/Codes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

constexpr TimeSec kStart = 1400000000;
constexpr int kTowerBlue = 11; // "Aldon's Ledge", blue in match_details-01

// The dashboard engine driving the chart model, with the shipped catalogue.
class ChartEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseUtc();
        ASSERT_EQ(engine.LoadCatalogue(DataDir() / "objectives", false), 0);
        base = ReadSnapshot("match_details-01.json", kStart);
        engine.ApplyOptions(COptions{});
        engine.ToggleTracking();
    }

    // Static because it runs in the engine's member initializer; clock, recorder and model are
    // declared before engine, so they are constructed before the engine receives them.
    static CDashboardViews Views(CRecordingViews& recorder, CDashboardChartModel& model) {
        CDashboardViews views = recorder.Views();
        views.charts = &model;
        return views;
    }

    std::unique_ptr<CWvWMatch> Next() {
        // A copy, so a test may change its snapshot without touching the template.
        auto snapshot = std::make_unique<CWvWMatch>(*base);
        snapshot->snapshotTime = clock.Now();
        return snapshot;
    }

    void Feed(std::unique_ptr<CWvWMatch> snapshot, TimeSec step = 10) {
        engine.OnMatchSnapshot(std::move(snapshot));
        // The clock moves after delivery: the snapshot keeps the time it was made at, and the next
        // one is 'step' seconds later.
        clock.Advance(step);
    }

    const CChart& Chart(int id) const { return *model.Find(id); }

    std::vector<std::string> Values(int id, std::size_t series) const {
        std::vector<std::string> values;
        for (const auto& point : Chart(id).series.at(series).points) {
            values.push_back(point.value.Text());
        }
        return values;
    }

    CManualClock clock{kStart};
    CRecordingViews recorder;
    CDashboardChartModel model;
    CDashboardEngine engine{clock, Views(recorder, model)};
    std::unique_ptr<CWvWMatch> base;
};

// Scores of one team: the whole match and maps 1..4.
void SetScores(CWvWMatch& match, int team, std::array<int, 5> scores) {
    for (std::size_t i = 0; i < scores.size(); ++i) {
        match.scores[i].Score(team) = scores[i];
    }
}

TEST_F(ChartEngineTest, FirstSnapshotBuildsAndFillsAllSevenCharts) {
    auto snapshot = Next();
    for (auto& objective : snapshot->objectives) {
        objective.owner = kTeamGreen;
    }
    Feed(std::move(snapshot));
    for (int id : chart::kAll) {
        EXPECT_FALSE(Chart(id).series.empty()) << id;
    }
    // Every objective green: the catalogue's points add up to 145 on each
    // borderland and 260 in the Eternal Battlegrounds, 695 in all.
    EXPECT_THAT(Values(chart::kPptPie, 0), ElementsAre("695", "0", "0"));
    EXPECT_THAT(Values(chart::kPptShares, 0), ElementsAre("695", "145", "145", "145", "260"));
    // Blue's first point is zero and shows the blank label ' '.
    EXPECT_EQ(Chart(chart::kPptShares).series[1].points[0].label, u" ");
    // The timeline gets a point only on the timer; series 0 is green's 695 and series 2 is red's
    // 0.
    engine.OnTimelineTimer();
    EXPECT_THAT(Values(chart::kPptTimeline, 0), ElementsAre("695"));
    EXPECT_THAT(Values(chart::kPptTimeline, 2), ElementsAre("0"));
}

TEST_F(ChartEngineTest, TeamWithoutScoreKeepsItsMapSharesAndReadsScoreZero) {
    auto first = Next();
    SetScores(*first, kTeamGreen, {1000, 100, 200, 300, 400});
    SetScores(*first, kTeamBlue, {2000, 500, 500, 500, 500});
    SetScores(*first, kTeamRed, {1000, 250, 250, 250, 250});
    Feed(std::move(first));
    // Maps 4, 3, 2, 1, then the share of the 4000 points of the match.
    EXPECT_THAT(Values(chart::kScoreShares, 0), ElementsAre("40", "30", "20", "10", "25"));
    // Blue holds 500 of 2000 on each map and 2000 of 4000 overall.
    EXPECT_THAT(Values(chart::kScoreShares, 1), ElementsAre("25", "25", "25", "25", "50"));

    auto second = Next();
    SetScores(*second, kTeamGreen, {0, 0, 0, 0, 0});
    SetScores(*second, kTeamBlue, {2000, 500, 500, 500, 500});
    SetScores(*second, kTeamRed, {1000, 250, 250, 250, 250});
    Feed(std::move(second));
    // Of 3000: blue 666.7 per mille rounds to 667, red 333.3 to 333.
    EXPECT_THAT(Values(chart::kScoreShares, 0), ElementsAre("40", "30", "20", "10", "0"));
    EXPECT_THAT(Values(chart::kScoreShares, 1), ElementsAre("25", "25", "25", "25", "66.7"));
    EXPECT_THAT(Values(chart::kScoreShares, 2), ElementsAre("25", "25", "25", "25", "33.3"));
    for (const auto& point : Chart(chart::kScoreShares).series[0].points) {
        EXPECT_EQ(point.tooltip, u"Score 0");
    }
    // Tooltips show the raw score, so red's total point reads 1000.
    EXPECT_EQ(Chart(chart::kScoreShares).series[2].points[4].tooltip, u"Score 1000");
}

TEST_F(ChartEngineTest, ThreeCampsAndOneKeepHeldByBlue) {
    auto snapshot = Next();
    for (auto& objective : snapshot->objectives) {
        objective.owner = kTeamNone;
        objective.guildId.clear();
    }
    for (auto& score : snapshot->scores) {
        score.bloodlustHolder = kTeamNone;
    }
    // Catalogue: 1 is a keep, 4, 5 and 6 are camps.
    for (std::size_t id : {1, 4, 5, 6}) {
        snapshot->objectives[id].owner = kTeamBlue;
    }
    Feed(std::move(snapshot));
    const auto& blue = Chart(chart::kHeldObjectives).series.at(1).points;
    // Camp 3, tower 0, keep 2 for its one keep, and nothing for castle, ruin, bloodlust or guild,
    // since bloodlust holders and guild ids were cleared above.
    EXPECT_THAT(Values(chart::kHeldObjectives, 1), ElementsAre("3", "0", "2", "0", "0", "0", "0"));
    EXPECT_EQ(blue[0].tooltip, u"3 Camps");
    EXPECT_EQ(blue[2].tooltip, u"1 Keeps");
    EXPECT_EQ(blue[3].label, u" ");
}

TEST_F(ChartEngineTest, OwnershipCountsTheRunningHoldAndKeepsItAfterACapture) {
    // The first snapshot is at kStart and the second 93900 s later, so blue's tower has been held
    // 1565 minutes at the second one.
    Feed(Next(), 93900); // 1 day 2 hours 5 minutes
    Feed(Next(), 600);
    // Points are zero-based by objective id, so id 11 is point 10.
    const auto& blue = Chart(chart::kOwnership).series.at(1).points.at(kTowerBlue - 1);
    EXPECT_EQ(blue.category, u"Obj11");
    EXPECT_EQ(blue.value, CChartValue::Whole(1565));
    EXPECT_EQ(blue.tooltip, u"Aldon's Ledge 1 02:05");

    // Taken at kStart + 94500, so blue's hold ends at 1 day 02:15; green then holds for 600 s
    // until the next snapshot, which is 10 minutes.
    auto captured = Next(); // green takes it ten minutes later
    captured->objectives[kTowerBlue].owner = kTeamGreen;
    Feed(std::move(captured), 600);
    Feed(Next());
    const auto& strip = Chart(chart::kOwnership).series;
    EXPECT_EQ(strip.at(1).points.at(kTowerBlue - 1).tooltip, u"Aldon's Ledge 1 02:15");
    EXPECT_EQ(strip.at(0).points.at(kTowerBlue - 1).value, CChartValue::Whole(10));
    EXPECT_EQ(strip.at(0).points.at(kTowerBlue - 1).tooltip, u"Aldon's Ledge 0 00:10");
}

TEST_F(ChartEngineTest, ResetEmptiesEveryChartAndTheTimelineWaitsForTheNextBuild) {
    Feed(Next());
    model.ToggleSplitScoreMode();
    engine.ResetTracking();
    for (int id : chart::kAll) {
        EXPECT_TRUE(Chart(id).series.empty()) << id;
        EXPECT_TRUE(Chart(id).titles.empty()) << id;
    }
    // After a reset the timer does not rebuild the timeline.
    engine.OnTimelineTimer();
    EXPECT_TRUE(Chart(chart::kPptTimeline).series.empty());

    engine.ToggleTracking();
    engine.ClearSnapshotCount();
    // With tracking back on, the next snapshot rebuilds the charts together with their titles.
    Feed(Next());
    EXPECT_EQ(Chart(chart::kSplitScore).titles.at(0).text,
              u"Split Score Hourly (Objectives/Kills)");
    EXPECT_EQ(Chart(chart::kScoreShares).titles.at(0).text, u"Match Score in %");
}

} // namespace
} // namespace velmora::test
