#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// A set of ASCII characters answered by a bit lookup. Every delimiter and trim
// set of the document readers is ASCII; other code units are never members.
class CCharSet {
public:
    constexpr explicit CCharSet(std::string_view chars) {
        for (char c : chars) {
            const auto u = static_cast<unsigned char>(c);
            if (u < 128) {
                bits_[u >> 6] |= std::uint64_t{1} << (u & 63);
            }
        }
    }

    constexpr bool Contains(char16_t c) const {
        return c < 128 && ((bits_[c >> 6] >> (c & 63)) & 1u) != 0;
    }

private:
    std::uint64_t bits_[2] = {0, 0};
};

// The delimiter and trim sets the document readers use.
namespace sets {
inline constexpr CCharSet kColon{":"};
inline constexpr CCharSet kComma{","};
inline constexpr CCharSet kCommaBrace{",}"};
inline constexpr CCharSet kBraceComma{"},"};
inline constexpr CCharSet kObjectiveValue{",}]"};
inline constexpr CCharSet kScoreArray{",[}]"};
inline constexpr CCharSet kCloseBracket{"]"};
inline constexpr CCharSet kCloseBrace{"}"};
inline constexpr CCharSet kEquals{"="};
inline constexpr CCharSet kOpenBracket{"["};
inline constexpr CCharSet kLineFeed{"\n"};
// Keys and values: brackets, braces, double quote, comma.
inline constexpr CCharSet kKeyTrim{"[]{}\","};
// Keys inside objective objects.
inline constexpr CCharSet kMemberTrim{"[{,}]\""};
inline constexpr CCharSet kQuote{"\""};
inline constexpr CCharSet kSpace{" "};
inline constexpr CCharSet kQuoteSpace{"\" "};
// The colours document.
inline constexpr CCharSet kColourIdTrim{"[]{},:\""};
inline constexpr CCharSet kColourValueTrim{"{}[]\"\n"};
inline constexpr CCharSet kColourBlockKeyTrim{"\"{}[]"};
inline constexpr CCharSet kColourNumberTrim{"\"[]"};
inline constexpr CCharSet kCommaQuote{",\""};
} // namespace sets

} // namespace velmora
