/*
 * Checks the colour arithmetic and countdown text behind the map markers with hand-worked integer
 * cases. CIntegerHsv converts between RGB and HSV using truncating division. CMapPalette builds
 * age fills from an owner's colour and the minutes since a change, and heat fills from held times.
 * CMapCountdown turns a capture time into seconds left and a short text. The cases pin edge rules:
 * times ahead of the clock, negative held times and owners outside 1 to 3.
 */
#include "core/map/MapPalette.h"
#include "core/map/IntegerHsv.h"
#include "core/map/MapCountdown.h"
#include "core/model/WvWObjective.h"

#include <gtest/gtest.h>

#include <optional>

namespace velmora {
namespace {

constexpr TimeSec kNow = 1'400'000'000;

// Formats a colour for failure messages.
std::string Text(CRgb c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// S is d * 255 / max with d = max - min: (10, 200, 100) has d = 190 and S = 190 * 255 / 200 = 242.
TEST(IntegerHsvTest, ConvertsBothWaysOnWholeNumbers) {
    struct Case {
        CRgb rgb;
        CHsv hsv;
    };
    // Worked by hand with truncating division.
    const Case cases[] = {
        {{255, 0, 0}, {0, 255, 255}},
        {{0, 224, 0}, {120, 255, 224}},
        // d = 95: S = 95, hue (160 - 240) / 95 + 4 = 0 + 4.
        {{160, 240, 255}, {240, 95, 255}},
        {{255, 132, 132}, {0, 123, 255}},
        {{0, 0, 0}, {0, 0, 0}},
        {{128, 128, 128}, {0, 0, 128}},
        {{255, 255, 0}, {60, 255, 255}},
        // (G - B) / d = -1: -60 + 360.
        {{255, 0, 255}, {300, 255, 255}},
        // d = 190: S = 242; (B - R) / d + 2 = 0 + 2.
        {{10, 200, 100}, {120, 242, 200}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CIntegerHsv::ToHsv(c.rgb), c.hsv) << Text(c.rgb);
    }
    // The conversions do not round-trip: (10, 200, 100) goes to (120, 242, 200), which comes back
    // as (10, 200, 10), since the truncated hue loses the blue.
    const std::pair<CHsv, CRgb> back[] = {
        {{0, 255, 255}, {255, 0, 0}},      {{60, 255, 200}, {200, 200, 0}},
        {{120, 242, 200}, {10, 200, 10}},  {{180, 255, 100}, {0, 100, 100}},
        {{240, 95, 255}, {160, 160, 255}}, {{300, 128, 255}, {255, 127, 255}},
        {{0, 0, 77}, {77, 77, 77}},
    };
    for (const auto& [hsv, rgb] : back) {
        EXPECT_EQ(CIntegerHsv::ToRgb(hsv), rgb) << hsv.hue << " " << hsv.saturation;
    }
}

// Green's V drops 3 a minute from 224, so 10 minutes gives 194. Owners 0 and 7 fall back to the
// same grey, 96.
TEST(MapPaletteTest, AgeCirclesDarkenOverTheFirstHourThenStay) {
    struct Case {
        int owner;
        std::int64_t minutes;
        CRgb fill;
    };
    const Case cases[] = {
        {1, 0, {0, 224, 0}},
        {1, 10, {0, 194, 0}},
        // 224 - 180 at the hour, 70 right after it.
        {1, 60, {0, 44, 0}},
        {1, 61, {0, 70, 0}},
        {1, 1439, {0, 70, 0}},
        {1, 1440, {0, 64, 0}},
        // V = 240: 160 * 240 / 255 = 150.
        {2, 5, {150, 150, 240}},
        {2, 0, {160, 160, 255}},
        // V = 70: 132 * 70 / 255 = 36.
        {3, 61, {70, 36, 36}},
        {3, 2000, {64, 33, 33}},
        {0, 5, {96, 96, 96}},
        {7, 5, {96, 96, 96}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMapPalette::AgeFill(c.owner, c.minutes), c.fill)
            << c.owner << " after " << c.minutes << " min: " << Text(c.fill);
    }
}

TEST(MapPaletteTest, MinutesSinceAChangeAheadOfTheClockAreNone) {
    // 119 seconds truncate to 1 minute; a change ahead of the clock counts as 0 minutes.
    EXPECT_EQ(CMapPalette::MinutesSince(kNow - 119, kNow), 1);
    EXPECT_EQ(CMapPalette::MinutesSince(kNow, kNow), 0);
    EXPECT_EQ(CMapPalette::MinutesSince(kNow + 3600, kNow), 0);
    // So the event map keeps the base colour instead of overflowing it.
    EXPECT_EQ(CMapPalette::AgeFill(3, CMapPalette::MinutesSince(kNow + 3600, kNow)),
              (CRgb{255, 132, 132}));
}

TEST(MapPaletteTest, HeatSharesTheHeldTimeWithTheLargestAt190) {
    struct Case {
        const char* what;
        int owner;
        TimeSec since;
        std::int64_t green, blue, red;
        CRgb fill;
    };
    const Case cases[] = {
        // g 30, b 5 (running), r 10 minutes: (10, 30, 5) * 190 / 30.
        {"blue holds", 2, kNow - 300, 1800, 0, 600, {63, 190, 31}},
        // Green's running hour is added: g 90, r 45.
        {"green holds", 1, kNow - 3600, 1800, 0, 2700, {95, 190, 0}},
        {"only red", 3, kNow - 60, 0, 0, 0, {190, 0, 0}},
        // Nobody held it a whole minute: the owner's colour, not faded yet.
        {"green fresh", 1, kNow - 30, 0, 0, 0, {0, 200, 0}},
        {"blue fresh", 2, kNow - 59, 0, 0, 0, {90, 120, 255}},
        {"red fresh", 3, kNow - 10, 0, 0, 0, {255, 0, 0}},
        {"never held", 0, kNow - 7200, 0, 0, 0, {96, 96, 96}},
        // Held times from snapshot times that went backwards count as none.
        {"negative", 0, kNow - 10, -6000, 1200, 0, {0, 0, 190}},
        {"ahead", 1, kNow + 600, 0, 0, 0, {0, 200, 0}},
    };
    for (const Case& c : cases) {
        CWvWObjective objective;
        objective.owner = c.owner;
        // Holder matches owner, so the time since `since` is added to the owner's share.
        objective.holder = c.owner;
        objective.since = c.since;
        objective.heldGreen = c.green;
        objective.heldBlue = c.blue;
        objective.heldRed = c.red;
        EXPECT_EQ(CMapPalette::HeatFill(objective, kNow), c.fill) << c.what;
    }
}

// At 240 seconds one minute is left ('1:00'); from 241 on only zero-padded seconds show.
TEST(MapCountdownTest, FiveMinutesFromTheCaptureAsMinutesAndSecondsThenSeconds) {
    struct Case {
        TimeSec ago;
        std::optional<std::u16string> text;
    };
    const Case cases[] = {
        {1, u"4:59"},
        {59, u"4:01"},
        {240, u"1:00"},
        {241, u"59"},
        {250, u"50"},
        {291, u"09"},
        {299, u"01"},
        {300, {}},
        {4000, {}},
        // A capture time ahead of the clock shows the whole five minutes.
        {0, u"5:00"},
        {-90, u"5:00"},
    };
    for (const Case& c : cases) {
        CWvWObjective objective;
        objective.since = kNow - c.ago;
        objective.protectionLeft = 300;
        const std::optional<int> left = CMapCountdown::SecondsLeft(objective, kNow);
        // ASSERT ends the test on a mismatch, so a missing value is never dereferenced below.
        ASSERT_EQ(left.has_value(), c.text.has_value()) << c.ago;
        if (left) {
            EXPECT_EQ(CMapCountdown::Text(*left), *c.text) << c.ago;
        }
    }
    // Not under protection: no countdown however recent the change.
    CWvWObjective quiet;
    quiet.since = kNow - 10;
    EXPECT_FALSE(CMapCountdown::SecondsLeft(quiet, kNow));
}

} // namespace
} // namespace velmora
