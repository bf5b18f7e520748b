#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// An in-memory picture of 4 bytes per pixel: blue, green, red and a fourth
// byte, held in one 32-bit value per pixel (blue in the lowest byte). Rows are
// kept top-down; every operation works in picture coordinates with (0, 0) at
// the top-left. Operations on an empty picture do nothing.
class CBitmapEx {
public:
    static constexpr std::uint32_t kWhite = 0x00FFFFFFu;
    static constexpr std::uint32_t kBlack = 0x00000000u;

    void Create(int width, int height);
    void Clear();
    bool IsEmpty() const { return pixels_.empty(); }
    int Width() const { return width_; }
    int Height() const { return height_; }

    std::uint32_t Pixel(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)];
    }
    void SetPixel(int x, int y, std::uint32_t value) {
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)] = value;
    }
    std::uint32_t* Row(int y) {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    const std::uint32_t* Row(int y) const {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    std::vector<std::uint32_t>& Pixels() { return pixels_; }

    void Fill(std::uint32_t value);
    void MirrorHorizontal();
    void FlipVertical();
    // 3 x 3 mean of each channel, edges clamped.
    void BoxBlur();
    // 1-2-1 weighted 3 x 3 mean of each channel, edges clamped.
    void Soften();
    // Nearest-neighbour reduction to 32 x 32 with the bottom-up row stepping
    // of a BMP: for 256 x 256, destination (k, y) takes source (8k, 8y + 7).
    void Shrink32();
    // Sets the fourth byte of every pixel to 0.
    void ClearFourthBytes();

    // Copies every source pixel whose whole value is not 0 onto dst (fourth
    // byte 0), over the top-left overlap of the two pictures.
    static void CopyNonBlack(CBitmapEx& dst, const CBitmapEx& src);
    // Blends dst towards colour where the mask's red channel is dark: a mask
    // of 255 keeps dst, 0 gives colour.
    static void MaskBlend(CBitmapEx& dst, const CBitmapEx& mask, std::uint32_t colour);

    static std::uint32_t MakePixel(int red, int green, int blue) {
        return static_cast<std::uint32_t>(blue) | (static_cast<std::uint32_t>(green) << 8) |
               (static_cast<std::uint32_t>(red) << 16);
    }
    static int Red(std::uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFFu); }
    static int Green(std::uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFFu); }
    static int Blue(std::uint32_t pixel) { return static_cast<int>(pixel & 0xFFu); }

private:
    template <std::uint32_t centreWeight, std::uint32_t divisor> void Filter3x3();

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Dyes a layer mask with a packed dye colour (red + green * 256 + blue *
// 65536): each bright pixel takes the dye's hue, its brightest channel scaled
// to the pixel's brightest channel. Dark pixels and a black dye change nothing.
void Dye(CBitmapEx& picture, std::uint32_t packedColour);

} // namespace velmora
