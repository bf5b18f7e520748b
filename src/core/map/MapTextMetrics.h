#pragma once

#include <cstdint>
#include <string_view>

namespace velmora {

// The three faces of the map canvas: labels and countdowns, the total
// scores, and the panel of world names, clocks and PPT.
enum class EMapFont : std::uint8_t {
    Label,
    Score,
    Panel,
};

// Measures text the way the canvas will draw it, so the layout can wrap and
// place texts without a window system.
class IMapTextMetrics {
public:
    virtual ~IMapTextMetrics() = default;
    // Width in pixels of one line of text.
    virtual int Width(EMapFont font, std::u16string_view text) const = 0;
    // Distance from one line's top to the next.
    virtual int LineHeight(EMapFont font) const = 0;
    // Distance from a line's top to its baseline.
    virtual int Ascent(EMapFont font) const = 0;
};

} // namespace velmora
