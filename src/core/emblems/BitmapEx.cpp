/*
 * Image operations on a row-major buffer of width × height 32-bit pixels. Instance methods
 * reshape, mirror or filter the picture in place. BoxBlur and Soften share the separable
 * Filter3x3. The static blends combine two pictures over their top-left overlap, and Dye recolours
 * the bright pixels of one picture. The filters and the blends write pixels with the top byte
 * cleared, while Fill and Shrink32 store values as given.
 */
#include "core/emblems/BitmapEx.h"

#include <algorithm>
#include <array>
#include <utility>

namespace velmora {

namespace {

// Overlap of two pictures aligned at their top-left corner; the blending
// operations skip an overlap of one column or one row.
bool UsableOverlap(const CBitmapEx& a, const CBitmapEx& b, int& width, int& height) {
    width = std::min(a.Width(), b.Width());
    height = std::min(a.Height(), b.Height());
    // A zero-size picture on either side also fails here, so the blend loops never touch an empty
    // buffer.
    return width > 1 && height > 1;
}

// Mask value m as a blend weight: trunc(m / 255 * 256), so 255 gives 256.
const std::array<std::uint32_t, 256>& BlendWeights() {
    static const std::array<std::uint32_t, 256> weights = [] {
        std::array<std::uint32_t, 256> table{};
        // Example: 128 gives 128.5, truncated to 128, and 255 gives exactly 256, so a full mask
        // leaves the pixel unchanged in MaskBlend.
        for (int m = 0; m < 256; ++m) {
            table[static_cast<std::size_t>(m)] =
                static_cast<std::uint32_t>(static_cast<double>(m) / 255.0 * 256.0);
        }
        return table;
    }();
    return weights;
}

} // namespace

void CBitmapEx::Create(int width, int height) {
    // A non-positive size leaves an empty picture with both dimensions 0.
    if (width <= 0 || height <= 0) {
        Clear();
        return;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
}

void CBitmapEx::Clear() {
    width_ = 0;
    height_ = 0;
    pixels_.clear();
}

void CBitmapEx::Fill(std::uint32_t value) {
    std::fill(pixels_.begin(), pixels_.end(), value);
}

void CBitmapEx::MirrorHorizontal() {
    for (int y = 0; y < height_; ++y) {
        auto* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        std::reverse(row, row + width_);
    }
}

void CBitmapEx::FlipVertical() {
    const auto w = static_cast<std::size_t>(width_);
    // With an odd height the middle row stays in place.
    for (int y = 0; y < height_ / 2; ++y) {
        auto* top = pixels_.data() + static_cast<std::size_t>(y) * w;
        auto* bottom = pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * w;
        std::swap_ranges(top, top + w, bottom);
    }
}

// Both filters are separable: a 3-tap pass along the rows, then one along the
// columns, with weights (1, centre, 1). Each pixel's channels are spread into
// 16-bit lanes of a 64-bit value so one addition sums all three; the largest
// sum, 16 x 255, fits a lane. Three row sums are kept in a small ring, so the
// picture is filtered in place: row y is overwritten only after the row sums
// of y and y + 1 have been taken from it.
template <std::uint32_t centreWeight, std::uint32_t divisor> void CBitmapEx::Filter3x3() {
    if (pixels_.empty()) {
        return;
    }
    // The top byte of each pixel is dropped here, so filtered pixels come out with it cleared.
    const auto spread = [](std::uint32_t p) {
        return static_cast<std::uint64_t>(p & 0xFFu) |
               (static_cast<std::uint64_t>((p >> 8) & 0xFFu) << 16) |
               (static_cast<std::uint64_t>((p >> 16) & 0xFFu) << 32);
    };
    const auto w = static_cast<std::size_t>(width_);
    const int h = height_;
    std::vector<std::uint64_t> ring(3 * w);
    const auto rowSums = [&](int y) {
        const std::uint32_t* in = Row(y);
        std::uint64_t* out = ring.data() + static_cast<std::size_t>(y % 3) * w;
        // Starting left at the first pixel itself replicates the edge, and the last column does
        // the same with right = centre. Example: a width-1 row sums to (2 + centreWeight) times
        // its pixel.
        std::uint64_t left = spread(in[0]);
        std::uint64_t centre = left;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint64_t right = x + 1 == w ? centre : spread(in[x + 1]);
            out[x] = left + centreWeight * centre + right;
            left = centre;
            centre = right;
        }
    };
    rowSums(0);
    for (int y = 0; y < h; ++y) {
        if (y + 1 < h) {
            rowSums(y + 1);
        }
        const auto slot = [&](int row) {
            // Clamping replicates the top and bottom rows. Rows y - 1, y and y + 1 fall in three
            // different slots, so the ring holds all three at once.
            return ring.data() + static_cast<std::size_t>(std::clamp(row, 0, h - 1) % 3) * w;
        };
        const std::uint64_t* above = slot(y - 1);
        const std::uint64_t* centre = slot(y);
        const std::uint64_t* below = slot(y + 1);
        std::uint32_t* out = Row(y);
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint64_t sum = above[x] + centreWeight * centre[x] + below[x];
            // Division truncates, and a uniform area keeps its value. Example with Soften: 16 ×
            // 200 / 16 = 200.
            const auto b = static_cast<std::uint32_t>(sum & 0xFFFFu) / divisor;
            const auto g = static_cast<std::uint32_t>((sum >> 16) & 0xFFFFu) / divisor;
            const auto r = static_cast<std::uint32_t>((sum >> 32) & 0xFFFFu) / divisor;
            out[x] = b | (g << 8) | (r << 16);
        }
    }
}

