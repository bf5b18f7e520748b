/*
 * Tests CPositionTable. ToContinent turns a map id and metre position into continent units through
 * that map's rectangles, and ToCanvas goes on to canvas pixels. Add inserts or replaces a map
 * after checking its numbers, and CanvasRect gives a map's pixel rectangle. Unknown maps,
 * non-finite or oversized floats and zero continent coordinates give no result.
 */
#include "core/map/PositionTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

// One map, a metre position, and the continent and canvas points it must give.
struct CConversionCase {
    const char* name;
    std::uint32_t map;
    float x, z;
    CContinentPoint continent;
    CCanvasPoint canvas;
};

class PositionConversionTest : public ::testing::TestWithParam<CConversionCase> {};

// Canvas x is continent x / 8 - 512 and canvas y is continent y / 8 - 1024, in integer division.
// 10494 / 8 = 1311, minus 512 gives 799; 14334 / 8 = 1791, minus 1024 gives 767.
TEST_P(PositionConversionTest, MetresBecomeContinentUnitsAndCanvasPixels) {
    const CConversionCase& c = GetParam();
    // Standard holds the four maps 38, 94, 95 and 96. Map 38's continent origin is (8958, 12798),
    // and half of 3072 added to it gives the centre (10494, 14334).
    const CPositionTable table = CPositionTable::Standard();
    const auto continent = table.ToContinent({c.map, c.x, c.z});
    ASSERT_TRUE(continent.has_value());
    EXPECT_EQ(*continent, c.continent);
    const auto canvas = table.ToCanvas({c.map, c.x, c.z});
    ASSERT_TRUE(canvas.has_value());
    EXPECT_EQ(*canvas, c.canvas);
}

