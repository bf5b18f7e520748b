/*
 * Derives the dashboard's once-a-second texts from a match end, a tracking start and a next-tick
 * time. It also ages kill-activity records and picks a colour for a response time. Each rule takes
 * the current time or value as a parameter and keeps no state.
 */
#include "core/tracking/ClockRules.h"

#include "core/time/LocalTime.h"

namespace velmora {

std::u16string CClockRules::TimeLeftText(TimeSec matchEnd, TimeSec now, const CLabels& labels) {
    // Without a match (none selected yet, or the list failed) nothing has ended.
    if (matchEnd <= 0) {
        return labels.noMatch;
    }
    const std::int64_t left = matchEnd - now;
    return left <= 0 ? labels.matchEnded : FormatTimeSpan(left, labels.countdownFormat);
}

std::u16string CClockRules::TrackedText(TimeSec trackingSince, TimeSec now, const CLabels& labels) {
    const std::int64_t tracked = now - trackingSince;
    // The hours are whole hours, so 171 hours (615600 s) or more gives TrackingOff, while 170 h 59
    // m is still formatted.
    return tracked / 3600 > 170 ? labels.trackingOff
                                : FormatTimeSpan(tracked, labels.trackingFormat);
}

std::u16string CClockRules::NextTickText(TimeSec nextTickNotBefore, TimeSec now) {
    const std::int64_t left = nextTickNotBefore - now;
    return left <= 0 ? std::u16string(u"00:00") : FormatTimeSpan(left, u"%M:%S");
}

void CClockRules::AgeKillActivity(CWvWMatch& match, TimeSec now) {
    for (auto& activity : match.killActivity) {
        if (activity.state == 0) {
            continue;
        }
        // A gain time in the future gives a negative difference and counts as fresh.
        if (now - activity.time <= 60) {
            ++activity.state;
        } else {
            activity.state = 0;
        }
    }
}

CRgb CClockRules::ResponseColour(int milliseconds) {
    // Exactly 90 ms and exactly 180 ms both fall to amber.
    if (milliseconds < 90) {
        return {0, 140, 0};
    }
    if (milliseconds > 180) {
        return {225, 0, 0};
    }
    return {200, 150, 0};
}

} // namespace velmora
