/*
 * Checks how CObjectiveSlotRule, loaded from the shipped slot file, turns a home and a list of
 * objective references into slot numbers 1 to 76, with 0 for each objective it leaves out.
 * AssignMap marks every slot it gives in a caller-owned bitset and counts left-out objectives by
 * cause in a CV2SlotDiagnostic. Passing the same bitset to a later call keeps that call off slots
 * already given. Places on the centre and alpine maps go one to one to slots, while a desert
 * borderland is filled kind by kind from the home's slots in ascending id order. Parse and Load
 * give no rule at all for each damaged text tried here.
 */
#include "core/v2/ObjectiveSlotRule.h"
#include "core/model/Codes.h"
#include "core/text/FileBytes.h"
#include "support/Fixtures.h"
#include "support/V2Expectations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Loads the shipped file. A failed load records a test failure and falls back to a
// default-constructed rule, so the calling test still runs.
CObjectiveSlotRule Shipped() {
    auto rule = CObjectiveSlotRule::Load(DataDir() / "objectives");
    EXPECT_TRUE(rule.has_value());
    return rule.value_or(CObjectiveSlotRule{});
}

// One objective alone on a map of the home.
int SlotOf(const CObjectiveSlotRule& rule, int home, int mapId, int number, EV2Kind kind) {
    // Fresh for each call, so no slot is taken before this objective. Its size lets slots 1 to 76
    // index it directly.
    std::bitset<77> taken;
    CV2SlotDiagnostic diagnostic;
    const CV2ObjectiveRef ref{mapId, number, kind};
    // A span of one element gives a result of one slot, read back with at(0).
    return rule.AssignMap(home, std::span(&ref, 1), taken, diagnostic).at(0);
}

// Cross-checks the rule against an independently built table of 76 places. Each place is asked for
// as a keep on the map the table ships for that slot, and the rule must also report that map as
// the slot's shipped map.
TEST(ObjectiveSlotRule, TheShippedFileAgreesWithTheSourceNotesOfEveryObjective) {
    const CObjectiveSlotRule rule = Shipped();
    const auto independent = CIndependentSlots::Load();
    ASSERT_EQ(independent.byPlace.size(), 76u);
    for (const auto& [key, slot] : independent.byPlace) {
        const auto& [home, place] = key;
        const int mapId = independent.shippedMap.at(slot);
        EXPECT_EQ(SlotOf(rule, MapCode(home), mapId, place, EV2Kind::Keep), slot)
            << home << " " << mapId << "-" << place;
        EXPECT_TRUE(rule.IsShippedMap(slot, mapId));
    }
}

// A slot of 0 means the rule gives the place no slot.
struct CPlaceCase {
    int home;
    int mapId;
    int number;
    int slot;
};

TEST(ObjectiveSlotRule, PlacesOfEternalBattlegroundsAndAlpineBorderlands) {
    const CObjectiveSlotRule rule = Shipped();
    // Every case passes Tower, yet place 37 on map 94 is a red keep, so on these maps the place
    // number alone decides the slot. An alpine map id under any borderland home resolves to that
    // home's slot: 94-32 under green gives 41, as 95-32 does. Map 38 places above 22 and alpine
    // maps under the centre home get 0.
    const CPlaceCase cases[] = {
        {kMapCenter, 38, 1, 1},
        {kMapCenter, 38, 9, 9},
        {kMapCenter, 38, 22, 22},
        {kMapRed, 94, 32, 32},
        {kMapRed, 94, 66, 66},
        {kMapGreen, 95, 32, 41},
        {kMapBlue, 96, 37, 23},
        {kMapBlue, 96, 62, 71},
        {kMapGreen, 95, 50, 55},
        // An alpine map under another home goes to that home's slot of the place.
        {kMapGreen, 94, 32, 41},
        {kMapRed, 96, 37, 37},
        {kMapBlue, 95, 33, 27},
        // Outside the rule.
        {kMapCenter, 38, 23, 0},
        {kMapCenter, 38, 123, 0},
        {kMapCenter, 95, 32, 0},
        {kMapRed, 94, 112, 0},
        {kMapRed, 94, 1, 0},
        {kMapUnknown, 94, 32, 0},
    };
    for (const CPlaceCase& c : cases) {
        EXPECT_EQ(SlotOf(rule, c.home, c.mapId, c.number, EV2Kind::Tower), c.slot)
            << "home " << c.home << ", " << c.mapId << "-" << c.number;
    }
}