void CBitmapEx::BoxBlur() {
    Filter3x3<1, 9>();
}

void CBitmapEx::Soften() {
    Filter3x3<2, 16>();
}

void CBitmapEx::Shrink32() {
    if (pixels_.empty()) {
        return;
    }
    constexpr int kSize = 32;
    // Sampling is nearest-neighbour with 8.8 fixed-point steps of size / 32. Width 64 gives stepX
    // 512, so column k reads source column 2k.
    const float scaledWidth = static_cast<float>(width_) * 0.03125f;
    const float scaledHeight = static_cast<float>(height_) * 0.03125f;
    const auto stepX = static_cast<std::int64_t>(scaledWidth * 256.0f);
    const auto stepY = static_cast<std::int64_t>(scaledHeight * 256.0f);
    std::vector<std::uint32_t> result(static_cast<std::size_t>(kSize * kSize));
    // Rows are counted from the bottom, as a BMP stores them.
    for (int r = 0; r < kSize; ++r) {
        // The min keeps the last sample inside the picture. Pictures smaller than 32 are
        // stretched: width 16 gives step 128, so column 31 reads column 15.
        const auto sourceRowFromBottom = std::min<std::int64_t>((r * stepY) >> 8, height_ - 1);
        // Example: for height 64 the result's bottom row takes source row 63 and its top row (r =
        // 31, 31 × 512 >> 8 = 62) takes source row 1.
        const int sourceY = height_ - 1 - static_cast<int>(sourceRowFromBottom);
        const int y = kSize - 1 - r;
        for (int k = 0; k < kSize; ++k) {
            const auto sourceX = std::min<std::int64_t>((k * stepX) >> 8, width_ - 1);
            result[static_cast<std::size_t>(y * kSize + k)] =
                Pixel(static_cast<int>(sourceX), sourceY);
        }
    }
    width_ = kSize;
    height_ = kSize;
    pixels_ = std::move(result);
}

void CBitmapEx::ClearFourthBytes() {
    for (auto& p : pixels_) {
        p &= 0x00FFFFFFu;
    }
}

void CBitmapEx::CopyNonBlack(CBitmapEx& dst, const CBitmapEx& src) {
    int width = 0;
    int height = 0;
    if (!UsableOverlap(dst, src, width, height)) {
        return;
    }
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = src.Row(y);
        std::uint32_t* out = dst.Row(y);
        for (int x = 0; x < width; ++x) {
            // The whole 32-bit value is tested, so a pixel with only its top byte set is still
            // copied and ends as 0.
            if (in[x] != 0) {
                out[x] = in[x] & 0x00FFFFFFu;
            }
        }
    }
}

void CBitmapEx::MaskBlend(CBitmapEx& dst, const CBitmapEx& mask, std::uint32_t colour) {
    int width = 0;
    int height = 0;
    if (!UsableOverlap(dst, mask, width, height)) {
        return;
    }
    const auto& weights = BlendWeights();
    const std::uint32_t cb = colour & 0xFFu;
    const std::uint32_t cg = (colour >> 8) & 0xFFu;
    const std::uint32_t cr = (colour >> 16) & 0xFFu;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = mask.Row(y);
        std::uint32_t* out = dst.Row(y);
        for (int x = 0; x < width; ++x) {
            // The mask's red channel picks the weight: 255 keeps dst, 0 replaces it with colour,
            // and 128 gives keep 128, an even mix.
            const std::uint32_t keep = weights[static_cast<std::size_t>(Red(in[x]))];
            const std::uint32_t rest = 256 - keep;
            const std::uint32_t p = out[x];
            const std::uint32_t b = ((p & 0xFFu) * keep + cb * rest) / 256;
            const std::uint32_t g = (((p >> 8) & 0xFFu) * keep + cg * rest) / 256;
            const std::uint32_t r = (((p >> 16) & 0xFFu) * keep + cr * rest) / 256;
            out[x] = b | (g << 8) | (r << 16);
        }
    }
}

void Dye(CBitmapEx& picture, std::uint32_t packedColour) {
    const int dr = static_cast<int>(packedColour & 0xFFu);
    const int dg = static_cast<int>((packedColour >> 8) & 0xFFu);
    const int db = static_cast<int>((packedColour >> 16) & 0xFFu);
    const int dmax = std::max({dr, dg, db});
    // An all-black dye changes nothing, which also keeps the division below away from zero.
    if (dmax == 0) {
        return;
    }
    for (auto& p : picture.Pixels()) {
        const int m = std::max({CBitmapEx::Red(p), CBitmapEx::Green(p), CBitmapEx::Blue(p)});
        if (m < 128) {
            continue; // also leaves black pixels as they are
        }
        // k is the pixel's brightest channel as a percentage of the dye's. Example: dye (200, 100,
        // 0) on a pixel whose brightest channel is 255 gives k = 127 and channels 254, 127, 0. A
        // dim dye such as maximum 10 makes k 2550, and the min holds each channel at 255.
        const int k = (m * 100) / dmax;
        p = CBitmapEx::MakePixel(std::min(255, dr * k / 100), std::min(255, dg * k / 100),
                                 std::min(255, db * k / 100));
    }
}

} // namespace velmora
