/*
 * Holds one grey level per pixel in a row-major vector. Put turns each colour into its brightness,
 * Level reads it back, and Threshold cuts the levels into the one-bit display picture.
 */
#include "core/lcd/LcdGreyPicture.h"

#include <algorithm>

namespace velmora {

// Negative sizes become 0, which gives an empty picture where every Put and Level call falls
// outside.
CLcdGreyPicture::CLcdGreyPicture(int width, int height, std::uint8_t fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      levels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

std::uint8_t CLcdGreyPicture::Brightness(LcdColour colour) {
    const unsigned red = (colour >> 16) & 0xFFu;
    const unsigned green = (colour >> 8) & 0xFFu;
    const unsigned blue = colour & 0xFFu;
    // A weighted sum rounded to the nearest level: pure red 0xFF0000 gives (255*299+500)/1000 =
    // 76, which Threshold lights, and pure green gives 150, which it does not.
    return static_cast<std::uint8_t>((red * 299 + green * 587 + blue * 114 + 500) / 1000);
}

void CLcdGreyPicture::Put(int x, int y, LcdColour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    levels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)] = Brightness(colour);
}

std::uint8_t CLcdGreyPicture::Level(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        // Outside the picture reads as white, so it never counts as a lit pixel.
        return 255;
    }
    return levels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

CLcdMonoBitmap CLcdGreyPicture::Threshold() const {
    CLcdMonoBitmap bitmap(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (Level(x, y) < kThreshold) {
                bitmap.Set(x, y, true);
            }
        }
    }
    return bitmap;
}

} // namespace velmora
