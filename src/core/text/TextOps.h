#pragma once

#include "core/text/CharSet.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Removes the characters of the set from the end, then from the start.
inline std::u16string_view TrimChars(std::u16string_view text, const CCharSet& set) {
    std::size_t end = text.size();
    while (end > 0 && set.Contains(text[end - 1])) {
        --end;
    }
    std::size_t start = 0;
    while (start < end && set.Contains(text[start])) {
        ++start;
    }
    return text.substr(start, end - start);
}

// Leading white space, one optional sign, decimal digits up to the first other
// character; no digits gives 0. Values beyond 32 bits saturate.
std::int32_t ToInt(std::u16string_view text);

// Index of the first occurrence of key at or after from, or -1 (also for a
// negative from or one at or past the end).
std::int32_t FindFrom(std::u16string_view text, std::u16string_view key, std::int32_t from);

// count characters from start; a negative start counts as 0; stops at the end.
std::u16string_view Slice(std::u16string_view text, std::int32_t start, std::int32_t count);

// text with every occurrence of piece removed.
std::u16string RemoveAll(std::u16string_view text, std::u16string_view piece);

// Removes every occurrence of any character of the set, in place.
void RemoveChars(std::u16string& text, const CCharSet& set);

// Exact code-unit comparison; an empty token equals no key.
inline bool KeyIs(std::u16string_view token, std::u16string_view key) {
    return !token.empty() && token == key;
}

inline bool Contains(std::u16string_view text, std::u16string_view piece) {
    return text.find(piece) != std::u16string_view::npos;
}

// Text of an ASCII literal or of Latin-1 bytes as UTF-16.
std::u16string FromLatin1(std::string_view bytes);
// UTF-16 to UTF-8 (lone surrogates become U+FFFD).
std::string ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16 for our own strings (source literals, settings values).
std::u16string FromUtf8(std::string_view bytes);

} // namespace velmora
