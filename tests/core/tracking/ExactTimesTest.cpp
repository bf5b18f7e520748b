/*
 * Drives the dashboard engine through the harness with snapshots whose objectives carry the
 * service's flip times. The tests check that a usable flip time sets when a capture began and how
 * much protection is left, and that flips older than a freeze of unchanged polls reach the lists
 * and log without a popup or sound. They also check that a match read by CV2MatchReader feeds the
 * statistics, names and objectives list. Each test feeds a first snapshot, changes a copy and
 * feeds it, then reads the recorded view events. Feed moves the clock by its step, so Next stamps
 * each copy with the time reached.
 */
#include "EngineHarness.h"

#include "core/model/Codes.h"
#include "core/v2/V2MatchReader.h"
#include "core/v2/V2ObjectiveCatalogue.h"
#include "support/V2Expectations.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kTowerBlue = 11; // EB tower, blue, unclaimed in match_details-01
constexpr int kCampBlue = 4;   // EB camp, blue, unclaimed

// Ids index the objectives array directly, so the tests change a copied snapshot by id.
CWvWObjective& At(CWvWMatch& match, int id) {
    return match.objectives[static_cast<std::size_t>(id)];
}

using ExactTimesTest = CEngineHarness;

TEST_F(ExactTimesTest, ACaptureCountsItsProtectionFromTheServiceFlipTime) {
    Start(kTeamGreen);
    Feed(Next());
    // The flip lies 200 s before the snapshot, and a step of 0 keeps the clock there, so the
    // countdown sees 300 - 200 = 100 s of the five minutes left, shown as 01:40.
    const TimeSec flip = clock.Now() - 200;
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamGreen;
    At(*snapshot, kTowerBlue).lastFlipped = flip;
    Feed(std::move(snapshot), 0);

    EXPECT_EQ(Objective(kTowerBlue).since, flip);
    EXPECT_EQ(Objective(kTowerBlue).heldBlue, flip - kStart) << "blue held it until the flip";
    EXPECT_EQ(views.OfKind("popup").size(), 1u);
    engine.OnCountdownTimer();
    ASSERT_EQ(views.claimsRows.size(), 1u);
    EXPECT_EQ(views.claimsRows[0].timeText, u"01:40");
    EXPECT_EQ(views.claimsRows[0].timeImage, 24) << "the fourth minute of protection";
}

TEST_F(ExactTimesTest, AFlipSeenLateShowsNoProtectionLeft) {
    Start(kTeamGreen);
    Feed(Next());
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamGreen;
    // 400 s ago is past the 300 s of protection, so the row opens at 00:00 and its item data drops
    // to 0.
    At(*snapshot, kTowerBlue).lastFlipped = clock.Now() - 400;
    Feed(std::move(snapshot), 0);
    engine.OnCountdownTimer();
    ASSERT_EQ(views.claimsRows.size(), 1u);
    EXPECT_EQ(views.claimsRows[0].timeText, u"00:00");
    EXPECT_EQ(views.claimsRows[0].itemData, 0) << "done";
}

TEST_F(ExactTimesTest, WithoutAnUsableFlipTimeTheFirstSeenTimeStays) {
    Start(kTeamGreen);
    auto first = Next();
    At(*first, kCampBlue).lastFlipped = kStart - 1000;
    At(*first, kTowerBlue).lastFlipped = kStart + 50; // after the snapshot: a clock off
    Feed(std::move(first));
    // Even on the first snapshot, a flip time before the snapshot sets since; one after it is
    // refused, and since stays at the snapshot time.
    EXPECT_EQ(Objective(kCampBlue).since, kStart - 1000);
    EXPECT_EQ(Objective(kTowerBlue).since, kStart);
    EXPECT_EQ(Objective(1).since, kStart) << "no flip time (the old service)";
}

