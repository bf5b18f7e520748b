/*
 * Turns times into text: local calendar times through localtime_r and strftime, a fixed local
 * sentinel time through mktime, and elapsed spans through a small format of its own.
 */
#include "core/time/LocalTime.h"

#include "core/text/TextOps.h"

#include <cstdio>
#include <ctime>

namespace velmora {

std::u16string CLocalTime::Format(TimeSec time, const char* format) {
    const std::time_t value = static_cast<std::time_t>(time);
    std::tm parts{};
    // A time the C library cannot break into local parts gives an empty text.
    if (localtime_r(&value, &parts) == nullptr) {
        return {};
    }
    char buffer[128];
    // strftime returns 0 when the result does not fit in 128 bytes, which also ends in an empty
    // text.
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &parts);
    return FromUtf8(std::string_view(buffer, length));
}

TimeSec CLocalTime::Sentinel() {
    std::tm parts{};
    // tm_year counts from 1900 and tm_mon from 0, so these fields give 1990-01-01 01:01:01.
    // tm_isdst -1 lets mktime work out daylight saving itself.
    parts.tm_year = 90;
    parts.tm_mon = 0;
    parts.tm_mday = 1;
    parts.tm_hour = 1;
    parts.tm_min = 1;
    parts.tm_sec = 1;
    parts.tm_isdst = -1;
    return static_cast<TimeSec>(std::mktime(&parts));
}

namespace {
void AppendNumber(std::u16string& out, std::int64_t value, bool twoDigits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, twoDigits ? "%02lld" : "%lld",
                  static_cast<long long>(value));
    // snprintf writes only ASCII digits and a minus sign here, so widening them as Latin-1
    // suffices.
    out += FromLatin1(buffer);
}
} // namespace

std::u16string FormatTimeSpan(std::int64_t seconds, std::u16string_view format) {
    std::u16string out;
    out.reserve(format.size() + 8);
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char16_t c = format[i];
        // A lone percent sign at the very end is copied as it stands.
        if (c != u'%' || i + 1 == format.size()) {
            out += c;
            continue;
        }
        switch (format[++i]) {
        case u'D':
            // For 93784 seconds, "%D %H:%M:%S" gives "1 02:03:04": 93784 / 86400 = 1, 93784 / 3600
            // % 24 = 2, 93784 / 60 % 60 = 3, 93784 % 60 = 4.
            AppendNumber(out, seconds / 86400, false);
            break;
        case u'H':
            AppendNumber(out, seconds / 3600 % 24, true);
            break;
        case u'M':
            AppendNumber(out, seconds / 60 % 60, true);
            break;
        case u'S':
            AppendNumber(out, seconds % 60, true);
            break;
        case u'%':
            out += u'%';
            break;
        default:
            // An unknown directive is copied together with its percent sign.
            out += u'%';
            out += format[i];
            break;
        }
    }
    return out;
}

} // namespace velmora
