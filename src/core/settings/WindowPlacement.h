#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// A rectangle in screen pixels: left, top, width and height.
struct CScreenArea {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Whether a stored window place can be used, decided on the screens there
// are now. Stored values come from a settings file and may be anything, so
// every sum is taken in 64 bits.
class CWindowPlacement {
public:
    // How much of the window, across and down from its top edge, must lie on
    // one screen (all of it when the window is smaller).
    static constexpr std::int64_t kMinVisible = 48;
    // No screen lies further out or is wider, so a window never does either;
    // within these every corner fits 32 bits.
    static constexpr std::int64_t kMaxCoordinate = std::int64_t{1} << 24;
    static constexpr std::int64_t kMaxExtent = std::int64_t{1} << 20;

    // True when a window of the size at (x, y) keeps its top edge on a screen
    // with at least kMinVisible pixels of it showing there, and lies within
    // the limits above; otherwise the window goes to its default place.
    static bool IsOnAScreen(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                            const std::vector<CScreenArea>& screens);

    // origin + extent, held within the 32-bit range.
    static int FarEdge(std::int64_t origin, std::int64_t extent);
};

} // namespace velmora
