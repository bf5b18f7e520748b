#pragma once

#include "core/selection/MatchListReader.h"

#include <string_view>
#include <vector>

namespace velmora {

enum class ERegion { NorthAmerica, Europe, Other };

// One home to choose: a team of the current service or a legacy world.
struct CHomeChoice {
    int id = 0;
    std::u16string name;
    ERegion region = ERegion::Other;
};

// Groups the homes to choose from by region, the way the service numbers
// them: worlds 1xxx and teams 11xxx in North America, worlds 2xxx and teams
// 12xxx in Europe.
class CHomeRegions {
public:
    static ERegion RegionOf(int id);
    // North America, then Europe, then the rest; by name within a region.
    // Empty entries (id 0) and repeated ids are left out.
    static std::vector<CHomeChoice> Group(const std::vector<CWorldEntry>& homes);
};

} // namespace velmora
