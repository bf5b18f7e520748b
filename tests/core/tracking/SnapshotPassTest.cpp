#include "EngineHarness.h"

#include "core/model/Codes.h"
#include "core/popups/PopupCodes.h"
#include "core/time/LocalTime.h"
#include "core/tracking/DashboardTimers.h"

#include <gmock/gmock.h>
#include <limits>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Ids in the recorded document match_details-01 with the shipped catalogue.
constexpr int kKeepGreenClaimed = 1; // EB keep, green, claimed
constexpr int kCampBlue = 4;         // EB camp, blue, unclaimed
constexpr int kCampGreen = 10;       // EB camp, green, unclaimed
constexpr int kTowerBlue = 11;       // EB tower, blue, unclaimed
constexpr int kRuinNeutral = 63;     // Red Borderland ruin (type 6), neutral

CWvWObjective& At(CWvWMatch& match, int id) {
    return match.objectives[static_cast<std::size_t>(id)];
}

using SnapshotPassTest = CEngineHarness;

TEST_F(SnapshotPassTest, FirstSnapshotInitialisesRowsAndChartsWithoutEvents) {
    Start(kTeamGreen);
    Feed(Next());

    EXPECT_EQ(engine.State().snapshotCount, 1);
    EXPECT_EQ(engine.State().trackingSince, kStart);
    EXPECT_THAT(views.OfKind("claims_row"), IsEmpty());
    EXPECT_THAT(views.OfKind("popup"), IsEmpty());
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_EQ(views.OfKind("chart_build").size(), 7u);
    // Every objectives row shows the snapshot time, owner word and team icon.
    EXPECT_EQ(views.objectiveTexts[kTowerBlue][0], u"16:53:20");
    EXPECT_EQ(views.objectiveTexts[kTowerBlue][2], u"Blue");
    EXPECT_EQ(views.objectiveImages[kTowerBlue][2], 16 + kTeamBlue);
    EXPECT_EQ(views.objectiveImages[kTowerBlue][1], 4 * 3 + 1); // EB tower icon
    EXPECT_EQ(Objective(kTowerBlue).holder, kTeamBlue);
    EXPECT_EQ(views.OfKind("activity_icon").back().numbers[0], 133);
}

TEST_F(SnapshotPassTest, TowerTakenByHomeSideMakesRowPopupSoundAndLine) {
    Start(kTeamGreen);
    Feed(Next());
    const TimeSec captureTime = clock.Now();
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamGreen;
    Feed(std::move(snapshot));

    const auto rows = views.OfKind("claims_row");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].texts[0], u"05:00");
    EXPECT_THAT(rows[0].numbers,
                ElementsAre(21, 13, 27 + kTeamBlue, 16 + kTeamGreen, kTowerBlue, kTowerBlue));
    const auto popups = views.OfKind("popup");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_THAT(popups[0].numbers, ElementsAre(kTypeTower, kTowerBlue));
    EXPECT_EQ(popups[0].texts[0], u"Aldon's Ledge");
    EXPECT_THAT(Sounds(), ElementsAre(1));
    ASSERT_EQ(views.OfKind("display_line").size(), 1u);
    EXPECT_EQ(views.OfKind("display_line")[0].numbers[0], 1);
    EXPECT_EQ(Objective(kTowerBlue).captureCount, 1);
    EXPECT_EQ(Objective(kTowerBlue).since, captureTime);
    EXPECT_EQ(Objective(kTowerBlue).heldBlue, captureTime - kStart);
    EXPECT_EQ(views.OfKind("timer_start").at(0).numbers[0], 124);
    EXPECT_EQ(views.objectiveTexts[kTowerBlue][6], u"0001");
    EXPECT_EQ(views.objectiveImages[kTowerBlue][0], 21);
}

// One capture of the blue tower by green under each home side and sound mode.
struct CCaptureCase {
    int home;
    int sound;
    bool claimed; // the tower carries a guild after the capture
    std::vector<std::int64_t> sounds;
    int popups;
    int popupCode;
};

class CaptureSoundTest : public CEngineHarness,
                         public ::testing::WithParamInterface<CCaptureCase> {};

