/*
 * Maps team codes to fixed colours for text, frames and circles. Two fills are derived from an
 * objective's times. The event fill darkens the owner's colour through its HSV value as minutes
 * pass. The heat fill scales each team's held minutes against the largest, with a fading fallback
 * for objectives no one has held for a whole minute.
 */
#include "core/map/MapPalette.h"

#include "core/map/IntegerHsv.h"
#include "core/model/Codes.h"
#include "core/model/WvWObjective.h"

#include <algorithm>

namespace velmora {

namespace {

// In the first hour the event map's value drops by 3 for each whole minute since the change.
constexpr int kAgeStepPerMinute = 3;
constexpr std::int64_t kAgeFadeMinutes = 60;
// The no-owner heat colour fades one step per six minutes.
constexpr std::int64_t kHeatFadeMinutes = 6;

CRgb ByTeam(int team, CRgb green, CRgb blue, CRgb red, CRgb none) {
    switch (team) {
    case kTeamGreen:
        return green;
    case kTeamBlue:
        return blue;
    case kTeamRed:
        return red;
    default:
        return none;
    }
}

// Subtracts fade steps from a channel and stops at 0 instead of wrapping below it.
std::uint8_t Faded(int base, std::int64_t steps) {
    return static_cast<std::uint8_t>(std::max<std::int64_t>(0, base - steps));
}

// The caller guarantees largest > 0. For example, with red 30 and largest 60 minutes, the share is
// 30 * 190 / 60 = 95.
std::uint8_t Share(std::int64_t part, std::int64_t largest) {
    return static_cast<std::uint8_t>(part * CMapPalette::kHeatScale / largest);
}

} // namespace

CRgb CMapPalette::ScoreText(int team) {
    return ByTeam(team, {41, 56, 8}, {13, 47, 52}, {74, 12, 8}, kBlack);
}

CRgb CMapPalette::ScoreBackground(int team) {
    return ByTeam(team, {228, 255, 228}, {228, 228, 255}, {255, 196, 196}, kWhite);
}

CRgb CMapPalette::TeamText(int team) {
    return ByTeam(team, {128, 255, 128}, {128, 192, 255}, {255, 96, 96}, kCountdownBox);
}

CRgb CMapPalette::FramePen(int team) {
    return ByTeam(team, {0, 255, 0}, {0, 0, 255}, {255, 0, 0}, {196, 196, 196});
}

CRgb CMapPalette::FrameFill(int team) {
    return ByTeam(team, {0, 196, 0}, {0, 0, 196}, {196, 0, 0}, {196, 196, 196});
}

CRgb CMapPalette::CirclePen(int team) {
    return ByTeam(team, {0, 255, 0}, {0, 0, 255}, {255, 0, 0}, {192, 192, 192});
}

std::int64_t CMapPalette::MinutesSince(TimeSec since, TimeSec now) {
    return std::max<std::int64_t>(0, (now - since) / 60);
}

// With base 200, 20 minutes give 200 - 60 = 140. Minute 60 still follows the per-minute rule.
// Minute 61 gives 70, and 1440 or more gives 64.
int CMapPalette::AgeValue(int baseValue, std::int64_t minutes) {
    if (minutes >= kMinutesPerDay) {
        return kAgeValueAfterDay;
    }
    if (minutes > kAgeFadeMinutes) {
        return kAgeValueAfterHour;
    }
    return baseValue - kAgeStepPerMinute * static_cast<int>(std::max<std::int64_t>(0, minutes));
}

CRgb CMapPalette::AgeFill(int owner, std::int64_t minutes) {
    // Any non-team code skips the HSV round trip and gets the plain grey.
    if (!IsTeam(owner)) {
        return kNoOwnerFill;
    }
    const CRgb base = ByTeam(owner, {0, 224, 0}, {160, 240, 255}, {255, 132, 132}, kNoOwnerFill);
    CHsv colour = CIntegerHsv::ToHsv(base);
    colour.value = AgeValue(colour.value, minutes);
    return CIntegerHsv::ToRgb(colour);
}

CRgb CMapPalette::HeatFill(const CWvWObjective& objective, TimeSec now) {
    // The time since the last change counts only toward the current owner's total, and never below
    // zero.
    const std::int64_t running = std::max<std::int64_t>(0, now - objective.since);
    auto heldMinutes = [&](int team, std::int64_t held) {
        // Held times stay whole even when snapshot times went backwards.
        return std::max<std::int64_t>(0, held + (objective.owner == team ? running : 0)) / 60;
    };
    const std::int64_t green = heldMinutes(kTeamGreen, objective.heldGreen);
    const std::int64_t blue = heldMinutes(kTeamBlue, objective.heldBlue);
    const std::int64_t red = heldMinutes(kTeamRed, objective.heldRed);
    const std::int64_t largest = std::max({green, blue, red});
    if (largest > 0) {
        // The channels are red, green, blue, so each team lands on its own channel.
        return {Share(red, largest), Share(green, largest), Share(blue, largest)};
    }
    // The fade restarts every day. For example, 90 minutes since the change give 15 steps, so
    // green is drawn at 185.
    const std::int64_t fade =
        MinutesSince(objective.since, now) % kMinutesPerDay / kHeatFadeMinutes;
    return ByTeam(objective.owner, {0, Faded(200, fade), 0},
                  {Faded(90, fade), Faded(120, fade), Faded(255, fade)}, {Faded(255, fade), 0, 0},
                  kNoOwnerFill);
}

} // namespace velmora
