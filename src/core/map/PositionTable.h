#pragma once

#include "core/map/MapCanvas.h"
#include "core/map/PositionBlock.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// Where one map of the game lies: its rectangle in the game's map units
// (inches) and the matching rectangle of continent units at the finest zoom.
struct CMapRect {
    std::uint32_t mapId = 0;
    float xMin = 0.0f;
    float zMin = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float continentWidth = 0.0f;
    float continentHeight = 0.0f;
    float continentX = 0.0f;
    float continentY = 0.0f;
};

struct CContinentPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CContinentPoint&) const = default;
};

// The maps whose positions Velmora can place on the canvas, and the
// conversion of a position to continent units and canvas pixels.
class CPositionTable {
public:
    static constexpr std::uint32_t kEternalBattlegrounds = 38;
    static constexpr std::uint32_t kRedBorderland = 94;
    static constexpr std::uint32_t kGreenBorderland = 95;
    static constexpr std::uint32_t kBlueBorderland = 96;
    // The desert borderland of the current web service: not in the standard
    // table, added from the service's map rectangles.
    static constexpr std::uint32_t kDesertBorderland = 1099;
    static constexpr double kInchesPerMetre = 39.3701;
    // Farther than this from a map's centre no player stands: such values
    // (and NaN or infinity) are no position.
    static constexpr float kMaxMetres = 100000.0f;

    // The four battle maps.
    static CPositionTable Standard();

    // Adds a map, or replaces the one with the same id. A rectangle without
    // area is refused (false).
    bool Add(const CMapRect& rect);
    const CMapRect* Find(std::uint32_t mapId) const;
    const std::vector<CMapRect>& Maps() const { return maps_; }

    // The position in continent units; none for a map not in the table or a
    // position that is not a finite number of plausible size.
    std::optional<CContinentPoint> ToContinent(const CLinkPosition& position) const;
    // The position as a canvas pixel; none as above and when a continent
    // coordinate comes out 0.
    std::optional<CCanvasPoint> ToCanvas(const CLinkPosition& position) const;
    // The canvas rectangle a map covers.
    static CCanvasRect CanvasRect(const CMapRect& rect);

private:
    std::vector<CMapRect> maps_;
};

} // namespace velmora