TEST_P(CaptureSoundTest, SoundsAndPopupsFollowHomeSideAndMode) {
    const CCaptureCase& c = GetParam();
    Start(c.home, c.sound);
    Feed(Next());
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamGreen;
    if (c.claimed) {
        At(*snapshot, kTowerBlue).guildId = u"AAAA-1";
        At(*snapshot, kTowerBlue).guildTag = u"TAG";
        At(*snapshot, kTowerBlue).guildName = u"Guild";
    }
    Feed(std::move(snapshot));
    EXPECT_THAT(Sounds(), ElementsAreArray(c.sounds));
    const auto popups = views.OfKind("popup");
    ASSERT_EQ(static_cast<int>(popups.size()), c.popups);
    if (c.popups == 1) {
        EXPECT_EQ(popups[0].numbers[0], c.popupCode);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CaptureSoundTest,
                         ::testing::Values(CCaptureCase{kTeamGreen, 1, false, {1}, 1, kTypeTower},
                                           CCaptureCase{kTeamGreen, 1, true, {2, 1}, 1, kTypeTower},
                                           CCaptureCase{kTeamBlue, 1, false, {3}, 1, -kTypeTower},
                                           CCaptureCase{kTeamRed, 1, false, {4}, 0, 0},
                                           CCaptureCase{kTeamRed, 2, false, {1}, 0, 0},
                                           CCaptureCase{kTeamRed, 2, true, {2}, 0, 0},
                                           CCaptureCase{kTeamGreen, 0, false, {}, 1, kTypeTower},
                                           // No home side: sounds fall back to Claim / GuildClaim.
                                           CCaptureCase{kTeamNone, 1, false, {1}, 0, 0}));

// Every kind of objective won by the home side and lost by it, with popups
// on and off. Ids and owners from the recorded document: Eternal
// Battlegrounds camp 4, tower 11, keep 3 and the castle 9 are blue; the red
// borderland's temple 62 is blue.
struct CKindCase {
    int id;
    int home;
    int newOwner;
    bool popups;
    int sound;
    bool won; // the popup tells a win (its code is the type) or a loss (minus the type)
};

class ObjectiveKindSoundTest : public CEngineHarness,
                               public ::testing::WithParamInterface<CKindCase> {};

TEST_P(ObjectiveKindSoundTest, EachKindHasItsWonAndLostSound) {
    const CKindCase& c = GetParam();
    Start(c.home, 1, c.popups, true);
    Feed(Next());
    auto snapshot = Next();
    At(*snapshot, c.id).owner = c.newOwner;
    Feed(std::move(snapshot));
    EXPECT_THAT(Sounds(), ElementsAre(c.sound));
    const auto popups = views.OfKind("popup");
    if (!c.popups) {
        EXPECT_THAT(popups, IsEmpty());
        return;
    }
    ASSERT_EQ(popups.size(), 1u);
    const int type = Objective(c.id).type;
    EXPECT_THAT(popups[0].numbers, ElementsAre(c.won ? type : -type, c.id));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectiveKindSoundTest,
    ::testing::Values(CKindCase{4, kTeamGreen, kTeamGreen, true, 7, true},    // camp won
                      CKindCase{11, kTeamGreen, kTeamGreen, true, 1, true},   // tower won
                      CKindCase{3, kTeamGreen, kTeamGreen, true, 5, true},    // keep won
                      CKindCase{9, kTeamGreen, kTeamGreen, true, 11, true},   // castle won
                      CKindCase{62, kTeamGreen, kTeamGreen, true, 9, true},   // ruin won
                      CKindCase{4, kTeamBlue, kTeamRed, true, 8, false},      // camp lost
                      CKindCase{11, kTeamBlue, kTeamRed, true, 3, false},     // tower lost
                      CKindCase{3, kTeamBlue, kTeamRed, true, 6, false},      // keep lost
                      CKindCase{9, kTeamBlue, kTeamRed, true, 12, false},     // castle lost
                      CKindCase{62, kTeamBlue, kTeamRed, true, 10, false},    // ruin lost
                      CKindCase{9, kTeamGreen, kTeamGreen, false, 11, true},  // popups off
                      CKindCase{62, kTeamBlue, kTeamRed, false, 10, false})); // popups off

TEST_F(SnapshotPassTest, BloodlustGainedByTheHomeSide) {
    Start(kTeamGreen);
    Feed(Next());
    auto snapshot = Next();
    snapshot->scores[kMapGreen].bloodlustHolder = kTeamGreen; // was red's
    Feed(std::move(snapshot));
    EXPECT_THAT(Sounds(), ElementsAre(13));
    EXPECT_EQ(engine.Statistics().counts[kTeamGreen].bloodlust, 1);
    EXPECT_EQ(engine.Statistics().counts[kTeamRed].bloodlust, 1);
}

// Every field of the count block, counted by hand in the recorded document.
TEST_F(SnapshotPassTest, CountBlockHoldsWhatEachTeamHolds) {
    Start(kTeamGreen);
    Feed(Next());
    const CountBlock& counts = engine.Statistics().counts;
    struct CRow {
        int team;
        int guildClaims, bloodlust, ruins, camps, towers, keeps, castles;
    } const rows[] = {
        {kTeamGreen, 4, 0, 0, 10, 3, 1, 0},
        {kTeamBlue, 5, 1, 1, 11, 15, 7, 1},
        {kTeamRed, 2, 2, 0, 3, 6, 4, 0},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE("team " + std::to_string(row.team));
        const CTeamCounts& held = counts[static_cast<std::size_t>(row.team)];
        EXPECT_EQ(held.guildClaims, row.guildClaims);
        EXPECT_EQ(held.bloodlust, row.bloodlust);
        EXPECT_EQ(held.ruins, row.ruins);
        EXPECT_EQ(held.camps, row.camps);
        EXPECT_EQ(held.towers, row.towers);
        EXPECT_EQ(held.keeps, row.keeps);
        EXPECT_EQ(held.castles, row.castles);
    }
}

TEST_F(SnapshotPassTest, GuildClaimOnHomeCampKeepsCaptureStateAndPlaysClaimSounds) {
    Start(kTeamGreen);
    Feed(Next());
    const TimeSec since = Objective(kCampGreen).since;
    auto snapshot = Next();
    At(*snapshot, kCampGreen).guildId = u"BBBB-2";
    At(*snapshot, kCampGreen).guildTag = u"Cmp";
    At(*snapshot, kCampGreen).guildName = u"Camp Guild";
    Feed(std::move(snapshot));

    ASSERT_EQ(views.OfKind("claims_row").size(), 1u);
    EXPECT_EQ(views.OfKind("claims_row")[0].texts[2], u"Cmp");
    EXPECT_EQ(views.OfKind("popup").at(0).numbers[0], 10);
    EXPECT_THAT(Sounds(), ElementsAre(2, 7));
    EXPECT_EQ(Objective(kCampGreen).captureCount, 0);
    EXPECT_EQ(Objective(kCampGreen).since, since);
    EXPECT_THAT(views.OfKind("timer_start"), IsEmpty());
    const auto panel = views.OfKind("last_claim");
    ASSERT_EQ(panel.size(), 1u);
    EXPECT_THAT(panel[0].texts, ElementsAre(u"Cmp", u"Camp Guild", u"Rogue's Quarry"));
    EXPECT_EQ(views.OfKind("emblem").at(0).texts[0], u"./Emblems/Guild-BBBB-2.png");
}

// A claim by a guild whose id cannot be part of a file name shows the guild
// but names no emblem file.
TEST_F(SnapshotPassTest, UnstorableGuildIdsShowNoEmblem) {
    const std::u16string ids[] = {u"../x", u"a/b", u"a b", std::u16string(65, u'A')};
    for (const std::u16string& id : ids) {
        SCOPED_TRACE(std::string(id.begin(), id.end()));
        Start(kTeamGreen);
        Feed(Next());
        auto snapshot = Next();
        At(*snapshot, kCampGreen).guildId = id;
        At(*snapshot, kCampGreen).guildTag = u"Cmp";
        At(*snapshot, kCampGreen).guildName = u"Camp Guild";
        Feed(std::move(snapshot));
        const auto emblems = views.OfKind("emblem");
        ASSERT_EQ(emblems.size(), 1u);
        EXPECT_EQ(emblems[0].texts[0], u"");
        EXPECT_THAT(views.OfKind("last_claim").at(0).texts,
                    ElementsAre(u"Cmp", u"Camp Guild", u"Rogue's Quarry"));
        engine.ToggleTracking();
    }
}

// The countdown runs from the last capture, not from the claim: a claim on
// an objective not captured while tracking is over at once.
TEST_F(SnapshotPassTest, LateClaimRowCountsFromTheCapture) {
    Start(kTeamGreen);
    Feed(Next(), 400);
    auto snapshot = Next();
    At(*snapshot, kCampGreen).guildId = u"LATE";
    Feed(std::move(snapshot), 1);
    ASSERT_EQ(views.claimsRows.at(0).timeText, u"00:00");
    EXPECT_EQ(views.claimsRows[0].itemData, 0);
    EXPECT_EQ(views.claimsRows[0].timeImage, 26);
    engine.OnCountdownTimer();
    EXPECT_EQ(views.claimsRows[0].timeText, u"00:00");
    EXPECT_EQ(views.claimsRows[0].itemData, 0);
    EXPECT_EQ(views.claimsRows[0].timeImage, 26);
}

// A claim 100 s after a capture while tracking: the row shows the 200 s of
// protection left and starts the countdown timer itself.
TEST_F(SnapshotPassTest, ClaimDuringTheProtectionCountsDownAtOnce) {
    Start(kTeamGreen);
    Feed(Next());
    auto captured = Next();
    At(*captured, kTowerBlue).owner = kTeamGreen;
    Feed(std::move(captured), 100);
    views.ClearEvents();

    auto claimed = Next();
    At(*claimed, kTowerBlue).owner = kTeamGreen;
    At(*claimed, kTowerBlue).guildId = u"CLAIM";
    At(*claimed, kTowerBlue).guildTag = u"Clm";
    Feed(std::move(claimed), 30);
    ASSERT_EQ(views.OfKind("claims_row").size(), 1u);
    EXPECT_EQ(views.claimsRows.at(0).timeText, u"03:20");
    EXPECT_EQ(views.claimsRows[0].timeImage, 21 + 1);
    EXPECT_EQ(views.claimsRows[0].itemData, kTowerBlue);
    ASSERT_EQ(views.OfKind("timer_start").size(), 1u);
    EXPECT_EQ(views.OfKind("timer_start")[0].numbers[0], timer::kCountdown);

    engine.OnCountdownTimer();
    EXPECT_EQ(views.claimsRows[0].timeText, u"02:50");
    EXPECT_EQ(views.claimsRows[0].timeImage, 21 + 2);
}

TEST_F(SnapshotPassTest, RestartingTrackingContinuesTheRun) {
    Start(kTeamGreen);
    Feed(Next());
    engine.ToggleTracking();
    engine.ToggleTracking();
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamGreen;
    Feed(std::move(snapshot));
    EXPECT_EQ(engine.State().snapshotCount, 2);
    EXPECT_THAT(views.OfKind("chart_build"), IsEmpty());
    EXPECT_EQ(views.OfKind("claims_row").size(), 1u);
}

TEST_F(SnapshotPassTest, ReleasedClaimRowShowsPreviousTagAndNeverCounts) {
    At(*base, kKeepGreenClaimed).guildTag = u"OLD";
    At(*base, kKeepGreenClaimed).guildName = u"Old Guild";
    Start(kTeamGreen);
    Feed(Next());
    const std::u16string previousTag = u"OLD";
    auto snapshot = Next();
    At(*snapshot, kKeepGreenClaimed).guildId.clear();
    At(*snapshot, kKeepGreenClaimed).guildTag.clear();
    At(*snapshot, kKeepGreenClaimed).guildName.clear();
    Feed(std::move(snapshot));

    const auto rows = views.OfKind("claims_row");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].texts[0], u"Rel.");
    EXPECT_EQ(rows[0].numbers[0], 31);
    EXPECT_EQ(rows[0].numbers[4], 999);
    EXPECT_EQ(rows[0].texts[2], previousTag);
    EXPECT_EQ(views.OfKind("popup").at(0).numbers[0], 0);
    // The countdown leaves the row alone.
    views.ClearEvents();
    engine.OnCountdownTimer();
    EXPECT_THAT(views.OfKind("claims_time"), IsEmpty());
}

