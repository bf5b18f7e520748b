/*
 * Tests CPositionTrail. Each render it takes the current canvas point or none, and returns a
 * CTrailPass with the current point and the stored points as dots. Time comes from the injected
 * CManualClock. A point is stored in a 60-slot ring at once on the first pass, and later only when
 * more than five seconds have passed and the point has moved. Dots run in ring order from the
 * current slot with grey rising by 2 from 130, so 60 dots end at 248. Points off the canvas are
 * stored but give no dot.
 */
#include "core/map/PositionTrail.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class PositionTrailTest : public ::testing::Test {
protected:
    // One render a second for the given seconds, the player at where(second).
    template <typename Where> void RenderFor(int seconds, Where where) {
        // Each pass comes before the clock moves on, so the pass for second n runs at the start
        // time plus n.
        for (int second = 0; second < seconds; ++second) {
            last = trail.Pass(where(second));
            clock.Advance(1);
        }
    }

    // Counts slots not at (0, 0), which is how an empty slot looks; a real point at the origin
    // would not be counted.
    int StoredPoints() const {
        int count = 0;
        for (const CCanvasPoint& point : trail.Slots()) {
            count += point.x != 0 || point.y != 0;
        }
        return count;
    }

    CManualClock clock{1400000000};
    CPositionTrail trail{clock};
    CTrailPass last;
};

TEST_F(PositionTrailTest, TheFirstPositionIsTakenAtOnceAndDrawnAsCurrent) {
    const CTrailPass pass = trail.Pass(CCanvasPoint{799, 767});
    EXPECT_EQ(pass.current, (CCanvasPoint{799, 767}));
    ASSERT_EQ(pass.dots.size(), 1u);
    // The newest dot is the darkest, grey 130.
    EXPECT_EQ(pass.dots[0], (CTrailDot{{799, 767}, 130}));
    // The index of the next slot to be written.
    EXPECT_EQ(trail.SlotIndex(), 1);
}

TEST_F(PositionTrailTest, StandingStillTakesNoNewPointsButKeepsDrawingTheOldOnes) {
    RenderFor(20, [](int second) { return CCanvasPoint{400 + std::min(second, 12), 500}; });
    // Moving for 12 s: points at 0, 6 and 12 s; standing still after that.
    EXPECT_EQ(StoredPoints(), 3);
    RenderFor(120, [](int) { return CCanvasPoint{412, 500}; });
    EXPECT_EQ(StoredPoints(), 3);
    EXPECT_EQ(last.dots.size(), 3u);
    EXPECT_EQ(last.current, (CCanvasPoint{412, 500}));
}

// The first run stores seconds 0, 6, ..., 54, which is 10 points. The second run starts 60 s in, 6
// s after the last point, and stores its seconds 0, 6, ..., 300, which is 51 more. That makes 61
// in all, and the last, x = 200 + 300, wraps into slot 0.
TEST_F(PositionTrailTest, MovingTakesAPointEverySixRendersAtMostSixtyOverwritingTheOldest) {
    RenderFor(60, [](int second) { return CCanvasPoint{100 + second, 200}; });
    // More than five seconds apart: 0, 6, ..., 54.
    EXPECT_EQ(StoredPoints(), 10);
    EXPECT_EQ(trail.Slots()[1], (CCanvasPoint{106, 200}));
    EXPECT_EQ(trail.Slots()[9], (CCanvasPoint{154, 200}));

    RenderFor(6 * 51, [](int second) { return CCanvasPoint{200 + second, 300}; });
    // 61 points taken: the 61st went into slot 0, over the first.
    EXPECT_EQ(StoredPoints(), 60);
    EXPECT_EQ(trail.SlotIndex(), 1);
    EXPECT_EQ(trail.Slots()[0], (CCanvasPoint{200 + 6 * 50, 300}));
    EXPECT_EQ(trail.Slots()[1], (CCanvasPoint{106, 200}));
    EXPECT_EQ(last.dots.size(), 60u);
    // Sixty dots from 130 in steps of 2 end at 130 + 2 * 59 = 248.
    EXPECT_EQ(last.dots.front().grey, 130);
    EXPECT_EQ(last.dots.back().grey, 248);
}

TEST_F(PositionTrailTest, DotsGoInRingOrderFromTheCurrentSlotDarkestFirst) {
    const CCanvasPoint a{10, 10};
    const CCanvasPoint b{20, 20};
    const CCanvasPoint c{30, 30};
    trail.Pass(a);
    clock.Advance(6);
    trail.Pass(b);
    clock.Advance(6);
    // C goes into slot 2, which the pass starts from; then the ring wraps.
    CTrailPass pass = trail.Pass(c);
    ASSERT_EQ(pass.dots.size(), 3u);
    // Grey rises by 2 with each step round the ring from where the pass starts.
    EXPECT_EQ(pass.dots[0], (CTrailDot{c, 130}));
    EXPECT_EQ(pass.dots[1], (CTrailDot{a, 132}));
    EXPECT_EQ(pass.dots[2], (CTrailDot{b, 134}));
    // A second later nothing is taken and the pass starts at the empty slot 3.
    clock.Advance(1);
    pass = trail.Pass(CCanvasPoint{31, 30});
    ASSERT_EQ(pass.dots.size(), 3u);
    EXPECT_EQ(pass.dots[0], (CTrailDot{a, 130}));
    EXPECT_EQ(pass.dots[1], (CTrailDot{b, 132}));
    EXPECT_EQ(pass.dots[2], (CTrailDot{c, 134}));
}

// The point offered at exactly 5 s is not stored. The one offered a second later is stored at slot
// 1, so (11, 10) never reaches the ring.
TEST_F(PositionTrailTest, FiveSecondsExactlyIsNotEnough) {
    trail.Pass(CCanvasPoint{10, 10});
    clock.Advance(5);
    trail.Pass(CCanvasPoint{11, 10});
    EXPECT_EQ(trail.SlotIndex(), 1);
    clock.Advance(1);
    trail.Pass(CCanvasPoint{12, 10});
    EXPECT_EQ(trail.SlotIndex(), 2);
    EXPECT_EQ(trail.Slots()[1], (CCanvasPoint{12, 10}));
}

TEST_F(PositionTrailTest, WithoutAPositionNothingIsTakenOrDrawn) {
    trail.Pass(CCanvasPoint{10, 10});
    clock.Advance(60);
    // A pass without a position stores nothing even after 60 s, and it draws no old dots either.
    const CTrailPass pass = trail.Pass(std::nullopt);
    EXPECT_FALSE(pass.current.has_value());
    EXPECT_TRUE(pass.dots.empty());
    EXPECT_EQ(trail.SlotIndex(), 1);
}

// Off the canvas: the point becomes current and fills slot 0, but it is not listed among the dots.
TEST_F(PositionTrailTest, PointsOffTheCanvasAreTakenButNotDrawnAsDots) {
    const CTrailPass pass = trail.Pass(CCanvasPoint{-4, 300});
    EXPECT_EQ(pass.current, (CCanvasPoint{-4, 300}));
    EXPECT_TRUE(pass.dots.empty());
    EXPECT_EQ(trail.Slots()[0], (CCanvasPoint{-4, 300}));
}

} // namespace
} // namespace velmora