// Slots come back in input order, although assignment goes by ascending id within each kind. The
// third keep id 114 gets red's third keep slot 37, tower 110 gets the fourth tower slot 40, and
// spawn 107 gets 0.
TEST(ObjectiveSlotRule, DesertBorderlandFillsTheHomeSlotsKindByKindInAscendingOrder) {
    const CObjectiveSlotRule rule = Shipped();
    // The red borderland's desert layout, shuffled: keeps 106, 113, 114;
    // towers 102, 104, 105, 110; camps 99, 100, 101, 109, 115, 116; ruins
    // 118..122 (the ids of the recorded matches).
    const std::vector<CV2ObjectiveRef> desert = {
        {1099, 114, EV2Kind::Keep},  {1099, 122, EV2Kind::Ruins}, {1099, 99, EV2Kind::Camp},
        {1099, 110, EV2Kind::Tower}, {1099, 106, EV2Kind::Keep},  {1099, 118, EV2Kind::Ruins},
        {1099, 116, EV2Kind::Camp},  {1099, 102, EV2Kind::Tower}, {1099, 113, EV2Kind::Keep},
        {1099, 100, EV2Kind::Camp},  {1099, 119, EV2Kind::Ruins}, {1099, 104, EV2Kind::Tower},
        {1099, 101, EV2Kind::Camp},  {1099, 120, EV2Kind::Ruins}, {1099, 105, EV2Kind::Tower},
        {1099, 109, EV2Kind::Camp},  {1099, 121, EV2Kind::Ruins}, {1099, 115, EV2Kind::Camp},
        {1099, 107, EV2Kind::Spawn},
    };
    std::bitset<77> taken;
    CV2SlotDiagnostic diagnostic;
    const auto slots = rule.AssignMap(kMapRed, desert, taken, diagnostic);
    // Red keeps 32, 33, 37; towers 35, 36, 38, 40; camps 34, 39, 50..53;
    // ruins 62..66 (from the shipped catalogue).
    EXPECT_THAT(slots, ElementsAreArray({37, 66, 34, 40, 32, 62, 53, 35, 33, 39, 63, 36, 50, 64, 38,
                                         51, 65, 52, 0}));
    EXPECT_EQ(diagnostic.spawns, 1);
    EXPECT_EQ(diagnostic.unknown, 0);
    // 18 slots are taken: all 19 objectives but the spawn.
    EXPECT_EQ(taken.count(), 18u);

    // The same layout as the blue home: blue ruins are 67..71 in slot order.
    std::bitset<77> blueTaken;
    // Uses a fresh bitset but the same diagnostic, so counts from the red call carry over; only
    // the slots are checked here.
    const auto blue = rule.AssignMap(kMapBlue, desert, blueTaken, diagnostic);
    EXPECT_EQ(blue[0], 31); // third keep of 23, 27, 31
    EXPECT_EQ(blue[5], 67); // first ruin
    EXPECT_EQ(blue[1], 71); // last ruin
}

// Slots are listed in input order; the three counts are the expected diagnostic.
struct CLeftOutCase {
    const char* name;
    int home;
    std::vector<CV2ObjectiveRef> objectives;
    std::vector<int> slots;
    int spawns;
    int mercenaries;
    int unknown;
};

TEST(ObjectiveSlotRule, LeftOutObjectivesAreCounted) {
    const CObjectiveSlotRule rule = Shipped();
    // The fourth keep finds green's keep slots 41, 44 and 46 used and is counted as unknown. A
    // repeated desert id or place gets 0 and counts as unknown without using a slot, so tower 6
    // still takes green's second tower slot 45. Under an unknown home a spawn is still counted as
    // a spawn.
    const CLeftOutCase cases[] = {
        {"spawns and mercenaries",
         kMapCenter,
         {{38, 131, EV2Kind::Spawn}, {38, 123, EV2Kind::Mercenary}, {38, 4, EV2Kind::Camp}},
         {0, 0, 4},
         1,
         1,
         0},
        {"a fourth keep on a desert map",
         kMapGreen,
         {{1099, 1, EV2Kind::Keep},
          {1099, 2, EV2Kind::Keep},
          {1099, 3, EV2Kind::Keep},
          {1099, 4, EV2Kind::Keep}},
         {41, 44, 46, 0},
         0,
         0,
         1},
        {"a castle or another kind on a desert map",
         kMapGreen,
         {{1099, 1, EV2Kind::Castle}, {1099, 2, EV2Kind::Other}},
         {0, 0},
         0,
         0,
         2},
        {"the same desert id twice",
         kMapGreen,
         {{1099, 5, EV2Kind::Tower}, {1099, 5, EV2Kind::Tower}, {1099, 6, EV2Kind::Tower}},
         {42, 0, 45},
         0,
         0,
         1},
        {"a place twice",
         kMapRed,
         {{94, 37, EV2Kind::Keep}, {94, 37, EV2Kind::Keep}},
         {37, 0},
         0,
         0,
         1},
        {"an unknown home",
         kMapUnknown,
         {{94, 37, EV2Kind::Keep}, {94, 112, EV2Kind::Spawn}},
         {0, 0},
         1,
         0,
         1},
    };
    for (const CLeftOutCase& c : cases) {
        std::bitset<77> taken;
        CV2SlotDiagnostic diagnostic;
        EXPECT_THAT(rule.AssignMap(c.home, c.objectives, taken, diagnostic),
                    ElementsAreArray(c.slots))
            << c.name;
        EXPECT_EQ(diagnostic.spawns, c.spawns) << c.name;
        EXPECT_EQ(diagnostic.mercenaries, c.mercenaries) << c.name;
        EXPECT_EQ(diagnostic.unknown, c.unknown) << c.name;
        // LeftOut must equal the sum of the three counts.
        EXPECT_EQ(diagnostic.LeftOut(), c.spawns + c.mercenaries + c.unknown) << c.name;
    }
}

