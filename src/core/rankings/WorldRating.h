#pragma once

#include <array>
#include <string>

namespace velmora {

// One world of the ratings document: its rank and rating before and after
// the latest match week. World id 0 marks an empty slot.
struct CWorldRating {
    int worldId = 0;
    std::u16string worldName;
    int oldRank = 0;
    int newRank = 0;
    double oldRating = 0.0;
    double newRating = 0.0;
    double evolution = 0.0;

    bool IsEmpty() const { return worldId == 0; }
};

inline constexpr int kRatingSlots = 60;
using RatingSlots = std::array<CWorldRating, kRatingSlots>;

} // namespace velmora
