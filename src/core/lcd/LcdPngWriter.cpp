/*
 * Encodes display pictures as PNG bytes in memory with libpng. Each Encode method builds one row
 * buffer per picture row in the file's pixel format. The shared Encode helper runs libpng over
 * those rows into a string, and the Save methods pass that string to WriteFileAtomically.
 */
#include "core/lcd/LcdPngWriter.h"

#include "core/text/FileBytes.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace velmora {

namespace {

// libpng's write callback: each chunk of output is appended to the string given to
// png_set_write_fn.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), length);
}

// The output goes into a string, so there is nothing to flush.
void NoFlush(png_structp) {}

// Writes rows that are already in the file's layout. No C++ object with a
// destructor lives between setjmp and the writes, so a longjmp skips nothing.
bool Encode(int width, int height, int bitDepth, int colourType, const std::vector<png_bytep>& rows,
            std::string& out) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports errors by jumping back here. The structures are destroyed and false is
    // returned, even if some bytes have already been appended to out.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // libpng's signature wants a mutable row array, hence the const_cast.
    png_write_image(png, const_cast<png_bytepp>(rows.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::optional<std::string> CLcdPngWriter::EncodeMono(const CLcdMonoBitmap& picture) {
    // A PNG needs a nonzero width and height, so an empty bitmap yields nothing.
    if (picture.Width() <= 0 || picture.Height() <= 0) {
        return std::nullopt;
    }
    // A grey sample of 0 is black: lit pixels are the cleared bits.
    std::vector<std::uint8_t> bytes(picture.Bytes());
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(~byte);
    }
    // The bitmap's packing, with the leftmost pixel in the high bit, is the PNG one-bit layout. So
    // each row pointer points straight into the inverted bytes at y * RowBytes.
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        rows[static_cast<std::size_t>(y)] =
            bytes.data() +
            static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.RowBytes());
    }
    std::string out;
    // The inversion also sets the padding bits after the last pixel of each row; PNG readers
    // ignore bits past the width.
    if (!Encode(picture.Width(), picture.Height(), 1, PNG_COLOR_TYPE_GRAY, rows, out)) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> CLcdPngWriter::EncodeColour(const CBitmapEx& picture) {
    if (picture.IsEmpty()) {
        return std::nullopt;
    }
    const auto width = static_cast<std::size_t>(picture.Width());
    // Four bytes per pixel (red, green, blue, alpha), with rows packed without padding.
    std::vector<std::uint8_t> bytes(width * static_cast<std::size_t>(picture.Height()) * 4);
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        std::uint8_t* row = bytes.data() + static_cast<std::size_t>(y) * width * 4;
        rows[static_cast<std::size_t>(y)] = row;
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint32_t pixel = picture.Pixel(x, y);
            row[x * 4 + 0] = static_cast<std::uint8_t>(CBitmapEx::Red(pixel));
            row[x * 4 + 1] = static_cast<std::uint8_t>(CBitmapEx::Green(pixel));
            row[x * 4 + 2] = static_cast<std::uint8_t>(CBitmapEx::Blue(pixel));
            // Alpha 255 makes every pixel opaque, whatever the source's top byte holds.
            row[x * 4 + 3] = 255;
        }
    }
    std::string out;
    if (!Encode(picture.Width(), picture.Height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, rows, out)) {
        return std::nullopt;
    }
    return out;
}

bool CLcdPngWriter::SaveMono(const CLcdMonoBitmap& picture, const std::filesystem::path& path) {
    const auto encoded = EncodeMono(picture);
    // Returns false without writing anything when encoding fails.
    return encoded && WriteFileAtomically(path, *encoded);
}

bool CLcdPngWriter::SaveColour(const CBitmapEx& picture, const std::filesystem::path& path) {
    const auto encoded = EncodeColour(picture);
    return encoded && WriteFileAtomically(path, *encoded);
}

} // namespace velmora
