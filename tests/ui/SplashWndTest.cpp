/*
 * Tests the splash window: its texts come from the product texts, and it is placed on a remembered
 * rectangle or on the primary screen. Stored rectangles that are unusable or lie off every screen
 * are rejected. Overlong lines shrink only their own block, and the drawn lines never overlap. The
 * splash closes either when its timer ends or on the first click elsewhere, which still reaches
 * its target. Tests call grab() to force a paint, because block sizes and drawn boxes are only
 * known after painting.
 */
#include "ui/SplashWnd.h"
#include "UiTestApp.h"
#include "ui/ScreenPlacement.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>

namespace velmora {
namespace {

class SplashWndTest : public test::CUiTest {
protected:
    // Makes sure the application object exists before any widget is built.
    void SetUp() override { test::EnsureApp(); }
};

TEST_F(SplashWndTest, TextsComeFromTheProductTexts) {
    CProductTexts texts;
    texts.legalCopyright = u"(C) Lumenfold";
    texts.buildDateTime = u"Dec 13 2026 14:00:00";
    CSplashWnd splash(texts);
    EXPECT_EQ(splash.Title(), "Velmora");
    EXPECT_EQ(splash.Lines(), QStringList({"Lumenfold", "Version 1.7.4.0", "(C) Lumenfold",
                                           "Dec 13 2026 14:00:00"}));
    EXPECT_EQ(splash.Status(), "Starting application...");

    texts.comments = u"Made for the borderlands";
    // When comments are set, they replace the build time as the fourth line.
    EXPECT_EQ(CSplashWnd(texts).Lines().at(3), "Made for the borderlands");
}

TEST_F(SplashWndTest, CentredOnTheRememberedRectangleOrTheScreen) {
    CSplashWnd splash(CProductTexts{});
    splash.ShowSplashScreen(QRect(QPoint(100, 100), QPoint(1100, 900)));
    const QPoint wanted = QRect(QPoint(100, 100), QPoint(1100, 900)).center();
    // A tolerance of two pixels allows for integer rounding when centring.
    EXPECT_LE((splash.geometry().center() - wanted).manhattanLength(), 2);
    // Showing the splash starts the close timer with kDisplayMs.
    EXPECT_TRUE(splash.CloseTimer().isActive());
    EXPECT_EQ(splash.CloseTimer().interval(), CSplashWnd::kDisplayMs);

    CSplashWnd first(CProductTexts{});
    // A null rectangle centres the splash on the primary screen.
    first.ShowSplashScreen(QRect());
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    EXPECT_LE((first.geometry().center() - screenCentre).manhattanLength(), 2);
}

// The stored main-window rectangle is used only when it shows on a screen.
TEST_F(SplashWndTest, AStoredRectangleOffEveryScreenCentresOnTheScreen) {
    const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
    const struct {
        const char* what;
        std::int64_t x1, y1, x2, y2;
        bool used;
    } cases[] = {
        {"on the screen", 10, 20, 500, 420, true},
        {"never stored", 0, 0, 0, 0, false},
        {"largest values", INT_MAX, INT_MAX, INT_MAX, INT_MAX, false},
        {"corners reversed", 500, 420, 10, 20, false},
        {"width beyond 32 bits", INT_MIN, 0, INT_MAX, 400, false},
        {"far away", 100000, 100000, 100500, 100400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // StoredRectangle returns a null rectangle for any case it rejects. The rejected cases are
        // all-zero, reversed corners, a width that does not fit in 32 bits, and a rectangle off
        // every screen.
        const QRect stored = CScreenPlacement::StoredRectangle(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(stored.isNull(), !c.used);
        CSplashWnd splash(CProductTexts{});
        splash.ShowSplashScreen(stored);
        const QPoint wanted =
            c.used ? QRect(QPoint(c.x1, c.y1), QPoint(c.x2 - 1, c.y2 - 1)).center() : screenCentre;
        EXPECT_LE((splash.geometry().center() - wanted).manhattanLength(), 2);
    }
}

TEST_F(SplashWndTest, LongLinesShrinkTheirBlockOnlyAndSizesAreKept) {
    CProductTexts normal;
    CSplashWnd plain(normal);
    plain.grab();
    CProductTexts longName = normal;
    // A company name of 60 characters overflows block 1.
    longName.companyName = std::u16string(60, u'W');
    CSplashWnd crowded(longName);
    crowded.grab();
    // Only block 1 shrinks, never below 8 points; block 0 keeps its size.
    EXPECT_LT(crowded.BlockPointSize(1), plain.BlockPointSize(1));
    EXPECT_EQ(crowded.BlockPointSize(0), plain.BlockPointSize(0));
    EXPECT_GE(crowded.BlockPointSize(1), 8);

    const int found = crowded.BlockPointSize(1);
    // Painting again keeps the size already found rather than shrinking further.
    crowded.grab();
    EXPECT_EQ(crowded.BlockPointSize(1), found);
}

TEST_F(SplashWndTest, ClosesItselfWhenItsTimerEnds) {
    CSplashWnd splash(CProductTexts{});
    bool finished = false;
    QObject::connect(&splash, &CSplashWnd::Finished, [&] { finished = true; });
    splash.ShowSplashScreen(QRect());
    // The empty braces build the private-signal tag that QTimer's timeout takes.
    emit splash.CloseTimer().timeout({});
    EXPECT_TRUE(finished);
    EXPECT_FALSE(splash.isVisible());
}

// Title, four lines and the status: six lines, each on the picture and none
// drawn over another.
TEST_F(SplashWndTest, EveryLineHasItsOwnPlaceOnThePicture) {
    CProductTexts texts;
    texts.comments = u"Made for the borderlands";
    CSplashWnd splash(texts);
    splash.grab();
    const std::vector<QRect>& boxes = splash.DrawnBoxes();
    // Six boxes: the title, four lines and the status.
    ASSERT_EQ(boxes.size(), 6u);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(splash.rect().contains(boxes[i])) << i;
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
        }
    }
}

// A click meant for the main window reaches it and ends the splash, which
// would otherwise stay on top of the dialog the click opens.
TEST_F(SplashWndTest, TheFirstClickElsewhereReachesItsTargetAndClosesTheSplash) {
    QPushButton button("Options");
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    CSplashWnd splash(CProductTexts{});
    bool finished = false;
    QObject::connect(&splash, &CSplashWnd::Finished, [&] { finished = true; });
    splash.ShowSplashScreen(QRect());

    // The click goes to the button and also starts the splash closing.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return finished; }));
    EXPECT_FALSE(splash.isVisible());
    // Closing early stops the close timer, so it cannot fire again later.
    EXPECT_FALSE(splash.CloseTimer().isActive());

    // Later clicks are the window's own business.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace velmora
