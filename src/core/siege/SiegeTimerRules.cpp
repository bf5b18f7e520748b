/*
 * Turns a reset time into the seconds left, the mm:ss text and the picture index of the siege
 * list. It then maps the three pictures before expiry to warning stages, and those stages to their
 * notice minutes.
 */
#include "core/siege/SiegeTimerRules.h"

#include "core/siege/SiegeReset.h"

#include <cstdio>

namespace velmora {

std::int64_t CSiegeTimerRules::Remaining(TimeSec resetTime, TimeSec now) {
    return resetTime + kSiegeLifetime - now;
}

std::u16string CSiegeTimerRules::TimeText(std::int64_t remaining) {
    if (remaining < 0) {
        return u"00:00";
    }
    char buffer[16];
    // Both fields are non-negative and below 60, so the text is always five characters. 3725
    // seconds gives minutes 62 % 60 = 02 and seconds 05, so "02:05".
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", static_cast<int>((remaining / 60) % 60),
                  static_cast<int>(remaining % 60));
    return std::u16string(buffer, buffer + 5);
}

int CSiegeTimerRules::TimeImage(std::int64_t remaining) {
    if (remaining < 0) {
        return kExpiredImage;
    }
    if (remaining < 60) {
        return kLastMinuteImage;
    }
    const std::int64_t minutes = remaining / 60;
    if (minutes >= 60) {
        return kNoTimeImage;
    }
    // Each five minutes left lowers the picture by one. With 1499 seconds, minutes is 24 and 24 /
    // 5 = 4, so the picture is 18. With 59 minutes the picture is 22 - 11 = 11.
    return kFiveMinutesImage - static_cast<int>(minutes / 5);
}

int CSiegeTimerRules::WarningStageOf(int timeImage) {
    switch (timeImage) {
    case kFiveMinutesImage - 2:
        return CSiegeReset::kFirstWarning;
    case kFiveMinutesImage - 1:
        return CSiegeReset::kSecondWarning;
    case kFiveMinutesImage:
        return CSiegeReset::kLastWarning;
    default:
        return CSiegeReset::kNoWarning;
    }
}

int CSiegeTimerRules::WarningMinutes(int stage) {
    switch (stage) {
    case CSiegeReset::kFirstWarning:
        return 15;
    case CSiegeReset::kSecondWarning:
        return 10;
    case CSiegeReset::kLastWarning:
        return 5;
    default:
        return 0;
    }
}

} // namespace velmora
