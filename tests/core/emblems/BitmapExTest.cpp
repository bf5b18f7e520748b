/*
 * Checks the pixel operations of CBitmapEx and the free Dye function, both against worked values
 * and against a plain reference written in the test. Pictures are made with Create, filled through
 * Fill, SetPixel or Pixels(), and read back through Pixel or Pixels(). Several checks watch the
 * fourth byte of each 32-bit pixel: filters, blends and copies are expected to clear it, while Dye
 * leaves a pixel it does not change untouched. The last test runs the operations on an empty
 * picture to show they skip it.
 */
#include "core/emblems/BitmapEx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace velmora {
namespace {

// A 1 x 1 picture holding value, used as a source or target for single-pixel checks.
CBitmapEx OnePixel(std::uint32_t value) {
    CBitmapEx picture;
    picture.Create(1, 1);
    picture.Fill(value);
    return picture;
}

// Red goes in the low byte, green in the next and blue above: 216, 172, 164 gives 216 + 44032 +
// 10747904 = 10792152.
std::uint32_t Packed(int red, int green, int blue) {
    return static_cast<std::uint32_t>(red + green * 256 + blue * 65536);
}

// A picture whose pixel values name their position: x + 16 * y.
CBitmapEx Numbered(int width, int height) {
    // The values stay unique only while the width is at most 16; the flip test keeps to 4 wide,
    // and the shrink test uses larger sizes only to check the size of the result.
    CBitmapEx picture;
    picture.Create(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.SetPixel(x, y, static_cast<std::uint32_t>(x + 16 * y));
        }
    }
    return picture;
}

// Each tuple holds red, green and blue, for the pixel, the dye and the expected result.
struct DyeCase {
    std::tuple<int, int, int> pixel;
    std::tuple<int, int, int> dye;
    std::tuple<int, int, int> expected;
};

TEST(DyeTest, WorkedValues) {
    const DyeCase cases[] = {
        {{200, 200, 200}, {100, 50, 0}, {200, 100, 0}},
        {{255, 0, 0}, {10, 20, 40}, {63, 127, 254}},
        {{127, 127, 127}, {10, 20, 40}, {127, 127, 127}}, // too dark to dye
        {{200, 200, 200}, {0, 0, 0}, {200, 200, 200}},    // black dye
        {{0, 0, 0}, {255, 255, 255}, {0, 0, 0}},
        {{128, 0, 0}, {255, 128, 0}, {127, 64, 0}}, // k = 50: the percent step truncates
        {{255, 255, 255}, {1, 0, 0}, {255, 0, 0}},  // k would overflow a channel: capped
    };
    for (const auto& c : cases) {
        const auto [r, g, b] = c.pixel;
        const auto [dr, dg, db] = c.dye;
        // The 0x5A fourth byte tells whether Dye rewrote the pixel: the expected value keeps it
        // only when the colour is unchanged, as with black pixels, black dye or pixels too dark to
        // dye.
        CBitmapEx picture = OnePixel(CBitmapEx::MakePixel(r, g, b) | 0x5A000000u);
        Dye(picture, Packed(dr, dg, db));
        const auto [er, eg, eb] = c.expected;
        const bool unchanged = c.pixel == c.expected;
        const std::uint32_t expected =
            CBitmapEx::MakePixel(er, eg, eb) | (unchanged ? 0x5A000000u : 0u);
        EXPECT_EQ(picture.Pixel(0, 0), expected)
            << "pixel (" << r << "," << g << "," << b << ") dye (" << dr << "," << dg << "," << db
            << ")";
    }
}

TEST(MaskBlendTest, MaskValuesKeepMixOrReplace) {
    const std::uint32_t dst = CBitmapEx::MakePixel(200, 100, 50);
    const std::uint32_t colour = CBitmapEx::MakePixel(10, 20, 30);
    const struct {
        int mask;
        std::uint32_t expected;
    } cases[] = {
        {255, dst},
        {0, colour},
        // Worked by hand: the mask m keeps floor(m / 255 * 256) of 256 parts
        // of the picture, the colour gets the rest. At 64 that is 64 parts
        // kept: red (200 * 64 + 10 * 192) / 256 = 57.5, cut to 57.
        {64, CBitmapEx::MakePixel(57, 40, 35)},
        {128, CBitmapEx::MakePixel(105, 60, 40)},
        {192, CBitmapEx::MakePixel(152, 80, 45)}, // 192 parts kept
    };
    // By the same rule, 128 keeps floor(128.5) = 128 parts, red (200 * 128 + 10 * 128) / 256 =
    // 105; and 192 keeps floor(192.75) = 192 parts, red (38400 + 640) / 256 = 152.5, cut to 152.
    for (const auto& c : cases) {
        CBitmapEx picture;
        picture.Create(2, 2);
        // The 0x77 fourth byte is set so that its clearing shows: even mask 255, which keeps every
        // colour channel, is expected without it.
        picture.Fill(dst | 0x77000000u);
        CBitmapEx mask;
        mask.Create(2, 2);
        // The mask weight sits in the first MakePixel channel; the other two are zero.
        mask.Fill(CBitmapEx::MakePixel(c.mask, 0, 0));
        CBitmapEx::MaskBlend(picture, mask, colour);
        for (std::uint32_t p : picture.Pixels()) {
            EXPECT_EQ(p, c.expected) << "mask " << c.mask;
        }
    }
}