// A neutral ruin taken by green, with and without ruin notices.
TEST_F(SnapshotPassTest, RuinEventsOnlyWithNotifyRuins) {
    for (const bool ruins : {false, true}) {
        SCOPED_TRACE(ruins);
        CManualClock ownClock(kStart);
        CRecordingViews ownViews;
        CDashboardEngine ownEngine(ownClock, ownViews.Views());
        ownEngine.MutableState().objectives = engine.State().objectives;
        ownEngine.MutableState().previousObjectives = engine.State().objectives;
        options.notifyRuins = ruins ? 1 : 0;
        options.logMatch = 1;
        ownEngine.ApplyOptions(options);
        ownEngine.SetHomeSide(kTeamGreen);
        ownEngine.ToggleTracking();
        ownEngine.OnMatchSnapshot(Next());
        ownViews.ClearEvents();
        auto snapshot = Next();
        At(*snapshot, kRuinNeutral).owner = kTeamGreen;
        ownEngine.OnMatchSnapshot(std::move(snapshot));

        EXPECT_EQ(ownViews.OfKind("log").size(), 1u);
        EXPECT_EQ(ownViews.objectiveImages[kRuinNeutral][0], 20);
        const auto rows = ownViews.OfKind("claims_row");
        if (!ruins) {
            EXPECT_THAT(rows, IsEmpty());
            EXPECT_THAT(ownViews.OfKind("popup"), IsEmpty());
            EXPECT_THAT(ownViews.OfKind("sound"), IsEmpty());
        } else {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].texts[0], u"RoP");
            EXPECT_EQ(rows[0].numbers[4], 998);
            EXPECT_EQ(rows[0].numbers[1], 32 + 5 * 2 + 1); // Red Borderland ruin, type 6
            EXPECT_EQ(ownViews.OfKind("popup").at(0).numbers[0], 6);
            EXPECT_EQ(ownViews.OfKind("sound").at(0).numbers[0], 9);
        }
    }
}

