#pragma once

#include "core/popups/PopupRect.h"

#include <cstddef>
#include <vector>

namespace velmora {

// Where popups go. A popup's position is its bottom-right corner. The first
// one sits at the anchor (or, without one, at the corner of the work area);
// later ones stack upwards without overlapping the open ones, which never
// move. Nothing is placed outside the work area: when the stack is full, the
// oldest popups in the way close first.
class CPopupPlacement {
public:
    struct CResult {
        CPopupRect rect;
        // Indexes into the open popups, oldest first: close these before
        // showing the new one.
        std::vector<std::size_t> closeFirst;
    };

    static constexpr CPopupPoint kNoAnchor{-1, -1};
    static bool HasAnchor(CPopupPoint anchor) { return !(anchor == kNoAnchor); }

    // The anchor moved into the area; no anchor stays no anchor.
    static CPopupPoint KeepInside(const CPopupRect& area, CPopupPoint anchor);
    // The rectangle moved into the area, shrunk only where it is larger.
    static CPopupRect MoveInside(const CPopupRect& area, const CPopupRect& rect);
    // The place of a new popup of the size, given the open popups in creation order.
    static CResult Place(const CPopupRect& workArea, CPopupPoint anchor,
                         const std::vector<CPopupRect>& open, int width, int height);
};

} // namespace velmora
