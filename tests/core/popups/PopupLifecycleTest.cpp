#include "core/popups/PopupLifecycle.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Shown at 1000 ms for 5 s: fades in until 1250, stays until 6250, fades out
// until 6500 and is closed from then on.
TEST(PopupLifecycleTest, FadesInStaysItsDisplayTimeFadesOutAndCloses) {
    const CPopupLifecycle life(1000, 5000);
    const std::tuple<std::int64_t, EPopupState, double> cases[] = {
        {1000, EPopupState::Opening, 0.0}, {1125, EPopupState::Opening, 0.5},
        {1250, EPopupState::Shown, 1.0},   {6249, EPopupState::Shown, 1.0},
        {6250, EPopupState::Closing, 1.0}, {6375, EPopupState::Closing, 0.5},
        {6500, EPopupState::Closed, 0.0},  {99999, EPopupState::Closed, 0.0},
    };
    for (const auto& [now, state, opacity] : cases) {
        EXPECT_EQ(life.State(now), state) << now;
        EXPECT_DOUBLE_EQ(life.Opacity(now), opacity) << now;
    }
}

TEST(PopupLifecycleTest, NextStepIsAFrameWhileFadingAndTheRestWhileShown) {
    const CPopupLifecycle life(0, 7500);
    EXPECT_EQ(life.MsUntilNextStep(0), 20);
    EXPECT_EQ(life.MsUntilNextStep(240), 10);
    EXPECT_EQ(life.MsUntilNextStep(250), 7500);
    EXPECT_EQ(life.MsUntilNextStep(7000), 750);
    EXPECT_EQ(life.MsUntilNextStep(7745), 5); // fading out from 7750
    EXPECT_EQ(life.MsUntilNextStep(7750), 20);
    EXPECT_EQ(life.MsUntilNextStep(7995), 5);
    EXPECT_EQ(life.MsUntilNextStep(8000), -1);
}

// Held while dragged: fully shown whatever the time; released, it gets its
// whole display time again.
TEST(PopupLifecycleTest, HoldKeepsItShownAndReleaseStartsTheDisplayTimeAgain) {
    CPopupLifecycle life(0, 5000);
    life.Hold();
    EXPECT_EQ(life.State(60000), EPopupState::Shown);
    EXPECT_EQ(life.MsUntilNextStep(60000), -1);
    life.Release(60000);
    EXPECT_EQ(life.State(64999), EPopupState::Shown);
    EXPECT_EQ(life.State(65000), EPopupState::Closing);
    EXPECT_EQ(life.State(65250), EPopupState::Closed);
}

TEST(PopupLifecycleTest, CloseEndsItAtOnce) {
    CPopupLifecycle life(0, 5000);
    life.Close();
    EXPECT_EQ(life.State(300), EPopupState::Closed);
    EXPECT_DOUBLE_EQ(life.Opacity(300), 0.0);
}

} // namespace
} // namespace velmora
