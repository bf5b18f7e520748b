/*
 * Converts between PNG bytes and CBitmapEx pictures through libpng's simplified png_image API.
 * Decode checks the header size before allocating, reads the pixels as BGRA and flattens them onto
 * black. EncodeRgb packs the picture into RGB bytes, asks libpng for the encoded size, then
 * encodes into a string of that size. The file functions wrap these two with the project's bounded
 * read and atomic write.
 */
#include "core/emblems/PngCodec.h"

#include "core/text/FileBytes.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace velmora {

std::optional<CBitmapEx> CPngCodec::Decode(std::string_view bytes) {
    png_image image;
    // The simplified API needs a zeroed png_image with its version set before any call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Sizes are checked after only the header is read, so an oversized picture is refused before
    // its pixel buffer is allocated; at 2048 x 2048 the BGRA buffer is 16 MiB.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide ||
        image.height > kMaxSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_BGRA;
    // Row stride 0 in the read below asks for tightly packed rows, so the buffer holds four bytes
    // per pixel in row order.
    std::vector<std::uint8_t> buffer(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    CBitmapEx picture;
    picture.Create(static_cast<int>(image.width), static_cast<int>(image.height));
    auto& pixels = picture.Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t* p = buffer.data() + i * 4;
        const std::uint32_t alpha = p[3];
        // Composite onto black: each channel scaled by its coverage.
        const auto over = [alpha](std::uint32_t c) { return (c * alpha + 127) / 255; };
        // BGRA puts blue in p[0] and red in p[2], so each pixel is packed as 0x00RRGGBB.
        pixels[i] = over(p[0]) | (over(p[1]) << 8) | (over(p[2]) << 16);
    }
    return picture;
}

std::optional<CBitmapEx> CPngCodec::LoadFile(const std::filesystem::path& path) {
    const auto bytes = ReadFileBytes(path, kMaxFileBytes);
    if (!bytes) {
        return std::nullopt;
    }
    return Decode(*bytes);
}

std::optional<std::string> CPngCodec::EncodeRgb(const CBitmapEx& picture) {
    if (picture.IsEmpty()) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> rgb(picture.Pixels().size() * 3);
    std::size_t out = 0;
    for (std::uint32_t p : picture.Pixels()) {
        rgb[out++] = static_cast<std::uint8_t>(CBitmapEx::Red(p));
        rgb[out++] = static_cast<std::uint8_t>(CBitmapEx::Green(p));
        rgb[out++] = static_cast<std::uint8_t>(CBitmapEx::Blue(p));
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // First pass: only measures the encoded size, for the string allocated below.
    if (!png_image_write_get_memory_size(image, size, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    std::string encoded(size, '\0');
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // The write reports the bytes it used through size, and the string is trimmed to that count.
    encoded.resize(size);
    return encoded;
}

bool CPngCodec::SaveFile(const CBitmapEx& picture, const std::filesystem::path& path) {
    const auto encoded = EncodeRgb(picture);
    // Nothing is written when encoding fails.
    return encoded && WriteFileAtomically(path, *encoded);
}

} // namespace velmora
