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
    return width > 1 && height > 1;
}

// Mask value m as a blend weight: trunc(m / 255 * 256), so 255 gives 256.
const std::array<std::uint32_t, 256>& BlendWeights() {
    static const std::array<std::uint32_t, 256> weights = [] {
        std::array<std::uint32_t, 256> table{};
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
    for (int y = 0; y < height_ / 2; ++y) {
        auto* top = pixels_.data() + static_cast<std::size_t>(y) * w;
        auto* bottom = pixels_.data() + static_cast<std::size_t>(height_ - 1 - y) * w;
        std::swap_ranges(top, top + w, bottom);
    }
}

template <typename Kernel> void CBitmapEx::Convolve3x3(Kernel kernel) {
    if (pixels_.empty()) {
        return;
    }
    std::vector<std::uint32_t> result(pixels_.size());
    const int w = width_;
    const int h = height_;
    for (int y = 0; y < h; ++y) {
        const int rows[3] = {std::max(y - 1, 0), y, std::min(y + 1, h - 1)};
        for (int x = 0; x < w; ++x) {
            const int cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
            std::uint32_t neighbourhood[3][3];
            for (int j = 0; j < 3; ++j) {
                const auto* row = pixels_.data() +
                                  static_cast<std::size_t>(rows[j]) * static_cast<std::size_t>(w);
                for (int i = 0; i < 3; ++i) {
                    neighbourhood[j][i] = row[cols[i]];
                }
            }
            result[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                   static_cast<std::size_t>(x)] = kernel(neighbourhood);
        }
    }
    pixels_ = std::move(result);
}

void CBitmapEx::BoxBlur() {
    Convolve3x3([](const std::uint32_t(&n)[3][3]) {
        std::uint32_t b = 0, g = 0, r = 0;
        for (const auto& row : n) {
            for (std::uint32_t p : row) {
                b += p & 0xFFu;
                g += (p >> 8) & 0xFFu;
                r += (p >> 16) & 0xFFu;
            }
        }
        return (b / 9) | ((g / 9) << 8) | ((r / 9) << 16);
    });
}

void CBitmapEx::Soften() {
    static constexpr std::uint32_t kWeights[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    Convolve3x3([](const std::uint32_t(&n)[3][3]) {
        std::uint32_t b = 0, g = 0, r = 0;
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                const std::uint32_t p = n[j][i];
                const std::uint32_t k = kWeights[j][i];
                b += k * (p & 0xFFu);
                g += k * ((p >> 8) & 0xFFu);
                r += k * ((p >> 16) & 0xFFu);
            }
        }
        return (b / 16) | ((g / 16) << 8) | ((r / 16) << 16);
    });
}

void CBitmapEx::Shrink32() {
    if (pixels_.empty()) {
        return;
    }
    constexpr int kSize = 32;
    const float scaledWidth = static_cast<float>(width_) * 0.03125f;
    const float scaledHeight = static_cast<float>(height_) * 0.03125f;
    const auto stepX = static_cast<std::int64_t>(scaledWidth * 256.0f);
    const auto stepY = static_cast<std::int64_t>(scaledHeight * 256.0f);
    std::vector<std::uint32_t> result(static_cast<std::size_t>(kSize * kSize));
    // Rows are counted from the bottom, as a BMP stores them.
    for (int r = 0; r < kSize; ++r) {
        const auto sourceRowFromBottom = std::min<std::int64_t>((r * stepY) >> 8, height_ - 1);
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
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = src.Pixel(x, y);
            if (p != 0) {
                dst.SetPixel(x, y, p & 0x00FFFFFFu);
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
        for (int x = 0; x < width; ++x) {
            const std::uint32_t keep = weights[static_cast<std::size_t>(Red(mask.Pixel(x, y)))];
            const std::uint32_t rest = 256 - keep;
            const std::uint32_t p = dst.Pixel(x, y);
            const std::uint32_t b = ((p & 0xFFu) * keep + cb * rest) / 256;
            const std::uint32_t g = (((p >> 8) & 0xFFu) * keep + cg * rest) / 256;
            const std::uint32_t r = (((p >> 16) & 0xFFu) * keep + cr * rest) / 256;
            dst.SetPixel(x, y, b | (g << 8) | (r << 16));
        }
    }
}

void Dye(CBitmapEx& picture, std::uint32_t packedColour) {
    const int dr = static_cast<int>(packedColour & 0xFFu);
    const int dg = static_cast<int>((packedColour >> 8) & 0xFFu);
    const int db = static_cast<int>((packedColour >> 16) & 0xFFu);
    const int dmax = std::max({dr, dg, db});
    if (dmax == 0) {
        return;
    }
    for (auto& p : picture.Pixels()) {
        const int m = std::max({CBitmapEx::Red(p), CBitmapEx::Green(p), CBitmapEx::Blue(p)});
        if (m < 128) {
            continue; // also leaves black pixels as they are
        }
        const int k = (m * 100) / dmax;
        p = CBitmapEx::MakePixel(std::min(255, dr * k / 100), std::min(255, dg * k / 100),
                                 std::min(255, db * k / 100));
    }
}

} // namespace velmora
