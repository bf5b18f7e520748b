/*
 * Helpers for JSON string text in UTF-16: hex digit values, finding the quote that closes a string
 * while stepping over escapes, and decoding escapes into characters.
 */
#include "core/text/JsonString.h"

namespace velmora {

int JsonHexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') {
        return c - u'0';
    }
    if (c >= u'a' && c <= u'f') {
        return c - u'a' + 10;
    }
    if (c >= u'A' && c <= u'F') {
        return c - u'A' + 10;
    }
    return -1;
}

namespace {

// The code unit of the four hex digits at `at`, or -1.
int CodeUnitAt(std::u16string_view text, std::size_t at) {
    if (at + 4 > text.size()) {
        return -1;
    }
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const int digit = JsonHexDigit(text[i]);
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

std::int32_t FindClosingQuote(std::u16string_view text, std::int32_t open) {
    if (open < 0 || static_cast<std::size_t>(open) >= text.size() || text[open] != u'"') {
        return -1;
    }
    for (std::size_t i = static_cast<std::size_t>(open) + 1; i < text.size(); ++i) {
        if (text[i] == u'\\') {
            // Skips the escaped unit. In "a\"b" the escaped quote closes nothing and the search
            // returns the last quote.
            ++i;
        } else if (text[i] == u'"') {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::u16string DecodeJsonString(std::u16string_view inside) {
    std::u16string out;
    out.reserve(inside.size());
    for (std::size_t i = 0; i < inside.size(); ++i) {
        const char16_t c = inside[i];
        // A backslash that is the last unit is copied as it stands.
        if (c != u'\\' || i + 1 >= inside.size()) {
            out.push_back(c);
            continue;
        }
        const char16_t next = inside[i + 1];
        char16_t decoded = 0;
        switch (next) {
        case u'"':
        case u'\\':
        case u'/':
            decoded = next;
            break;
        case u'b':
            decoded = u'\b';
            break;
        case u'f':
            decoded = u'\f';
            break;
        case u'n':
            decoded = u'\n';
            break;
        case u'r':
            decoded = u'\r';
            break;
        case u't':
            decoded = u'\t';
            break;
        case u'u': {
            const int unit = CodeUnitAt(inside, i + 2);
            if (unit >= 0) {
                out.push_back(static_cast<char16_t>(unit));
                i += 5;
                continue;
            }
            break;
        }
        default:
            break;
        }
        if (decoded != 0) {
            out.push_back(decoded);
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace velmora
