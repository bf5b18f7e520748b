/*
 * Parses the service's UTC timestamps into seconds since 1970-01-01 without any time zone.
 * ParseUtc checks the fixed layout and reads the six fields. FromUtcFields validates their ranges,
 * including month length and leap years, and converts the date with DaysFromCivil.
 */
#include "core/v2/ServiceTime.h"

namespace velmora {

namespace {

// The digit at text[at] as a number, or -1.
int Digit(std::string_view text, std::size_t at) {
    // Does no bounds check; ParseUtc checks the length first.
    const int value = text[at] - '0';
    return value >= 0 && value <= 9 ? value : -1;
}

// count digits at text[at] (the caller checked the length); -1 when any is
// not a digit.
int Number(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        const int digit = Digit(text, i);
        if (digit < 0) {
            return -1;
        }
        value = value * 10 + digit;
    }
    return value;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12. FromUtcFields tests it before the day because the ||
    // stops at the first failure.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's
// days_from_civil).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Counting years from March puts the leap day at the end of the year.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // March 1 gives 0 and February 29 gives 365.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era is 400 years of 146097 days.
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

} // namespace

std::optional<TimeSec> CServiceTime::ParseUtc(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SS[.fff]Z
    if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const int year = Number(text, 0, 4);
    const int month = Number(text, 5, 2);
    const int day = Number(text, 8, 2);
    const int hour = Number(text, 11, 2);
    const int minute = Number(text, 14, 2);
    const int second = Number(text, 17, 2);
    const auto whole = FromUtcFields(year, month, day, hour, minute, second);
    if (!whole) {
        return std::nullopt;
    }
    std::size_t at = 19;
    // A fraction needs at least one digit. It is read past and dropped, not rounded.
    if (text[at] == '.') {
        ++at;
        const std::size_t digits = at;
        while (at < text.size() && Digit(text, at) >= 0) {
            ++at;
        }
        if (at == digits) {
            return std::nullopt;
        }
    }
    // The text must end with the one 'Z'; an offset such as "+00:00" is refused.
    if (at + 1 != text.size() || text[at] != 'Z') {
        return std::nullopt;
    }
    return whole;
}

std::optional<TimeSec> CServiceTime::FromUtcFields(int year, int month, int day, int hour,
                                                   int minute, int second) {
    if (year < 0 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return std::nullopt;
    }
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // For 1970-01-02T00:00:01, days is 1, so the result is 86400 + 1 = 86401.
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

} // namespace velmora
