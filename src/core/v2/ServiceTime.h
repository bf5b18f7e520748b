#pragma once

#include "core/time/Clock.h"

#include <optional>
#include <string_view>

namespace velmora {

// Times of the current web service: "2025-04-18T11:01:25Z", UTC, optionally
// with a fraction of a second ("...25.500Z", dropped). Converted exactly,
// without the local time zone.
class CServiceTime {
public:
    // Seconds since 1970, or nothing when the text is not such a time (or the
    // date does not exist).
    static std::optional<TimeSec> ParseUtc(std::string_view text);
    // Seconds since 1970 of a UTC date and time, or nothing when the date does
    // not exist or a field is out of range (year 0..9999).
    static std::optional<TimeSec> FromUtcFields(int year, int month, int day, int hour, int minute,
                                                int second);
};

} // namespace velmora
