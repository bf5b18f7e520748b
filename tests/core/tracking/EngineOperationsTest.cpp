#include "EngineHarness.h"

#include "core/catalogue/MapShortLabel.h"
#include "core/emblems/Guild.h"
#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/tracking/ObjectiveListView.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using EngineOperationsTest = CEngineHarness;

// An engine given no views at all: every view is a silent stand-in, so the
// whole run works and the statistics are those of a fully viewed engine.
TEST_F(EngineOperationsTest, EngineWithoutViewsComputesWhatAViewedEngineComputes) {
    CManualClock bareClock(kStart);
    CDashboardEngine bare(bareClock, CDashboardViews{});
    ASSERT_EQ(bare.LoadCatalogue(DataDir() / "objectives", false), 0);
    options.logMatch = 1;
    options.sound = 1;
    options.popupMessage = 1;
    options.notifyRuins = 1;
    for (CDashboardEngine* each : {&engine, &bare}) {
        each->ApplyOptions(options);
        each->SetHomeSide(kTeamGreen);
        each->ToggleTracking();
    }
    auto changed = [this] {
        auto snapshot = Next();
        for (int id : {4, 11, 38, 63}) {
            CWvWObjective& objective = snapshot->objectives[static_cast<std::size_t>(id)];
            objective.owner = objective.owner == kTeamGreen ? kTeamRed : kTeamGreen;
        }
        snapshot->scores[1].Score(kTeamGreen) += 500;
        return snapshot;
    };
    engine.OnMatchSnapshot(Next());
    bare.OnMatchSnapshot(Next());
    engine.OnMatchSnapshot(changed());
    bare.OnMatchSnapshot(changed());
    for (CDashboardEngine* each : {&engine, &bare}) {
        each->OnCountdownTimer();
        each->OnClockTimer();
        each->OnTimelineTimer();
        for (int code : {report::kStatusIcon, report::kBuild, report::kLatency, report::kNewVersion,
                         report::kSiegeWarning, report::kPlaySound}) {
            each->HandleReport(CReport::Value(code, 1));
        }
    }
    const CMatchStatistics& viewed = engine.Statistics();
    const CMatchStatistics& unviewed = bare.Statistics();
    EXPECT_EQ(unviewed.ppt, viewed.ppt);
    EXPECT_EQ(unviewed.score, viewed.score);
    EXPECT_EQ(unviewed.scoreShare, viewed.scoreShare);
    EXPECT_EQ(unviewed.killPoints, viewed.killPoints);
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        const auto t = static_cast<std::size_t>(team);
        EXPECT_EQ(unviewed.counts[t].camps, viewed.counts[t].camps) << team;
        EXPECT_EQ(unviewed.counts[t].towers, viewed.counts[t].towers) << team;
        EXPECT_EQ(unviewed.counts[t].ruins, viewed.counts[t].ruins) << team;
    }
    for (int id : {4, 11, 38, 63}) {
        EXPECT_EQ(bare.State().objectives[static_cast<std::size_t>(id)].captureCount, 1) << id;
    }
    bare.ResetTracking();
    bare.CloseMatchLog();
    EXPECT_FALSE(bare.IsTracking());
}

// A log that stops taking lines is said once, and the notice ends once it
// writes again or is closed.
TEST_F(EngineOperationsTest, AFailingMatchLogIsSaidOnceInTheStatus) {
    Start(kTeamGreen, 1, true, false, true);
    std::vector<std::u16string> notices;
    const auto feed = [&](bool failing) {
        views.logFailing = failing;
        Feed(Next());
        for (const auto& event : views.OfKind("log_notice")) {
            notices.push_back(event.texts.at(0));
        }
    };
    feed(false);
    feed(true);
    feed(true);
    feed(true);
    feed(false);
    feed(true);
    EXPECT_THAT(notices, ::testing::ElementsAre(
                             u"The match log cannot be written: its lines are left out", u"",
                             u"The match log cannot be written: its lines are left out"));
    views.ClearEvents();
    views.logFailing = false;
    engine.CloseMatchLog();
    ASSERT_EQ(views.OfKind("log_notice").size(), 1u);
    EXPECT_EQ(views.OfKind("log_notice")[0].texts.at(0), u"");
}

