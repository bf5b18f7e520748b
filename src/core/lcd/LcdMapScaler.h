#pragma once

#include "core/emblems/BitmapEx.h"

#include <cstdint>
#include <optional>

namespace velmora {

// A borrowed view of a 32-bit picture (0xAARRGGBB or 0x00RRGGBB per pixel),
// rows top-down, stride in pixels.
struct CLcdCanvasView {
    const std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// The part of the map canvas the colour map page shows for a zoom position,
// with right and bottom included.
struct CLcdSourceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const CLcdSourceRect&) const = default;
};

// Scales the map window's canvas into the 320 x 223 picture of the colour map
// page: nearest neighbour with 8.8 fixed-point steps.
class CLcdMapScaler {
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 223;

    static CLcdSourceRect SourceRect(int zoom);
    // The 8.8 step for a span of source pixels spread over a destination side.
    static int Step(int sourcePixels, int destinationPixels);
    // Nothing for an empty canvas or a rectangle that starts outside it.
    static std::optional<CBitmapEx> Scale(const CLcdCanvasView& canvas, int zoom);
};

} // namespace velmora
