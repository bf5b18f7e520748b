#pragma once

#include "core/time/Clock.h"

#include <cstdint>
#include <string>

namespace velmora {

// The one-hour siege countdown as the siege list shows it.
class CSiegeTimerRules {
public:
    static constexpr TimeSec kSiegeLifetime = 3600;

    // Time pictures of the siege list's image strip.
    static constexpr int kNoTimeImage = 0;
    static constexpr int kFullHourImage = 11; // 55 minutes or more left
    static constexpr int kFiveMinutesImage = 22;
    static constexpr int kLastMinuteImage = 23;
    static constexpr int kExpiredImage = 24;

    // The sound and the notice minutes of the warnings.
    static constexpr int kWarningSound = 15;

    // Seconds left: reset + 3600 - now (negative once expired).
    static std::int64_t Remaining(TimeSec resetTime, TimeSec now);
    // "00:00" below 0, else "%M:%S" with the minutes taken modulo 60.
    static std::u16string TimeText(std::int64_t remaining);
    // 24 below 0, 23 in the last minute, 22 below 5 minutes, one step per
    // five minutes up to 11 below an hour, 0 from an hour on.
    static int TimeImage(std::int64_t remaining);
    // The warning stage a time picture calls for: 1 for 20 (below 15
    // minutes), 2 for 21 (below 10), 3 for 22 (below 5); 0 otherwise.
    static int WarningStageOf(int timeImage);
    // 15, 10 and 5 minutes for stages 1, 2, 3; 0 otherwise.
    static int WarningMinutes(int stage);
};

} // namespace velmora
