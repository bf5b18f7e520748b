#include "support/Fixtures.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/model/MatchDetailsReader.h"
#include "core/siege/SiegeTable.h"
#include "core/text/Utf8Decoder.h"
#include "core/tracking/DashboardEngine.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmora::test {
namespace {

void SetPlace(CSiegeTable& table, int id, int x, int y, int hitSize) {
    CSiegePlace& place = table.Places()[static_cast<std::size_t>(id)];
    place.id = id;
    place.x = x;
    place.y = y;
    place.hitSize = hitSize;
}

struct CPointCase {
    int x;
    int y;
    int id;
};

// Squares: 5 around (100, 100) and 9 around (105, 100), both 20 wide, and
// 80 around (500, 500), 60 wide. Left and top edges are inside, right and
// bottom edges outside; where squares overlap the lower id wins.
TEST(SiegeTableTest, FindPlaceAtTakesTheFirstSquareHoldingThePoint) {
    CSiegeTable table;
    SetPlace(table, 5, 100, 100, 20);
    SetPlace(table, 9, 105, 100, 20);
    SetPlace(table, 80, 500, 500, 60);
    const CPointCase cases[] = {
        {100, 100, 5}, {90, 90, 5},   {109, 109, 5}, {110, 100, 9},    {114, 109, 9},
        {115, 100, 0}, {89, 100, 0},  {100, 110, 0}, {470, 470, 80},   {529, 529, 80},
        {530, 500, 0}, {500, 530, 0}, {0, 0, 0},     {-512, -1024, 0},
    };
    for (const CPointCase& c : cases) {
        EXPECT_EQ(table.FindPlaceAt(c.x, c.y), c.id) << c.x << "," << c.y;
    }
}

// With the shipped catalogue (expected ids worked out from the data file):
// Overlook (1) is 76 wide around (833, 683) and covers Ogrewatch Cut (19) at
// (864, 707); the fixed place 77 is 60 wide around (353, 540); the point of
// a player at the centre of the Eternal Battlegrounds, (799, 767), lies in
// place 9's square.
TEST(SiegeTableTest, FindPlaceAtOverTheShippedCatalogue) {
    CSiegeTable table;
    CObjectiveCatalogue catalogue(DataDir() / "objectives");
    CCatalogueTargets targets;
    targets.siege = &table.Places();
    ASSERT_EQ(catalogue.LoadObjectiveCatalogue(false, targets), 0);
    const CPointCase cases[] = {
        {833, 683, 1}, {795, 645, 1}, {870, 682, 1},    {871, 683, 0},
        {794, 645, 0}, {864, 707, 1}, {353, 540, 77},   {382, 569, 77},
        {383, 540, 0}, {799, 767, 9}, {-512, -1024, 0},
    };
    for (const CPointCase& c : cases) {
        EXPECT_EQ(table.FindPlaceAt(c.x, c.y), c.id) << c.x << "," << c.y;
    }
    EXPECT_EQ(table.Place(77).name, u"Citadel (Green)");
    EXPECT_EQ(table.Place(0).id, 0);
    EXPECT_EQ(table.Place(89).id, 0); // outside the table: the empty entry
}

TEST(SiegeTableTest, RefreshKeepsTenSiegeKindBitsAndShiftMovesRunningCountdowns) {
    CSiegeTable table;
    ASSERT_TRUE(table.Refresh(3, 1000, 0xFFFF));
    EXPECT_EQ(table.Reset(3).siegeKinds, 0x3FF);
    EXPECT_EQ(table.Reset(3).active, 1);
    table.MutableReset(4).resetTime = 500; // not running
    table.ShiftActiveResets(-60);
    EXPECT_EQ(table.Reset(3).resetTime, 940);
    EXPECT_EQ(table.Reset(4).resetTime, 500);
    EXPECT_FALSE(table.Refresh(-3, 1000, 1));
}

// The table handed to the dashboard engine: each snapshot gives the
// objectives' entries their map codes; the fixed places keep theirs.
TEST(SiegeTableTest, SnapshotsGiveTheObjectivesTheirMapCodes) {
    CManualClock clock(1400000000);
    CDashboardEngine engine(clock, CDashboardViews{});
    CSiegeTable table;
    CObjectiveCatalogue catalogue(DataDir() / "objectives");
    CCatalogueTargets targets;
    targets.table = &engine.MutableState().objectives;
    targets.siege = &table.Places();
    ASSERT_EQ(catalogue.LoadObjectiveCatalogue(false, targets), 0);
    engine.MutableState().previousObjectives = engine.State().objectives;
    engine.SetSiegeTable(&table.Places());
    engine.ToggleTracking();
    EXPECT_EQ(table.Place(1).map, 0);

    CIdOnlyGuildResolver guilds;
    auto snapshot = CMatchDetailsReader::ReadDocument(
        CUtf8Decoder::Decode(ReadFixture("match_details-01.json")), clock.Now(), guilds);
    ASSERT_NE(snapshot, nullptr);
    std::array<int, 77> maps{};
    for (int id = 1; id <= 76; ++id) {
        maps[static_cast<std::size_t>(id)] = snapshot->objectives[static_cast<std::size_t>(id)].map;
    }
    engine.OnMatchSnapshot(std::move(snapshot));
    int mapped = 0;
    for (int id = 1; id <= 76; ++id) {
        EXPECT_EQ(table.Place(id).map, maps[static_cast<std::size_t>(id)]) << id;
        mapped += table.Place(id).map != 0;
    }
    EXPECT_GT(mapped, 0);
    EXPECT_EQ(table.Place(77).map, 1);
    EXPECT_EQ(table.Place(88).map, 4);
}

} // namespace
} // namespace velmora::test
