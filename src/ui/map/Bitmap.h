#pragma once

#include <QImage>
#include <QString>

#include <cstddef>

namespace velmora {

// An off-screen picture decoded from a PNG of the program's resources or
// from bytes in memory, for the keyboard display pages. The picture is kept
// with a transparent black background wherever the PNG is transparent.
class cBitmap {
public:
    // Results of the loads.
    static constexpr int kOk = 0;
    // The bytes could not be taken into memory (too many, or no memory).
    static constexpr int kOutOfMemory = static_cast<int>(0x8007000EU);
    // Anything else: no such resource, no bytes, not a picture.
    static constexpr int kFail = static_cast<int>(0x80004005U);
    // Larger inputs are refused before they are copied.
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;

    // The resource path of a PNG by its id (":/png/ID.png").
    static QString ResourcePath(int id);

    // Each load first empties the holder; a failing step leaves it empty.
    int LoadPngResource(int id);
    // Any picture format Qt decodes (the display hands it BMP file images).
    int LoadFromMemory(const void* bytes, std::size_t size);

    bool IsEmpty() const { return bitmap_.isNull(); }
    const QImage& Bitmap() const { return bitmap_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    void Clear();
    int Decode(const QByteArray& bytes);

    QImage bitmap_;
    int width_ = 0;
    int height_ = 0;
};

} // namespace velmora
