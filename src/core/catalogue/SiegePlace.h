#pragma once

#include <array>
#include <string>

namespace velmora {

// A place the siege timers know: an objective (ids 1..76) or one of the twelve
// fixed places (ids 77..88). Slot 0 stays empty.
struct CSiegePlace {
    int id = 0;
    std::u16string name;
    std::u16string displayName;
    int x = 0;
    int y = 0;
    int map = 0;
    // Side of the square around (x, y) in which a click selects the place.
    int hitSize = 0;
};

inline constexpr int kSiegeSlots = 89;
inline constexpr int kLastSiegePlaceId = 88;
using SiegeTable = std::array<CSiegePlace, kSiegeSlots>;

// Ids 1..88: an objective or one of the fixed places.
inline constexpr bool IsSiegePlaceId(int id) {
    return id >= 1 && id <= kLastSiegePlaceId;
}

} // namespace velmora