TEST_F(ExactTimesTest, OldFlipsArrivingAfterAFreezeGoToTheListsQuietly) {
    Start(kTeamGreen, 1, true, false, true);
    // Four unchanged snapshots a minute apart make the data stale, dated from the first one's
    // time, which is 16:53 under UTC.
    for (int poll = 0; poll < 4; ++poll) {
        Feed(Next(), 60);
    }
    ASSERT_TRUE(engine.StaleData().IsStale());
    EXPECT_EQ(engine.StaleData().StatusText(), u"No change from the service since 16:53");

    auto burst = Next();
    At(*burst, kTowerBlue).owner = kTeamGreen;
    // The tower's protection has run out while the camp's has 270 s left; both still get a claims
    // row and a log line.
    At(*burst, kTowerBlue).lastFlipped = clock.Now() - 400; // old news
    At(*burst, kCampBlue).owner = kTeamGreen;
    At(*burst, kCampBlue).lastFlipped = clock.Now() - 30; // still protected
    Feed(std::move(burst));

    // Any changed owner ends the freeze.
    EXPECT_FALSE(engine.StaleData().IsStale());
    EXPECT_EQ(views.OfKind("claims_row").size(), 2u);
    EXPECT_EQ(views.OfKind("log").size(), 2u);
    const auto popups = views.OfKind("popup");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].numbers[1], kCampBlue);
    EXPECT_THAT(Sounds(), ElementsAre(7)) << "camp won, nothing for the tower";
}

TEST_F(ExactTimesTest, OldFlipsWithoutAFreezeStillNotify) {
    Start(kTeamGreen);
    Feed(Next());
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamGreen;
    // The same 400 s old flip with no freeze before it still pops up and plays the tower sound, so
    // only the freeze quiets old flips.
    At(*snapshot, kTowerBlue).lastFlipped = clock.Now() - 400;
    Feed(std::move(snapshot));
    EXPECT_EQ(views.OfKind("popup").size(), 1u);
    EXPECT_THAT(Sounds(), ElementsAre(1));
}

TEST_F(ExactTimesTest, ACurrentServiceMatchFeedsTheDashboard) {
    const std::string text = ReadV2Fixture("match-01.json");
    const auto catalogue = CV2ObjectiveCatalogue::ReadDocument(ReadV2Fixture("objectives-01.json"));
    auto slots = CObjectiveSlotRule::Load(DataDir() / "objectives");
    ASSERT_TRUE(catalogue && slots);
    // A read time just after the recording leaves the document's flip times in the past, where
    // they are used.
    clock.Set(UtcSeconds("2025-04-18T14:45:00Z")); // just after the recording
    CV2MatchReader reader(*slots);
    CIdOnlyGuildResolver guilds;
    auto result = reader.ReadDocument(std::string_view(text), clock.Now(), guilds, &*catalogue);
    ASSERT_NE(result.snapshot, nullptr);
    Start(kTeamGreen);
    Feed(std::move(result.snapshot));

    // Points per tick from the document, summed by owner independently.
    int ppt[4] = {};
    // Summed from the raw JSON, apart from the reader, and compared with index 0 of the
    // statistics, which is the total over all maps.
    const auto json = nlohmann::json::parse(text);
    for (const auto& map : json.at("maps")) {
        for (const auto& objective : map.at("objectives")) {
            ppt[TeamCode(objective.at("owner"))] += objective.at("points_tick").get<int>();
        }
    }
    const auto& stats = engine.Statistics();
    EXPECT_EQ(stats.ppt[0][kTeamGreen], ppt[kTeamGreen]);
    EXPECT_EQ(stats.ppt[0][kTeamBlue], ppt[kTeamBlue]);
    EXPECT_EQ(stats.ppt[0][kTeamRed], ppt[kTeamRed]);
    // The desert keep in the red keep slot carries the service's name and place,
    // the alpine keep of the blue borderland the shipped catalogue's.
    EXPECT_EQ(Objective(37).name, u"Osprey's Palace");
    EXPECT_EQ(Objective(37).x, 1013);
    EXPECT_EQ(Objective(37).type, kTypeKeep);
    EXPECT_EQ(Objective(37).since, UtcSeconds("2025-04-18T08:38:20Z"));
    EXPECT_EQ(Objective(23).name, u"Garrison");
    EXPECT_EQ(Objective(62).type, 5) << "a desert ruin keeps its slot's ruin kind";
}

