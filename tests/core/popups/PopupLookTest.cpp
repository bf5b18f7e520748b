/*
 * Checks CPopupLook::ForCode, which maps an event code and a notify duration in seconds to an
 * optional look: caption, theme, icon id and display time. For codes it does not know, it returns
 * nothing.
 */
#include "core/popups/PopupLook.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace velmora {
namespace {

struct CLookCase {
    int code;
    std::u16string caption;
    EPopupTheme theme;
    int icon;
    int displayMs;
};

// Every event code with its caption, theme, picture and display time, the
// objective events at a notify duration of 5 s (the default).
TEST(PopupLookTest, EveryCodeHasItsCaptionThemeIconAndDisplayTime) {
    using enum EPopupTheme;
    // Codes 1 to 9 are won events in green, and their negatives are lost events in red with the
    // same icons. Codes 10 and 0 are the claim pair in blue. Codes 99 and 100 keep their own
    // display times of 15 s and 7.5 s.
    const CLookCase cases[] = {
        {1, u"Won", Green, 152, 5000},
        {2, u"Won", Green, 156, 5000},
        {3, u"Won", Green, 155, 5000},
        {4, u"Won", Green, 153, 5000},
        {5, u"Won", Green, 205, 5000},
        {6, u"Won", Green, 201, 5000},
        {7, u"Won", Green, 202, 5000},
        {8, u"Won", Green, 204, 5000},
        {9, u"Won", Green, 203, 5000},
        {-1, u"Lost", Red, 152, 5000},
        {-2, u"Lost", Red, 156, 5000},
        {-3, u"Lost", Red, 155, 5000},
        {-4, u"Lost", Red, 153, 5000},
        {-5, u"Lost", Red, 205, 5000},
        {-6, u"Lost", Red, 201, 5000},
        {-7, u"Lost", Red, 202, 5000},
        {-8, u"Lost", Red, 204, 5000},
        {-9, u"Lost", Red, 203, 5000},
        {10, u"Claimed", Blue, 154, 5000},
        {0, u"Claim Lost", Blue, 157, 5000},
        {11, u"New Matchup", Black, 153, 5000},
        {99, u"NEW Version available !", Black, 206, 15000},
        {100, u"Siege Refresh Warning !", Black, 269, 7500},
    };
    for (const CLookCase& c : cases) {
        const auto look = CPopupLook::ForCode(c.code, 5);
        ASSERT_TRUE(look.has_value()) << c.code;
        EXPECT_EQ(look->caption, c.caption) << c.code;
        EXPECT_EQ(look->theme, c.theme) << c.code;
        EXPECT_EQ(look->iconId, c.icon) << c.code;
        EXPECT_EQ(look->displayMs, c.displayMs) << c.code;
    }
}

// The table is closed: 12 and -10 lie just past the event ranges, 98 and 101 lie next to the fixed
// codes, and the int extremes are checked as well.
TEST(PopupLookTest, CodesOutsideTheTableHaveNoPopup) {
    for (int code : {12, -10, 98, 101, -99, -100, INT_MIN, INT_MAX}) {
        EXPECT_FALSE(CPopupLook::ForCode(code, 5).has_value()) << code;
    }
}

// The notify duration sets the objective events' time only, within the
// choosable 1..20 s whatever the profile holds.
TEST(PopupLookTest, NotifyDurationAppliesToObjectiveEventsWithinItsRange) {
    // Seconds are held to 1 through 20 before becoming milliseconds. So 0 and -7 give 1000, while
    // 21 and INT_MAX give 20000 without overflow. For codes 99 and 100, 12 s or 1 s changes
    // nothing.
    const std::tuple<int, int, int> cases[] = {
        {1, 12, 12000},  {-3, 12, 12000}, {10, 1, 1000},  {0, 20, 20000},
        {2, 0, 1000},    {2, -7, 1000},   {2, 21, 20000}, {2, INT_MAX, 20000},
        {99, 12, 15000}, {100, 12, 7500}, {100, 1, 7500},
    };
    for (const auto& [code, seconds, displayMs] : cases) {
        EXPECT_EQ(CPopupLook::ForCode(code, seconds)->displayMs, displayMs)
            << code << " at " << seconds << " s";
    }
}

} // namespace
} // namespace velmora
