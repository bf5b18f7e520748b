#pragma once

#include "core/map/PixelRect.h"

#include <optional>

namespace velmora {

// A pixel of the map canvas.
struct CCanvasPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CCanvasPoint&) const = default;
};

// The map canvas: one picture of the four battle maps in the coordinates of
// the game's map tiles (continent 2, floor 1, zoom 3), shifted so that canvas
// (0, 0) is tile pixel (512, 1024). Objective positions are canvas pixels.
class CMapCanvas {
public:
    static constexpr int kWidth = 1536;
    static constexpr int kHeight = 1024;
    static constexpr int kTileOriginX = 512;
    static constexpr int kTileOriginY = 1024;
    // One canvas pixel is this many continent units (the finest zoom).
    static constexpr int kContinentUnitsPerPixel = 8;

    // The part of the canvas the map window shows, stretched to its client area.
    static constexpr CCanvasRect kShownRegion{168, 88, 168 + 1250, 88 + 875};

    // Where the borderland at the top is drawn on the backgrounds. No other
    // map reaches into it, so a second borderland layout can replace it.
    static constexpr CCanvasRect kTopBorderlandSlot{540, 0, 1064, 566};

    // The mini map's regions by zoom position; any other position shows the
    // whole canvas.
    static constexpr int kZoomAll = 0;
    static constexpr int kZoomLast = 4;
    static CCanvasRect MiniMapRegion(int zoom);
    // The canvas point under a point of a picture of width x height showing
    // the zoom position's region stretched; none for an empty picture.
    static std::optional<CCanvasPoint> MiniMapToCanvas(int x, int y, int width, int height,
                                                       int zoom);
    // The battle map (map code 1..4) whose zoom region holds the point, the
    // one with the nearest centre where regions overlap; 0 outside them all.
    static int MapAt(CCanvasPoint point);

    // The canvas point under a client point of a window showing kShownRegion;
    // none for an empty client area.
    static std::optional<CCanvasPoint> ClientToCanvas(int x, int y, int clientWidth,
                                                      int clientHeight);

    // A continent point of the finest zoom as a canvas pixel (integer
    // division, rounding toward zero).
    static CCanvasPoint FromContinent(int continentX, int continentY);
};

} // namespace velmora
