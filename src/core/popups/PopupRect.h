#pragma once

namespace velmora {

// A point in screen pixels.
struct CPopupPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CPopupPoint&) const = default;
};

// A rectangle in screen pixels; right and bottom lie just outside it, so the
// bottom-right corner of a popup is (right, bottom).
struct CPopupRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const CPopupRect&) const = default;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPopupPoint BottomRight() const { return {right, bottom}; }
    // Both rectangles share at least one pixel.
    bool Intersects(const CPopupRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool Contains(const CPopupRect& other) const {
        return other.left >= left && other.top >= top && other.right <= right &&
               other.bottom <= bottom;
    }
    // The rectangle of the size whose bottom-right corner is the point.
    static CPopupRect EndingAt(CPopupPoint corner, int width, int height) {
        return {corner.x - width, corner.y - height, corner.x, corner.y};
    }
};

} // namespace velmora
