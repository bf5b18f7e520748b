#pragma once

#include "core/map/MapCanvas.h"
#include "core/time/Clock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// One dot of the trail: where, and its grey level (red = green = blue).
struct CTrailDot {
    CCanvasPoint point;
    int grey = 0;
    bool operator==(const CTrailDot&) const = default;
};

// What one drawing of the personal position shows: the current position and
// the trail dots in drawing order. Empty without a position.
struct CTrailPass {
    std::optional<CCanvasPoint> current;
    std::vector<CTrailDot> dots;
    bool operator==(const CTrailPass&) const = default;
};

// The trail of the player's last positions on the canvas: a ring of 60
// points. A point is taken when the player has moved since the last one and
// more than five seconds have passed since it was taken.
class CPositionTrail {
public:
    static constexpr int kSlots = 60;
    static constexpr std::int64_t kMinIntervalMs = 5000;
    static constexpr int kFirstGrey = 130;
    static constexpr int kGreyStep = 2;

    explicit CPositionTrail(const IClock& clock) : clock_(clock) {}

    // One drawing: takes a point by the rules above, then lists the ring
    // from the current slot on (the dots whose x and y are both positive),
    // darkest first. Without a position nothing is taken or drawn.
    CTrailPass Pass(std::optional<CCanvasPoint> position);

    const std::array<CCanvasPoint, kSlots>& Slots() const { return slots_; }
    int SlotIndex() const { return index_; }

private:
    const IClock& clock_;
    std::array<CCanvasPoint, kSlots> slots_{};
    int index_ = 0;
    std::optional<CCanvasPoint> lastStored_;
    std::int64_t lastStoredMs_ = 0;
};

} // namespace velmora
