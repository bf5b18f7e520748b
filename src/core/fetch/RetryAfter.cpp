/*
 * Turns a Retry-After value into a wait. A value made only of digits is read as seconds added to
 * now; anything else goes to ParseHttpDate, which splits the text into words and tells the three
 * date forms apart by their word count. ParseValue is the step the public methods share.
 * WaitSeconds clamps its result to 0..kMaxSeconds and falls back to kDefaultSeconds when it gives
 * nothing, and IsCut tells whether that clamp shortened the wait.
 */
#include "core/fetch/RetryAfter.h"

#include "core/v2/ServiceTime.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velmora {

namespace {

// Delta seconds beyond this many digits are longer than any wait anyway.
constexpr std::size_t kMaxDeltaDigits = 9;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// A number of 1..maxDigits digits, or -1.
int Number(std::string_view text, std::size_t maxDigits) {
    // At most nine digits keep the value below 10^9, so it fits an int without overflow; an empty
    // or longer text, or any non-digit, gives -1.
    if (text.empty() || text.size() > maxDigits ||
        !std::all_of(text.begin(), text.end(), IsDigit)) {
        return -1;
    }
    int value = 0;
    for (const char c : text) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// "Jan" .. "Dec" as 1..12, or 0.
int MonthNumber(std::string_view name) {
    static constexpr std::array<std::string_view, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (std::size_t i = 0; i < kMonths.size(); ++i) {
        if (name == kMonths[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

bool IsDayName(std::string_view word) {
    // Any run of three or more ASCII letters passes; the word is not checked against the names of
    // the weekdays.
    return word.size() >= 3 && std::all_of(word.begin(), word.end(), IsLetter);
}

// "HH:MM:SS" into its three numbers.
bool ReadClock(std::string_view text, int& hour, int& minute, int& second) {
    // Only this exact layout is read: eight characters with colons at 2 and 5, so "08:49:37" gives
    // 8, 49 and 37.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') {
        return false;
    }
    hour = Number(text.substr(0, 2), 2);
    minute = Number(text.substr(3, 2), 2);
    second = Number(text.substr(6, 2), 2);
    return hour >= 0 && minute >= 0 && second >= 0;
}

// The words of a date, split at spaces, commas and hyphens.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // The loop runs one past the end so the last word is flushed, and i > start skips empty runs,
    // so the two spaces before a one-digit asctime day give no empty word.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ' || text[i] == ',' || text[i] == '-') {
            if (i > start) {
                words.push_back(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return words;
}

// IMF-fixdate "Sun, 06 Nov 1994 08:49:37 GMT", the older "Sunday,
// 06-Nov-94 08:49:37 GMT" and asctime's "Sun Nov  6 08:49:37 1994".
std::optional<TimeSec> ParseHttpDate(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    int year = -1;
    int month = 0;
    int day = -1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Six words ending in GMT are the IMF-fixdate or the older form, whose hyphens Words also
    // splits, so "Sunday, 06-Nov-94 08:49:37 GMT" gives Sunday, 06, Nov, 94, 08:49:37, GMT.
    if (words.size() == 6 && IsDayName(words[0]) && words[5] == "GMT") {
        day = Number(words[1], 2);
        month = MonthNumber(words[2]);
        if (words[3].size() == 2) {
            // Two-digit years of the older form: 70..99 are the 1900s.
            const int shortYear = Number(words[3], 2);
            year = shortYear < 0 ? -1 : shortYear + (shortYear >= 70 ? 1900 : 2000);
        } else {
            year = Number(words[3], 4);
        }
        if (!ReadClock(words[4], hour, minute, second)) {
            return std::nullopt;
        }
    } else if (words.size() == 5 && IsDayName(words[0])) {
        month = MonthNumber(words[1]);
        day = Number(words[2], 2);
        if (!ReadClock(words[3], hour, minute, second)) {
            return std::nullopt;
        }
        year = Number(words[4], 4);
    } else {
        return std::nullopt;
    }
    // Month 0 marks an unknown month name, and -1 marks an unreadable day or year.
    if (year < 0 || month == 0 || day < 0) {
        return std::nullopt;
    }
    return CServiceTime::FromUtcFields(year, month, day, hour, minute, second);
}

} // namespace

std::optional<TimeSec> CRetryAfter::ParseValue(std::string_view value, TimeSec now) {
    // The length is checked before trimming, so spaces and tabs around the value count toward
    // kMaxValueBytes.
    if (value.size() > kMaxValueBytes) {
        return std::nullopt;
    }
    value = Trimmed(value);
    if (!value.empty() && std::all_of(value.begin(), value.end(), IsDigit)) {
        // Too many digits: longer than any wait, which is cut.
        const int seconds = Number(value, kMaxDeltaDigits);
        // Number gives -1 for more than nine digits, and the value is then set one second past
        // kMaxSeconds, so IsCut reports it and WaitSeconds clamps it to the maximum. For example,
        // "120" at now 1000 gives 1120.
        return now + (seconds < 0 ? kMaxSeconds + 1 : seconds);
    }
    // A date does not use now: it names an absolute time.
    return ParseHttpDate(value);
}

bool CRetryAfter::IsCut(std::optional<std::string_view> value, TimeSec now) {
    if (!value) {
        return false;
    }
    const std::optional<TimeSec> until = ParseValue(*value, now);
    // A missing or unreadable value is never reported as cut, because WaitSeconds gives it the
    // default wait instead.
    return until && *until - now > kMaxSeconds;
}

TimeSec CRetryAfter::WaitSeconds(std::optional<std::string_view> value, TimeSec now) {
    const std::optional<TimeSec> until = value ? ParseValue(*value, now) : std::nullopt;
    if (!until) {
        return kDefaultSeconds;
    }
    // A date already past gives a negative difference, which is clamped to 0, so polling resumes
    // at once.
    return std::clamp<TimeSec>(*until - now, 0, kMaxSeconds);
}

} // namespace velmora
