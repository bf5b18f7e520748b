#pragma once

#include "core/time/Clock.h"
#include "core/tracking/DashboardFields.h"

#include <cstdint>

namespace velmora {

class CWvWObjective;

// The colours of the map canvas, by team code (1 green, 2 blue, 3 red; any
// other code is "no owner"), and the two colour rules of the event and heat
// maps.
class CMapPalette {
public:
    static constexpr CRgb kBlack{0, 0, 0};
    static constexpr CRgb kWhite{255, 255, 255};
    static constexpr CRgb kCountdownBox{228, 228, 228};
    static constexpr CRgb kObjectiveName{227, 255, 35};
    static constexpr CRgb kClockText{128, 128, 128};
    static constexpr CRgb kNoOwnerFill{96, 96, 96};

    // The heat map's largest channel.
    static constexpr int kHeatScale = 190;
    // The event map's value after the first hour and after the first day.
    static constexpr int kAgeValueAfterHour = 70;
    static constexpr int kAgeValueAfterDay = 64;
    static constexpr std::int64_t kMinutesPerDay = 1440;

    // Total score and PPT: text on background.
    static CRgb ScoreText(int team);
    static CRgb ScoreBackground(int team);
    // World names and the kill activity boxes.
    static CRgb TeamText(int team);
    // The emblem frame.
    static CRgb FramePen(int team);
    static CRgb FrameFill(int team);
    // The outline of the age and heat circles.
    static CRgb CirclePen(int team);

    // Whole minutes from since to now; 0 when since is later than now (a
    // snapshot time from a clock that runs ahead).
    static std::int64_t MinutesSince(TimeSec since, TimeSec now);
    // The event map: the owner's base colour with its value replaced by
    // age: base - 3 per minute in the first hour, then 70, and 64 from the
    // first day on. Without an owner 96, 96, 96.
    static CRgb AgeFill(int owner, std::int64_t minutes);
    static int AgeValue(int baseValue, std::int64_t minutes);
    // The heat map: each team's share of the held time, the largest share
    // at 190; an objective nobody has held yet fades its owner's colour
    // with the time of day since it changed hands.
    static CRgb HeatFill(const CWvWObjective& objective, TimeSec now);
};

} // namespace velmora
