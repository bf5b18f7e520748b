#pragma once

#include "core/map/MapCanvas.h"
#include "core/model/WvWObjective.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// The tooltip of an objective on the map: which objective the mouse rests
// on, and a table of its name, guild, changes of hands and the time each
// team has held it, as markup.
class CMapTooltip {
public:
    // The side of the square around an objective's place that belongs to it.
    static constexpr int kSquare = 32;
    static constexpr int kNone = -1;
    static constexpr std::size_t kValueCount = 8;
    // Longer guild names and tags (from the web) are cut.
    static constexpr std::size_t kMaxValueLength = 100;

    using Values = std::array<std::u16string, kValueCount>;

    // The lowest id whose square (left x - 16 to x + 15, top y - 16 to
    // y + 15) holds the point; kNone when there is none.
    static int Target(const ObjectiveTable& objectives, CCanvasPoint point);
    // Name, guild name, guild tag, capture count, time since the last
    // change, and the held time of green, blue and red with the current
    // holder's running time added. Guild and tag are empty when unclaimed.
    static Values ValuesOf(const CWvWObjective& objective, TimeSec now);
    // The table with the values in its value column, each escaped.
    static std::u16string Markup(const Values& values);
    // Text as markup content: the five markup characters as entities,
    // control characters dropped and unpaired surrogates replaced.
    static std::u16string Escape(std::u16string_view text);
    // "%D Day(s) %H:%M:%S"; a negative span counts as 0.
    static std::u16string Duration(std::int64_t seconds);
};

} // namespace velmora
