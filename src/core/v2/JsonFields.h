#pragma once

#include <simdjson.h>

#include <cstdint>
#include <string_view>

namespace velmora {

// Checked reads of single values of a parsed document (simdjson's DOM). Each
// gives false when the value has another type or is out of range; documents
// come from outside and are never trusted.
class CJsonFields {
public:
    // Longest text value the readers accept (ids, names, words, times).
    static constexpr std::size_t kMaxTextBytes = 512;

    // An integer that fits 32 bits.
    static bool Int32(simdjson::dom::element value, std::int32_t& out);
    // A string of at most kMaxTextBytes bytes.
    static bool Text(simdjson::dom::element value, std::string_view& out);
    // A string as Text, or null (an empty text).
    static bool TextOrNull(simdjson::dom::element value, std::string_view& out);
    // Any finite number.
    static bool Number(simdjson::dom::element value, double& out);
    // An object with the integer members "red", "blue" and "green" (others
    // are ignored).
    static bool TeamTriple(simdjson::dom::element value, std::int32_t& red, std::int32_t& blue,
                           std::int32_t& green);
    // An array of at least two numbers: x and y are the first two (a
    // coordinate may carry its height as a third).
    static bool Point(simdjson::dom::element value, double& x, double& y);
    // ASCII comparison ignoring letter case.
    static bool SameWord(std::string_view a, std::string_view b);
};

} // namespace velmora
