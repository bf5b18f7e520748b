#pragma once

#include <span>

namespace velmora::replay {

// Where an objective stands and what it is worth.
struct CObjectivePlace {
    int id;
    int map;  // map code: 1 green, 2 blue, 3 red borderland, 4 the centre
    int type; // 1 camp, 2 tower, 3 keep, 4 castle, 5..9 ruins
    int home; // team holding it when the match starts (0 nobody)

    bool IsRuin() const { return type >= 5; }
    // Points per score tick for its holder.
    int Points() const;
};

// The 76 objectives, in id order.
std::span<const CObjectivePlace> ObjectivePlaces();

} // namespace velmora::replay
