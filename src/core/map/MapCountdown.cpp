/*
 * Works out how much of an objective's capture protection is left and formats that count for the
 * map.
 */
#include "core/map/MapCountdown.h"

#include "core/model/WvWObjective.h"
#include "core/text/TextOps.h"

#include <algorithm>
#include <cstdio>

namespace velmora {

std::optional<int> CMapCountdown::SecondsLeft(const CWvWObjective& objective, TimeSec now) {
    if (objective.protectionLeft == 0) {
        return std::nullopt;
    }
    // With since=1000 and now=1120, 180 seconds are left, which Text shows as "3:00"; 59 shows as
    // "59" and 5 as "05".
    const std::int64_t elapsed = std::max<std::int64_t>(0, now - objective.since);
    if (elapsed >= kProtectionSeconds) {
        return std::nullopt;
    }
    return kProtectionSeconds - static_cast<int>(elapsed);
}

std::u16string CMapCountdown::Text(int secondsLeft) {
    char buffer[24];
    if (secondsLeft >= 60) {
        std::snprintf(buffer, sizeof buffer, "%d:%02d", secondsLeft / 60, secondsLeft % 60);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02d", secondsLeft);
    }
    return FromLatin1(buffer);
}

} // namespace velmora