// Without a home side the display line and sounds compare plain team codes
// (neutral counts as home), but no popup claims a gain or loss for nobody.
TEST_F(SnapshotPassTest, HomeSideZeroTreatsNeutralAsHomeButShowsNoPopup) {
    Start(kTeamNone);
    Feed(Next());
    auto snapshot = Next();
    At(*snapshot, kCampBlue).owner = kTeamNone;   // turns neutral: a gain
    At(*snapshot, kRuinNeutral).owner = kTeamRed; // ruins stay quiet
    At(*snapshot, kTowerBlue).owner = kTeamRed;   // no neutral involved
    Feed(std::move(snapshot));

    const auto lines = views.OfKind("display_line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].numbers[0], 1);
    EXPECT_THAT(views.OfKind("popup"), IsEmpty());
    EXPECT_THAT(Sounds(), ElementsAre(1, 1));
}

// Six objectives the home side does not hold, with a type that has a popup.
std::vector<int> SixTakeable(const CTrackingState& state, int home) {
    std::vector<int> ids;
    for (int id = kFirstObjectiveId; id <= kLastObjectiveId && ids.size() < 6; ++id) {
        const CWvWObjective& objective = state.objectives[static_cast<std::size_t>(id)];
        if (objective.owner != home && objective.type >= kTypeCamp &&
            objective.type <= kTypeCastle) {
            ids.push_back(id);
        }
    }
    return ids;
}

// A freshly followed match that reports six home gains or losses at once
// shows one summary; the same burst later in the match shows each event.
TEST_F(SnapshotPassTest, FloodOfANewMatchShowsOneSummaryPopup) {
    Start(kTeamGreen);
    Feed(Next());
    const std::vector<int> ids = SixTakeable(engine.State(), kTeamGreen);
    ASSERT_EQ(ids.size(), 6u);
    auto gains = [&] {
        auto snapshot = Next();
        for (int id : ids) {
            At(*snapshot, id).owner = kTeamGreen;
        }
        return snapshot;
    };
    Feed(gains());
    auto popups = views.OfKind("popup");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].numbers[0], popup::kSummary);
    EXPECT_EQ(popups[0].texts[0], u"0 objectives lost, 6 won");
    EXPECT_EQ(views.OfKind("claims_row").size(), 6u);

    // The third snapshot gives all six back, flipped just now.
    auto losses = Next();
    for (int id : ids) {
        At(*losses, id).lastFlipped = clock.Now();
    }
    Feed(std::move(losses));
    popups = views.OfKind("popup");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].texts[0], u"6 objectives lost, 0 won");

    Feed(gains());
    popups = views.OfKind("popup");
    ASSERT_EQ(popups.size(), ids.size());
    for (std::size_t i = 0; i < popups.size(); ++i) {
        EXPECT_GT(popups[i].numbers[0], 0) << "a gain each";
        EXPECT_EQ(popups[i].numbers[1], ids[i]);
    }
}

