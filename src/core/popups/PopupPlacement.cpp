/*
 * Finds a new popup's rectangle: the start place sits at the anchor or the work area's corner,
 * moved inside the area, and StackAbove lifts it above any overlapping open popups. If that pushes
 * it past the area's top, the oldest open popup in its column is marked closed and reported, and
 * the stacking is retried. Both helpers share the closed flags, so marked popups no longer block.
 */
#include "core/popups/PopupPlacement.h"

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

// value moved into [low, high]; low wins when the range is empty.
int Bounded(int value, int low, int high) {
    // Example: Bounded(5, 10, 8) is 10.
    return std::max(low, std::min(value, high));
}

// Moves the candidate up past every open popup it overlaps until it
// overlaps none. Each move leaves one popup below it for good, so this ends.
CPopupRect StackAbove(CPopupRect candidate, const std::vector<CPopupRect>& open,
                      const std::vector<bool>& closed) {
    const int height = candidate.Height();
    bool moved = true;
    // After any move the whole list is scanned again, since the new place may overlap a popup
    // already passed.
    while (moved) {
        moved = false;
        for (std::size_t i = 0; i < open.size(); ++i) {
            if (!closed[i] && open[i].Intersects(candidate)) {
                candidate.bottom = open[i].top;
                candidate.top = candidate.bottom - height;
                moved = true;
            }
        }
    }
    return candidate;
}

// The oldest open popup that can stand in the column above the start place.
std::optional<std::size_t> OldestInTheWay(const CPopupRect& start, const CPopupRect& area,
                                          const std::vector<CPopupRect>& open,
                                          const std::vector<bool>& closed) {
    const CPopupRect column{start.left, area.top, start.right, start.bottom};
    // Open popups are in creation order, so the first hit is the oldest.
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (!closed[i] && open[i].Intersects(column)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

CPopupPoint CPopupPlacement::KeepInside(const CPopupRect& area, CPopupPoint anchor) {
    if (!HasAnchor(anchor)) {
        return anchor;
    }
    // Right and bottom are allowed values, as a corner lies just outside its rectangle.
    return {Bounded(anchor.x, area.left, area.right), Bounded(anchor.y, area.top, area.bottom)};
}

CPopupRect CPopupPlacement::MoveInside(const CPopupRect& area, const CPopupRect& rect) {
    const int width = std::min(rect.Width(), area.Width());
    const int height = std::min(rect.Height(), area.Height());
    // Example: a rectangle 1200 wide in an area 1000 wide shrinks to 1000, and its left edge lands
    // on the area's left edge.
    const int left = Bounded(rect.left, area.left, area.right - width);
    const int top = Bounded(rect.top, area.top, area.bottom - height);
    return {left, top, left + width, top + height};
}

CPopupPlacement::CResult CPopupPlacement::Place(const CPopupRect& workArea, CPopupPoint anchor,
                                                const std::vector<CPopupRect>& open, int width,
                                                int height) {
    const CPopupPoint corner =
        HasAnchor(anchor) ? KeepInside(workArea, anchor) : workArea.BottomRight();
    const CPopupRect start =
        MoveInside(workArea, CPopupRect::EndingAt(corner, std::max(width, 1), std::max(height, 1)));
    CResult result;
    std::vector<bool> closed(open.size(), false);
    for (;;) {
        result.rect = StackAbove(start, open, closed);
        if (result.rect.top >= workArea.top) {
            return result;
        }
        const auto oldest = OldestInTheWay(start, workArea, open, closed);
        if (!oldest) {
            // With nothing left to close, the popup falls back to the start place, which
            // MoveInside kept inside the area.
            result.rect = start;
            return result;
        }
        closed[*oldest] = true;
        result.closeFirst.push_back(*oldest);
    }
}

} // namespace velmora
