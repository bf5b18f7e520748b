/*
 * Checks that PNG loading flattens transparency onto black, that the emblem compositor dyes and
 * stacks layers and applies each flip flag only to its own layer, and that a guild composes a 256
 * × 256 RGB emblem file and makes its 32 × 32 icon once. Compositor tests build their layers in
 * memory; the guild tests write the shared test layers and one blue colour, id 5, to a temporary
 * folder in SetUp.
 */
#include "LayerFiles.h"

#include "core/emblems/EmblemCompositor.h"
#include "core/emblems/GWColor.h"
#include "core/emblems/Guild.h"
#include "core/emblems/PngCodec.h"
#include "core/text/FileBytes.h"
#include "core/text/TextOps.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;
const std::uint32_t kRed = CBitmapEx::MakePixel(255, 0, 0);
const std::uint32_t kBlue = CBitmapEx::MakePixel(0, 0, 255);

// Colours given to Compose are packed red in the low byte, then green, then blue: Packed(0, 0,
// 200) is 200 × 65536 = 13107200, unlike MakePixel.
std::uint32_t Packed(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red + green * 256 + blue * 65536);
}

CBitmapEx Filled(std::uint32_t value) {
    CBitmapEx picture;
    picture.Create(256, 256);
    picture.Fill(value);
    return picture;
}

// Columns 0 to 127 take left, 128 to 255 take right.
CBitmapEx LeftHalf(std::uint32_t left, std::uint32_t right) {
    CBitmapEx picture = Filled(right);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 128; ++x) {
            picture.SetPixel(x, y, left);
        }
    }
    return picture;
}

TEST(PngCodecTest, TransparencyIsFlattenedOntoBlack) {
    const auto path = test::MakeTempDir("png") / "layer.png";
    test::WriteRgbaPng(path, 3, 1, [](int x, int) {
        // Alpha in the top byte: 0 gives black; full alpha keeps (200, 100, 50); alpha 128 scales
        // each channel by 128/255 with rounding, red (200 × 128 + 127) / 255 = 100, green 50, blue
        // 25.
        const std::uint32_t pixels[] = {0x00FFFFFFu, 0xFFC86432u, 0x80C86432u};
        return pixels[x];
    });
    const auto picture = CPngCodec::LoadFile(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Pixel(0, 0), 0u);
    EXPECT_EQ(picture->Pixel(1, 0), CBitmapEx::MakePixel(200, 100, 50));
    EXPECT_EQ(picture->Pixel(2, 0),
              CBitmapEx::MakePixel((200 * 128 + 127) / 255, (100 * 128 + 127) / 255,
                                   (50 * 128 + 127) / 255));
    // Bytes that are not a PNG and a missing file both give an empty result.
    EXPECT_FALSE(CPngCodec::Decode("not a picture"));
    EXPECT_FALSE(CPngCodec::LoadFile(path.parent_path() / "missing.png"));
}

TEST(EmblemCompositorTest, LayersAreDyedAndStacked) {
    // Background bright on the left: background colour there, white on the
    // right. Foreground shaded black except for a white band in the middle
    // rows, where the primary mask covers everything.
    CEmblemLayers layers;
    layers.background = LeftHalf(kOpaqueWhite & 0x00FFFFFFu, 0);
    layers.backgroundPresent = true;
    layers.shading = Filled(0);
    // Rows 96 to 159 are white in the shading; the rest is black.
    for (int y = 96; y < 160; ++y) {
        for (int x = 0; x < 256; ++x) {
            layers.shading.SetPixel(x, y, CBitmapEx::kWhite);
        }
    }
    layers.primaryMask = Filled(CBitmapEx::kWhite);
    // Background colour blue 200, primary red 200, secondary 0, no flags.
    const CBitmapEx out =
        CEmblemCompositor::Compose(layers, Packed(0, 0, 200), Packed(200, 0, 0), 0, u"");
    ASSERT_EQ(out.Width(), 256);
    EXPECT_EQ(out.Pixel(32, 32), CBitmapEx::MakePixel(0, 0, 200)); // background colour
    EXPECT_EQ(out.Pixel(200, 32), CBitmapEx::kWhite);              // outside the shape
    // A mask of 255 dyed with (200, 0, 0): k = 127, so red 254.
    EXPECT_EQ(out.Pixel(32, 128), CBitmapEx::MakePixel(254, 0, 0));
    EXPECT_EQ(out.Pixel(200, 128), CBitmapEx::MakePixel(254, 0, 0));
}