// An objective the catalogue gave no type has no won or lost popup (its code
// would read as "Claim Lost"); a guild claim on it still has one.
TEST_F(SnapshotPassTest, CaptureOfAnUntypedObjectiveShowsNoPopup) {
    Start(kTeamGreen);
    Feed(Next());
    engine.MutableState().objectives[kTowerBlue].type = kTypeNone;
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamGreen;
    Feed(std::move(snapshot));
    EXPECT_THAT(views.OfKind("popup"), IsEmpty());
    EXPECT_EQ(views.OfKind("claims_row").size(), 1u);

    snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamGreen;
    At(*snapshot, kTowerBlue).guildId = u"CCCC-3";
    At(*snapshot, kTowerBlue).guildName = u"Towering";
    Feed(std::move(snapshot));
    ASSERT_EQ(views.OfKind("popup").size(), 1u);
    EXPECT_EQ(views.OfKind("popup")[0].numbers[0], 10);
}

TEST_F(SnapshotPassTest, ClaimsListHoldsSeventeenRowsAfterInsertion) {
    Start(kTeamGreen);
    Feed(Next());
    for (int row = 0; row < 17; ++row) {
        views.InsertRowAtTop(CClaimsRow{});
    }
    ASSERT_EQ(views.RowCount(), 17);
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamRed;
    Feed(std::move(snapshot));
    EXPECT_EQ(views.OfKind("claims_delete_last").size(), 1u);
    EXPECT_EQ(views.RowCount(), 17);
    EXPECT_EQ(views.claimsRows.front().itemData, kTowerBlue);

    // With 16 rows nothing is deleted: the list grows to 17.
    while (views.RowCount() > 16) {
        views.DeleteLastRow();
    }
    snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamBlue;
    Feed(std::move(snapshot));
    EXPECT_THAT(views.OfKind("claims_delete_last"), IsEmpty());
    EXPECT_EQ(views.RowCount(), 17);
}

