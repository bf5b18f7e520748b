/*
 * Parses and formats decimal numbers in UTF-16 text with std::from_chars and std::to_chars, which
 * do not depend on the locale. Parsing copies an ASCII prefix of at most 64 characters first.
 * Formatting writes fixed-point text and pads it to the width.
 */
#include "core/text/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace velmora {

double ToDecimalFraction(std::u16string_view text) {
    std::size_t i = 0;
    // Skips the space character and tab through carriage return, the white space set of the C
    // locale.
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) {
        ++i;
    }
    // A number never needs more than this; the rest of a long text is ignored.
    constexpr std::size_t kMaxNumberLength = 64;
    std::string ascii;
    for (; i < text.size() && ascii.size() < kMaxNumberLength; ++i) {
        const char16_t c = text[i];
        // Copying stops at the first non-ASCII unit; from_chars reads only as far as the number
        // goes, so trailing text such as "12abc" still gives 12.
        if (c >= 128) {
            break;
        }
        ascii.push_back(static_cast<char>(c));
    }
    std::size_t start = 0;
    // from_chars rejects a leading plus, so it is skipped here; "+-5" would then parse as -5 and
    // is refused as 0.
    if (!ascii.empty() && ascii[0] == '+') {
        start = 1;
        if (ascii.size() > 1 && ascii[1] == '-') {
            return 0.0;
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(ascii.data() + start, ascii.data() + ascii.size(), value,
                                        std::chars_format::general);
    if (result.ec != std::errc()) {
        return 0.0;
    }
    return value;
}

std::u16string FormatDecimalFraction(double value, int width, int precision, bool zeroPad) {
    // Wide enough for the integer digits of the largest double.
    char buffer[400];
    // Precision is clamped to 0..20 and width to 0..64, so out-of-range arguments stay within the
    // buffer; a failed conversion formats as "0".
    const int digits = std::clamp(precision, 0, 20);
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, digits);
    std::string text =
        result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
    const auto target = static_cast<std::size_t>(std::clamp(width, 0, 64));
    if (text.size() < target) {
        const std::size_t fill = target - text.size();
        // Zeros go after a minus sign: -1.5 with width 6 and precision 1 gives "-001.5".
        // Infinities and NaN are padded with spaces.
        if (zeroPad && std::isfinite(value)) {
            const std::size_t signEnd = text[0] == '-' ? 1 : 0;
            text.insert(signEnd, fill, '0');
        } else {
            text.insert(0, fill, ' ');
        }
    }
    return std::u16string(text.begin(), text.end());
}

} // namespace velmora