TEST(EmblemCompositorTest, FlipFlagsTurnOnlyTheirLayer) {
    const struct {
        const char16_t* flags;
        bool backgroundOnLeft;
        bool foregroundOnTop;
    } cases[] = {
        {u"", true, true},
        {u"FlipForegroundHorizontal", true, true},
        {u"FlipBackgroundHorizontal", false, true},
        {u"FlipForegroundVertical", true, false},
        {u"FlipBackgroundHorizontal\",\"FlipForegroundVertical", false, false},
    };
    for (const auto& c : cases) {
        CEmblemLayers layers;
        layers.background = LeftHalf(CBitmapEx::kWhite, 0);
        layers.backgroundPresent = true;
        // The foreground: a red bar in the top rows on the left only.
        layers.shading = Filled(0);
        layers.primaryMask = Filled(0);
        for (int y = 8; y < 40; ++y) {
            for (int x = 8; x < 100; ++x) {
                layers.shading.SetPixel(x, y, CBitmapEx::kWhite);
                layers.primaryMask.SetPixel(x, y, CBitmapEx::kWhite);
            }
        }
        const CBitmapEx out =
            CEmblemCompositor::Compose(layers, Packed(0, 0, 255), Packed(255, 0, 0), 0, c.flags);
        const std::string what = std::string("flags case ") + (c.backgroundOnLeft ? "L" : "R") +
                                 (c.foregroundOnTop ? "T" : "B");
        EXPECT_EQ(out.Pixel(64, 128), c.backgroundOnLeft ? kBlue : CBitmapEx::kWhite) << what;
        EXPECT_EQ(out.Pixel(192, 128), c.backgroundOnLeft ? CBitmapEx::kWhite : kBlue) << what;
        // A horizontal foreground flip mirrors x: the bar at x = 50 moves to 205; a vertical flip
        // moves y = 24 to 231.
        const bool mirrored = Contains(c.flags, u"FlipForegroundHorizontal");
        const int barX = mirrored ? 255 - 50 : 50;
        EXPECT_EQ(out.Pixel(barX, c.foregroundOnTop ? 24 : 255 - 24), kRed) << what;
    }
}

TEST(EmblemCompositorTest, MissingLayers) {
    // No background layer: white canvas although the colour is known.
    CEmblemLayers noBackground;
    noBackground.shading = Filled(0);
    // backgroundPresent stays false, so the known blue is not drawn.
    const CBitmapEx white = CEmblemCompositor::Compose(noBackground, Packed(0, 0, 255), 0, 0, u"");
    for (std::uint32_t p : white.Pixels()) {
        ASSERT_EQ(p, CBitmapEx::kWhite);
    }
    // No shading layer: the white foreground canvas covers the background.
    CEmblemLayers noShading;
    noShading.background = Filled(CBitmapEx::kWhite);
    noShading.backgroundPresent = true;
    const CBitmapEx covered = CEmblemCompositor::Compose(noShading, Packed(0, 0, 255), 0, 0, u"");
    for (std::uint32_t p : covered.Pixels()) {
        ASSERT_EQ(p, CBitmapEx::kWhite);
    }
}

class GuildEmblemTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::WriteTestLayers(dir_ / "layers");
        guild_.id = u"ABC-123";
        guild_.backgroundId = 1;
        guild_.foregroundId = 2;
        // Only colour 5 is written; ids with no colour file get none.
        guild_.backgroundColourId = 5;
        CGWColor blue;
        blue.id = 5;
        blue.materials[0].blue = 255;
        blue.SaveToFile(dir_ / "colours");
    }
    std::filesystem::path dir_ = test::MakeTempDir("emblem");
    CGuild guild_;
};

TEST_F(GuildEmblemTest, ComposeWritesAnOpaque256PictureAndNothingWithoutLayers) {
    guild_.ComposeEmblem(dir_ / "emblems", dir_ / "colours", dir_ / "layers");
    const auto bytes = ReadFileBytes(dir_ / "emblems" / "Guild-ABC-123.png", 1 << 20);
    ASSERT_TRUE(bytes);
    ASSERT_GT(bytes->size(), 26u);
    // PNG byte 25 is the IHDR colour type: 8 signature bytes, 4 length, 4 type, 4 width, 4 height
    // and 1 bit depth come before it; 2 is RGB with no alpha.
    EXPECT_EQ(static_cast<unsigned char>((*bytes)[25]), 2u); // colour type: RGB, no alpha
    const auto picture = CPngCodec::Decode(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 256);
    EXPECT_EQ(picture->Height(), 256);

    // A guild with no part ids: no layers, so no file is written.
    CGuild nothing;
    nothing.id = u"ABC-124";
    nothing.ComposeEmblem(dir_ / "emblems", dir_ / "colours", dir_ / "layers");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "emblems" / "Guild-ABC-124.png"));
}

TEST_F(GuildEmblemTest, LoadEmblemMakesTheIconOnce) {
    // No emblem file yet: no icon, and nothing left running.
    guild_.LoadEmblem(dir_ / "emblems");
    EXPECT_EQ(guild_.IconIfReady(), nullptr);
    EXPECT_FALSE(guild_.IsBusy());

    guild_.ComposeEmblem(dir_ / "emblems", dir_ / "colours", dir_ / "layers");
    guild_.LoadEmblem(dir_ / "emblems");
    const CBitmapEx* icon = guild_.IconIfReady();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Width(), 32);
    EXPECT_EQ(icon->Height(), 32);
    const CBitmapEx first = *icon;
    // Column 4 of 32 lies in the left half, where the background colour shows.
    EXPECT_EQ(first.Pixel(4, 16), kBlue); // the left half shows the background colour

    // A newer emblem file does not change the icon of this record.
    guild_.backgroundColourId = 0;
    guild_.ComposeEmblem(dir_ / "emblems", dir_ / "colours", dir_ / "layers");
    guild_.LoadEmblem(dir_ / "emblems");
    EXPECT_EQ(guild_.IconIfReady()->Pixels(), first.Pixels());
    // Copies carry the ten fields, never the pictures.
    const CGuild copy(guild_);
    EXPECT_EQ(copy.IconIfReady(), nullptr);
    EXPECT_EQ(copy.id, guild_.id);
}

} // namespace
} // namespace velmora
