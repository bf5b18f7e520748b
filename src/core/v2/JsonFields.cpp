/*
 * Each reader asks simdjson for one type and reports success only when the value has that type and
 * passes the extra range or length check. Out-parameters may be partly written on failure.
 * TeamTriple and Point build on Int32 and Number.
 */
#include "core/v2/JsonFields.h"

#include <cmath>
#include <limits>

namespace velmora {

using simdjson::dom::element;

bool CJsonFields::Int32(element value, std::int32_t& out) {
    // Read as 64 bits first so a value such as 3000000000 is rejected by the range check instead
    // of failing as a type mismatch.
    std::int64_t number = 0;
    if (value.get_int64().get(number) != simdjson::SUCCESS ||
        number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<std::int32_t>(number);
    return true;
}

bool CJsonFields::Text(element value, std::string_view& out) {
    // The limit counts UTF-8 bytes, not characters.
    return value.get_string().get(out) == simdjson::SUCCESS && out.size() <= kMaxTextBytes;
}

bool CJsonFields::TextOrNull(element value, std::string_view& out) {
    // Null gives an empty view, so a caller cannot tell null from an empty string.
    if (value.is_null()) {
        out = {};
        return true;
    }
    return Text(value, out);
}

bool CJsonFields::Number(element value, double& out) {
    return value.get_double().get(out) == simdjson::SUCCESS && std::isfinite(out);
}

bool CJsonFields::TeamTriple(element value, std::int32_t& red, std::int32_t& blue,
                             std::int32_t& green) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) {
        return false;
    }
    bool haveRed = false;
    bool haveBlue = false;
    bool haveGreen = false;
    // Any red, blue or green member that is not a 32-bit integer fails at once. A repeated key
    // overwrites the earlier value, and all other keys are skipped.
    for (const auto field : object) {
        if (field.key == "red") {
            haveRed = Int32(field.value, red);
            if (!haveRed) {
                return false;
            }
        } else if (field.key == "blue") {
            haveBlue = Int32(field.value, blue);
            if (!haveBlue) {
                return false;
            }
        } else if (field.key == "green") {
            haveGreen = Int32(field.value, green);
            if (!haveGreen) {
                return false;
            }
        }
    }
    return haveRed && haveBlue && haveGreen;
}

bool CJsonFields::Point(element value, double& x, double& y) {
    simdjson::dom::array array;
    // Elements after the second are never read, so their type does not matter.
    if (value.get_array().get(array) != simdjson::SUCCESS || array.size() < 2) {
        return false;
    }
    auto item = array.begin();
    if (!Number(*item, x)) {
        return false;
    }
    ++item;
    return Number(*item, y);
}

bool CJsonFields::SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded; all other bytes, including non-ASCII letters, must match
        // exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace velmora
