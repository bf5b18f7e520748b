#pragma once

#include <span>
#include <string_view>

namespace velmora::replay {

struct CWorld {
    int id;
    // English, French, German, Spanish; an empty entry repeats the English name.
    std::string_view names[4];

    int Region() const { return id / 1000; }
    std::string_view Name(int language) const;
};

// The game's worlds of the time: 24 in North America (region 1) and 27 in
// Europe (region 2).
std::span<const CWorld> AllWorlds();
const CWorld* FindWorld(int id);

} // namespace velmora::replay
