/*
 * Tests how the LCD buttons drive pages, zoom and map type by advancing a manual clock in
 * poll-period steps and calling PollDisplays after each step. Mono buttons 1 and 2 first bring up
 * their own page, and while held they then step the zoom on each later poll. Button 3 only picks
 * its page, and button 4 cycles the map type on its page. A colour button acts once per press
 * however long it is held. The last test drives CLcdButtonLatch directly and shows how Sample
 * keeps a click made between two polls, so it is not lost.
 */
#include "DisplayTestSupport.h"

#include "core/lcd/LcdArtwork.h"
#include "core/lcd/LcdButtonLatch.h"
#include "core/lcd/LcdButtons.h"
#include "core/text/TextOps.h"
#include "core/time/Clock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace velmora::test {
namespace {

using ::testing::ElementsAre;

// The buttons on a clock of their own: every 250 ms the pages poll (timer
// 125); a button is held or clicked between polls.
class CButtonClock {
public:
    // Keeps a reference to the rig, so the rig must outlive this clock.
    explicit CButtonClock(CDisplayRig& rig) : rig_(rig) {}

    // Holds the buttons down for the time, polling every 250 ms, then lets go.
    void Hold(unsigned bits, int milliseconds) {
        // The press comes before the polls so that every poll in Run sees the button down, and the
        // release comes after the last of them.
        rig_.device.Press(bits);
        Run(milliseconds);
        rig_.device.Release(bits);
    }
    // A click that starts and ends between two polls.
    void Click(unsigned bits) {
        rig_.device.Press(bits);
        rig_.device.Release(bits);
    }
    // Lets the time pass, polling on each 250 ms step.
    void Run(int milliseconds) {
        // The number of polls is milliseconds divided by the period, rounded up: 1000 ms gives 4
        // polls and 250 ms gives 1, any positive value below one period still polls once, and 0
        // polls none.
        for (int passed = 0; passed < milliseconds; passed += CKeyboardDisplays::kPollPeriodMs) {
            clock_.AdvanceMs(CKeyboardDisplays::kPollPeriodMs);
            rig_.displays.PollDisplays();
        }
    }
    // Total time run so far, for example 250 + 1000 = 1250 after the first two holds of the next
    // test.
    std::int64_t Ms() const { return clock_.TickMs(); }

private:
    CDisplayRig& rig_;
    CManualClock clock_;
};

// First text of page 0 on the mono display, which carries the zoom position's name.
std::string MonoTitle(const CDisplayRig& rig) {
    return ToUtf8(rig.Mono().Texts(0)[0]);
}

std::string ColourTitle(const CDisplayRig& rig) {
    return ToUtf8(rig.Colour().Texts(0)[0]);
}

TEST(LcdButtonsTest, HoldingMonoButtonOneSwitchesToEventsThenStepsTheZoomEveryTick) {
    CDisplayRig rig;
    CButtonClock clock(rig);
    // One poll with button 1 only switches to page 0: the zoom stays 0 and nothing is reported to
    // the owner.
    clock.Hold(lcd::kMonoButton1, 250);
    EXPECT_EQ(rig.displays.MonoPageIndex(), 0);
    EXPECT_EQ(rig.Mono().ShownPage(), 0);
    EXPECT_EQ(rig.displays.Zoom(), 0);
    EXPECT_TRUE(rig.owner.zooms.empty());
    // Four more polls, now on page 0, step the zoom 1, 2, 3, 4, and zoom 4 is titled "EBG".
    clock.Hold(lcd::kMonoButton1, 1000);
    EXPECT_EQ(clock.Ms(), 1250);
    EXPECT_THAT(rig.owner.zooms, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(MonoTitle(rig), "EBG");
    // A fifth step wraps 4 back to 0; the polls so far are 1 + 4 + 1 = 6, which is the count of
    // follows.
    clock.Hold(lcd::kMonoButton1, 250);
    EXPECT_EQ(rig.displays.Zoom(), 0);
    EXPECT_EQ(MonoTitle(rig), "All Maps");
    // Every tick ends with the mini map following the zoom position.
    EXPECT_EQ(rig.owner.followed.size(), 6u);
    EXPECT_EQ(rig.owner.followed.back(), 0);
}

TEST(LcdButtonsTest, MonoButtonTwoStepsTheZoomOnlyOnItsOwnPage) {
    CDisplayRig rig;
    CButtonClock clock(rig);
    // The first poll only selects page 1, as button 1 did for page 0.
    clock.Hold(lcd::kMonoButton2, 250);
    EXPECT_EQ(rig.displays.MonoPageIndex(), 1);
    EXPECT_EQ(rig.displays.Zoom(), 0);
    // A pause with nothing held does not leave page 1, so the next two polls each step the zoom,
    // from 0 to 2.
    clock.Run(500);
    clock.Hold(lcd::kMonoButton2, 500);
    EXPECT_EQ(rig.displays.Zoom(), 2);
    EXPECT_EQ(ToUtf8(rig.Mono().Texts(1)[0]), "Blue BL");
}

TEST(LcdButtonsTest, MonoButtonThreeShowsTheCountsWithoutTouchingTheZoom) {
    CDisplayRig rig;
    CButtonClock clock(rig);
    // Set directly, not by a button, so it is not in owner.zooms.
    rig.displays.SetZoom(3);
    // Eight polls held plus a click counted on the next poll: none of them changes the zoom away
    // from 3.
    clock.Hold(lcd::kMonoButton3, 2000);
    clock.Click(lcd::kMonoButton3);
    clock.Run(250);
    EXPECT_EQ(rig.displays.MonoPageIndex(), 2);
    EXPECT_EQ(rig.Mono().ShownPage(), 2);
    EXPECT_EQ(rig.displays.Zoom(), 3);
    EXPECT_TRUE(rig.owner.zooms.empty());
}

TEST(LcdButtonsTest, MonoButtonFourCyclesTheMapTypeOnTheLogoPage) {
    CDisplayRig rig;
    CButtonClock clock(rig);
    clock.Hold(lcd::kMonoButton1, 250); // away from the logo
    const CLcdHandle logo{3, 0};
    const LcdPicture plain = rig.Mono().Picture(logo)->picture;
    // The first poll with button 4 picks page 3 and swaps in the event-map logo without changing
    // the map type.
    clock.Hold(lcd::kMonoButton4, 250);
    EXPECT_EQ(rig.displays.MonoPageIndex(), 3);
    EXPECT_EQ(rig.displays.MapType(), 0);
    const LcdPicture eventLogo = rig.Mono().Picture(logo)->picture;
    EXPECT_NE(eventLogo, plain);
    // Each poll on this page reports a map type: the 0 came from the poll that switched pages, and
    // three more polls give 1, 2, 0.
    clock.Hold(lcd::kMonoButton4, 750);
    EXPECT_THAT(rig.owner.mapTypes, ElementsAre(0, 1, 2, 0));
    // The heat-map logo was up at type 2, the event-map logo again now.
    EXPECT_EQ(rig.Mono().Picture(logo)->picture->Pixels(), eventLogo->Pixels());
    // Two more polls reach type 2, which brings the heat-map logo back.
    clock.Hold(lcd::kMonoButton4, 500);
    EXPECT_EQ(rig.displays.MapType(), 2);
    EXPECT_EQ(rig.Mono().Picture(logo)->picture->Pixels(),
              CLcdArtwork::MonoLogo(CLcdArtwork::ELogo::HeatMap)->Pixels());
}

TEST(LcdButtonsTest, AColourButtonActsOncePerPressHoweverLongItIsHeld) {
    CDisplayRig rig;
    CButtonClock clock(rig);
    // Eight polls with the button held give only one zoom step.
    clock.Hold(lcd::kColourUp, 2000);
    EXPECT_EQ(rig.displays.Zoom(), 1);
    // A fresh press after the release steps again.
    clock.Hold(lcd::kColourUp, 250);
    EXPECT_EQ(rig.displays.Zoom(), 2);
    // A click between two polls counts once.
    clock.Click(lcd::kColourUp);
    // The click is counted at the first of the four polls and not again.
    clock.Run(1000);
    EXPECT_EQ(rig.displays.Zoom(), 3);
    EXPECT_THAT(rig.owner.zooms, ElementsAre(1, 2, 3));
}

TEST(LcdButtonsTest, ColourUpAndDownWrapAroundTheZoomPositions) {
    CDisplayRig rig;
    CButtonClock clock(rig);
    rig.displays.SetZoom(4);
    // Up from 4 wraps to 0, and down from 0 wraps back to 4.
    clock.Hold(lcd::kColourUp, 250);
    EXPECT_EQ(rig.displays.Zoom(), 0);
    EXPECT_EQ(ColourTitle(rig), "All Maps");
    clock.Hold(lcd::kColourDown, 250);
    EXPECT_EQ(rig.displays.Zoom(), 4);
    EXPECT_EQ(ColourTitle(rig), "EBG");
    // Page 3's first text names the zoom position too.
    EXPECT_EQ(ToUtf8(rig.Colour().Texts(3)[0]), "EBG");
}

TEST(LcdButtonsTest, ColourLeftAndRightFlipThePagesRoundTheRing) {
    CDisplayRig rig;
    CButtonClock clock(rig);
    const int expected[] = {0, 1, 2, 3, 4, 0};
    // The first right press lands on page 0 and each later press moves one on, wrapping from 4 to
    // 0; the idle poll in between makes every hold a new press.
    for (int page : expected) {
        clock.Hold(lcd::kColourRight, 250);
        clock.Run(250);
        EXPECT_EQ(rig.displays.ColourPageIndex(), page);
        EXPECT_EQ(rig.Colour().ShownPage(), page);
    }
    // Left from page 0 wraps back to 4.
    clock.Hold(lcd::kColourLeft, 250);
    EXPECT_EQ(rig.Colour().ShownPage(), 4);
    // Cancel and menu do nothing.
    clock.Hold(lcd::kColourCancel | lcd::kColourMenu, 500);
    EXPECT_EQ(rig.Colour().ShownPage(), 4);
    EXPECT_EQ(rig.displays.Zoom(), 0);
}

TEST(LcdButtonsTest, ColourOkCyclesTheMapTypeAndNamesItOnTheMapPage) {
    CDisplayRig rig(true, true, 2);
    CButtonClock clock(rig);
    // These are the language-2 map texts from LcdTextsTest; type 1 and type 0 both show the
    // event-map text, and only type 2 shows the heat-map text.
    const char* headers[] = {"Ereignis-Karte", "Wärme-Karte", "Ereignis-Karte"};
    for (int press = 0; press < 3; ++press) {
        clock.Hold(lcd::kColourOk, 250);
        EXPECT_EQ(ToUtf8(rig.Colour().Texts(3)[1]), headers[press]);
    }
    EXPECT_THAT(rig.owner.mapTypes, ElementsAre(1, 2, 0));
}

// Page updates between two polls do not take a press away.
TEST(LcdButtonsTest, RefreshesBetweenPollsKeepThePress) {
    CDisplayRig rig;
    CButtonClock clock(rig);
    // Clicked between polls: the refreshes below come before the next poll, which still moves to
    // page 0.
    clock.Click(lcd::kColourRight);
    rig.displays.RefreshScorePage(CMatchStatistics{});
    rig.displays.RefreshCountsPage(CountBlock{});
    rig.displays.ShowEventLine(1, u"Bay");
    clock.Run(250);
    EXPECT_EQ(rig.displays.ColourPageIndex(), 0);
}

TEST(LcdButtonsTest, TheLatchReportsClicksHeldButtonsAndQuickSecondPresses) {
    CLcdButtonLatch latch;
    // Sample gives two bit masks: down holds the buttons held or clicked since the last sample,
    // and pressed holds those that went down since then.
    auto expectSample = [&](unsigned down, unsigned pressed, const char* step) {
        const CLcdButtonSample sample = latch.Sample();
        EXPECT_EQ(sample.down, down) << step;
        EXPECT_EQ(sample.pressed, pressed) << step;
    };
    latch.Press(lcd::kColourOk);
    // Pressed and released before any sample, yet the next sample reports the button both down and
    // pressed, once.
    latch.Release(lcd::kColourOk);
    expectSample(lcd::kColourOk, lcd::kColourOk, "a click between samples");
    expectSample(0, 0, "nothing since");
    latch.Press(lcd::kMonoButton2);
    expectSample(lcd::kMonoButton2, lcd::kMonoButton2, "pressed");
    // Held across two samples, it is down but no longer counted as pressed.
    expectSample(lcd::kMonoButton2, 0, "still held");
    latch.Release(lcd::kMonoButton2);
    // Let go and pressed again between samples, so the quick second press is reported.
    latch.Press(lcd::kMonoButton2);
    expectSample(lcd::kMonoButton2, lcd::kMonoButton2, "let go and pressed again");
    latch.Release(lcd::kMonoButton2);
    // Released with no new press, so both masks are empty.
    expectSample(0, 0, "let go");
}

} // namespace
} // namespace velmora::test
