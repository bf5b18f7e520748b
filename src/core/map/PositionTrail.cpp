/*
 * Keeps a ring of trail points, storing the position only when it has moved and the interval has
 * passed, and lists the ring as dots whose grey rises with drawing order.
 */
#include "core/map/PositionTrail.h"

namespace velmora {

CTrailPass CPositionTrail::Pass(std::optional<CCanvasPoint> position) {
    CTrailPass pass;
    if (!position) {
        return pass;
    }
    const std::int64_t now = clock_.TickMs();
    // Compared with the point taken last: standing still takes no points.
    const bool moved = !lastStored_ || *lastStored_ != *position;
    // Strictly greater: exactly 5000 ms after the last point is not yet due. The very first
    // position is taken at once.
    const bool due = !lastStored_ || now - lastStoredMs_ > kMinIntervalMs;
    const bool stored = moved && due;
    if (stored) {
        slots_[static_cast<std::size_t>(index_)] = *position;
        lastStored_ = position;
        lastStoredMs_ = now;
    }
    // Listing starts at index_ before it advances, so a just-stored point comes first with grey
    // 130, the next 132, up to 248. Empty slots stay (0, 0) and are skipped; grey counts drawn
    // dots, not slots.
    for (int step = 0; step < kSlots; ++step) {
        const CCanvasPoint& point = slots_[static_cast<std::size_t>((index_ + step) % kSlots)];
        if (point.x > 0 && point.y > 0) {
            const int drawn = static_cast<int>(pass.dots.size());
            pass.dots.push_back({point, kFirstGrey + kGreyStep * drawn});
        }
    }
    if (stored) {
        index_ = (index_ + 1) % kSlots;
    }
    pass.current = position;
    return pass;
}

} // namespace velmora
