#pragma once

#include "core/time/Clock.h"

#include <string>
#include <string_view>

namespace velmora {

// Local-time texts through the C library's time zone (the TZ environment
// variable on POSIX systems), so tests set TZ and call tzset for fixed results.
class CLocalTime {
public:
    // strftime of the local time; an unrepresentable time gives an empty text.
    static std::u16string Format(TimeSec time, const char* format);
    // 1990-01-01 01:01:01 local time: "tracking since" while tracking is off.
    static TimeSec Sentinel();
};

// Elapsed-time formats: "%D" whole days, "%H" hours 00..23 of the day, "%M"
// minutes 00..59, "%S" seconds 00..59, "%%" a percent sign; other characters
// are copied. Negative spans show their parts with a minus sign.
std::u16string FormatTimeSpan(std::int64_t seconds, std::u16string_view format);

} // namespace velmora
