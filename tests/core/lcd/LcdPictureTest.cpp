/*
 * Renders LCD pages into mono and colour bitmaps and PNGs, then checks their sizes and formats,
 * the stored reference pictures, the grey threshold, how bars and text are drawn, the glyph table
 * and font widths. ScoreRig builds one rig on its first call, and the tests that call it all share
 * it. Stored pictures are compared by decoding both PNGs to RGB with libpng, so two encodings of
 * the same pixels match. Setting VELMORA_WRITE_EXPECTED_LCD stores the new encoding before
 * comparing.
 */
#include "DisplayTestSupport.h"

#include "core/lcd/LcdFont.h"
#include "core/lcd/LcdGlyphs.h"
#include "core/lcd/LcdPngWriter.h"
#include "core/lcd/LcdRenderer.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::test {
namespace {

// The header of a PNG file, read from its bytes.
struct CPngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;
};

// PNG stores integers most significant byte first; needs at + 3 inside the string.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

CPngHeader Header(const std::string& png) {
    // Signature (8), chunk length (4), "IHDR" (4), then the fields.
    EXPECT_GE(png.size(), 29u);
    // Width sits at offset 16, height at 20, bit depth at 24 and colour type at 25; 8 + 4 + 4 + 13
    // bytes of IHDR data = 29.
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    return {BigEndian(png, 16), BigEndian(png, 20), static_cast<unsigned char>(png[24]),
            static_cast<unsigned char>(png[25])};
}

// Red, green and blue of every pixel, decoded by libpng.
std::optional<std::vector<std::uint8_t>> DecodeRgb(const std::string& png, int& width,
                                                   int& height) {
    png_image image;
    // libpng's simplified API needs the struct zeroed and its version set before begin_read.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        return std::nullopt;
    }
    // Set after the header is read: finish_read then converts any stored format to 8-bit RGB,
    // three bytes per pixel, so both sides compare in one layout.
    image.format = PNG_FORMAT_RGB;
    // PNG_IMAGE_SIZE uses the format just set.
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 tells libpng the rows are packed.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        return std::nullopt;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

// The score pages at PPT 240, 120 and 60 with shares 333, 334 and 333.
CDisplayRig& ScoreRig() {
    // Built on the first call and kept for the whole run, so both tests that call it see the same
    // refreshed score pages.
    static CDisplayRig* rig = [] {
        auto* made = new CDisplayRig(true, true, 2);
        CMatchStatistics statistics;
        // Slot 0 of each array is left 0, and slots 1 to 3 hold the three values.
        statistics.ppt[0] = {0, 240, 120, 60};
        statistics.score[0] = {0, 90000, 45000, 22500};
        statistics.scoreShare[0] = {0, 333, 334, 333};
        made->displays.RefreshScorePage(statistics);
        made->displays.ShowCaption(1);
        return made;
    }();
    return *rig;
}

const std::filesystem::path kExpected = VELMORA_LCD_EXPECTED_DIR;

// Compares a picture with its stored PNG; a new picture is written beside
// the test for a look when they differ.
void ExpectSameAsStored(const std::string& encoded, const std::string& name) {
    // Writing first means the comparison below then matches the file just written.
    if (std::getenv("VELMORA_WRITE_EXPECTED_LCD")) {
        ASSERT_TRUE(WriteFileAtomically(kExpected / name, encoded));
    }
    // Reads at most 1 << 20 bytes, one MiB.
    const auto stored = ReadFileBytes(kExpected / name, 1u << 20);
    ASSERT_TRUE(stored) << name;
    int width = 0, height = 0, storedWidth = 0, storedHeight = 0;
    const auto actual = DecodeRgb(encoded, width, height);
    const auto expected = DecodeRgb(*stored, storedWidth, storedHeight);
    ASSERT_TRUE(actual && expected);
    EXPECT_EQ(width, storedWidth);
    EXPECT_EQ(height, storedHeight);
    // Only the decoded RGB bytes are compared; on a difference the new encoding is written to the
    // working directory as actual-<name>.
    if (*actual != *expected) {
        WriteFileAtomically(std::filesystem::path("actual-" + name), encoded);
        ADD_FAILURE() << name << " differs from the stored picture; see actual-" << name;
    }
}

