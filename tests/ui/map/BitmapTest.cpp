/*
 * Tests cBitmap loading pictures into a QImage holder, either from PNG resources by id or from
 * encoded bytes in memory. A good load returns kOk and sets the width, height and pixels. A failed
 * load returns kFail or kOutOfMemory and leaves the holder empty, even when it held an earlier
 * good picture.
 */
#include "ui/map/Bitmap.h"
#include "UiTestApp.h"

#include <QBuffer>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// Resource 4711: 3 x 2, red green blue over white, transparent and
// half-transparent yellow. 4712 is empty, 4713 is no picture.
constexpr int kPicture = 4711;
constexpr int kEmpty = 4712;
constexpr int kNoPicture = 4713;
// No resource exists with this id.
constexpr int kMissing = 4714;

// Encodes the image into a byte array in memory in the named format, through a write-only QBuffer.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The fixture only makes sure the application exists before each test.
class BitmapTest : public test::CUiTest {};

TEST_F(BitmapTest, APngResourceDecodesWithTransparentBlackWhereItIsClear) {
    cBitmap bitmap;
    ASSERT_EQ(bitmap.LoadPngResource(kPicture), cBitmap::kOk);
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_EQ(bitmap.Height(), 2);
    const QImage& picture = bitmap.Bitmap();
    EXPECT_EQ(picture.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(picture.pixel(2, 0), qRgba(0, 0, 255, 255));
    EXPECT_EQ(picture.pixel(0, 1), qRgba(255, 255, 255, 255));
    // Premultiplied: the clear pixel's colour (12, 34, 56) is gone.
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
    // In premultiplied form, a fully transparent pixel reads back as all zero.
    EXPECT_EQ(picture.pixel(1, 1), qRgba(0, 0, 0, 0));
    // The half-transparent yellow keeps an alpha of 128.
    EXPECT_EQ(qAlpha(picture.pixel(2, 1)), 128);
}

TEST_F(BitmapTest, ResourcesThatAreMissingEmptyOrNoPictureFailAndLeaveTheHolderEmpty) {
    for (int id : {kMissing, kEmpty, kNoPicture}) {
        cBitmap bitmap;
        // A good load comes first, so the test shows that the failing load also clears what was
        // there before.
        ASSERT_EQ(bitmap.LoadPngResource(kPicture), cBitmap::kOk);
        EXPECT_EQ(bitmap.LoadPngResource(id), cBitmap::kFail) << id;
        EXPECT_TRUE(bitmap.IsEmpty()) << id;
        EXPECT_EQ(bitmap.Width(), 0);
        EXPECT_EQ(bitmap.Height(), 0);
    }
}

TEST_F(BitmapTest, BytesInMemoryOfAnyPictureFormatDecode) {
    QImage source(5, 4, QImage::Format_RGB32);
    source.fill(qRgb(10, 200, 30));
    for (const char* format : {"PNG", "BMP"}) {
        const QByteArray bytes = Encoded(source, format);
        cBitmap bitmap;
        // The cast is needed because QByteArray's size is signed and the loader takes a
        // std::size_t.
        ASSERT_EQ(bitmap.LoadFromMemory(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  cBitmap::kOk)
            << format;
        EXPECT_EQ(bitmap.Width(), 5);
        EXPECT_EQ(bitmap.Height(), 4);
        // Checking the last pixel, (4, 3), shows that the whole picture was decoded.
        EXPECT_EQ(bitmap.Bitmap().pixel(4, 3), qRgba(10, 200, 30, 255));
    }
}

TEST_F(BitmapTest, BadBytesFailWithTheirResult) {
    cBitmap bitmap;
    const QByteArray good = Encoded(QImage(2, 2, QImage::Format_RGB32), "PNG");
    ASSERT_EQ(bitmap.LoadFromMemory(good.constData(), static_cast<std::size_t>(good.size())),
              cBitmap::kOk);
    // A null pointer with a non-zero length fails and empties the holder.
    EXPECT_EQ(bitmap.LoadFromMemory(nullptr, 10), cBitmap::kFail);
    EXPECT_TRUE(bitmap.IsEmpty());
    // Valid data with a length of zero also fails.
    EXPECT_EQ(bitmap.LoadFromMemory(good.constData(), 0), cBitmap::kFail);
    // Cut short: the header promises more than there is.
    EXPECT_EQ(bitmap.LoadFromMemory(good.constData(), 20), cBitmap::kFail);
    EXPECT_TRUE(bitmap.IsEmpty());
    // A buffer one byte over kMaxBytes is refused with kOutOfMemory instead of kFail, even though
    // its bytes are all zero.
    const std::vector<char> huge(cBitmap::kMaxBytes + 1, '\0');
    EXPECT_EQ(bitmap.LoadFromMemory(huge.data(), huge.size()), cBitmap::kOutOfMemory);
    EXPECT_TRUE(bitmap.IsEmpty());
}

} // namespace
} // namespace velmora