// The names column of the objectives list: column 3.
std::vector<std::pair<std::int64_t, std::u16string>> NameCells(const CRecordingViews& views) {
    std::vector<std::pair<std::int64_t, std::u16string>> cells;
    for (const auto& event : views.OfKind("objective_text")) {
        if (event.numbers[1] == 3) {
            cells.emplace_back(event.numbers[0], event.texts[0]);
        }
    }
    return cells;
}

TEST_F(ExactTimesTest, TheServicesNamesReplaceTheShippedOnesInTheObjectivesList) {
    const auto catalogue = CV2ObjectiveCatalogue::ReadDocument(ReadV2Fixture("objectives-01.json"));
    auto slots = CObjectiveSlotRule::Load(DataDir() / "objectives");
    ASSERT_TRUE(catalogue && slots);
    CV2MatchReader reader(*slots);
    CIdOnlyGuildResolver guilds;
    const std::string text = ReadV2Fixture("match-01.json");
    Start(kTeamGreen);

    // First snapshot: the desert's 18 slots (red home) get the service's names.
    Feed(reader.ReadDocument(std::string_view(text), clock.Now(), guilds, &*catalogue).snapshot);
    // Only the slots the service names get a name cell on the first snapshot.
    const auto first = NameCells(views);
    EXPECT_EQ(first.size(), 18u);
    EXPECT_THAT(first, ::testing::Contains(
                           std::pair<std::int64_t, std::u16string>(37, u"Osprey's Palace")));
    EXPECT_EQ(views.objectiveTexts[23].count(3), 0u) << "an alpine slot keeps its row name";

    // The same names again: nothing to do; one name changed: that row only.
    Feed(reader.ReadDocument(std::string_view(text), clock.Now(), guilds, &*catalogue).snapshot);
    EXPECT_TRUE(NameCells(views).empty());
    // A fresh read of the same text with one name changed, so every other slot matches what the
    // list already shows.
    auto renamed = reader.ReadDocument(std::string_view(text), clock.Now(), guilds, &*catalogue);
    At(*renamed.snapshot, 37).name = u"Palais du Balbuzard";
    Feed(std::move(renamed.snapshot));
    EXPECT_THAT(NameCells(views),
                ElementsAre(std::pair<std::int64_t, std::u16string>(37, u"Palais du Balbuzard")));
}

TEST_F(ExactTimesTest, AFrozenServiceShowsTheStaleIconAndNoticeUntilItMovesAgain) {
    Start(kTeamGreen);
    std::vector<std::int64_t> icons;
    std::vector<std::u16string> notices;
    // Runs after each Feed, because the next Feed clears the recorded events.
    const auto record = [&] {
        for (const auto& event : views.OfKind("activity_icon")) {
            icons.push_back(event.numbers[0]);
        }
        for (const auto& event : views.OfKind("stale_notice")) {
            notices.push_back(event.texts[0]);
        }
    };
    // Four unchanged polls a minute apart: stale from the third after the
    // first (3 polls and 2 minutes), since the first one's time.
    for (int poll = 0; poll < 5; ++poll) {
        Feed(Next(), 60);
        record();
    }
    // The owner change ends the freeze: the icon goes back to 133 and the notice is cleared with
    // an empty text.
    auto moved = Next();
    At(*moved, kTowerBlue).owner = kTeamGreen;
    Feed(std::move(moved));
    record();
    EXPECT_THAT(icons, ElementsAre(133, 133, 133, 139, 139, 133));
    EXPECT_THAT(notices, ElementsAre(u"No change from the service since 16:53", u""))
        << "the notice changes twice, not once a poll";
}

} // namespace
} // namespace velmora::test