TEST(LcdPictureTest, MonoPagesAreOneBit160By43AndColourPages32Bit320By240) {
    CDisplayRig& rig = ScoreRig();
    // Every mono page must light at least one pixel at 160 by 43.
    for (int page = 0; page < rig.Mono().PageCount(); ++page) {
        const CLcdMonoBitmap bitmap = CLcdRenderer::RenderMono(rig.Mono().Page(page));
        EXPECT_EQ(bitmap.Width(), 160);
        EXPECT_EQ(bitmap.Height(), 43);
        EXPECT_GT(bitmap.CountOn(), 0) << "page " << page;
        const CPngHeader header = Header(*CLcdPngWriter::EncodeMono(bitmap));
        EXPECT_EQ(header.width, 160u);
        EXPECT_EQ(header.height, 43u);
        EXPECT_EQ(header.bitDepth, 1);
        EXPECT_EQ(header.colourType, PNG_COLOR_TYPE_GRAY);
    }
    for (int page = 0; page < rig.Colour().PageCount(); ++page) {
        const CBitmapEx picture = CLcdRenderer::RenderColour(rig.Colour().Page(page));
        const CPngHeader header = Header(*CLcdPngWriter::EncodeColour(picture));
        EXPECT_EQ(header.width, 320u);
        EXPECT_EQ(header.height, 240u);
        EXPECT_EQ(header.bitDepth, 8);
        EXPECT_EQ(header.colourType, PNG_COLOR_TYPE_RGB_ALPHA); // 4 x 8 = 32 bits
    }
}

// Page 1 is the score page on both displays.
TEST(LcdPictureTest, TheScorePagesMatchTheirStoredPictures) {
    CDisplayRig& rig = ScoreRig();
    ExpectSameAsStored(*CLcdPngWriter::EncodeMono(CLcdRenderer::RenderMono(rig.Mono().Page(1))),
                       "mono-score.png");
    ExpectSameAsStored(
        *CLcdPngWriter::EncodeColour(CLcdRenderer::RenderColour(rig.Colour().Page(1))),
        "colour-score.png");
}

// Pixels below brightness 128 are lit: 127 is lit, 128 is not, and pure blue at brightness 29 is
// lit.
TEST(LcdPictureTest, MonoPixelsAreLitBelowHalfGrey) {
    auto grey = std::make_shared<CBitmapEx>();
    grey->Create(3, 1);
    grey->SetPixel(0, 0, CBitmapEx::MakePixel(127, 127, 127));
    grey->SetPixel(1, 0, CBitmapEx::MakePixel(128, 128, 128));
    grey->SetPixel(2, 0, CBitmapEx::MakePixel(0, 0, 255)); // brightness 29
    CLcdPage page;
    // Placed at x 10, y 5 and 3 by 1 in size, so the three pixels land on x 10 to 12 of row 5.
    page.controls.emplace_back(CLcdPictureControl{CLcdRect::At(10, 5, 3, 1), grey});
    const CLcdGreyPicture levels = CLcdRenderer::RenderMonoGrey(page);
    EXPECT_EQ(levels.Level(10, 5), 127);
    EXPECT_EQ(levels.Level(11, 5), 128);
    const CLcdMonoBitmap bitmap = levels.Threshold();
    EXPECT_TRUE(bitmap.IsOn(10, 5));
    EXPECT_FALSE(bitmap.IsOn(11, 5));
    EXPECT_TRUE(bitmap.IsOn(12, 5));
    EXPECT_EQ(bitmap.CountOn(), 2);
}

