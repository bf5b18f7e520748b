/*
 * Checks CPopupFlood. Popups replaces a burst of more than five events of a new match with one
 * summary popup counting objectives lost and won, and IsNewMatch tells whether a snapshot count
 * still belongs to the start of a match.
 */
#include "core/popups/PopupFlood.h"

#include "core/popups/PopupCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Event codes used by the cases below: positive codes count as won and negative ones as lost.
constexpr int kCampWon = 1;
constexpr int kTowerLost = -2;
constexpr int kKeepLost = -3;
constexpr int kRuinWon = 6;

// Gives each code a distinct id from 1 upward and a text of "Objective A", "Objective B" and so
// on, so an unchanged result can be compared with the input as a whole.
std::vector<CPopupEvent> Events(const std::vector<int>& codes) {
    std::vector<CPopupEvent> events;
    int id = 1;
    for (int code : codes) {
        events.push_back({code, u"Objective " + std::u16string(1, u'A' + id - 1), id});
        ++id;
    }
    return events;
}

struct CFloodCase {
    const char* what;
    std::vector<int> codes;
    bool newMatch;
    // Empty: every event shows as it is.
    std::u16string summary;
};

// Six events trigger the summary, whose code is kSummary and whose reference id is 0. Ruin wins
// count as won, while kClaimed and kClaimLost are left out of both counts yet still count toward
// the six. Later in a match, the same six show one by one.
TEST(PopupFloodTest, MoreThanFiveEventsOfANewMatchBecomeOneSummary) {
    const CFloodCase cases[] = {
        {"five events stay single",
         {kCampWon, kTowerLost, kTowerLost, kKeepLost, kCampWon},
         true,
         u""},
        {"six events of a new match",
         {kTowerLost, kKeepLost, kTowerLost, kTowerLost, kTowerLost, kCampWon},
         true,
         u"5 objectives lost, 1 won"},
        {"claims count neither as won nor lost",
         {popup::kClaimed, popup::kClaimLost, kRuinWon, kRuinWon, kTowerLost, kCampWon},
         true,
         u"1 objectives lost, 3 won"},
        {"six events later in the match stay single",
         {kTowerLost, kKeepLost, kTowerLost, kTowerLost, kTowerLost, kCampWon},
         false,
         u""},
        {"nothing to show", {}, true, u""},
    };
    for (const CFloodCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CPopupEvent> events = Events(c.codes);
        const std::vector<CPopupEvent> shown = CPopupFlood::Popups(events, c.newMatch);
        if (c.summary.empty()) {
            EXPECT_EQ(shown, events);
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].code, popup::kSummary);
        EXPECT_EQ(shown[0].text, c.summary);
        EXPECT_EQ(shown[0].referenceId, 0);
    }
}

// IsNewMatch holds up to and including kNewMatchSnapshots and fails one past it.
TEST(PopupFloodTest, OnlyTheFirstSnapshotsWithEventsBelongToANewMatch) {
    EXPECT_TRUE(CPopupFlood::IsNewMatch(2));
    EXPECT_TRUE(CPopupFlood::IsNewMatch(CPopupFlood::kNewMatchSnapshots));
    EXPECT_FALSE(CPopupFlood::IsNewMatch(CPopupFlood::kNewMatchSnapshots + 1));
}

} // namespace
} // namespace velmora