// Worked by hand. The centre of a map is its continent origin plus half its
// continent size; z grows northwards, canvas y southwards.
//   38 at (100, -200) m: 3937 and -7874 inches; 40801 / 73728 * 3072 = 1700.04,
//   (1 - 28990 / 73728) * 3072 = 1864.08.
//   38 at (-0.02, 0) m: -0.79 inches truncates to 0, not -1.
INSTANTIATE_TEST_SUITE_P(
    Maps, PositionConversionTest,
    ::testing::Values(
        CConversionCase{"EternalCentre", 38, 0.0f, 0.0f, {10494, 14334}, {799, 767}},
        CConversionCase{"RedCentre", 94, 0.0f, 0.0f, {10494, 10750}, {799, 319}},
        CConversionCase{"GreenCentre", 95, 0.0f, 0.0f, {6910, 13310}, {351, 639}},
        CConversionCase{"BlueCentre", 96, 0.0f, 0.0f, {14078, 12670}, {1247, 559}},
        CConversionCase{"EternalOffCentre", 38, 100.0f, -200.0f, {10658, 14662}, {820, 808}},
        CConversionCase{"TruncatesTowardZero", 38, -0.02f, 0.0f, {10494, 14334}, {799, 767}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PositionTableTest, FloatsThatAreNoPositionGiveNone) {
    const CPositionTable table = CPositionTable::Standard();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // NaN, infinities and finite values far outside any map all give none. 100001 m on map 94 is
    // refused as well.
    for (const CLinkPosition& position :
         {CLinkPosition{38, nan, 0.0f}, CLinkPosition{38, 0.0f, nan}, CLinkPosition{38, inf, 0.0f},
          CLinkPosition{38, 0.0f, -inf}, CLinkPosition{38, 3.0e38f, 0.0f},
          CLinkPosition{38, 0.0f, -1.0e12f}, CLinkPosition{94, 100001.0f, 0.0f}}) {
        // Both conversions must refuse, so ToCanvas cannot succeed where ToContinent fails.
        EXPECT_FALSE(table.ToContinent(position).has_value()) << position.x << " " << position.z;
        EXPECT_FALSE(table.ToCanvas(position).has_value()) << position.x << " " << position.z;
    }
}

TEST(PositionTableTest, MapsOutsideTheTableHaveNoPosition) {
    const CPositionTable table = CPositionTable::Standard();
    // Maps absent from Standard give none, including 0 and the largest id.
    for (std::uint32_t map : {0u, 15u, 1099u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(table.ToCanvas({map, 0.0f, 0.0f}).has_value()) << map;
    }
}

TEST(PositionTableTest, TheTableTakesFurtherMapsAndReplacesKnownOnes) {
    CPositionTable table = CPositionTable::Standard();
    // A map of 40960 x 40960 inches whose continent rectangle starts at (8192, 8192).
    EXPECT_TRUE(table.Add({1099, -20480, -20480, 40960, 40960, 1280, 1280, 8192, 8192}));
    // 8192 + 640 = 8832 -> 1104 - 512 and 1104 - 1024.
    EXPECT_EQ(table.ToCanvas({1099, 0.0f, 0.0f}), (CCanvasPoint{592, 80}));
    // Standard's four maps plus the new one.
    EXPECT_EQ(table.Maps().size(), 5u);

    // Adding a known id replaces its entry, and the new rectangle is used from then on.
    EXPECT_TRUE(table.Add({38, -36864, -36864, 73728, 73728, 3072, 3072, 8192, 12288}));
    EXPECT_EQ(table.Maps().size(), 5u);
    // 8192 + 1536 = 9728 -> 1216 - 512; 12288 + 1536 = 13824 -> 1728 - 1024.
    EXPECT_EQ(table.ToCanvas({38, 0.0f, 0.0f}), (CCanvasPoint{704, 704}));
}

TEST(PositionTableTest, RectanglesWithoutAreaOrWithBadNumbersAreRefused) {
    CPositionTable table;
    // A zero width, a negative height and a NaN origin are each refused, and the table stays
    // empty.
    EXPECT_FALSE(table.Add({7, 0, 0, 0, 100, 10, 10, 0, 0}));
    EXPECT_FALSE(table.Add({7, 0, 0, 100, -5, 10, 10, 0, 0}));
    EXPECT_FALSE(table.Add({7, std::nanf(""), 0, 100, 100, 10, 10, 0, 0}));
    EXPECT_TRUE(table.Maps().empty());
    EXPECT_FALSE(table.ToCanvas({7, 0.0f, 0.0f}).has_value());
}

// (0, 0) m is the map rectangle's west edge, so continent x is 0.
TEST(PositionTableTest, ContinentCoordinatesOfZeroAreNoCanvasPoint) {
    CPositionTable table;
    // The map's continent rectangle starts at x 0: its west edge lands on 0.
    ASSERT_TRUE(table.Add({9, 0, 0, 1000, 1000, 100, 100, 0, 5000}));
    // ToContinent still gives a point; only ToCanvas treats a zero coordinate as no position.
    EXPECT_TRUE(table.ToContinent({9, 0.0f, 0.0f}).has_value());
    EXPECT_FALSE(table.ToCanvas({9, 0.0f, 0.0f}).has_value());
}

// The rectangle is the map's continent rectangle divided by 8 and shifted like a point. For 38,
// 3072 / 8 = 384 pixels a side: 607 + 384 = 991 and 575 + 384 = 959.
TEST(PositionTableTest, CanvasRectanglesOfTheFourMapsHoldTheirCentres) {
    const CPositionTable table = CPositionTable::Standard();
    // 8958 / 8 - 512 = 607, (8958 + 3072) / 8 - 512 = 991; 12798 / 8 - 1024 = 575.
    EXPECT_EQ(CPositionTable::CanvasRect(*table.Find(38)), (CCanvasRect{607, 575, 991, 959}));
    // Red: 9214 / 8 - 512 = 639, 8958 / 8 - 1024 = 95, 320 x 448 pixels.
    EXPECT_EQ(CPositionTable::CanvasRect(*table.Find(94)), (CCanvasRect{639, 95, 959, 543}));
}

} // namespace
} // namespace velmora
