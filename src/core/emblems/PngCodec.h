#pragma once

#include "core/emblems/BitmapEx.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// PNG reading and writing for the emblem pictures (libpng's simplified API).
class CPngCodec {
public:
    // Largest side accepted from a file; emblem layers are 256 x 256.
    static constexpr int kMaxSide = 2048;
    static constexpr std::size_t kMaxFileBytes = 32u << 20;

    // Decodes a PNG and flattens it onto opaque black, so transparent parts
    // become (0, 0, 0); the fourth byte of every pixel is 0. Nothing for a
    // damaged or oversized picture.
    static std::optional<CBitmapEx> Decode(std::string_view bytes);
    static std::optional<CBitmapEx> LoadFile(const std::filesystem::path& path);

    // Red, green and blue only (no transparency).
    static std::optional<std::string> EncodeRgb(const CBitmapEx& picture);
    // Encodes and writes through a temporary file renamed into place.
    static bool SaveFile(const CBitmapEx& picture, const std::filesystem::path& path);
};

} // namespace velmora
