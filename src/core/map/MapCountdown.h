#pragma once

#include "core/time/Clock.h"

#include <optional>
#include <string>

namespace velmora {

class CWvWObjective;

// The protection countdown on the map: five minutes from the capture.
class CMapCountdown {
public:
    static constexpr int kProtectionSeconds = 300;

    // Seconds left for an objective under protection (its protection left
    // is not 0); none once the five minutes are over. A capture time ahead
    // of now counts from now, so it never shows more than five minutes.
    static std::optional<int> SecondsLeft(const CWvWObjective& objective, TimeSec now);
    // "%d:%02d" (minutes, seconds) from a minute on, "%02d" below.
    static std::u16string Text(int secondsLeft);
};

} // namespace velmora
