#include "core/map/MapCanvas.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

struct CClientCase {
    int x, y, width, height;
    int canvasX, canvasY;
};

class ClientToCanvasTest : public ::testing::TestWithParam<CClientCase> {};

TEST_P(ClientToCanvasTest, ScalesTheShownRegionToTheClientArea) {
    const CClientCase& c = GetParam();
    const auto point = CMapCanvas::ClientToCanvas(c.x, c.y, c.width, c.height);
    ASSERT_TRUE(point.has_value());
    EXPECT_EQ(point->x, c.canvasX);
    EXPECT_EQ(point->y, c.canvasY);
}

// Worked by hand: x * 1250 / width + 168, y * 875 / height + 88, truncated.
INSTANTIATE_TEST_SUITE_P(
    Points, ClientToCanvasTest,
    ::testing::Values(CClientCase{0, 0, 1250, 875, 168, 88},
                      CClientCase{1249, 874, 1250, 875, 1417, 962},
                      CClientCase{312, 218, 625, 437, 792, 524},     // 624 + 168, 436.49 + 88
                      CClientCase{1250, 875, 2500, 1750, 793, 525},  // half way
                      CClientCase{999, 699, 1000, 700, 1416, 961})); // 1248.75, 873.75

TEST(MapCanvasTest, AnEmptyClientAreaHasNoCanvasPoint) {
    EXPECT_FALSE(CMapCanvas::ClientToCanvas(10, 10, 0, 875).has_value());
    EXPECT_FALSE(CMapCanvas::ClientToCanvas(10, 10, 1250, 0).has_value());
    EXPECT_FALSE(CMapCanvas::ClientToCanvas(0, 0, 0, 0).has_value());
    EXPECT_FALSE(CMapCanvas::ClientToCanvas(10, 10, -5, 875).has_value());
}

struct CZoomCase {
    int zoom;
    CCanvasRect region;
};

class MiniMapRegionTest : public ::testing::TestWithParam<CZoomCase> {};

TEST_P(MiniMapRegionTest, EveryZoomPositionHasItsRegion) {
    EXPECT_EQ(CMapCanvas::MiniMapRegion(GetParam().zoom), GetParam().region);
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, MiniMapRegionTest,
    ::testing::Values(CZoomCase{0, {198, 104, 1409, 950}}, CZoomCase{1, {33, 431, 636, 845}},
                      CZoomCase{2, {941, 351, 1536, 765}}, CZoomCase{3, {506, 110, 1101, 524}},
                      CZoomCase{4, {570, 625, 1043, 954}}, CZoomCase{7, {0, 0, 1536, 1024}},
                      CZoomCase{5, {0, 0, 1536, 1024}}, CZoomCase{-1, {0, 0, 1536, 1024}}),
    [](const auto& info) {
        const int zoom = info.param.zoom;
        return zoom < 0 ? std::string("ZoomMinus1") : "Zoom" + std::to_string(zoom);
    });

// Which map lies under a mini map point: the middle of each map, the
// overlaps of a borderland's region with the centre's, and the sea between.
TEST(MapCanvasTest, EveryMiniMapPointNamesTheMapBelowIt) {
    struct CCase {
        CCanvasPoint point;
        int map;
    };
    const CCase cases[] = {
        {{334, 638}, 1},
        {{1238, 558}, 2},
        {{803, 317}, 3},
        {{806, 789}, 4},
        {{580, 650}, 1},  // in the green and the centre regions, nearer green's
                          // middle
        {{630, 840}, 4},  // the same overlap, nearer the centre's middle
        {{1030, 640}, 2}, // in the blue and the centre regions, nearer blue's middle
        {{1000, 700}, 4}, // the same overlap, nearer the centre's middle
        {{100, 150}, 0},
        {{1500, 1000}, 0},
        {{-5, 500}, 0},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(CMapCanvas::MapAt(c.point), c.map) << c.point.x << "," << c.point.y;
    }
}

TEST(MapCanvasTest, MiniMapPointsStretchTheZoomRegion) {
    // Zoom 1 shows the green borderland's region {33, 431, 636, 845}.
    EXPECT_EQ(CMapCanvas::MiniMapToCanvas(0, 0, 300, 200, 1), (CCanvasPoint{33, 431}));
    EXPECT_EQ(CMapCanvas::MiniMapToCanvas(150, 100, 300, 200, 1), (CCanvasPoint{334, 638}));
    EXPECT_EQ(CMapCanvas::MapAt(*CMapCanvas::MiniMapToCanvas(150, 100, 300, 200, 4)), 4);
    EXPECT_FALSE(CMapCanvas::MiniMapToCanvas(5, 5, 0, 200, 0).has_value());
}

TEST(MapCanvasTest, ContinentUnitsBecomeCanvasPixelsRoundingTowardZero) {
    // 10494 / 8 = 1311.75, 14334 / 8 = 1791.75.
    EXPECT_EQ(CMapCanvas::FromContinent(10494, 14334), (CCanvasPoint{799, 767}));
    EXPECT_EQ(CMapCanvas::FromContinent(4096, 8192), (CCanvasPoint{0, 0}));
    // Left of the canvas: -7 / 8 is 0, not -1.
    EXPECT_EQ(CMapCanvas::FromContinent(-7, 8199), (CCanvasPoint{-512, 0}));
}

} // namespace
} // namespace velmora