TEST_F(SnapshotPassTest, LastClaimPanelShowsHighestClaimedChange) {
    Start(kTeamGreen);
    Feed(Next());
    auto snapshot = Next();
    At(*snapshot, kCampBlue).guildId = u"C-1";
    At(*snapshot, kCampBlue).guildTag = u"LOW";
    At(*snapshot, kTowerBlue).guildId = u"C-2";
    At(*snapshot, kTowerBlue).guildTag = u"HIGH";
    Feed(std::move(snapshot));
    EXPECT_EQ(views.OfKind("last_claim").back().texts[0], u"HIGH");
}

TEST_F(SnapshotPassTest, TrackingOffOnlyCopiesOwners) {
    options.language = 0;
    engine.ApplyOptions(options);
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamRed;
    At(*snapshot, kTowerBlue).guildId = u"G-9";
    engine.OnMatchSnapshot(std::move(snapshot));
    EXPECT_EQ(Objective(kTowerBlue).owner, kTeamRed);
    EXPECT_EQ(Objective(kTowerBlue).guildId, u"G-9");
    EXPECT_EQ(engine.State().snapshotCount, 0);
    EXPECT_THAT(views.events, IsEmpty());
    engine.OnMatchSnapshot(nullptr);
    EXPECT_THAT(views.events, IsEmpty());
}

TEST_F(SnapshotPassTest, LogLinesOnFirstAndLaterSnapshots) {
    Start(kTeamGreen, 1, true, false, true);
    // A claimed objective differs from the empty previous table: the first
    // snapshot already logs it.
    Feed(Next());
    const auto first = views.OfKind("log");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first[0].texts[0],
              u"140513 165320 , Eternal BattleGround , Overlook , 0 , Green , Green , " +
                  Objective(kKeepGreenClaimed).guildTag + u" , " +
                  Objective(kKeepGreenClaimed).guildName + u";");

    auto snapshot = Next();
    At(*snapshot, kCampBlue).owner = kTeamGreen;
    Feed(std::move(snapshot));
    EXPECT_THAT(views.OfKind("log").at(0).texts,
                ElementsAre(u"140513 165330 , Eternal BattleGround , Golanta Clearing , 1 , Blue "
                            u", Green ,  , ;"));
}

TEST_F(SnapshotPassTest, CountsPptAndBloodlustFromTheDocument) {
    Start(kTeamRed);
    Feed(Next());
    const CMatchStatistics& stats = engine.Statistics();
    // Map 1 and 3 bloodlust are red's, map 2 blue's (recorded document).
    EXPECT_EQ(stats.counts[kTeamRed].bloodlust, 2);
    EXPECT_EQ(stats.counts[kTeamBlue].bloodlust, 1);
    EXPECT_EQ(stats.counts[kTeamGreen].bloodlust, 0);
    EXPECT_THAT(views.OfKind("bloodlust_icons").back().numbers, ElementsAre(233, 234, 235));
    // Blue's holdings in the recorded document, counted by hand (camp 5,
    // tower 10, keep 25, castle 35, ruin nothing):
    //   green borderland: 1 camp, 2 towers, 1 keep          =  50
    //   blue borderland:  5 camps, 2 towers, 3 keeps        = 120
    //   red borderland:   1 camp, 2 towers, 1 keep, 1 ruin  =  50
    //   Eternal Battlegrounds: 4 camps, 9 towers, 2 keeps, the castle = 195
    EXPECT_EQ(stats.ppt[kMapGreen][kTeamBlue], 50);
    EXPECT_EQ(stats.ppt[kMapBlue][kTeamBlue], 120);
    EXPECT_EQ(stats.ppt[kMapRed][kTeamBlue], 50);
    EXPECT_EQ(stats.ppt[kMapCenter][kTeamBlue], 195);
    EXPECT_EQ(stats.ppt[0][kTeamBlue], 415);
    EXPECT_EQ(stats.counts[kTeamBlue].camps, 11);
    EXPECT_EQ(stats.score[0][kTeamGreen], 319075);

    // Red loses one borderland's bloodlust: BloodLustLost.
    auto snapshot = Next();
    snapshot->scores[1].bloodlustHolder = kTeamGreen;
    Feed(std::move(snapshot));
    EXPECT_THAT(Sounds(), ElementsAre(14));
    EXPECT_THAT(views.OfKind("bloodlust_icons").back().numbers, ElementsAre(234, 235, 235));
}