TEST(LcdPictureTest, BarsFillTheirShareOfTheInsideAndTextsStayInTheirControls) {
    CLcdPage page;
    CLcdBarControl bar;
    // Columns 60 to 159: the border takes 60 and 159, leaving 98 inner columns, 61 to 158.
    bar.rect = CLcdRect::At(60, 8, 100, 10);
    bar.value = 50;
    bar.bar = CLcdRenderer::kMonoInk;
    bar.background = CLcdRenderer::kMonoPaper;
    bar.border = CLcdRenderer::kMonoInk;
    page.controls.emplace_back(bar);
    CLcdTextControl text;
    text.rect = CLcdRect::At(0, 30, 20, 12);
    text.text = u"WWWWWWWWWW"; // far wider than 20 pixels
    page.controls.emplace_back(text);
    const CLcdMonoBitmap bitmap = CLcdRenderer::RenderMono(page);
    int inside = 0;
    for (int x = 61; x < 159; ++x) {
        inside += bitmap.IsOn(x, 12) ? 1 : 0;
    }
    EXPECT_EQ(inside, 49); // half of the 98 inner columns
    // The border covers the full height, rows 8 to 17, at both edges.
    for (int y = 8; y < 18; ++y) {
        EXPECT_TRUE(bitmap.IsOn(60, y));
        EXPECT_TRUE(bitmap.IsOn(159, y));
    }
    int outside = 0;
    // The text control covers x 0 to 19, so nothing may be lit from x 20 across its rows 30 to 41.
    for (int y = 30; y < 42; ++y) {
        for (int x = 20; x < 160; ++x) {
            outside += bitmap.IsOn(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(outside, 0);
}

TEST(LcdPictureTest, EveryDrawnGlyphHasRowsOfOneWidthAndFitsTheCell) {
    for (std::size_t i = 0; i < kLcdGlyphCount; ++i) {
        const std::string rows = kLcdGlyphs[i].rows;
        std::size_t start = 0;
        std::size_t width = std::string::npos;
        int count = 0;
        // Rows are split on '|'; min maps npos to the string's end, and `<=` counts the last row
        // after the final '|' (an empty string counts as one row of width 0).
        while (start <= rows.size()) {
            const std::size_t end = std::min(rows.find('|', start), rows.size());
            const std::size_t length = end - start;
            if (width == std::string::npos) {
                width = length;
            }
            EXPECT_EQ(length, width) << "glyph " << static_cast<int>(kLcdGlyphs[i].code);
            ++count;
            start = end + 1;
        }
        EXPECT_LE(count, CLcdFont::kRows) << static_cast<int>(kLcdGlyphs[i].code);
        EXPECT_LE(width, 8u) << static_cast<int>(kLcdGlyphs[i].code);
    }
}

TEST(LcdPictureTest, TheFontKnowsEveryLetterOfTheFourLanguages) {
    const std::u16string letters =
        FromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 %#+-*:.'()[]"
                 "áâäèéêíñóôöüàçëïîùûúÿÁÂÄÈÉÊÍÑÓÔÖÜÀÇßæøÆØ¿¡«»°");
    const CLcdFont& font = CLcdFont::Standard();
    for (char16_t letter : letters) {
        EXPECT_TRUE(font.Knows(letter)) << static_cast<int>(letter);
    }
    // U+0153 is not in the font; its glyph is the 4-pixel-wide box.
    EXPECT_FALSE(font.Knows(u'\u0153')); // drawn as a box
    EXPECT_EQ(font.Glyph(u'\u0153').width, 4);
    // Accented letters keep their base letter's body.
    const CLcdGlyph& e = font.Glyph(u'e');
    const CLcdGlyph& eAcute = font.Glyph(u'\u00E9');
    // Rows 2 and below match plain e; the accent must light something in rows 0 or 1.
    for (int y = 2; y < CLcdFont::kRows; ++y) {
        EXPECT_EQ(eAcute.rows[static_cast<std::size_t>(y)], e.rows[static_cast<std::size_t>(y)]);
    }
    EXPECT_NE(eAcute.rows[0] | eAcute.rows[1], 0);
}

TEST(LcdPictureTest, TextWidthsByHand) {
    const CLcdFont& font = CLcdFont::Standard();
    // G 5, r 4, e 4, e 4, n 4 pixels; one gap between letters.
    EXPECT_EQ(font.TextWidth(u"Green", {1, false}), 25);
    // Doubled letters, one-pixel gaps.
    EXPECT_EQ(font.TextWidth(u"Green", {2, false}), 46);
    // Bold: one more pixel per letter.
    EXPECT_EQ(font.TextWidth(u"Green", {1, true}), 30);
    // An empty text has no letters and no gaps.
    EXPECT_EQ(font.TextWidth(u"", {2, true}), 0);
    // "00" in the colour count cells: 4 + 1 + 4 doubled with gap 1, bold.
    EXPECT_EQ(font.TextWidth(u"00", {2, true}), 19);
}

} // namespace
} // namespace velmora::test
