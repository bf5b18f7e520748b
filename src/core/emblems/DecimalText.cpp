/*
 * Parses the leading decimal number of a UTF-16 text by copying it to ASCII and reading it with
 * std::from_chars.
 */
#include "core/emblems/DecimalText.h"

#include <charconv>
#include <string>

namespace velmora {

double ToDecimalFraction(std::u16string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) {
        ++i;
    }
    // A number never needs more than this; the rest of a long text is ignored.
    constexpr std::size_t kMaxNumberLength = 64;
    std::string ascii;
    for (; i < text.size() && ascii.size() < kMaxNumberLength; ++i) {
        const char16_t c = text[i];
        // Any non-ASCII character ends the copy; from_chars stops at the end of the number anyway.
        if (c >= 128) {
            break;
        }
        ascii.push_back(static_cast<char>(c));
    }
    std::size_t start = 0;
    // from_chars accepts no plus sign, so one is skipped; "+-5" gives 0.0.
    if (!ascii.empty() && ascii[0] == '+') {
        start = 1;
        if (ascii.size() > 1 && ascii[1] == '-') {
            return 0.0;
        }
    }
    double value = 0.0;
    const auto result = std::from_chars(ascii.data() + start, ascii.data() + ascii.size(), value,
                                        std::chars_format::general);
    // Also taken for out-of-range values.
    if (result.ec != std::errc()) {
        return 0.0;
    }
    return value;
}

} // namespace velmora