TEST(MaskBlendTest, OnlyTheTopLeftOverlapAndNothingForAThinOne) {
    CBitmapEx picture;
    picture.Create(4, 3);
    picture.Fill(CBitmapEx::kWhite);
    CBitmapEx mask;
    mask.Create(2, 5); // overlap 2 x 3
    mask.Fill(0);
    CBitmapEx::MaskBlend(picture, mask, CBitmapEx::kBlack);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Mask 0 gives the colour, so the 2 x 3 overlap turns black and the two right columns
            // stay white; the mask's extra rows below the picture are ignored.
            EXPECT_EQ(picture.Pixel(x, y), x < 2 ? CBitmapEx::kBlack : CBitmapEx::kWhite)
                << x << "," << y;
        }
    }

    // A mask or source only one pixel wide or tall changes nothing: neither the black blend nor
    // copying the non-zero 1 x 1 value touches the white target.
    for (const auto& [w, h] : {std::pair{1, 5}, std::pair{5, 1}}) {
        CBitmapEx thin;
        thin.Create(w, h);
        thin.Fill(0);
        CBitmapEx target;
        target.Create(4, 4);
        target.Fill(CBitmapEx::kWhite);
        CBitmapEx::MaskBlend(target, thin, CBitmapEx::kBlack);
        CBitmapEx::CopyNonBlack(target, OnePixel(0x123456u));
        for (std::uint32_t p : target.Pixels()) {
            EXPECT_EQ(p, CBitmapEx::kWhite) << w << "x" << h;
        }
    }
}

TEST(CopyNonBlackTest, CopiesEveryNonZeroValueWithItsFourthByteCleared) {
    CBitmapEx dst;
    dst.Create(3, 2);
    dst.Fill(0x00ABCDEFu);
    CBitmapEx src;
    src.Create(3, 2);
    src.Fill(0);
    src.SetPixel(0, 0, 0x11223344u);
    src.SetPixel(1, 0, 0xFF000000u); // black with a fourth byte: not 0, so copied as black
    CBitmapEx::CopyNonBlack(dst, src);
    // 0x11223344 arrives as 0x00223344, while the zero source pixels on row 1 and at (2, 0) leave
    // the destination as filled.
    EXPECT_EQ(dst.Pixel(0, 0), 0x00223344u);
    EXPECT_EQ(dst.Pixel(1, 0), 0u);
    EXPECT_EQ(dst.Pixel(2, 0), 0x00ABCDEFu);
    EXPECT_EQ(dst.Pixel(0, 1), 0x00ABCDEFu);
}

TEST(FlipTest, MirrorAndFlipSwapMirroredPositions) {
    // A wide shape and a tall one, so that swapping width and height in either operation fails;
    // doing both maps (x, y) to (w - 1 - x, h - 1 - y).
    for (const auto& [w, h] : {std::pair{4, 3}, std::pair{3, 4}}) {
        const CBitmapEx original = Numbered(w, h);
        CBitmapEx mirrored = original;
        mirrored.MirrorHorizontal();
        CBitmapEx flipped = original;
        flipped.FlipVertical();
        CBitmapEx turned = original;
        turned.MirrorHorizontal();
        turned.FlipVertical();
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                EXPECT_EQ(mirrored.Pixel(x, y), original.Pixel(w - 1 - x, y));
                EXPECT_EQ(flipped.Pixel(x, y), original.Pixel(x, h - 1 - y));
                EXPECT_EQ(turned.Pixel(x, y), original.Pixel(w - 1 - x, h - 1 - y));
            }
        }
    }
}

TEST(Shrink32Test, TakesTheBottomUpSourcePixels) {
    CBitmapEx picture;
    picture.Create(256, 256);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            // Each pixel records its own x in the first channel and its y in the second, so the
            // output shows which source pixel it came from.
            picture.SetPixel(x, y, CBitmapEx::MakePixel(x, y, 7));
        }
    }
    picture.Shrink32();
    ASSERT_EQ(picture.Width(), 32);
    ASSERT_EQ(picture.Height(), 32);
    for (int y = 0; y < 32; ++y) {
        for (int k = 0; k < 32; ++k) {
            // Output (k, y) comes from source column 8k and row 8y + 7, the last row of its 8-row
            // block: output (2, 1) holds source (16, 15).
            EXPECT_EQ(picture.Pixel(k, y), CBitmapEx::MakePixel(8 * k, 8 * y + 7, 7));
        }
    }
}

TEST(Shrink32Test, SmallAndUnevenSourcesStayInside) {
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{33, 7}, std::pair{100, 300}}) {
        CBitmapEx picture = Numbered(w, h);
        picture.Shrink32();
        EXPECT_EQ(picture.Width(), 32);
        EXPECT_EQ(picture.Height(), 32);
    }
    // Every output pixel of a 1 x 1 source must be that one value, so no read falls outside the
    // source.
    CBitmapEx one = OnePixel(0x00102030u);
    one.Shrink32();
    for (std::uint32_t p : one.Pixels()) {
        EXPECT_EQ(p, 0x00102030u);
    }
}

