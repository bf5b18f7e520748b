/*
 * Checks CMapSizing, which keeps a window in a fixed client proportion while it is dragged. It
 * clamps the window between a smallest and a largest size, picks an opening size that fits a
 * screen area, and tells which edge a size change moved. A parametrized suite passes frame sizes,
 * an edge and a dragged rectangle, compares the corrected rectangle, then corrects that result
 * again to show it stays. Further tests pin the limits, the fitting window, stability under any
 * next reported edge over a range of widths, and EdgeOfChange for single edges, corners and moves.
 */
#include "core/map/MapSizing.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The frame sizes are added to the client size to give the window size; the name becomes the
// test's suffix.
struct CSizingCase {
    const char* name;
    int frameWidth, frameHeight;
    ESizingEdge edge;
    CWindowRect dragged;
    CWindowRect corrected;
};

class MapSizingTest : public ::testing::TestWithParam<CSizingCase> {};

TEST_P(MapSizingTest, KeepsTheProportionOfTheWholeWindow) {
    const CSizingCase& c = GetParam();
    const CMapSizing sizing(c.frameWidth, c.frameHeight);
    // Top and bottom drags keep the height and move the right edge: 800 * 1250 / 875 = 1142.8,
    // truncated to 1142. Left and right drags keep the width and move the bottom. Corner drags
    // keep the width and move the dragged side's top or bottom. At the largest width, 1542 * 875 /
    // 1250 = 1079.4 gives a height of 1079.
    const CWindowRect corrected = sizing.Correct(c.edge, c.dragged);
    // Edges are compared one by one, so a failure names the edge that differs.
    EXPECT_EQ(corrected.left, c.corrected.left);
    EXPECT_EQ(corrected.top, c.corrected.top);
    EXPECT_EQ(corrected.right, c.corrected.right);
    EXPECT_EQ(corrected.bottom, c.corrected.bottom);
    // A corrected rectangle is left as it is.
    EXPECT_EQ(sizing.Correct(c.edge, corrected), corrected);
}

// Without a frame the proportion is 1250 : 875 (10 : 7). With a frame of
// 16 x 39 it is 1266 : 914; 739 * 1266 / 914 = 1023.6 and
// 1023 * 914 / 1266 = 738.6.
INSTANTIATE_TEST_SUITE_P(
    Edges, MapSizingTest,
    ::testing::Values(
        CSizingCase{
            "BottomTallerWidens", 0, 0, ESizingEdge::Bottom, {0, 0, 1000, 800}, {0, 0, 1142, 800}},
        CSizingCase{"BottomShorterNarrows",
                    0,
                    0,
                    ESizingEdge::Bottom,
                    {100, 50, 1350, 750},
                    {100, 50, 1100, 750}},
        CSizingCase{"TopMovesTheRightEdge",
                    0,
                    0,
                    ESizingEdge::Top,
                    {100, 225, 1350, 925},
                    {100, 225, 1100, 925}},
        CSizingCase{"RightMovesTheBottomEdge",
                    0,
                    0,
                    ESizingEdge::Right,
                    {100, 50, 1100, 925},
                    {100, 50, 1100, 750}},
        CSizingCase{"LeftMovesTheBottomEdge",
                    0,
                    0,
                    ESizingEdge::Left,
                    {350, 50, 1350, 925},
                    {350, 50, 1350, 750}},
        CSizingCase{"TopLeftCornerMovesTheTop",
                    0,
                    0,
                    ESizingEdge::TopLeft,
                    {350, 100, 1350, 925},
                    {350, 225, 1350, 925}},
        CSizingCase{"TopRightCornerMovesTheTop",
                    0,
                    0,
                    ESizingEdge::TopRight,
                    {100, 100, 1100, 925},
                    {100, 225, 1100, 925}},
        CSizingCase{"BottomLeftCornerMovesTheBottom",
                    0,
                    0,
                    ESizingEdge::BottomLeft,
                    {350, 50, 1350, 500},
                    {350, 50, 1350, 750}},
        CSizingCase{"BottomRightCornerMovesTheBottom",
                    0,
                    0,
                    ESizingEdge::BottomRight,
                    {100, 50, 1100, 800},
                    {100, 50, 1100, 750}},
        CSizingCase{
            "FrameCounts", 16, 39, ESizingEdge::Bottom, {0, 0, 1266, 739}, {0, 0, 1023, 739}},
        CSizingCase{"FrameCountsForEdges",
                    16,
                    39,
                    ESizingEdge::Right,
                    {0, 0, 1023, 914},
                    {0, 0, 1023, 738}},
        // Limits: the smallest client 625 x 437, the largest window 1542 x 1080.
        CSizingCase{"BelowTheSmallestHeight",
                    0,
                    0,
                    ESizingEdge::Bottom,
                    {0, 0, 1250, 300},
                    {0, 0, 625, 437}},
        CSizingCase{"BelowTheSmallestHeightFromTheTop",
                    0,
                    0,
                    ESizingEdge::Top,
                    {0, 600, 1250, 900},
                    {0, 463, 625, 900}},
        CSizingCase{"BelowTheSmallestWidthFromTheLeft",
                    0,
                    0,
                    ESizingEdge::Left,
                    {900, 0, 1400, 875},
                    {775, 0, 1400, 437}},
        CSizingCase{"BeyondTheLargestWidth",
                    0,
                    0,
                    ESizingEdge::Right,
                    {0, 0, 2000, 875},
                    {0, 0, 1542, 1079}},
        CSizingCase{"BeyondTheLargestHeight",
                    0,
                    0,
                    ESizingEdge::Bottom,
                    {0, 0, 1250, 1300},
                    {0, 0, 1542, 1079}}),
    [](const auto& info) { return std::string(info.param.name); });

