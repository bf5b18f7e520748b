/*
 * Checks CLcdMapScaler, which takes a canvas rectangle for each zoom position, works out column
 * and row steps in 8.8 fixed point, and samples the nearest source pixel into a 320 by 223
 * picture. A canvas whose pixels encode their own coordinates shows exactly which source pixel
 * each output pixel came from. Zoom values without a region of their own get the whole canvas.
 * Regions are clipped to the canvas, and a view that is missing, too small or has a bad stride
 * gives no picture.
 */
#include "core/lcd/LcdMapScaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

// A canvas whose pixels say where they are: x in the low 11 bits, y above.
struct CCoordinateCanvas {
    // Eleven bits hold x up to 2047, enough for 1536 columns; the top byte is 0xFF, which lets the
    // tests see that the fourth byte is dropped.
    CCoordinateCanvas(int width, int height) : width(width), height(height) {
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels[static_cast<std::size_t>(y * width + x)] =
                    0xFF000000u | static_cast<std::uint32_t>(x | (y << 11));
            }
        }
    }
    // The stride equals the width, so the rows are packed.
    CLcdCanvasView View() const { return {pixels.data(), width, height, width}; }
    int width, height;
    std::vector<std::uint32_t> pixels;
};

int SourceX(std::uint32_t pixel) {
    return static_cast<int>(pixel & 0x7FFu);
}
int SourceY(std::uint32_t pixel) {
    // Only valid on scaled pixels, whose top byte is zero; on the canvas itself the 0xFF byte
    // would show up in y.
    return static_cast<int>(pixel >> 11);
}

TEST(LcdMapScalerTest, SourceRectanglesByZoomPosition) {
    // The spans used below are right - left + 1: for zoom 0 that is 1410 - 188 + 1 = 1223 columns
    // and 953 - 101 + 1 = 853 rows.
    EXPECT_EQ(CLcdMapScaler::SourceRect(0), (CLcdSourceRect{188, 101, 1410, 953}));
    EXPECT_EQ(CLcdMapScaler::SourceRect(1), (CLcdSourceRect{33, 431, 642, 856}));
    EXPECT_EQ(CLcdMapScaler::SourceRect(2), (CLcdSourceRect{927, 349, 1536, 774}));
    EXPECT_EQ(CLcdMapScaler::SourceRect(3), (CLcdSourceRect{500, 108, 1109, 533}));
    EXPECT_EQ(CLcdMapScaler::SourceRect(4), (CLcdSourceRect{548, 596, 1064, 955}));
    // Zoom 5 and negative positions fall back to the whole canvas.
    EXPECT_EQ(CLcdMapScaler::SourceRect(5), (CLcdSourceRect{0, 0, 1536, 1024}));
    EXPECT_EQ(CLcdMapScaler::SourceRect(-1), (CLcdSourceRect{0, 0, 1536, 1024}));
}

// Worked by hand: columns / 320 x 256 and rows / 223 x 256, cut toward zero.
TEST(LcdMapScalerTest, StepsInEightPointEightFixedPoint) {
    // Step(count, size) is count x 256 / size; for example 1223 x 256 / 320 = 978.4, cut to 978.
    EXPECT_EQ(CLcdMapScaler::Step(1223, 320), 978);  // 3.821875 x 256 = 978.4
    EXPECT_EQ(CLcdMapScaler::Step(853, 223), 979);   // 3.825112 x 256 = 979.2
    EXPECT_EQ(CLcdMapScaler::Step(610, 320), 488);   // exactly 488
    EXPECT_EQ(CLcdMapScaler::Step(426, 223), 489);   // 489.04
    EXPECT_EQ(CLcdMapScaler::Step(1536, 320), 1228); // 1228.8
    EXPECT_EQ(CLcdMapScaler::Step(1024, 223), 1175); // 1175.5
}

TEST(LcdMapScalerTest, NearestNeighbourPixelsOfTheZoomRegion) {
    // The full 1536 by 1024 canvas, so only zoom 2, whose region runs to 1536, is clipped.
    const CCoordinateCanvas canvas(1536, 1024);
    struct {
        int zoom;
        int x, y;             // destination
        int sourceX, sourceY; // hand-worked
    } const cases[] = {
        {0, 0, 0, 188, 101},
        {0, 319, 222, 1406, 949},  // 188 + 319 x 978 >> 8, 101 + 222 x 979 >> 8
        {1, 160, 111, 338, 643},   // 33 + 160 x 488 >> 8, 431 + 111 x 489 >> 8
        {2, 319, 0, 1533, 349},    // 609 columns (the canvas ends at 1535): step 487
        {4, 1, 1, 549, 597},       // steps 413 and 413: 548 + 1, 596 + 1
        {9, 319, 222, 1530, 1018}, // whole canvas: 319 x 1228 >> 8, 222 x 1175 >> 8
    };
    for (const auto& c : cases) {
        const auto picture = CLcdMapScaler::Scale(canvas.View(), c.zoom);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Width(), 320);
        EXPECT_EQ(picture->Height(), 223);
        const std::uint32_t pixel = picture->Pixel(c.x, c.y);
        EXPECT_EQ(SourceX(pixel), c.sourceX) << "zoom " << c.zoom;
        EXPECT_EQ(SourceY(pixel), c.sourceY) << "zoom " << c.zoom;
        // The canvas sets 0xFF in the top byte, and Scale returns zero there.
        EXPECT_EQ(pixel >> 24, 0u) << "the fourth byte is dropped";
    }
}

TEST(LcdMapScalerTest, SmallOrMissingCanvasesAreNeverReadOutside) {
    // An empty view gives no picture.
    EXPECT_FALSE(CLcdMapScaler::Scale({}, 0));
    const CCoordinateCanvas tiny(100, 100);
    EXPECT_FALSE(CLcdMapScaler::Scale(tiny.View(), 0)); // starts right of it
    CLcdCanvasView badStride = tiny.View();
    // A stride of 10 is below the width of 100.
    badStride.stride = 10;
    EXPECT_FALSE(CLcdMapScaler::Scale(badStride, 9));
    // A canvas that ends inside the region: the steps shrink with it.
    const CCoordinateCanvas narrow(1000, 800);
    // Zoom 2 starts at x 927, so 73 columns remain: 73 x 256 / 320 = 58.4 gives step 58. The rows
    // 349 to 774 fit in 800, so the row step stays 489.
    const auto picture = CLcdMapScaler::Scale(narrow.View(), 2);
    ASSERT_TRUE(picture);
    EXPECT_EQ(SourceX(picture->Pixel(319, 222)), 999); // 927 + 319 x 58 >> 8
    EXPECT_EQ(SourceY(picture->Pixel(319, 222)), 773); // 349 + 222 x 489 >> 8
}

} // namespace
} // namespace velmora
