/*
 * Picks a source rectangle of the map canvas for the zoom position and clamps its far edges to the
 * canvas. It then samples that rectangle into a fixed-size bitmap by nearest neighbour, using 8.8
 * fixed-point steps.
 */
#include "core/lcd/LcdMapScaler.h"

#include <algorithm>

namespace velmora {

CLcdSourceRect CLcdMapScaler::SourceRect(int zoom) {
    switch (zoom) {
    case 0:
        return {188, 101, 1410, 953};
    case 1:
        return {33, 431, 642, 856};
    case 2:
        return {927, 349, 1536, 774};
    case 3:
        return {500, 108, 1109, 533};
    case 4:
        return {548, 596, 1064, 955};
    default:
        // Any other zoom uses the rectangle that starts at 0,0.
        return {0, 0, 1536, 1024};
    }
}

int CLcdMapScaler::Step(int sourcePixels, int destinationPixels) {
    // The quotient in single precision, as the steps have always been taken.
    const float quotient = static_cast<float>(sourcePixels) / static_cast<float>(destinationPixels);
    // Truncated to an 8.8 step: a 610-pixel span over 320 gives 1.90625 * 256 = 488.
    return static_cast<int>(quotient * 256.0f);
}

std::optional<CBitmapEx> CLcdMapScaler::Scale(const CLcdCanvasView& canvas, int zoom) {
    const CLcdSourceRect source = SourceRect(zoom);
    if (!canvas.pixels || canvas.width <= 0 || canvas.height <= 0 || canvas.stride < canvas.width ||
        source.left >= canvas.width || source.top >= canvas.height) {
        return std::nullopt;
    }
    // The rectangle may reach past the canvas, so its right and bottom are clipped to keep
    // sampling inside.
    const int right = std::min(source.right, canvas.width - 1);
    const int bottom = std::min(source.bottom, canvas.height - 1);
    const int stepX = Step(right - source.left + 1, kWidth);
    const int stepY = Step(bottom - source.top + 1, kHeight);
    CBitmapEx picture;
    picture.Create(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        const int sy = std::min(source.top + ((y * stepY) >> 8), bottom);
        const std::uint32_t* row = canvas.pixels + static_cast<std::ptrdiff_t>(sy) * canvas.stride;
        for (int x = 0; x < kWidth; ++x) {
            // The source column is left plus the integer part of x * step. With step 488 and left
            // 33, x = 319 gives 33 + (155672 >> 8) = 641. The min keeps rounding from passing
            // right.
            const int sx = std::min(source.left + ((x * stepX) >> 8), right);
            // Alpha is dropped and only 0xRRGGBB is stored.
            picture.SetPixel(x, y, row[sx] & 0xFFFFFFu);
        }
    }
    return picture;
}

} // namespace velmora
