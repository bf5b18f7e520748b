#include "core/map/MapSizing.h"

#include <algorithm>
#include <cstdint>

namespace velmora {

CMapSizing::CMapSizing(int frameWidth, int frameHeight)
    : ratioWidth_(kClientWidth + frameWidth), ratioHeight_(kClientHeight + frameHeight),
      frameWidth_(frameWidth), frameHeight_(frameHeight) {}

// Integer proportions: repeated corrections do not drift.
int CMapSizing::WidthFor(int height) const {
    return static_cast<int>(std::int64_t{height} * ratioWidth_ / ratioHeight_);
}

int CMapSizing::HeightFor(int width) const {
    return static_cast<int>(std::int64_t{width} * ratioHeight_ / ratioWidth_);
}

int CMapSizing::ClampWidth(int width) const {
    // Rounded up, so that the height of the smallest width is not below its limit.
    const int widthOfMinHeight = static_cast<int>(
        (std::int64_t{MinWindowHeight()} * ratioWidth_ + ratioHeight_ - 1) / ratioHeight_);
    const int smallest = std::max(MinWindowWidth(), widthOfMinHeight);
    const int largest = std::max(smallest, std::min(kMaxWindowWidth, WidthFor(kMaxWindowHeight)));
    return std::clamp(width, smallest, largest);
}

bool CMapSizing::Proportional(const CWindowRect& window) const {
    const int width = window.Width();
    const int height = window.Height();
    // Either way of rounding: a size made from the other one is left alone,
    // so that corrections never drift by a pixel back and forth.
    return ClampWidth(width) == width && (HeightFor(width) == height || WidthFor(height) == width);
}

CWindowRect CMapSizing::Correct(ESizingEdge edge, const CWindowRect& window) const {
    CWindowRect corrected = window;
    if (Proportional(window)) {
        return corrected;
    }
    switch (edge) {
    case ESizingEdge::Top:
    case ESizingEdge::Bottom: {
        const int wanted = WidthFor(window.Height());
        const int width = ClampWidth(wanted);
        corrected.right = window.left + width;
        if (width != wanted) {
            // At a limit the dragged edge gives way instead.
            if (edge == ESizingEdge::Top) {
                corrected.top = window.bottom - HeightFor(width);
            } else {
                corrected.bottom = window.top + HeightFor(width);
            }
        }
        break;
    }
    default: {
        // A vertical edge or a corner: the width stays (within the limits,
        // given way by the dragged side) and a horizontal edge follows.
        const int width = ClampWidth(window.Width());
        const bool leftSide = edge == ESizingEdge::Left || edge == ESizingEdge::TopLeft ||
                              edge == ESizingEdge::BottomLeft;
        if (leftSide) {
            corrected.left = window.right - width;
        } else {
            corrected.right = window.left + width;
        }
        const bool topCorner = edge == ESizingEdge::TopLeft || edge == ESizingEdge::TopRight;
        if (topCorner) {
            corrected.top = window.bottom - HeightFor(width);
        } else {
            corrected.bottom = window.top + HeightFor(width);
        }
        break;
    }
    }
    return corrected;
}

std::pair<int, int> CMapSizing::FittingWindow(int areaWidth, int areaHeight) const {
    int width = std::min({ratioWidth_, areaWidth, WidthFor(areaHeight)});
    width = ClampWidth(width);
    return {width, HeightFor(width)};
}

std::optional<ESizingEdge> CMapSizing::EdgeOfChange(const CWindowRect& before,
                                                    const CWindowRect& after) {
    const bool widthChanged = before.Width() != after.Width();
    const bool heightChanged = before.Height() != after.Height();
    // A dragged edge moves while the opposite one stays; when both moved the
    // window was moved as well, and the right or bottom edge is assumed.
    const bool leftDragged = after.left != before.left && after.right == before.right;
    const bool topDragged = after.top != before.top && after.bottom == before.bottom;
    if (widthChanged && heightChanged) {
        if (topDragged) {
            return leftDragged ? ESizingEdge::TopLeft : ESizingEdge::TopRight;
        }
        return leftDragged ? ESizingEdge::BottomLeft : ESizingEdge::BottomRight;
    }
    if (widthChanged) {
        return leftDragged ? ESizingEdge::Left : ESizingEdge::Right;
    }
    if (heightChanged) {
        return topDragged ? ESizingEdge::Top : ESizingEdge::Bottom;
    }
    return std::nullopt;
}

} // namespace velmora
