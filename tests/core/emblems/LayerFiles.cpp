/*
 * Writes the PNG layer images that the emblem tests compose from. WriteRgbaPng evaluates a pixel
 * callback for every position and saves the result through libpng's simplified writer.
 * WriteTestLayers writes one background and one foreground, with its a and b variants, all 256 by
 * 256.
 */
#include "LayerFiles.h"

#include <png.h>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace velmora::test {

void WriteRgbaPng(const std::filesystem::path& path, int width, int height,
                  const std::function<std::uint32_t(int, int)>& pixel) {
    // Four bytes per pixel, rows top to bottom.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = pixel(x, y);
            auto* out = rgba.data() + static_cast<std::size_t>((y * width + x) * 4);
            // The callback returns alpha in the top byte, then red, green and blue. These are
            // reordered to R, G, B, A.
            out[0] = static_cast<std::uint8_t>(p >> 16);
            out[1] = static_cast<std::uint8_t>(p >> 8);
            out[2] = static_cast<std::uint8_t>(p);
            out[3] = static_cast<std::uint8_t>(p >> 24);
        }
    }
    std::filesystem::create_directories(path.parent_path());
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 lets libpng work out the row length from the width and format.
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) << path;
}

void WriteTestLayers(const std::filesystem::path& folder) {
    constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;
    WriteRgbaPng(folder / "GMb" / "01.png", 256, 256,
                 [](int x, int) { return x < 128 ? kOpaqueWhite : 0u; });
    WriteRgbaPng(folder / "GM" / "2.png", 256, 256, [](int x, int y) {
        // An opaque 128-by-128 square centred in a transparent image.
        return x >= 64 && x < 192 && y >= 64 && y < 192 ? kOpaqueWhite : 0u;
    });
    WriteRgbaPng(folder / "GM" / "2a.png", 256, 256,
                 [](int x, int) { return x < 128 ? kOpaqueWhite : 0u; });
    WriteRgbaPng(folder / "GM" / "2b.png", 256, 256,
                 [](int x, int) { return x >= 128 ? kOpaqueWhite : 0u; });
}

} // namespace velmora::test
