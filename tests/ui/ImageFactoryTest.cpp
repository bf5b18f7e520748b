/*
 * Checks the pictures CImageFactory draws. It covers the 16-pixel-high icon strip cut into 47
 * squares, the paired button pictures and their sizes, and which status ids have a picture. Each
 * test calls test::EnsureApp first so that images and pixmaps can be made. Images are compared
 * with QImage equality, so the match must be pixel-exact.
 */
#include "ui/ImageFactory.h"
#include "UiTestApp.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// True when every pixel has zero alpha, whatever its colour. An image of zero size also counts as
// blank, because the loops never run.
bool IsBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return true;
}

TEST(ImageFactoryTest, StripHoldsFortySevenDistinctIconsAndOneEmpty) {
    test::EnsureApp();
    const QImage strip = CImageFactory::IconStrip();
    // 47 squares of 16 by 16 lie side by side, so the strip is 752 pixels wide and 16 high.
    ASSERT_EQ(strip.size(), QSize(47 * 16, 16));
    std::vector<QImage> icons;
    for (int index = 0; index < 47; ++index) {
        icons.push_back(strip.copy(index * 16, 0, 16, 16));
        // Index 20 must be the only fully transparent square, and every other square must draw
        // something.
        EXPECT_EQ(IsBlank(icons.back()), index == 20) << index;
    }
    // Pairwise check over all 47 squares (47 × 46 / 2 = 1081 pairs), so no two icons share the
    // same pixels, the empty one included.
    for (std::size_t a = 0; a < icons.size(); ++a) {
        for (std::size_t b = a + 1; b < icons.size(); ++b) {
            EXPECT_NE(icons[a], icons[b]) << a << " and " << b;
        }
    }
    // Indices past either end give a null image, not a square.
    EXPECT_TRUE(CImageFactory::StripIcon(47).isNull());
    EXPECT_TRUE(CImageFactory::StripIcon(-1).isNull());
}

TEST(ImageFactoryTest, EveryButtonStateHasItsOwnPictureOfTheRightSize) {
    test::EnsureApp();
    using EButton = CImageFactory::EButton;
    // Each row pairs two states of one button with the width both pictures share. EventMapOn
    // appears twice, so it must differ from both its off picture and its heat picture.
    const std::tuple<EButton, EButton, int> pairs[] = {
        {EButton::TrackingStopped, EButton::TrackingRunning, 48},
        {EButton::EventMapOff, EButton::EventMapOn, 18},
        {EButton::EventMapOn, EButton::EventMapHeat, 18},
        {EButton::HeatOff, EButton::HeatOn, 18},
        {EButton::NamesOff, EButton::NamesOn, 18},
        {EButton::EmblemsOff, EButton::EmblemsOn, 18},
        {EButton::PositionOff, EButton::PositionOn, 18},
        {EButton::SplitTotal, EButton::SplitHourly, 18},
    };
    for (const auto& [off, on, width] : pairs) {
        const QImage first = CImageFactory::Button(off).toImage();
        const QImage second = CImageFactory::Button(on).toImage();
        EXPECT_EQ(first.size(), QSize(width, 16));
        EXPECT_EQ(second.size(), QSize(width, 16));
        EXPECT_NE(first, second);
    }
    // House and Options have one picture each and are checked only for size.
    EXPECT_EQ(CImageFactory::Button(EButton::House).size(), QSize(16, 16));
    EXPECT_EQ(CImageFactory::Button(EButton::Options).size(), QSize(20, 16));
}

TEST(ImageFactoryTest, StatusPicturesExistForTheKnownIdsOnly) {
    test::EnsureApp();
    // The four numbered ids and the four list icon constants must each have a picture; 0 and 131
    // must have none.
    for (int id : {132, 133, 138, 195, CImageFactory::kListBusyIcon, CImageFactory::kListFailedIcon,
                   CImageFactory::kListReadyIcon, CImageFactory::kListIncompleteIcon}) {
        EXPECT_FALSE(CImageFactory::StatusIcon(id).isNull()) << id;
    }
    EXPECT_TRUE(CImageFactory::StatusIcon(0).isNull());
    EXPECT_TRUE(CImageFactory::StatusIcon(131).isNull());
    // Flags 0 and 2 must differ pixel for pixel.
    EXPECT_NE(CImageFactory::Flag(0).toImage(), CImageFactory::Flag(2).toImage());
}

} // namespace
} // namespace velmora
