#pragma once

#include "core/catalogue/Labels.h"
#include "core/model/WvWMatch.h"
#include "core/tracking/DashboardFields.h"

#include <string>

namespace velmora {

// The one-second clocks of the dashboard and the ageing of kill activity.
class CClockRules {
public:
    // CountdownFormat of the time left, or MatchEnded once it is <= 0.
    static std::u16string TimeLeftText(TimeSec matchEnd, TimeSec now, const CLabels& labels);
    // TrackingFormat of the time tracked, or TrackingOff beyond 170 hours
    // (which the sentinel start time gives while tracking is off).
    static std::u16string TrackedText(TimeSec trackingSince, TimeSec now, const CLabels& labels);
    // "%M:%S" until the earliest next tick, "00:00" once it is due.
    static std::u16string NextTickText(TimeSec nextTickNotBefore, TimeSec now);
    // Records whose state is not 0 count up while their gain is at most a
    // minute old (or in the future) and fall back to 0 afterwards.
    static void AgeKillActivity(CWvWMatch& match, TimeSec now);
    // Green below 90 ms, red above 180 ms, amber otherwise.
    static CRgb ResponseColour(int milliseconds);
};

} // namespace velmora
