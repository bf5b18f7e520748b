/*
 * Tests for CSiegeImages, the source of the siege window's small pictures. The tests check that
 * the 400×16 strip splits into 25 distinct 16×16 cells, of which only cell 0 is blank. Cells 1–10
 * are checked as blue and purple kinds and cells 11–22 as time pictures running from green to red.
 * Kind buttons are checked to be strip cells when on and grey copies when off, and the four
 * command buttons to have pictures of their own.
 */
#include "ui/siege/SiegeImages.h"
#include "UiTestApp.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

class SiegeImagesTest : public test::CUiTest {};

// The mean colour of the picture's (nearly) opaque pixels; invalid when it has none.
QColor MeanColour(const QImage& picture) {
    // Converting to ARGB32 makes qAlpha and qRed read plain channel values, whatever format the
    // source pixmap had.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    long red = 0;
    long green = 0;
    long blue = 0;
    long count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Only nearly opaque pixels count, so transparent background and soft edges do not
            // pull the mean; a pixel with alpha 128 is skipped.
            if (qAlpha(pixel) > 200) {
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
                ++count;
            }
        }
    }
    // A fully transparent or empty picture gives an invalid QColor, which is how the tests
    // recognise the blank cell 0.
    if (count == 0) {
        return {};
    }
    // Integer division truncates; a red sum of 1000 over 3 pixels gives 333.
    return QColor(static_cast<int>(red / count), static_cast<int>(green / count),
                  static_cast<int>(blue / count));
}

QImage Cell(int index) {
    return CSiegeImages::StripImage(index).toImage();
}

TEST_F(SiegeImagesTest, TheStripHoldsTwentyFiveDifferentPicturesAfterABlankOne) {
    const QImage strip = CSiegeImages::Strip();
    // 25 cells of 16 pixels make the 400-pixel width.
    EXPECT_EQ(strip.size(), QSize(400, 16));
    EXPECT_FALSE(MeanColour(Cell(0)).isValid());
    std::vector<QImage> cells;
    for (int index = 0; index < 25; ++index) {
        const QImage cell = Cell(index);
        ASSERT_EQ(cell.size(), QSize(16, 16)) << index;
        // Both sides are converted first, so a mere format difference between cell and strip
        // cannot fail the comparison.
        EXPECT_EQ(cell.convertToFormat(QImage::Format_ARGB32),
                  strip.copy(index * 16, 0, 16, 16).convertToFormat(QImage::Format_ARGB32))
            << index;
        if (index > 0) {
            EXPECT_TRUE(MeanColour(cell).isValid()) << index;
        }
        // Each cell is compared with every earlier one, 300 pairs in all, so the 25 cells must be
        // pairwise different.
        for (std::size_t other = 0; other < cells.size(); ++other) {
            EXPECT_NE(cell, cells[other]) << index << " " << other;
        }
        cells.push_back(cell);
    }
    // -1 and 25 lie just outside the valid indices 0–24.
    EXPECT_TRUE(CSiegeImages::StripImage(-1).isNull());
    EXPECT_TRUE(CSiegeImages::StripImage(25).isNull());
    EXPECT_TRUE(CSiegeImages::StripIcon(25).isNull());
}

TEST_F(SiegeImagesTest, SiegeKindsAreBlueThenPurple) {
    for (int index = 1; index <= 10; ++index) {
        const QColor mean = MeanColour(Cell(index));
        if (index <= 5) {
            EXPECT_GT(mean.blue(), mean.red() + 60) << index;
            EXPECT_GT(mean.blue(), mean.green() + 40) << index;
        } else {
            EXPECT_GT(mean.red(), mean.green() + 40) << index;
            EXPECT_GT(mean.blue(), mean.green() + 60) << index;
        }
    }
}

// Green with the full hour, red below five minutes, every step a little redder.
TEST_F(SiegeImagesTest, TimePicturesGoFromGreenToRed) {
    const QColor first = MeanColour(Cell(11));
    EXPECT_GT(first.green(), first.red() + 60);
    const QColor last = MeanColour(Cell(22));
    EXPECT_GT(last.red(), last.green() + 100);
    // 361 is above any hue QColor gives a chromatic colour (0–359), so cell 11 always passes the
    // first comparison.
    int previousHue = 361;
    for (int index = 11; index <= 22; ++index) {
        const int hue = MeanColour(Cell(index)).hue();
        // The hue must fall strictly at each step, moving from the green range toward red near 0.
        EXPECT_LT(hue, previousHue) << index;
        previousHue = hue;
    }
}

TEST_F(SiegeImagesTest, ToggleOnPicturesAreTheListsKindPicturesAndOffPicturesGreyCopies) {
    for (int bit = 0; bit < 10; ++bit) {
        const QImage on = CSiegeImages::KindButton(bit, true).toImage();
        const QImage off = CSiegeImages::KindButton(bit, false).toImage();
        // An on button must be exactly the strip cell that KindImage assigns to that bit.
        EXPECT_EQ(on.convertToFormat(QImage::Format_ARGB32),
                  Cell(CSiegeImages::KindImage(bit)).convertToFormat(QImage::Format_ARGB32))
            << bit;
        ASSERT_EQ(off.size(), QSize(16, 16));
        // The same shape in grey.
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = off.pixel(x, y);
                // Equal alpha at every pixel means the grey picture keeps the shape exactly.
                ASSERT_EQ(qAlpha(pixel), qAlpha(on.pixel(x, y))) << bit << " " << x << "," << y;
                if (qAlpha(pixel) > 200) {
                    // A tolerance of 2 allows for rounding when the colour is turned grey.
                    EXPECT_LE(std::abs(qRed(pixel) - qGreen(pixel)), 2) << bit;
                    EXPECT_LE(std::abs(qGreen(pixel) - qBlue(pixel)), 2) << bit;
                }
            }
        }
    }
    // The second variants share the shapes of the first five.
    for (int bit = 0; bit < 5; ++bit) {
        // Bits 5–9 reuse the shapes of bits 0–4, so their grey pictures are identical.
        EXPECT_EQ(CSiegeImages::KindButton(bit, false).toImage(),
                  CSiegeImages::KindButton(bit + 5, false).toImage())
            << bit;
    }
    // Bits outside 0–9 give a null pixmap.
    EXPECT_TRUE(CSiegeImages::KindButton(10, true).isNull());
    EXPECT_TRUE(CSiegeImages::KindButton(-1, false).isNull());
}

TEST_F(SiegeImagesTest, CommandButtonsHaveTheirOwnPictures) {
    using EButton = CSiegeImages::EButton;
    std::vector<QImage> pictures;
    for (EButton which : {EButton::Add, EButton::Remove, EButton::Refresh, EButton::Location}) {
        const QImage picture = CSiegeImages::Button(which).toImage();
        EXPECT_EQ(picture.size(), QSize(16, 16));
        EXPECT_TRUE(MeanColour(picture).isValid());
        for (const QImage& other : pictures) {
            EXPECT_NE(picture, other);
        }
        pictures.push_back(picture);
    }
    // Indices follow the loop order: 0 is Add and 1 is Remove.
    EXPECT_GT(MeanColour(pictures[0]).green(), MeanColour(pictures[0]).red()); // add: green
    EXPECT_GT(MeanColour(pictures[1]).red(), MeanColour(pictures[1]).green()); // remove: red
}

} // namespace
} // namespace velmora
