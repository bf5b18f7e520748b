#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The value of one hexadecimal digit, or -1 for any other character.
int JsonHexDigit(char16_t c);

// Index of the double quote that closes the string whose opening quote is at
// `open` (escaped quotes do not close it), or -1 when the text ends first or
// `open` holds no quote.
std::int32_t FindClosingQuote(std::u16string_view text, std::int32_t open);

// The value of a string's inside: \" \\ \/ \b \f \n \r \t and \uXXXX become
// their characters; any other backslash is kept as it stands.
std::u16string DecodeJsonString(std::u16string_view inside);

} // namespace velmora
