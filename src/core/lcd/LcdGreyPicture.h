#pragma once

#include "core/lcd/LcdMonoBitmap.h"
#include "core/lcd/LcdSurface.h"

#include <cstdint>
#include <vector>

namespace velmora {

// An 8-bit grey picture, 0 black to 255 white: the monochrome pages are drawn
// here without smoothing, then cut to one bit per pixel.
class CLcdGreyPicture final : public ILcdSurface {
public:
    // Dark pixels (below this level) are the lit pixels of the display.
    static constexpr int kThreshold = 128;

    CLcdGreyPicture(int width, int height, std::uint8_t fill = 255);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // The colour's brightness (ITU-R BT.601 weights).
    void Put(int x, int y, LcdColour colour) override;
    std::uint8_t Level(int x, int y) const;
    const std::vector<std::uint8_t>& Levels() const { return levels_; }

    static std::uint8_t Brightness(LcdColour colour);
    // A pixel is lit where the level is below kThreshold.
    CLcdMonoBitmap Threshold() const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> levels_;
};

} // namespace velmora
