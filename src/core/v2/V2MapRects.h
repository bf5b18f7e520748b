#pragma once

#include "core/map/PositionTable.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// A rectangle by two corners, as the service gives it: [[x1, y1], [x2, y2]].
struct CServiceRect {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

// Where one battle map lies: its own coordinates (map_rect) and the
// continent's (continent_rect).
struct CBattleMapRect {
    int mapId = 0;
    CServiceRect mapRect;
    CServiceRect continentRect;
};

// The maps document "/v2/maps?ids=38,95,96,1099": the rectangles of the
// battle maps, which place a position on a map onto the continent.
class CV2MapRects {
public:
    static constexpr std::size_t kMaxDocumentBytes = 1u << 20;
    static constexpr std::size_t kMaxMaps = 16;

    // An array of map records (or one record) with id, map_rect and
    // continent_rect; nothing when any of them is missing, of another shape,
    // or a rectangle is empty.
    static std::optional<CV2MapRects> ReadDocument(std::string_view utf8);

    const CBattleMapRect* Find(int mapId) const;
    // False when full, when the map is already there or a rectangle is empty.
    bool Add(const CBattleMapRect& rect);
    const std::vector<CBattleMapRect>& Maps() const { return maps_; }

    // A position in map coordinates on the continent. The map's y axis points
    // up, the continent's down.
    static void MapToContinent(const CBattleMapRect& rect, double mapX, double mapY,
                               double& continentX, double& continentY);
    // The map as a row of the position link's conversion table: both take map
    // units (inches); the table's continent origin is where the map's
    // north-west corner lies on the continent.
    static CMapRect PositionRect(const CBattleMapRect& rect);

private:
    std::vector<CBattleMapRect> maps_;
};

} // namespace velmora
