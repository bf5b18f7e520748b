/*
 * Implements the plain text helpers over UTF-16 views: number reading with saturation, bounded
 * search and slicing, removal of pieces or characters, and conversion between Latin-1, UTF-8 and
 * UTF-16. Each function stands alone and shares no state. UTF-8 decoding is handed to
 * CUtf8Decoder, so its rules for malformed input apply to FromUtf8.
 */
#include "core/text/TextOps.h"

#include "core/text/Utf8Decoder.h"

#include <limits>

namespace velmora {

std::int32_t ToInt(std::u16string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    // White space here is a space or any unit from tab through carriage return (tab, line feed,
    // vertical tab, form feed, carriage return).
    while (i < n && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    while (i < n && text[i] >= u'0' && text[i] <= u'9') {
        // The value stops growing once it passes kLimit, which keeps it well inside 64 bits while
        // the remaining digits are still consumed. kLimit is one above the 32-bit maximum, so
        // "-2147483648" still reaches the minimum exactly.
        if (value <= kLimit) {
            value = value * 10 + (text[i] - u'0');
        }
        ++i;
    }
    if (negative) {
        value = -value;
    }
    // Saturation: "99999999999" stops growing at 9999999999, which is above the maximum, so it
    // returns the maximum.
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

std::int32_t FindFrom(std::u16string_view text, std::u16string_view key, std::int32_t from) {
    if (from < 0 || static_cast<std::size_t>(from) >= text.size() || key.empty()) {
        return -1;
    }
    const std::size_t found = text.find(key, static_cast<std::size_t>(from));
    return found == std::u16string_view::npos ? -1 : static_cast<std::int32_t>(found);
}

std::u16string_view Slice(std::u16string_view text, std::int32_t start, std::int32_t count) {
    if (start < 0) {
        start = 0;
    }
    // A start past the end or a non-positive count gives an empty view. substr itself shortens a
    // count that runs past the end, so Slice(u"abc", 1, 10) is "bc".
    if (count <= 0 || static_cast<std::size_t>(start) >= text.size()) {
        return {};
    }
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

std::u16string RemoveAll(std::u16string_view text, std::u16string_view piece) {
    if (piece.empty()) {
        return std::u16string(text);
    }
    std::u16string result;
    result.reserve(text.size());
    std::size_t from = 0;
    for (;;) {
        // Matches are found left to right in the original text only, so occurrences formed by
        // joining the remaining parts are not removed: removing "ab" from "aabb" drops the match
        // at index 1 and gives "ab".
        const std::size_t found = text.find(piece, from);
        if (found == std::u16string_view::npos) {
            result.append(text.substr(from));
            return result;
        }
        result.append(text.substr(from, found - from));
        from = found + piece.size();
    }
}

void RemoveChars(std::u16string& text, const CCharSet& set) {
    // Compacts in place: kept characters slide down over removed ones in their original order,
    // then the tail is cut off.
    std::size_t out = 0;
    for (char16_t c : text) {
        if (!set.Contains(c)) {
            text[out++] = c;
        }
    }
    text.resize(out);
}

std::u16string FromLatin1(std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The unsigned char cast keeps bytes 0x80..0xFF as U+0080..U+00FF instead of
        // sign-extending them.
        text[i] = static_cast<unsigned char>(bytes[i]);
    }
    return text;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate followed by a low one is joined: D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = U+1F600, written below as the four bytes F0 9F 98 80.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string FromUtf8(std::string_view bytes) {
    return CUtf8Decoder::Decode(bytes);
}

} // namespace velmora
