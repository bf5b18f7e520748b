/*
 * Checks that CPictureCtrl paints light grey when empty, and draws a loaded picture scaled to the
 * control's height over a stretched copy of it. It also checks that a failed load leaves the
 * control empty. Pictures are written as PNG files into a temporary folder, loaded by path, and
 * read back pixel by pixel from the control's grab().
 */
#include "ui/PictureCtrl.h"
#include "UiTestApp.h"
#include "support/Fixtures.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <fstream>

namespace velmora {
namespace {

// Fill colour of an empty control, compared as whole RGB pixels.
constexpr QRgb kEmpty = qRgb(245, 245, 245);

class PictureCtrlTest : public test::CUiTest {
protected:
    void SetUp() override {
        test::EnsureApp();
        folder_ = test::MakeTempDir("picture-ctrl");
        // At 65 by 61 the control is 4 pixels wider than it is high. A square picture scaled to 61
        // by 61 therefore leaves a strip at x 61 to 64.
        control_.resize(65, 61);
    }

    // A square picture: left half red, right half blue.
    std::filesystem::path WritePicture(const std::string& name, int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (int y = 0; y < side; ++y) {
            // Columns from side / 2 onward are blue: for side 256, that is x 128 to 255.
            for (int x = side / 2; x < side; ++x) {
                image.setPixel(x, y, qRgb(0, 0, 255));
            }
        }
        const auto path = folder_ / name;
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), "PNG"));
        return path;
    }

    QImage Shown() { return control_.grab().toImage(); }

    std::filesystem::path folder_;
    CPictureCtrl control_;
};

TEST_F(PictureCtrlTest, EmptyControlIsFilledLightGrey) {
    control_.ClearPicture();
    const QImage shown = Shown();
    EXPECT_EQ(shown.pixel(0, 0), kEmpty);
    EXPECT_EQ(shown.pixel(64, 60), kEmpty);
}

TEST_F(PictureCtrlTest, PictureIsDrawnProportionallyOverAStretchedCopy) {
    ASSERT_TRUE(control_.LoadPicture(WritePicture("emblem.png", 256)));
    EXPECT_EQ(control_.PictureSize(), QSize(256, 256));
    const QImage shown = Shown();
    // 61 x 61 at the top-left: red up to x 29, blue from x 31 to 60.
    EXPECT_EQ(QColor(shown.pixel(10, 30)), QColor(Qt::red));
    EXPECT_EQ(QColor(shown.pixel(50, 30)), QColor(0, 0, 255));
    // The stretched copy fills the strip on the right: its blue half.
    EXPECT_EQ(QColor(shown.pixel(63, 30)), QColor(0, 0, 255));
}

TEST_F(PictureCtrlTest, FailedSecondLoadLeavesTheControlEmpty) {
    ASSERT_TRUE(control_.LoadPicture(WritePicture("first.png", 64)));
    // The failed second load discards the picture from the first load rather than keeping it.
    EXPECT_FALSE(control_.LoadPicture(folder_ / "missing.png"));
    EXPECT_FALSE(control_.IsLoaded());
    EXPECT_EQ(control_.PictureSize(), QSize(0, 0));
    EXPECT_EQ(Shown().pixel(10, 30), kEmpty);
}

TEST_F(PictureCtrlTest, FileThatIsNoPictureLoadsWithoutSizeAndDrawsNothing) {
    const auto path = folder_ / "not-a-picture.png";
    std::ofstream(path) << "plain text";
    // A file that is not a picture still loads with true, but gives size 0 by 0 and the grey fill.
    EXPECT_TRUE(control_.LoadPicture(path));
    EXPECT_EQ(control_.PictureSize(), QSize(0, 0));
    EXPECT_EQ(Shown().pixel(10, 30), kEmpty);
}

} // namespace
} // namespace velmora
