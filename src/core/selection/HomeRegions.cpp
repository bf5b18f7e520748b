/*
 * Sorts the homes offered for choice into regions by the thousand-block of their ids, then orders
 * them for the chooser.
 */
#include "core/selection/HomeRegions.h"

#include <algorithm>
#include <set>

namespace velmora {

namespace {

// Ids count in blocks of a thousand: 1 and 11 North America, 2 and 12 Europe.
constexpr int kIdBlock = 1000;
constexpr int kFirstTeamBlock = 11;

} // namespace

// Integer division picks the block. 1234 gives 1 and 11050 gives 11, both North America. 2001
// gives 2 and 12003 gives 12, both Europe. Any other block is Other.
ERegion CHomeRegions::RegionOf(int id) {
    const int worldBlock = id / kIdBlock;
    if (worldBlock == 1 || worldBlock == kFirstTeamBlock) {
        return ERegion::NorthAmerica;
    }
    if (worldBlock == 2 || worldBlock == kFirstTeamBlock + 1) {
        return ERegion::Europe;
    }
    return ERegion::Other;
}

// The set keeps the first entry of a repeated id. The stable sort follows the enum order North
// America, Europe, Other, then compares names code unit by code unit, so capital letters come
// before small ones.
std::vector<CHomeChoice> CHomeRegions::Group(const std::vector<CWorldEntry>& homes) {
    std::vector<CHomeChoice> choices;
    std::set<int> seen;
    for (const CWorldEntry& home : homes) {
        if (home.id == 0 || !seen.insert(home.id).second) {
            continue;
        }
        choices.push_back({home.id, home.name, RegionOf(home.id)});
    }
    std::stable_sort(choices.begin(), choices.end(),
                     [](const CHomeChoice& a, const CHomeChoice& b) {
                         if (a.region != b.region) {
                             return a.region < b.region;
                         }
                         return a.name < b.name;
                     });
    return choices;
}

} // namespace velmora
