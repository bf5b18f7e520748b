/*
 * Maps template rectangles in dialog units to pixel geometry and keeps each widget, so Relayout
 * can place them all again after a resize. Relayout derives one stretch per axis from how far the
 * window differs from the default size, and spreads that difference over the elastic band only.
 * MapX and MapY move each edge; Place sizes elastic controls from their mapped edges and the rest
 * from the fixed unit factors.
 */
#include "ui/dashboard/ControlPlacer.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {
// The elastic band in template units, and how far it may shrink.
constexpr double kBandLeft = 5;
constexpr double kBandRight = 393;
constexpr double kBandTop = 45;
constexpr double kBandBottom = 458;
// The top row fills the template's width: the window never gets narrower.
constexpr double kSmallestStretchX = 1.0;
constexpr double kSmallestStretchY = 0.75;
// The right column (the claims list, the last claim and the mini map) gives
// its height from the two lists only: the last claim block keeps its size.
constexpr double kRightColumn = 396;
struct CSegment {
    double from;
    double to;
};
constexpr CSegment kLeftBand[] = {{kBandTop, kBandBottom}};
// The right column skips 225..329, the last-claim block, so its extra height goes to the two
// lists: 309 band units against the left column's 413, yet both columns end at the same bottom.
constexpr CSegment kRightBand[] = {{kBandTop, 225}, {329, kBandBottom}};

template <std::size_t N> double Length(const CSegment (&segments)[N]) {
    double length = 0;
    for (const CSegment& segment : segments) {
        length += segment.to - segment.from;
    }
    return length;
}

// The position after every segment before it has grown by extra units in all.
template <std::size_t N>
double Stretched(double units, const CSegment (&segments)[N], double extra) {
    // Example at stretchY 1.5: extra is 206.5, so in the right band y 329 moves by 180 × 206.5 /
    // 309 ≈ 120.3 to 449.3, and y 458 moves by the full 206.5 to 664.5, as in the left band.
    const double factor = extra / Length(segments);
    double moved = units;
    for (const CSegment& segment : segments) {
        moved += (std::clamp(units, segment.from, segment.to) - segment.from) * factor;
    }
    return moved;
}

int Round(double value) {
    return static_cast<int>(std::lround(value));
}
} // namespace

QSize CControlPlacer::DefaultSize() {
    return {PxX(kTemplateWidth), PxY(kTemplateHeight)};
}

QSize CControlPlacer::MinimumSize() {
    const double bandWidth = (kBandRight - kBandLeft) * kUnitX;
    const double bandHeight = (kBandBottom - kBandTop) * kUnitY;
    const QSize full = DefaultSize();
    // At these unit factors this is 911 by 584 pixels: the full width, and the height less a
    // quarter of the band's 671.125 pixels.
    return {Round(full.width() - bandWidth * (1 - kSmallestStretchX)),
            Round(full.height() - bandHeight * (1 - kSmallestStretchY))};
}

void CControlPlacer::SetElastic(int id) {
    const auto found = controls_.find(id);
    if (found != controls_.end()) {
        found->second.elastic = true;
        Place(found->second);
    }
}

void CControlPlacer::Relayout(QSize size) {
    const QSize full = DefaultSize();
    const double bandWidth = (kBandRight - kBandLeft) * kUnitX;
    const double bandHeight = (kBandBottom - kBandTop) * kUnitY;
    // Example: a window 1202 wide gives (1202 − 911 + 582) / 582 = 1.5. A smaller window is
    // clamped to the smallest stretch, so controls stop shrinking.
    stretchX_ = std::max(kSmallestStretchX, (size.width() - full.width() + bandWidth) / bandWidth);
    stretchY_ =
        std::max(kSmallestStretchY, (size.height() - full.height() + bandHeight) / bandHeight);
    for (const auto& [id, placed] : controls_) {
        Place(placed);
    }
}

double CControlPlacer::MapX(double units) const {
    const double band = std::clamp(units, kBandLeft, kBandRight) - kBandLeft;
    // outside keeps the part beyond the band's right edge unscaled, so controls right of x 393
    // shift by the band's growth but do not widen; at stretch 1.5, x 400 maps to (12 + 388 × 1.5)
    // × 1.5 = 891.
    const double outside = units - kBandLeft - band;
    return (kBandLeft + outside + band * stretchX_) * kUnitX;
}

double CControlPlacer::MapY(double units, bool rightColumn) const {
    const double extra = (kBandBottom - kBandTop) * (stretchY_ - 1);
    return (rightColumn ? Stretched(units, kRightBand, extra)
                        : Stretched(units, kLeftBand, extra)) *
           kUnitY;
}

void CControlPlacer::Place(const CPlaced& placed) const {
    const QRect& units = placed.units;
    const int left = Round(MapX(units.x()));
    const bool right = units.x() >= kRightColumn;
    const int top = Round(MapY(units.y(), right));
    if (!placed.elastic) {
        placed.widget->setGeometry(left, top, PxX(units.width()), PxY(units.height()));
        return;
    }
    const int width = Round(MapX(units.x() + units.width()) - MapX(units.x()));
    const int height = Round(MapY(units.y() + units.height(), right) - MapY(units.y(), right));
    placed.widget->setGeometry(left, top, width, height);
}

int CControlPlacer::PxX(int units) {
    return static_cast<int>(std::lround(units * kUnitX));
}

int CControlPlacer::PxY(int units) {
    return static_cast<int>(std::lround(units * kUnitY));
}

void CControlPlacer::Remember(QWidget* widget, int id, int x, int y, int w, int h) {
    widget->setObjectName(QString("ctl%1").arg(id));
    // A second control under the same id replaces the first entry, and Relayout no longer moves
    // the first.
    controls_[id] = {widget, QRect(x, y, w, h), false};
    Place(controls_[id]);
}

QWidget* CControlPlacer::Control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second.widget;
}

} // namespace velmora
