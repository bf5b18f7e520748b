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
    if (zoom < kZoomAll || zoom > kZoomLast) {
        return kWholeCanvas;
    }
    return kZoomRegions[static_cast<std::size_t>(zoom)];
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

CCanvasPoint CMapCanvas::FromContinent(int continentX, int continentY) {
    return {continentX / kContinentUnitsPerPixel - kTileOriginX,
            continentY / kContinentUnitsPerPixel - kTileOriginY};
}

} // namespace velmora
