/*
 * Keeps the per-place countdowns of the table. Refresh restarts one entry, ShiftActiveResets moves
 * every running entry when the clock jumps back, and FindPlaceAt hit-tests a canvas point against
 * the place squares in id order.
 */
#include "core/siege/SiegeTable.h"

#include <cstdint>

namespace velmora {

bool CSiegeTable::Refresh(int id, TimeSec now, int siegeKinds) {
    if (!IsSiegeId(id)) {
        return false;
    }
    CSiegeReset& reset = resets_[Slot(id)];
    reset.resetTime = now;
    reset.active = 1;
    // Bits above the ten siege kinds are dropped: a mask of 0x7FF is stored as 0x3FF.
    reset.siegeKinds = siegeKinds & CSiegeReset::kAllSiegeKinds;
    reset.warningStage = CSiegeReset::kNoWarning;
    return true;
}

void CSiegeTable::ShiftActiveResets(TimeSec seconds) {
    for (CSiegeReset& reset : resets_) {
        if (reset.active != 0) {
            reset.resetTime += seconds;
        }
    }
}

int CSiegeTable::FindPlaceAt(int canvasX, int canvasY) const {
    // Widening to 64 bits makes the centre-plus-half sums and the comparisons 64-bit, so they
    // cannot overflow int.
    const std::int64_t x = canvasX;
    const std::int64_t y = canvasY;
    for (int id = kFirstId; id <= kLastId; ++id) {
        const CSiegePlace& place = places_[Slot(id)];
        const std::int64_t half = place.hitSize / 2;
        if (x >= place.x - half && x < place.x + half && y >= place.y - half &&
            y < place.y + half) {
            return id;
        }
    }
    return 0;
}

} // namespace velmora
