#include "ui/map/GWPreView.h"
#include "UiTestApp.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);

// The canvas in four quarters split at (768, 512).
QImage FourColourCanvas() {
    QImage canvas(1536, 1024, QImage::Format_RGB32);
    QPainter painter(&canvas);
    painter.fillRect(0, 0, 768, 512, kRed);
    painter.fillRect(768, 0, 768, 512, kGreen);
    painter.fillRect(0, 512, 768, 512, kBlue);
    painter.fillRect(768, 512, 768, 512, kYellow);
    return canvas;
}

// A point inside the border (inner coordinates 0..199, 0..126) and the
// quarter the region shows there.
struct CSample {
    int x, y;
    QColor colour;
};

struct CZoomCase {
    int zoom;
    std::vector<CSample> samples;
};

class MiniMapZoomTest : public test::CUiTest, public ::testing::WithParamInterface<CZoomCase> {};

TEST_P(MiniMapZoomTest, ShowsTheRegionOfTheZoomInsideTheBorder) {
    CGWPreView miniMap;
    miniMap.resize(202, 129);
    miniMap.SetSource(FourColourCanvas());
    miniMap.SetRegionIndex(GetParam().zoom);
    const QImage shown = miniMap.grab().toImage();
    for (const CSample& sample : GetParam().samples) {
        EXPECT_EQ(QColor(shown.pixel(sample.x + 1, sample.y + 1)), sample.colour)
            << "zoom " << GetParam().zoom << " at " << sample.x << ", " << sample.y;
    }
    // The border is not part of the picture.
    for (const QPoint corner : {QPoint(0, 0), QPoint(201, 0), QPoint(0, 128), QPoint(201, 128)}) {
        const QColor border(shown.pixel(corner));
        for (const QColor& quarter : {kRed, kGreen, kBlue, kYellow}) {
            EXPECT_NE(border, quarter) << corner.x() << ", " << corner.y();
        }
    }
}

// Where the quarters meet inside 200 x 127, worked by hand:
//   0: x (768 - 198) / 1211 * 200 = 94.1, y (512 - 104) / 846 * 127 = 61.2
//   1: all left of 768; y (512 - 431) / 414 * 127 = 24.8
//   2: all right of 768; y (512 - 351) / 414 * 127 = 49.4
//   3: x (768 - 506) / 595 * 200 = 88.1, y (512 - 110) / 414 * 127 = 123.3
//   4: all below 512; x (768 - 570) / 473 * 200 = 83.7
//   7: the whole canvas, x 100, y 63.5
INSTANTIATE_TEST_SUITE_P(
    Zooms, MiniMapZoomTest,
    ::testing::Values(
        CZoomCase{0,
                  {{20, 20, kRed},
                   {180, 20, kGreen},
                   {20, 110, kBlue},
                   {180, 110, kYellow},
                   {90, 57, kRed},
                   {98, 65, kYellow}}},
        CZoomCase{1, {{100, 10, kRed}, {100, 21, kRed}, {100, 28, kBlue}, {195, 60, kBlue}}},
        CZoomCase{2, {{100, 30, kGreen}, {5, 46, kGreen}, {5, 53, kYellow}, {195, 120, kYellow}}},
        CZoomCase{3,
                  {{40, 60, kRed},
                   {85, 60, kRed},
                   {92, 60, kGreen},
                   {40, 126, kBlue},
                   {150, 126, kYellow}}},
        CZoomCase{4, {{40, 60, kBlue}, {80, 10, kBlue}, {87, 10, kYellow}, {130, 120, kYellow}}},
        CZoomCase{7,
                  {{50, 30, kRed},
                   {150, 30, kGreen},
                   {50, 100, kBlue},
                   {150, 100, kYellow},
                   {96, 60, kRed},
                   {103, 67, kYellow}}}),
    [](const auto& info) { return "Zoom" + std::to_string(info.param.zoom); });

// The tooltip names the map under the mouse: on the whole view each map
// where it lies, zoomed in the map shown; the general text stays below.
TEST(MiniMapTest, TheTooltipNamesTheMapUnderTheMouse) {
    test::EnsureApp();
    CGWPreView miniMap;
    miniMap.resize(202, 129);
    miniMap.setToolTip("The map of the zoom position");
    struct CCase {
        int zoom;
        QPoint at;
        QString map;
    };
    // The whole view (zoom 0) shows canvas {198, 104, 1409, 950} on 200 x 127.
    const CCase cases[] = {
        {0, {21, 83}, "Green Borderland"},
        {0, {172, 69}, "Blue Borderland"},
        {0, {101, 31}, "Red Borderland"},
        {0, {101, 109}, "Eternal Battlegrounds"},
        {3, {5, 5}, "Red Borderland"},
        {4, {190, 120}, "Eternal Battlegrounds"},
        {0, {3, 3}, ""},
    };
    for (const CCase& c : cases) {
        miniMap.SetRegionIndex(c.zoom);
        const QString expected =
            c.map.isEmpty() ? miniMap.toolTip() : c.map + "\n" + miniMap.toolTip();
        EXPECT_EQ(miniMap.ToolTipAt(c.at), expected)
            << c.zoom << " " << c.at.x() << "," << c.at.y();
    }
}

TEST(MiniMapTest, NothingIsDrawnBeforeTheFirstPicture) {
    test::EnsureApp();
    CGWPreView miniMap;
    miniMap.resize(202, 129);
    const QImage shown = miniMap.grab().toImage();
    const QColor window = miniMap.palette().color(QPalette::Window);
    EXPECT_EQ(QColor(shown.pixel(0, 0)), window);
    EXPECT_EQ(QColor(shown.pixel(101, 64)), window);
    EXPECT_FALSE(miniMap.HasSource());
}

TEST(MiniMapTest, ThePictureIsACopyOfItsOwn) {
    test::EnsureApp();
    CGWPreView miniMap;
    miniMap.resize(202, 129);
    QImage canvas = FourColourCanvas();
    miniMap.SetSource(canvas);
    miniMap.SetRegionIndex(2);
    // The map window draws its next render over its own picture.
    canvas.fill(Qt::black);
    EXPECT_EQ(QColor(miniMap.grab().toImage().pixel(100, 30)), kGreen);
}

TEST(MiniMapTest, TheSamePictureAgainIsNoChangeADrawnOverOneIs) {
    test::EnsureApp();
    CGWPreView miniMap;
    QImage canvas = FourColourCanvas();
    EXPECT_TRUE(miniMap.SetSource(canvas));
    EXPECT_FALSE(miniMap.SetSource(canvas));
    canvas.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_TRUE(miniMap.SetSource(canvas));
}

TEST(MiniMapTest, ASmallerPictureShowsWhatItHasOfTheRegion) {
    test::EnsureApp();
    CGWPreView miniMap;
    miniMap.resize(202, 129);
    QImage small(100, 100, QImage::Format_RGB32);
    small.fill(kBlue);
    miniMap.SetSource(small);
    miniMap.SetRegionIndex(2); // entirely outside the picture: only the border
    const QImage shown = miniMap.grab().toImage();
    EXPECT_NE(QColor(shown.pixel(100, 64)), kBlue);
    miniMap.SetRegionIndex(7);
    EXPECT_EQ(QColor(miniMap.grab().toImage().pixel(100, 64)), kBlue);
}

} // namespace
} // namespace velmora
