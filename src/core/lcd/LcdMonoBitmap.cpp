/*
 * Stores the display picture as packed rows. IsOn and Set both find a pixel's byte at y * RowBytes
 * + x / 8, and its bit is 0x80 shifted right by x mod 8.
 */
#include "core/lcd/LcdMonoBitmap.h"

#include <algorithm>
#include <bit>

namespace velmora {

CLcdMonoBitmap::CLcdMonoBitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bytes_(static_cast<std::size_t>(RowBytes()) * static_cast<std::size_t>(height_), 0) {}

bool CLcdMonoBitmap::IsOn(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return false;
    }
    const std::size_t index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(RowBytes()) + (x >> 3);
    // For x = 10 this is byte 1 of the row with mask 0x20.
    return (bytes_[index] & (0x80u >> (x & 7))) != 0;
}

void CLcdMonoBitmap::Set(int x, int y, bool on) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        // Out-of-range writes are dropped, so the padding bits after the last pixel of each row
        // stay clear and CountOn counts only real pixels.
        return;
    }
    const std::size_t index =
        static_cast<std::size_t>(y) * static_cast<std::size_t>(RowBytes()) + (x >> 3);
    const auto bit = static_cast<std::uint8_t>(0x80u >> (x & 7));
    bytes_[index] = static_cast<std::uint8_t>(on ? bytes_[index] | bit : bytes_[index] & ~bit);
}

int CLcdMonoBitmap::CountOn() const {
    int count = 0;
    for (std::uint8_t byte : bytes_) {
        count += std::popcount(byte);
    }
    return count;
}

} // namespace velmora
