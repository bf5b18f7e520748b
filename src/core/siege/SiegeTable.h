#pragma once

#include "core/catalogue/SiegePlace.h"
#include "core/siege/SiegeReset.h"

#include <array>

namespace velmora {

// The siege table: 89 entries indexed by place id (entry 0 stays empty), the
// 76 objectives and the twelve fixed places. Each entry is a place (filled by
// the objective catalogue; the snapshot pass keeps the objectives' map codes
// up to date through Places()) and its countdown. Nothing is saved.
//
// One owner keeps the table (the dashboard) and hands it to the engine:
//   CDashboardEngine::SetSiegeTable(&table.Places())
// whose catalogue load fills the places and whose snapshots keep the map codes.
class CSiegeTable {
public:
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 88;

    static constexpr bool IsSiegeId(int id) { return id >= kFirstId && id <= kLastId; }

    SiegeTable& Places() { return places_; }
    const SiegeTable& Places() const { return places_; }
    // Entry 0 (empty) for ids outside 1..88.
    const CSiegePlace& Place(int id) const { return places_[Slot(id)]; }
    const CSiegeReset& Reset(int id) const { return resets_[Slot(id)]; }
    CSiegeReset& MutableReset(int id) { return resets_[Slot(id)]; }

    // (Re)starts the hour of a place: reset time, active, the siege kinds
    // (ten bits) and no warning given. False (nothing changes) for ids
    // outside 1..88.
    bool Refresh(int id, TimeSec now, int siegeKinds);
    // Moves the reset time of every running countdown by seconds.
    void ShiftActiveResets(TimeSec seconds);

    // The first place, in id order, whose square holds the canvas point:
    // centre (x, y), half side hitSize / 2, left and top edges inside, right
    // and bottom edges outside. 0 when none does.
    int FindPlaceAt(int canvasX, int canvasY) const;

private:
    static std::size_t Slot(int id) { return IsSiegeId(id) ? static_cast<std::size_t>(id) : 0; }

    SiegeTable places_{};
    std::array<CSiegeReset, kSiegeSlots> resets_{};
};

} // namespace velmora
