#include "core/settings/WindowPlacement.h"

#include <algorithm>
#include <climits>

namespace velmora {

bool CWindowPlacement::IsOnAScreen(std::int64_t x, std::int64_t y, std::int64_t width,
                                   std::int64_t height, const std::vector<CScreenArea>& screens) {
    // Values no screen has are refused before any sum is formed.
    if (width <= 0 || height <= 0 || width > kMaxExtent || height > kMaxExtent ||
        x < -kMaxCoordinate || x > kMaxCoordinate || y < -kMaxCoordinate || y > kMaxCoordinate) {
        return false;
    }
    for (const CScreenArea& screen : screens) {
        const std::int64_t across =
            std::min(x + width, screen.left + screen.width) - std::max(x, screen.left);
        const std::int64_t down =
            std::min(y + height, screen.top + screen.height) - std::max(y, screen.top);
        // The title bar must not sit above the screen, where it cannot be reached.
        if (y >= screen.top && across >= std::min(width, kMinVisible) &&
            down >= std::min(height, kMinVisible)) {
            return true;
        }
    }
    return false;
}

int CWindowPlacement::FarEdge(std::int64_t origin, std::int64_t extent) {
    const std::int64_t edge = std::clamp<std::int64_t>(origin, INT_MIN, INT_MAX) +
                              std::clamp<std::int64_t>(extent, INT_MIN, INT_MAX);
    return static_cast<int>(std::clamp<std::int64_t>(edge, INT_MIN, INT_MAX));
}

} // namespace velmora