TEST_F(SnapshotPassTest, ScoreSharesRoundAndKeepPreviousOnZeroTotals) {
    Start(kTeamGreen);
    Feed(Next());
    const CMatchStatistics& stats = engine.Statistics();
    // Green: map 1 112714 of 319075 -> 353.25 per mille.
    EXPECT_EQ(stats.scoreShare[1][kTeamGreen], 353);
    EXPECT_EQ(stats.scoreShare[0][kTeamGreen], 507); // 319075 / 629544
    const int redMapShare = stats.scoreShare[4][kTeamRed];

    auto snapshot = Next();
    for (int index = 0; index <= 4; ++index) {
        snapshot->scores[static_cast<std::size_t>(index)].redScore = 0;
    }
    Feed(std::move(snapshot));
    EXPECT_EQ(stats.scoreShare[4][kTeamRed], redMapShare);
    EXPECT_EQ(stats.scoreShare[0][kTeamRed], 0);
}

// A snapshot with every score 0 (as an answer without scores reads) keeps
// the shares of the snapshot before and counts no points.
TEST_F(SnapshotPassTest, AllZeroScoresKeepTheSharesAndCountNothing) {
    Start(kTeamGreen);
    Feed(Next());
    auto snapshot = Next();
    for (CWvWScore& score : snapshot->scores) {
        score.redScore = 0;
        score.blueScore = 0;
        score.greenScore = 0;
    }
    Feed(std::move(snapshot));
    const CMatchStatistics& stats = engine.Statistics();
    EXPECT_EQ(stats.scoreShare[1][kTeamGreen], 353);
    EXPECT_EQ(stats.scoreShare[0][kTeamGreen], 507);
    EXPECT_FALSE(stats.tickDetected);
    for (std::size_t map = 0; map <= 4; ++map) {
        for (const int team : {kTeamGreen, kTeamBlue, kTeamRed}) {
            EXPECT_EQ(stats.killPoints[map][static_cast<std::size_t>(team)], 0) << map;
            EXPECT_EQ(stats.tickPoints[map][static_cast<std::size_t>(team)], 0) << map;
        }
    }
}

// Score gains of the four maps (each split evenly over the three teams where
// possible) decide whether the snapshot carries a tick.
struct CTickCase {
    std::array<int, 4> mapGain;
    bool tick;
    std::array<int, 4> killPoints; // what remains of each gain after the tick
};

// Green's points per tick in the recorded document, by hand: green
// borderland 5 camps and 2 towers (45), blue borderland a camp and a tower
// (15), red borderland 3 camps (15), Eternal Battlegrounds a camp and a keep (30).
constexpr std::array<int, 4> kGreenTick = {45, 15, 15, 30};

class TickTest : public CEngineHarness, public ::testing::WithParamInterface<CTickCase> {};