TEST(FilterTest, BoxBlurAndSoftenClampEdgesAndClearFourthByte) {
    // A single white pixel in the corner of a black 3 x 3 picture.
    CBitmapEx blurred;
    blurred.Create(3, 3);
    blurred.Fill(0xFF000000u);
    blurred.SetPixel(0, 0, CBitmapEx::MakePixel(90, 180, 45));
    CBitmapEx softened = blurred;
    blurred.BoxBlur();
    softened.Soften();
    // Corner: the clamped neighbourhood holds the corner pixel 4 times.
    EXPECT_EQ(blurred.Pixel(0, 0), CBitmapEx::MakePixel(40, 80, 20));
    // (1, 1) sees the corner once, giving 90 / 9 = 10; (2, 2) sees none of it, and the 0xFF fourth
    // byte of the fill is cleared, leaving 0.
    EXPECT_EQ(blurred.Pixel(1, 1), CBitmapEx::MakePixel(10, 20, 5));
    EXPECT_EQ(blurred.Pixel(2, 2), 0u);
    // Soften weights at the corner: 1 + 2 + 2 + 4 = 9 of 16.
    EXPECT_EQ(softened.Pixel(0, 0), CBitmapEx::MakePixel(90 * 9 / 16, 180 * 9 / 16, 45 * 9 / 16));
    EXPECT_EQ(softened.Pixel(1, 1), CBitmapEx::MakePixel(90 / 16, 180 / 16, 45 / 16));
    // Above the top edge the row is clamped: NW and W both see the corner (1 + 2).
    EXPECT_EQ(softened.Pixel(1, 0), CBitmapEx::MakePixel(90 * 3 / 16, 180 * 3 / 16, 45 * 3 / 16));
}

// The filters written out pixel by pixel, as a reference.
CBitmapEx Reference3x3(const CBitmapEx& in, const int (&weights)[3][3], int divisor) {
    // Clamps each neighbour's coordinates to the picture, weights the three channels separately
    // and divides with truncation, then builds each output with MakePixel from the three sums.
    CBitmapEx out;
    out.Create(in.Width(), in.Height());
    for (int y = 0; y < in.Height(); ++y) {
        for (int x = 0; x < in.Width(); ++x) {
            int sums[3] = {0, 0, 0};
            for (int j = -1; j <= 1; ++j) {
                for (int i = -1; i <= 1; ++i) {
                    const int sx = std::clamp(x + i, 0, in.Width() - 1);
                    const int sy = std::clamp(y + j, 0, in.Height() - 1);
                    const std::uint32_t p = in.Pixel(sx, sy);
                    const int k = weights[j + 1][i + 1];
                    sums[0] += k * CBitmapEx::Red(p);
                    sums[1] += k * CBitmapEx::Green(p);
                    sums[2] += k * CBitmapEx::Blue(p);
                }
            }
            out.SetPixel(
                x, y,
                CBitmapEx::MakePixel(sums[0] / divisor, sums[1] / divisor, sums[2] / divisor));
        }
    }
    return out;
}

TEST(FilterTest, MatchThePixelByPixelDefinition) {
    static constexpr int kBox[3][3] = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    static constexpr int kSoft[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    // A 32-bit linear congruential step, wrapping on overflow, fills every byte including the
    // fourth with values that repeat from run to run.
    std::uint32_t seed = 12345;
    // 1 x 1 makes every neighbour clamp to the one pixel, and the odd shapes compare edge handling
    // in both directions.
    for (const auto& [w, h] :
         {std::pair{1, 1}, std::pair{2, 7}, std::pair{9, 4}, std::pair{17, 13}}) {
        CBitmapEx picture;
        picture.Create(w, h);
        for (auto& p : picture.Pixels()) {
            seed = seed * 1664525u + 1013904223u;
            p = seed;
        }
        CBitmapEx blurred = picture;
        blurred.BoxBlur();
        EXPECT_EQ(blurred.Pixels(), Reference3x3(picture, kBox, 9).Pixels()) << w << "x" << h;
        CBitmapEx softened = picture;
        softened.Soften();
        EXPECT_EQ(softened.Pixels(), Reference3x3(picture, kSoft, 16).Pixels()) << w << "x" << h;
    }
}

TEST(FilterTest, EmptyPicturesAreSkipped) {
    CBitmapEx empty;
    CBitmapEx other = OnePixel(1);
    empty.BoxBlur();
    empty.Soften();
    empty.Shrink32();
    empty.MirrorHorizontal();
    Dye(empty, Packed(1, 2, 3));
    // Copying from, or blending with, an empty source leaves the 1 x 1 target at its value 1.
    CBitmapEx::CopyNonBlack(other, empty);
    CBitmapEx::MaskBlend(other, empty, 0);
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(other.Pixel(0, 0), 1u);
}

} // namespace
} // namespace velmora
