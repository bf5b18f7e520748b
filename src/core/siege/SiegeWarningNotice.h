#pragma once

#include <cstdint>
#include <optional>

namespace velmora {

// The siege warning as it travels in report 59: the siege entry id in the
// high 16 bits, the minutes left in the low 16 bits.
struct CSiegeWarningNotice {
    int id = 0;
    int minutes = 0;

    std::int64_t Pack() const;
    // Nothing unless the value holds a siege entry id 1..88.
    static std::optional<CSiegeWarningNotice> Unpack(std::int64_t value);
};

} // namespace velmora