TEST_P(TickTest, TickNeedsAllFourMapsAtTheirThresholds) {
    const CTickCase& c = GetParam();
    Start(kTeamGreen);
    Feed(Next());
    const CMatchStatistics& stats = engine.Statistics();
    const TimeSec now = clock.Now();
    auto snapshot = Next();
    for (std::size_t map = 1; map <= 4; ++map) {
        snapshot->scores[map].greenScore += c.mapGain[map - 1]; // all gained by green
    }
    Feed(std::move(snapshot));
    EXPECT_EQ(stats.tickDetected, c.tick);
    EXPECT_EQ(engine.State().tickCount, c.tick ? 1 : 0);
    for (std::size_t map = 1; map <= 4; ++map) {
        EXPECT_EQ(stats.tickPoints[map][kTeamGreen], c.tick ? kGreenTick[map - 1] : 0) << map;
        EXPECT_EQ(stats.killPoints[map][kTeamGreen], c.killPoints[map - 1]) << map;
        EXPECT_EQ(stats.killPoints[map][kTeamBlue], 0);
    }
    if (c.tick) {
        EXPECT_EQ(engine.State().nextTickNotBefore, now + 13 * 60);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TickTest,
    ::testing::Values(CTickCase{{150, 150, 140, 300}, false, {150, 150, 140, 300}},
                      CTickCase{{150, 145, 160, 270}, true, {105, 130, 145, 240}},
                      CTickCase{{145, 145, 145, 260}, true, {100, 130, 130, 230}},
                      CTickCase{{145, 145, 145, 259}, false, {145, 145, 145, 259}},
                      CTickCase{{0, 0, 0, 0}, false, {0, 0, 0, 0}}));

TEST_F(SnapshotPassTest, ExtremeScoresStayInRange) {
    Start(kTeamGreen);
    auto snapshot = Next();
    snapshot->scores[1].greenScore = std::numeric_limits<std::int32_t>::min();
    Feed(std::move(snapshot));
    snapshot = Next();
    snapshot->scores[1].greenScore = std::numeric_limits<std::int32_t>::max();
    Feed(std::move(snapshot));
    const CMatchStatistics& stats = engine.Statistics();
    EXPECT_EQ(stats.killPoints[1][kTeamGreen], std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(stats.sinceTracking.kill[1][kTeamGreen], std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(stats.tickDetected);
}

TEST_F(SnapshotPassTest, KillPointsFeedSplitSumsAndActivity) {
    Start(kTeamGreen);
    Feed(Next());
    for (int round = 0; round < 3; ++round) {
        auto snapshot = Next();
        snapshot->scores[2].blueScore = base->scores[2].blueScore + 7 * (round + 1);
        Feed(std::move(snapshot));
    }
    const CMatchStatistics& stats = engine.Statistics();
    EXPECT_EQ(stats.sinceTracking.kill[2][kTeamBlue], 21);
    EXPECT_EQ(stats.sinceTracking.kill[0][kTeamBlue], 21);
    EXPECT_EQ(stats.lastHour.kill[2][kTeamBlue], 21);
    EXPECT_EQ(stats.lastHour.Total(2, kTeamBlue), 21);
    const CActivity& activity =
        engine.State()
            .working.killActivity[static_cast<std::size_t>(CWvWMatch::ActivitySlot(kTeamBlue, 2))];
    EXPECT_EQ(activity.state, 1);
    EXPECT_EQ(activity.amount, 7);
}

TEST_F(SnapshotPassTest, ShrinkingQueryIntervalDropsOldSamplesAtOnce) {
    options.queryTime = 5;
    Start(kTeamGreen);
    Feed(Next());
    // 200 snapshots each with one kill point for red on map 4.
    for (int round = 1; round <= 200; ++round) {
        auto snapshot = Next();
        snapshot->scores[4].redScore = base->scores[4].redScore + round;
        Feed(std::move(snapshot), 5);
    }
    EXPECT_EQ(engine.HourlyWindow().Length(), 720);
    EXPECT_EQ(engine.Statistics().lastHour.kill[4][kTeamRed], 200);
    engine.SetQueryInterval(30);
    EXPECT_EQ(engine.HourlyWindow().Length(), 120);
    EXPECT_EQ(engine.Statistics().lastHour.kill[4][kTeamRed], 120);
    EXPECT_EQ(engine.Statistics().sinceTracking.kill[4][kTeamRed], 200);
}

TEST_F(SnapshotPassTest, ResetTrackingClearsStateAndViews) {
    Start(kTeamGreen);
    Feed(Next());
    auto snapshot = Next();
    At(*snapshot, kTowerBlue).owner = kTeamGreen;
    Feed(std::move(snapshot));
    views.ClearEvents();
    engine.ResetTracking();

    EXPECT_FALSE(engine.IsTracking());
    EXPECT_EQ(Objective(kTowerBlue).captureCount, 0);
    EXPECT_EQ(Objective(kTowerBlue).owner, 0);
    EXPECT_EQ(Objective(kTowerBlue).name, u"Aldon's Ledge");
    EXPECT_EQ(engine.Statistics().ppt[0][kTeamGreen], 0);
    EXPECT_EQ(engine.HourlyWindow().Count(), 0);
    EXPECT_EQ(engine.State().trackingSince, CLocalTime::Sentinel());
    EXPECT_EQ(views.objectiveTexts[kTowerBlue][0], u"00:00:00");
    EXPECT_EQ(views.OfKind("time_left").at(0).texts[0], u"No Match Active");
    EXPECT_EQ(views.OfKind("chart_clear").size(), 1u);
    EXPECT_EQ(views.OfKind("timer_stop").at(0).numbers[0], 169);
}

} // namespace
} // namespace velmora::test
