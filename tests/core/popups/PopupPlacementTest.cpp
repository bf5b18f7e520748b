#include "core/popups/PopupPlacement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

namespace velmora {

std::ostream& operator<<(std::ostream& out, const CPopupRect& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A 1280 x 1024 screen whose task bar takes the bottom 40 pixels.
constexpr CPopupRect kArea{0, 0, 1280, 984};
constexpr CPopupPoint kNone{-1, -1};

// Places popups one after the other as the window does: each new one joins
// the open ones unless the placement closes some first.
class CStack {
public:
    explicit CStack(CPopupRect area, CPopupPoint anchor) : area_(area), anchor_(anchor) {}
    CPopupPlacement::CResult Add(int width, int height) {
        auto result = CPopupPlacement::Place(area_, anchor_, open, width, height);
        for (auto it = result.closeFirst.rbegin(); it != result.closeFirst.rend(); ++it) {
            open.erase(open.begin() + static_cast<std::ptrdiff_t>(*it));
        }
        open.push_back(result.rect);
        return result;
    }
    std::vector<CPopupRect> open;

private:
    CPopupRect area_;
    CPopupPoint anchor_;
};

TEST(PopupPlacementTest, ThreePopupsStackUpwardsFromTheCornerWithoutOverlapping) {
    CStack stack(kArea, kNone);
    stack.Add(170, 130);
    stack.Add(170, 150);
    stack.Add(170, 110);
    EXPECT_THAT(stack.open,
                ElementsAre(CPopupRect{1110, 854, 1280, 984}, CPopupRect{1110, 704, 1280, 854},
                            CPopupRect{1110, 594, 1280, 704}));
}

TEST(PopupPlacementTest, AnAnchorPutsTheBottomRightCornerThere) {
    CStack stack(kArea, {600, 500});
    stack.Add(170, 130);
    stack.Add(170, 100);
    EXPECT_THAT(stack.open,
                ElementsAre(CPopupRect{430, 370, 600, 500}, CPopupRect{430, 270, 600, 370}));
}

// The window removes a closed popup; the others stay. A later popup takes
// the freed place when it fits there and stacks above the rest when not.
TEST(PopupPlacementTest, ClosingTheLowestMovesNothingAndItsPlaceIsReused) {
    CStack stack(kArea, kNone);
    stack.Add(170, 130);
    stack.Add(170, 150);
    stack.Add(170, 110);
    stack.open.erase(stack.open.begin());
    const std::vector<CPopupRect> staying = stack.open;

    EXPECT_EQ(stack.Add(170, 100).rect, (CPopupRect{1110, 884, 1280, 984}));
    EXPECT_EQ(stack.Add(170, 200).rect, (CPopupRect{1110, 394, 1280, 594}));
    EXPECT_EQ(stack.open[0], staying[0]);
    EXPECT_EQ(stack.open[1], staying[1]);
}

// An anchor off the screen (a screen that went away, a hand-edited profile)
// comes back inside; the popup lies wholly in the work area.
TEST(PopupPlacementTest, AnchorOffTheScreenIsKeptInside) {
    const std::pair<CPopupPoint, CPopupRect> cases[] = {
        {{5000, 3000}, {1110, 854, 1280, 984}}, {{5000, -300}, {1110, 0, 1280, 130}},
        {{-2000, 500}, {0, 370, 170, 500}},     {{100, 50}, {0, 0, 170, 130}},
        {{1280, 984}, {1110, 854, 1280, 984}},
    };
    for (const auto& [anchor, expected] : cases) {
        const auto result = CPopupPlacement::Place(kArea, anchor, {}, 170, 130);
        EXPECT_EQ(result.rect, expected) << anchor.x << ", " << anchor.y;
        EXPECT_TRUE(kArea.Contains(result.rect));
    }
    EXPECT_EQ(CPopupPlacement::KeepInside(kArea, {5000, -300}), (CPopupPoint{1280, 0}));
    EXPECT_EQ(CPopupPlacement::KeepInside(kArea, {-2000, 500}), (CPopupPoint{0, 500}));
    EXPECT_EQ(CPopupPlacement::KeepInside(kArea, kNone), kNone);
    EXPECT_EQ(CPopupPlacement::KeepInside(kArea, {INT_MIN, INT_MAX}), (CPopupPoint{0, 984}));
    EXPECT_EQ(CPopupPlacement::Place(kArea, {INT_MAX, INT_MIN}, {}, 170, 130).rect,
              (CPopupRect{1110, 0, 1280, 130}));
}

// A second screen to the left of the first: negative positions are real ones.
TEST(PopupPlacementTest, WorkAreaOfAScreenLeftOfThePrimaryOne) {
    const CPopupRect left{-1920, 0, 0, 1040};
    EXPECT_EQ(CPopupPlacement::Place(left, kNone, {}, 170, 130).rect,
              (CPopupRect{-170, 910, 0, 1040}));
    EXPECT_EQ(CPopupPlacement::Place(left, {-900, 400}, {}, 170, 130).rect,
              (CPopupRect{-1070, 270, -900, 400}));
}

// A 400 pixel high area holds three popups of 130; the fourth closes the
// oldest first and takes its place at the anchor.
TEST(PopupPlacementTest, AFullStackClosesTheOldestFirst) {
    const CPopupRect area{0, 0, 800, 400};
    CStack stack(area, kNone);
    for (int i = 0; i < 3; ++i) {
        EXPECT_THAT(stack.Add(170, 130).closeFirst, IsEmpty());
    }
    const auto fourth = stack.Add(170, 130);
    EXPECT_THAT(fourth.closeFirst, ElementsAre(0u));
    EXPECT_EQ(fourth.rect, (CPopupRect{630, 270, 800, 400}));
    // The next one needs the place of the (now) oldest, which sat at 140..270.
    const auto fifth = stack.Add(170, 130);
    EXPECT_THAT(fifth.closeFirst, ElementsAre(0u));
    EXPECT_EQ(fifth.rect, (CPopupRect{630, 140, 800, 270}));
}

// A tall popup may need the room of more than one old popup; a popup the
// user dragged aside is not in the way and stays open although it is older.
TEST(PopupPlacementTest, ATallPopupClosesAsManyOldOnesAsItNeedsAndOnlyThoseInTheWay) {
    const CPopupRect area{0, 0, 800, 400};
    const std::vector<CPopupRect> open = {
        {10, 10, 180, 140},   // dragged to the top left corner: oldest
        {630, 270, 800, 400}, // the stack at the corner
        {630, 140, 800, 270},
        {630, 10, 800, 140},
    };
    const auto result = CPopupPlacement::Place(area, kNone, open, 170, 250);
    EXPECT_THAT(result.closeFirst, ElementsAre(1u, 2u));
    EXPECT_EQ(result.rect, (CPopupRect{630, 150, 800, 400}));
    EXPECT_FALSE(result.rect.Intersects(open[3]));
}

// A popup higher than the whole area is cut to the area.
TEST(PopupPlacementTest, APopupHigherThanTheAreaIsCutToIt) {
    const CPopupRect area{0, 0, 800, 300};
    const auto result = CPopupPlacement::Place(area, kNone, {{630, 170, 800, 300}}, 170, 900);
    EXPECT_THAT(result.closeFirst, ElementsAre(0u));
    EXPECT_EQ(result.rect, (CPopupRect{630, 0, 800, 300}));
}

} // namespace
} // namespace velmora
