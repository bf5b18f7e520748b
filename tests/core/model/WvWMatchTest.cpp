/*
 * Checks the match model: the word-to-code lookups for teams and maps, the bounds of GetScore,
 * what construction sets, which fields CopyFrom carries from a snapshot into a kept record, which
 * objective facts CopyObjectiveStatus writes into a table, and how an objective's flip time and
 * held time are worked out. The copy tests fill a snapshot by hand and then compare the
 * destination field by field. That shows both what is taken over and what keeps its earlier value.
 */
#include "core/model/WvWMatch.h"
#include "core/model/Codes.h"
#include "core/model/Words.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Lookups match whole words exactly, so the lowercase "red" and "center" and the empty word all
// fall to the unknown result. That result differs between the two lookups: 0 for teams and -1 for
// maps.
TEST(Words, TeamAndMapWordsAreExactAndCaseSensitive) {
    const std::pair<const char16_t*, int> teams[] = {{u"Green", 1}, {u"Blue", 2},    {u"Red", 3},
                                                     {u"red", 0},   {u"Neutral", 0}, {u"", 0}};
    for (const auto& [word, code] : teams) {
        EXPECT_EQ(TeamFromWord(word), code) << "team word";
    }
    const std::pair<const char16_t*, int> maps[] = {{u"GreenHome", 1}, {u"BlueHome", 2},
                                                    {u"RedHome", 3},   {u"Center", 4},
                                                    {u"center", -1},   {u"", -1}};
    for (const auto& [word, code] : maps) {
        EXPECT_EQ(MapFromWord(word), code) << "map word";
    }
}

// GetScore accepts only indices 0 through 4 and hands back the address of that record. Index 5 and
// index -1 give null, so callers must check the pointer before using it.
TEST(WvWMatch, GetScoreGivesRecordsZeroToFourOnly) {
    CWvWMatch match;
    EXPECT_EQ(match.GetScore(0), &match.scores[0]);
    EXPECT_EQ(match.GetScore(4), &match.scores[4]);
    EXPECT_EQ(match.GetScore(5), nullptr);
    EXPECT_EQ(match.GetScore(-1), nullptr);
}

// The time given to the constructor becomes the since of the objectives, checked at ids 1 and 76.
// Meanwhile snapshotTime stays 0 and activity records start in state -1.
TEST(WvWMatch, ConstructionStartsEveryObjectiveAtTheGivenTime) {
    const CWvWMatch match(1234);
    EXPECT_EQ(match.snapshotTime, 0);
    EXPECT_EQ(match.objectives[1].since, 1234);
    EXPECT_EQ(match.objectives[76].since, 1234);
    EXPECT_EQ(match.killActivity[0].state, -1);
}

// CopyFrom takes the names, end time and scores from the snapshot. A world name the snapshot
// leaves empty does not overwrite the record's, so red and green keep their earlier names while
// blue is taken.
TEST(WvWMatch, CopyFromKeepsWorldNamesASnapshotDoesNotCarry) {
    CWvWMatch record;
    record.redWorldName = u"Red World";
    record.greenWorldName = u"Green World";
    CWvWMatch snapshot;
    snapshot.blueWorldName = u"Blue World";
    snapshot.endTime = 99;
    snapshot.scores[2].blueScore = 7;
    snapshot.snapshotTime = 55;
    snapshot.killActivity[3].state = 4;

    record.CopyFrom(snapshot);

    EXPECT_EQ(record.redWorldName, u"Red World");
    EXPECT_EQ(record.greenWorldName, u"Green World");
    EXPECT_EQ(record.blueWorldName, u"Blue World");
    EXPECT_EQ(record.endTime, 99);
    EXPECT_EQ(record.scores[2].blueScore, 7);
    EXPECT_EQ(record.snapshotTime, 0) << "the snapshot time is not copied";
    EXPECT_EQ(record.killActivity[3].state, -1) << "activity records are not copied";
}

// Owner and guild come from the snapshot, but captureCount stays at the destination's 3 rather
// than the snapshot's 8.
TEST(WvWMatch, CopyFromKeepsEachDestinationCaptureCount) {
    CWvWMatch record;
    record.objectives[9].captureCount = 3;
    CWvWMatch snapshot;
    snapshot.objectives[9].owner = kTeamBlue;
    snapshot.objectives[9].captureCount = 8;
    snapshot.objectives[9].guildId = u"G";

    record.CopyFrom(snapshot);

    EXPECT_EQ(record.objectives[9].owner, kTeamBlue);
    EXPECT_EQ(record.objectives[9].guildId, u"G");
    EXPECT_EQ(record.objectives[9].captureCount, 3);
}

// A default snapshot sets no snapshotFacts flags, so only status passes: map, owner and the three
// guild texts replace the table's. Name, type, captureCount and since keep "Lake", tower, 2 and
// 10; the snapshot's since of 500 is dropped.
TEST(WvWMatch, CopyObjectiveStatusLeavesCatalogueAndCountersAlone) {
    ObjectiveTable table;
    table[12].name = u"Lake";
    table[12].type = kTypeTower;
    table[12].captureCount = 2;
    table[12].since = 10;
    CWvWMatch snapshot;
    snapshot.objectives[12].map = kMapRed;
    snapshot.objectives[12].owner = kTeamGreen;
    snapshot.objectives[12].guildId = u"ABC";
    snapshot.objectives[12].guildTag = u"TAG";
    snapshot.objectives[12].guildName = u"Name";
    snapshot.objectives[12].since = 500;

    snapshot.CopyObjectiveStatus(table);

    EXPECT_EQ(table[12].map, kMapRed);
    EXPECT_EQ(table[12].owner, kTeamGreen);
    EXPECT_EQ(table[12].guildId, u"ABC");
    EXPECT_EQ(table[12].guildTag, u"TAG");
    EXPECT_EQ(table[12].guildName, u"Name");
    EXPECT_EQ(table[12].name, u"Lake");
    EXPECT_EQ(table[12].type, kTypeTower);
    EXPECT_EQ(table[12].captureCount, 2);
    EXPECT_EQ(table[12].since, 10);
}