TEST_F(EngineOperationsTest, ACutPauseIsSaidUntilTheNextSnapshot) {
    Start(kTeamGreen);
    engine.HandleReport(CReport::Value(report::kServicePause, 600));
    ASSERT_EQ(views.OfKind("pause_notice").size(), 1u);
    EXPECT_EQ(views.OfKind("pause_notice")[0].texts.at(0),
              u"The service asked for a pause of more than 10 minutes; polling again in 600 s");
    Feed(Next());
    ASSERT_EQ(views.OfKind("pause_notice").size(), 1u);
    EXPECT_EQ(views.OfKind("pause_notice")[0].texts.at(0), u"");
    Feed(Next());
    EXPECT_TRUE(views.OfKind("pause_notice").empty()) << "said once, ended once";
}

// One load fills the table and the previous table alike; a names-only load
// renames without touching what the objectives hold.
TEST_F(EngineOperationsTest, CatalogueLoadCopiesToThePreviousTableAndNamesOnlyKeepsState) {
    const CTrackingState& state = engine.State();
    // Hand-read from "WvW Location IDs.txt" and its French names file.
    EXPECT_EQ(state.objectives[1].name, u"Overlook");
    EXPECT_EQ(state.objectives[1].type, kTypeKeep);
    for (std::size_t id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        EXPECT_EQ(state.previousObjectives[id].name, state.objectives[id].name) << id;
        EXPECT_EQ(state.previousObjectives[id].type, state.objectives[id].type) << id;
    }

    engine.MutableState().objectives[1].owner = kTeamBlue;
    options.language = 1;
    engine.ApplyOptions(options);
    ASSERT_EQ(engine.LoadCatalogue(DataDir() / "objectives", true), 0);
    EXPECT_EQ(state.objectives[1].name, u"Belvédère");
    EXPECT_EQ(state.previousObjectives[1].name, u"Belvédère");
    EXPECT_EQ(state.objectives[1].owner, kTeamBlue);
    EXPECT_EQ(state.previousObjectives[1].owner, kTeamNone);

    // Without data files the built-in copies stand in, and both files are named.
    EXPECT_EQ(engine.LoadCatalogue(MakeTempDir("no-catalogue"), false), 0);
    EXPECT_EQ(engine.DamagedDataFiles(),
              (std::vector<std::string>{"WvW Location IDs.txt", "WvW Location IDs.fr"}));
    EXPECT_EQ(state.objectives[1].name, u"Belvédère");
    ASSERT_EQ(engine.LoadCatalogue(DataDir() / "objectives", true), 0);
    EXPECT_TRUE(engine.DamagedDataFiles().empty());
}

// After a language change the owner words and map labels of the objectives
// list follow it; before the first snapshot since a reset the rows stay empty.
TEST_F(EngineOperationsTest, OwnerWordsFollowALanguageChange) {
    Start(kTeamGreen);
    engine.RewordOwners();
    EXPECT_TRUE(views.OfKind("objective_text").empty());

    Feed(Next());
    const std::u16string german[] = {u"Neutral", u"Grün", u"Blau", u"Rot"};
    const std::u16string spanish[] = {u"Neutral", u"Verde", u"Azul", u"Rojo"};
    const std::pair<int, const std::u16string*> cases[] = {{2, german}, {3, spanish}};
    for (const auto& [language, words] : cases) {
        options.language = language;
        engine.ApplyOptions(options);
        views.ClearEvents();
        engine.RewordOwners();
        EXPECT_EQ(views.OfKind("objective_text").size(),
                  2 * static_cast<std::size_t>(kLastObjectiveId));
        const CLabels labels = LoadLabels(language);
        for (int id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
            EXPECT_EQ(views.objectiveTexts[id][2], words[Objective(id).owner])
                << "objective " << id << " language " << language;
            EXPECT_EQ(views.objectiveTexts[id][IObjectiveListView::kMapColumn],
                      MapShortLabel(labels, Objective(id).map))
                << "objective " << id << " language " << language;
        }
    }
}

// Guild ids come from the web and become part of a file name: only ids of the
// service's form get an emblem path.
TEST(EmblemFileTest, OnlyPlainGuildIdsNameAFile) {
    const std::pair<std::u16string, bool> cases[] = {
        {u"4BBB52AA-D768-4FC6-8EDE-C299F2822F0F", true},
        {u"abc def", false},
        {u"..", false},
        {u"../x", false},
        {u"", false},
        {std::u16string(65, u'A'), false},
    };
    for (const auto& [id, named] : cases) {
        const auto path = CGuild::EmblemFile(u"./Emblems", id);
        ASSERT_EQ(path.has_value(), named);
        if (named) {
            EXPECT_EQ(*path, u"./Emblems/Guild-" + id + u".png");
        }
    }
}

} // namespace
} // namespace velmora::test
