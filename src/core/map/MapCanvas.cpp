/*
 * Converts window, mini-map and continent coordinates to canvas pixels, and finds which battle map
 * a canvas point lies on. Both picture-to-canvas conversions scale by the region's size over the
 * picture's size, then shift by the region's top-left corner. MapAt tests the same zoom regions
 * the mini map shows.
 */
#include "core/map/MapCanvas.h"

#include <array>
#include <cstdint>

namespace velmora {

namespace {

constexpr std::array<CCanvasRect, 5> kZoomRegions = {{
    {198, 104, 1409, 950}, // all four maps
    {33, 431, 636, 845},   // Green Borderland
    {941, 351, 1536, 765}, // Blue Borderland
    {506, 110, 1101, 524}, // Red Borderland
    {570, 625, 1043, 954}, // Eternal Battlegrounds
}};

constexpr CCanvasRect kWholeCanvas{0, 0, CMapCanvas::kWidth, CMapCanvas::kHeight};

} // namespace

CCanvasRect CMapCanvas::MiniMapRegion(int zoom) {
    // Positions 0..4 index kZoomRegions directly; anything else, such as -1 or 5, gives the whole
    // 1536 x 1024 canvas.
    if (zoom < kZoomAll || zoom > kZoomLast) {
        return kWholeCanvas;
    }
    return kZoomRegions[static_cast<std::size_t>(zoom)];
}

std::optional<CCanvasPoint> CMapCanvas::MiniMapToCanvas(int x, int y, int width, int height,
                                                        int zoom) {
    // A zero or negative size would divide by zero, so no point is returned.
    if (width <= 0 || height <= 0) {
        return std::nullopt;
    }
    const CCanvasRect region = MiniMapRegion(zoom);
    const std::int64_t cx = std::int64_t{x} * region.Width() / width;
    const std::int64_t cy = std::int64_t{y} * region.Height() / height;
    return CCanvasPoint{static_cast<int>(cx + region.left), static_cast<int>(cy + region.top)};
}

int CMapCanvas::MapAt(CCanvasPoint point) {
    int found = 0;
    std::int64_t nearest = 0;
    // Zoom positions 1..4 are the maps of codes 1..4.
    for (int map = 1; map <= kZoomLast; ++map) {
        const CCanvasRect& region = kZoomRegions[static_cast<std::size_t>(map)];
        if (point.x < region.left || point.x >= region.right || point.y < region.top ||
            point.y >= region.bottom) {
            continue;
        }
        // These are twice the offsets from the region's centre, so no halving is needed. For the
        // point (600, 500), the Green region gives 531 and -276 (distance 358137) and the Red
        // region gives -407 and 366 (distance 299605), so map 3 wins. On a tie the lower code is
        // kept.
        const std::int64_t dx = 2 * point.x - region.left - region.right;
        const std::int64_t dy = 2 * point.y - region.top - region.bottom;
        const std::int64_t distance = dx * dx + dy * dy;
        if (found == 0 || distance < nearest) {
            found = map;
            nearest = distance;
        }
    }
    return found;
}

std::optional<CCanvasPoint> CMapCanvas::ClientToCanvas(int x, int y, int clientWidth,
                                                       int clientHeight) {
    if (clientWidth <= 0 || clientHeight <= 0) {
        return std::nullopt;
    }
    // 64-bit products: a client point far outside the window cannot overflow.
    const std::int64_t cx = std::int64_t{x} * kShownRegion.Width() / clientWidth;
    const std::int64_t cy = std::int64_t{y} * kShownRegion.Height() / clientHeight;
    return CCanvasPoint{static_cast<int>(cx + kShownRegion.left),
                        static_cast<int>(cy + kShownRegion.top)};
}

// Continent point (8200, 16400) becomes (1025-512, 2050-1024) = (513, 1026). Negative inputs
// truncate toward zero.
CCanvasPoint CMapCanvas::FromContinent(int continentX, int continentY) {
    return {continentX / kContinentUnitsPerPixel - kTileOriginX,
            continentY / kContinentUnitsPerPixel - kTileOriginY};
}

} // namespace velmora