TEST(ObjectiveSlotRule, SlotsTakenByAnEarlierMapAreNotGivenAgain) {
    const CObjectiveSlotRule rule = Shipped();
    std::bitset<77> taken;
    CV2SlotDiagnostic diagnostic;
    const std::vector<CV2ObjectiveRef> alpine = {{94, 37, EV2Kind::Keep}};
    const std::vector<CV2ObjectiveRef> desert = {
        {1099, 1, EV2Kind::Keep}, {1099, 2, EV2Kind::Keep}, {1099, 3, EV2Kind::Keep}};
    EXPECT_THAT(rule.AssignMap(kMapRed, alpine, taken, diagnostic), ElementsAre(37));
    // The alpine keep at place 37 took red's slot 37 first. The desert's three keeps therefore
    // find only 32 and 33 free, and the third gets 0 and is counted as unknown.
    EXPECT_THAT(rule.AssignMap(kMapRed, desert, taken, diagnostic), ElementsAre(32, 33, 0));
    EXPECT_EQ(diagnostic.unknown, 1);
}

TEST(ObjectiveSlotRule, DamagedSlotFilesAreNotUsed) {
    // Read with a limit of 65536 bytes.
    const auto shipped =
        ReadFileBytes(DataDir() / "objectives" / CObjectiveSlotRule::kFileName, 1 << 16);
    ASSERT_TRUE(shipped.has_value());
    ASSERT_TRUE(CObjectiveSlotRule::Parse(*shipped).has_value());
    // Damages only the first match. When the pattern is not found, it records a failure and
    // returns the file unchanged, which then also fails the parse check below.
    const auto replace = [&](const std::string& from, const std::string& to) {
        std::string text = *shipped;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // As the replacements show, each line holds five tab-separated fields: slot, home, kind, map
    // id and place. Each case breaks one rule of that layout; place 256 is refused, and so is map
    // 1099 for a blue home slot.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"a slot missing", replace("23\tBlueHome\tKeep\t96\t37\n", "")},
        {"a slot twice", replace("23\tBlueHome", "24\tBlueHome")},
        {"slot 77", replace("76\tGreenHome", "77\tGreenHome")},
        {"an unknown home", replace("23\tBlueHome", "23\tPurpleHome")},
        {"an unknown kind", replace("23\tBlueHome\tKeep", "23\tBlueHome\tSpawn")},
        {"a place twice", replace("96\t37\n", "96\t34\n")},
        {"place 0", replace("96\t37\n", "96\t0\n")},
        {"place above the limit", replace("96\t37\n", "96\t256\n")},
        {"a map that does not fit the home", replace("96\t37\n", "1099\t37\n")},
        {"a sixth field", replace("96\t37\n", "96\t37\tx\n")},
        {"a missing field", replace("\t96\t37\n", "\t37\n")},
        {"not a number", replace("96\t37\n", "96\tthirty\n")},
    };
    for (const auto& [name, text] : damaged) {
        EXPECT_FALSE(CObjectiveSlotRule::Parse(text).has_value()) << name;
    }
    // Line ends and notes do not matter.
    std::string crlf;
    for (const char c : *shipped) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    // CRLF line ends, a leading # note and an empty line are all accepted.
    EXPECT_TRUE(CObjectiveSlotRule::Parse("# note\n\n" + crlf).has_value());
    // A folder without the file gives no rule.
    EXPECT_FALSE(CObjectiveSlotRule::Load(MakeTempDir("slots")).has_value());
}

TEST(ObjectiveSlotRule, EveryBorderlandHomeHasTheSameKindsOfSlots) {
    const CObjectiveSlotRule rule = Shipped();
    for (const int home : {kMapGreen, kMapBlue, kMapRed}) {
        std::map<EV2Kind, int> kinds;
        // Counts slots per home over all 76. Each borderland home must have 3 keeps, 4 towers, 6
        // camps and 5 ruins, the 18 slots a desert map takes above.
        for (int slot = 1; slot <= 76; ++slot) {
            if (rule.Slot(slot).home == home) {
                ++kinds[rule.Slot(slot).kind];
            }
        }
        EXPECT_EQ(
            kinds,
            (std::map<EV2Kind, int>{
                {EV2Kind::Keep, 3}, {EV2Kind::Tower, 4}, {EV2Kind::Camp, 6}, {EV2Kind::Ruins, 5}}))
            << "home " << home;
    }
}

} // namespace
} // namespace velmora::test
