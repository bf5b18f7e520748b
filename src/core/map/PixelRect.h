#pragma once

namespace velmora {

// A rectangle of whole pixels in one coordinate space; right and bottom are
// exclusive. The space is only a tag: canvas and screen rectangles do not mix.
template <typename Space> struct CPixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    bool operator==(const CPixelRect&) const = default;
};

struct CCanvasSpace;
struct CScreenSpace;

// A rectangle of the map canvas.
using CCanvasRect = CPixelRect<CCanvasSpace>;
// A window rectangle in screen pixels.
using CWindowRect = CPixelRect<CScreenSpace>;

} // namespace velmora
