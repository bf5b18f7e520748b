/*
 * Tests the window placement checks. IsOnAScreen decides whether a stored position is usable on
 * the given screen areas, and FarEdge adds a size to an edge, clamping the sum to the 32-bit int
 * range.
 */
#include "core/settings/WindowPlacement.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmora {
namespace {

// Two screens side by side, the second one lower: 1920 x 1080 at (0, 0) and
// 1280 x 1024 at (1920, 200). The window is 910 x 752.
TEST(WindowPlacement, AStoredPlaceCountsOnlyWithItsTopEdgeOnAScreen) {
    // Each area is x, y, width, height, so together the screens span x from 0 to 3200.
    const std::vector<CScreenArea> screens = {{0, 0, 1920, 1080}, {1920, 200, 1280, 1024}};
    struct CCase {
        const char* what;
        std::int64_t x;
        std::int64_t y;
        bool shown;
    } const cases[] = {
        {"top-left corner", 0, 0, true},
        {"inside the first screen", 120, 80, true},
        {"on the second screen", 2500, 400, true},
        {"second screen, above its top", 2500, 100, false},
        {"overhanging left, 48 px left", -862, 100, true},
        {"overhanging left, 47 px left", -863, 100, false},
        {"overhanging right by all but 48 px", 3200 - 48, 300, true},
        {"past the right edge", 3200, 300, false},
        {"title bar 48 px above the bottom", 100, 1080 - 48, true},
        {"title bar 47 px above the bottom", 100, 1080 - 47, false},
        {"above the screens", 100, -1, false},
        {"largest stored values", INT_MAX, INT_MAX, false},
        {"smallest stored values", INT_MIN, INT_MIN, false},
        {"largest x only", INT_MAX, 0, false},
        {"beyond 32 bits", std::int64_t{1} << 50, 0, false},
    };
    for (const auto& c : cases) {
        // For example at x -862 the 910-pixel window ends at 48, leaving just 48 pixels on screen,
        // and one pixel further left fails.
        EXPECT_EQ(CWindowPlacement::IsOnAScreen(c.x, c.y, 910, 752, screens), c.shown) << c.what;
    }
    EXPECT_FALSE(CWindowPlacement::IsOnAScreen(0, 0, 910, 752, {})) << "no screen at all";
    EXPECT_FALSE(CWindowPlacement::IsOnAScreen(0, 0, 0, 752, screens)) << "no width";
    // The width is given as 64 bits because it is larger than any int, and such a window is
    // rejected.
    EXPECT_FALSE(
        CWindowPlacement::IsOnAScreen(INT_MIN, 0, std::int64_t{INT_MAX} - INT_MIN, 752, screens))
        << "wider than any screen could be, though it covers them";
    // A window smaller than the visible strip must lie on the screen whole.
    EXPECT_TRUE(CWindowPlacement::IsOnAScreen(1890, 10, 30, 30, screens));
    // At 1891 the 30-pixel window ends past 1920, and the second screen starts lower at y 200, so
    // it no longer lies wholly on a screen.
    EXPECT_FALSE(CWindowPlacement::IsOnAScreen(1891, 10, 30, 30, screens));
}

TEST(WindowPlacement, FarEdgesStayWithinThirtyTwoBits) {
    // 120 + 910 = 1030, while sums beyond the int range stop at INT_MAX or INT_MIN instead of
    // overflowing.
    EXPECT_EQ(CWindowPlacement::FarEdge(120, 910), 1030);
    EXPECT_EQ(CWindowPlacement::FarEdge(-100, 50), -50);
    EXPECT_EQ(CWindowPlacement::FarEdge(INT_MAX, 910), INT_MAX);
    EXPECT_EQ(CWindowPlacement::FarEdge(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(CWindowPlacement::FarEdge(INT_MAX, INT_MAX), INT_MAX);
}

} // namespace
} // namespace velmora
