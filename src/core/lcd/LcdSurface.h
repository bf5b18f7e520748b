#pragma once

#include <cstdint>

namespace velmora {

// A colour as 0xRRGGBB (the layout of CBitmapEx without its fourth byte).
using LcdColour = std::uint32_t;

inline constexpr LcdColour LcdRgb(int red, int green, int blue) {
    return (static_cast<LcdColour>(red & 0xFF) << 16) |
           (static_cast<LcdColour>(green & 0xFF) << 8) | static_cast<LcdColour>(blue & 0xFF);
}

// A rectangle of display pixels; right and bottom are exclusive.
struct CLcdRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    static constexpr CLcdRect At(int x, int y, int width, int height) {
        return {x, y, x + width, y + height};
    }
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr CLcdRect Intersect(const CLcdRect& other) const {
        CLcdRect r{left > other.left ? left : other.left, top > other.top ? top : other.top,
                   right < other.right ? right : other.right,
                   bottom < other.bottom ? bottom : other.bottom};
        if (r.right < r.left) {
            r.right = r.left;
        }
        if (r.bottom < r.top) {
            r.bottom = r.top;
        }
        return r;
    }
    bool operator==(const CLcdRect&) const = default;
};

// Something the display pages are drawn on. Put ignores points outside.
class ILcdSurface {
public:
    virtual ~ILcdSurface() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void Put(int x, int y, LcdColour colour) = 0;
};

} // namespace velmora