// Each snapshotFacts flag lets its group of catalogue fields overwrite the table; v2Id,
// lastFlipped and claimedAt reach the table for objective 32.
TEST(WvWMatch, CopyObjectiveStatusTakesTheCatalogueFactsASnapshotBrings) {
    CWvWMatch snapshot(10);
    ObjectiveTable table;
    for (auto& objective : table) {
        objective.name = u"Etheron Hills";
        objective.displayName = u"Etheron Hills";
        objective.type = kTypeKeep;
        objective.points = 25;
        objective.x = 947;
        objective.y = 346;
    }
    CWvWObjective& desert = snapshot.objectives[32];
    desert.v2Id = u"1099-106";
    desert.lastFlipped = 7;
    desert.claimedAt = 8;
    desert.name = desert.displayName = u"Blistering Undercroft";
    desert.type = kTypeTower; // as if the document said so
    desert.points = 12;
    desert.x = 654;
    desert.y = 305;
    // Name, position and points are flagged but type is not, so table[32] takes the tower's name,
    // 12 points and 654,305 while keeping kTypeKeep.
    desert.snapshotFacts = CWvWObjective::kSnapshotName | CWvWObjective::kSnapshotPosition |
                           CWvWObjective::kSnapshotPoints;
    CWvWObjective& ebg = snapshot.objectives[1];
    ebg.points = 12;
    ebg.name = u"not taken";
    // Only points are flagged here, so objective 1 brings its 12 points but not its name.
    ebg.snapshotFacts = CWvWObjective::kSnapshotPoints;
    snapshot.objectives[2].points = 99; // the old service brings none

    snapshot.CopyObjectiveStatus(table);
    EXPECT_EQ(table[32].v2Id, u"1099-106");
    EXPECT_EQ(table[32].lastFlipped, 7);
    EXPECT_EQ(table[32].claimedAt, 8);
    EXPECT_EQ(table[32].name, u"Blistering Undercroft");
    EXPECT_EQ(table[32].displayName, u"Blistering Undercroft");
    EXPECT_EQ(table[32].type, kTypeKeep) << "type not brought";
    EXPECT_EQ(table[32].points, 12);
    EXPECT_EQ(table[32].x, 654);
    EXPECT_EQ(table[32].y, 305);
    EXPECT_EQ(table[1].points, 12);
    EXPECT_EQ(table[1].name, u"Etheron Hills");
    EXPECT_EQ(table[2].points, 25);
    EXPECT_EQ(table[2].x, 947);
}

// With nothing recorded, the argument comes back unchanged. Once lastFlipped is 40, the result is
// the smaller of the two: 100 gives 40, 40 gives 40 and 39 gives 39.
TEST(WvWObjective, FlipTimeIsTheServiceTimeUnlessUnknownOrLater) {
    CWvWObjective objective;
    EXPECT_EQ(objective.FlipTime(100), 100);
    objective.lastFlipped = 40;
    EXPECT_EQ(objective.FlipTime(100), 40);
    EXPECT_EQ(objective.FlipTime(40), 40);
    EXPECT_EQ(objective.FlipTime(39), 39);
}

// The first call, with true and kTeamRed, starts Red's interval at 1000. The next call credits the
// 300 elapsed by 1300 to that holder, moves since to 1300 and makes the current owner, Green, the
// holder. Time running backwards is not clamped: 1250 after 1300 subtracts 50 from Green.
TEST(WvWObjective, HeldTimeGoesToTheTeamThatHeldTheInterval) {
    CWvWObjective objective(0);
    objective.UpdateHeldTime(true, kTeamRed, 1000);
    objective.owner = kTeamGreen;
    objective.UpdateHeldTime(false, 0, 1300);
    EXPECT_EQ(objective.heldRed, 300);
    EXPECT_EQ(objective.heldGreen, 0);
    EXPECT_EQ(objective.since, 1300);
    EXPECT_EQ(objective.holder, kTeamGreen) << "the next interval runs for the owner";

    objective.UpdateHeldTime(false, 0, 1250); // a clock that stepped back
    EXPECT_EQ(objective.heldGreen, -50);
}

// With no holder, the 800 that elapsed from 100 to 900 goes to no team, yet since still moves on
// to 900.
TEST(WvWObjective, NeverOwnedObjectiveGainsNoHeldTime) {
    CWvWObjective objective(100);
    objective.UpdateHeldTime(false, 0, 900);
    EXPECT_EQ(objective.heldGreen + objective.heldBlue + objective.heldRed, 0);
    EXPECT_EQ(objective.since, 900);
}

// Score(team) returns a reference to the matching team field. A write through kTeamNone reaches
// none of the three fields and reads back 0. RedScoreText gives the red score as decimal text.
TEST(WvWScore, TeamAccessorsMapTeamCodesToFields) {
    CWvWScore score;
    score.Score(kTeamGreen) = 1;
    score.Score(kTeamBlue) = 2;
    score.Score(kTeamRed) = 3;
    score.Score(kTeamNone) = 9; // goes nowhere
    EXPECT_EQ(score.greenScore, 1);
    EXPECT_EQ(score.blueScore, 2);
    EXPECT_EQ(score.redScore, 3);
    EXPECT_EQ(score.Score(kTeamNone), 0);
    EXPECT_EQ(score.RedScoreText(), u"3");
}

} // namespace
} // namespace velmora
