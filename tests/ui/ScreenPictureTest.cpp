#include "ui/ScreenPicture.h"
#include "UiTestApp.h"
#include "ui/popups/PopupWnd.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using ScreenPictureTest = test::CUiTest;

// The picture holds the main window and, over it, a popup at its place.
TEST_F(ScreenPictureTest, PopupsAppearAtTheirPlacesOverTheMainWindow) {
    QWidget main;
    main.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    main.setAutoFillBackground(true);
    QPalette palette = main.palette();
    palette.setColor(QPalette::Window, QColor(1, 2, 3));
    main.setPalette(palette);
    main.setGeometry(0, 0, 400, 300);
    main.show();
    CManualClock clock;
    CPopupWnd popup(*CPopupLook::ForCode(-3, 5), {}, clock, &main);
    popup.move(300, 200);
    popup.Start();

    const QImage picture = CScreenPicture::Compose(main);
    ASSERT_FALSE(picture.isNull());
    const QRect screen = main.screen()->geometry();
    EXPECT_GE(picture.width(), std::max(screen.width(), 470));
    EXPECT_EQ(picture.pixelColor(10, 10).rgb(), QColor(1, 2, 3).rgb());
    // The red theme's background in the popup's caption strip, over the window.
    EXPECT_EQ(picture.pixelColor(302, 212).rgb(), QColor(255, 50, 50).rgb());
    // Its inner panel beyond the main window's edge.
    EXPECT_EQ(picture.pixelColor(300 + 160, 200 + 27).rgb(), QColor(230, 70, 70).rgb());

    popup.CloseNow();
    const QImage without = CScreenPicture::Compose(main);
    EXPECT_EQ(without.pixelColor(302, 212).rgb(), QColor(1, 2, 3).rgb());
}

} // namespace
} // namespace velmora