// 641 and 476 are the smallest client, 625 x 437, plus the 16 x 39 frame.
TEST(MapSizingLimitsTest, SmallestWindowHoldsTheSmallestClientAreaAndTheProportion) {
    // 476 * 1266 / 914 = 659.3: rounded up, 660 gives a height of 476.5.
    const CMapSizing sizing(16, 39);
    EXPECT_EQ(sizing.MinWindowWidth(), 641);
    EXPECT_EQ(sizing.MinWindowHeight(), 476);
    const CWindowRect corrected = sizing.Correct(ESizingEdge::Right, {0, 0, 100, 100});
    // The width rises past 641 to 660 because the proportion needs it at the smallest height.
    EXPECT_EQ(corrected, (CWindowRect{0, 0, 660, 476}));
}

// A screen area too small for the default window (a 1366 x 768 laptop less
// its panel) gets the largest window in the proportion that fits, which a
// later drag does not correct again; the smallest window is the floor.
TEST(MapSizingLimitsTest, TheOpeningWindowFitsTheScreenArea) {
    // In these cases, a window bounded by the area's height comes out one pixel shorter than the
    // area: 768 gives 767.
    const CMapSizing sizing(16, 39);
    struct CCase {
        int areaWidth;
        int areaHeight;
        std::pair<int, int> window;
    };
    const CCase cases[] = {
        {1920, 1040, {1266, 914}}, // the default client size of 1250 x 875
        {1366, 728, {1008, 727}},  {1366, 768, {1063, 767}}, {1000, 1040, {1000, 721}},
        {800, 480, {664, 479}},    {600, 400, {660, 476}},
    };
    for (const CCase& c : cases) {
        const auto window = sizing.FittingWindow(c.areaWidth, c.areaHeight);
        EXPECT_EQ(window, c.window) << c.areaWidth << "x" << c.areaHeight;
        const CWindowRect rect{0, 0, window.first, window.second};
        // Correcting a fitting window leaves it unchanged, so the first drag does not jump.
        EXPECT_EQ(sizing.Correct(ESizingEdge::BottomRight, rect), rect) << c.areaWidth;
    }
}

TEST(MapSizingLimitsTest, ACorrectedSizeStaysWhateverEdgeIsReportedNext) {
    // A correction comes back as a new size change, which may look like a
    // drag of another edge: it must not move the window by another pixel.
    for (const auto& [frameWidth, frameHeight] : {std::pair{0, 0}, std::pair{16, 39}}) {
        const CMapSizing sizing(frameWidth, frameHeight);
        // The widths run from below the smallest window to above the largest, for both a frameless
        // and a framed window.
        for (int width = 500; width <= 1700; ++width) {
            const CWindowRect dragged{0, 0, width, 700};
            const CWindowRect corrected = sizing.Correct(ESizingEdge::Right, dragged);
            for (ESizingEdge next :
                 {ESizingEdge::Bottom, ESizingEdge::Top, ESizingEdge::Left, ESizingEdge::TopLeft}) {
                // ASSERT stops at the first failing width instead of reporting hundreds.
                ASSERT_EQ(sizing.Correct(next, corrected), corrected) << width;
            }
            ASSERT_GE(corrected.Width(), sizing.MinWindowWidth());
            ASSERT_GE(corrected.Height(), sizing.MinWindowHeight());
            ASSERT_LE(corrected.Width(), CMapSizing::kMaxWindowWidth);
            ASSERT_LE(corrected.Height(), CMapSizing::kMaxWindowHeight);
        }
    }
}

struct CEdgeCase {
    CWindowRect before;
    CWindowRect after;
    std::optional<ESizingEdge> edge;
};

class EdgeOfChangeTest : public ::testing::TestWithParam<CEdgeCase> {};

// Edges that kept their place decide the result; when both sides of an axis move, the right or
// bottom edge counts.
TEST_P(EdgeOfChangeTest, TheEdgesThatStayTellWhichOneMoved) {
    EXPECT_EQ(CMapSizing::EdgeOfChange(GetParam().before, GetParam().after), GetParam().edge);
}

// Shared starting rectangle; each case changes some of its edges.
constexpr CWindowRect kBefore{100, 100, 1100, 800};

INSTANTIATE_TEST_SUITE_P(
    Changes, EdgeOfChangeTest,
    ::testing::Values(CEdgeCase{kBefore, {100, 100, 1200, 800}, ESizingEdge::Right},
                      CEdgeCase{kBefore, {50, 100, 1100, 800}, ESizingEdge::Left},
                      CEdgeCase{kBefore, {100, 100, 1100, 900}, ESizingEdge::Bottom},
                      CEdgeCase{kBefore, {100, 20, 1100, 800}, ESizingEdge::Top},
                      CEdgeCase{kBefore, {50, 20, 1100, 800}, ESizingEdge::TopLeft},
                      CEdgeCase{kBefore, {100, 20, 1200, 800}, ESizingEdge::TopRight},
                      CEdgeCase{kBefore, {50, 100, 1100, 900}, ESizingEdge::BottomLeft},
                      CEdgeCase{kBefore, {100, 100, 1200, 900}, ESizingEdge::BottomRight},
                      // Moved and resized at once: the right and bottom edges.
                      CEdgeCase{kBefore, {0, 0, 1200, 900}, ESizingEdge::BottomRight},
                      CEdgeCase{kBefore, {300, 300, 1300, 1000}, std::nullopt},
                      CEdgeCase{kBefore, kBefore, std::nullopt}));

} // namespace
} // namespace velmora
