#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// A one-bit picture of the monochrome display: each row packed eight pixels
// to a byte, the leftmost pixel in the highest bit; a set bit is a lit (dark)
// pixel.
class CLcdMonoBitmap {
public:
    CLcdMonoBitmap() = default;
    CLcdMonoBitmap(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    int RowBytes() const { return (width_ + 7) / 8; }
    bool IsOn(int x, int y) const;
    void Set(int x, int y, bool on);
    int CountOn() const;
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    bool operator==(const CLcdMonoBitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

} // namespace velmora
