/*
 * Checks the virtual keyboard-display window on its own and wired into the main dialog. The first
 * three tests use the window alone: which displays and buttons it builds for each mono/colour
 * choice, that pictures keep their pixels and are drawn three times larger without smoothing, and
 * how clicks and held buttons are sampled. The fixture builds a CKorvaneDlg around a temporary
 * profile, recording workers, a fake fetcher and a manual clock, with the window as its keyboard
 * display. Those tests check that pages and the display timer follow the "General/Use LCD"
 * setting, and that display buttons, the zoom control and map renders reach the pages.
 */
#include "ui/lcd/VirtualDisplayWnd.h"
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/KorvaneDlg.h"
#include "ui/UpDownCtrl.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/lcd/LcdPictureView.h"
#include "ui/map/GWPreView.h"
#include "ui/map/WvWMapDlg.h"

#include "core/lcd/KeyboardDisplays.h"
#include "core/lcd/LcdButtons.h"
#include "core/messages/MessageCodes.h"
#include "core/text/TextOps.h"
#include "core/tracking/DashboardEngine.h"
#include "core/tracking/DashboardTimers.h"
#include "platform/QSettingsProfile.h"

#include <QAbstractButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(VirtualDisplayWndTest, ShowsTheChosenDisplaysThreeTimesTheirSize) {
    test::EnsureApp();
    struct {
        bool mono, colour;
    } const cases[] = {{true, false}, {false, true}, {true, true}};
    for (const auto& c : cases) {
        CVirtualDisplayWnd window(c.mono, c.colour);
        EXPECT_TRUE(window.Connect(u"Velmora"));
        EXPECT_EQ(window.IsOpen(ELcdKind::Mono), c.mono);
        EXPECT_EQ(window.IsOpen(ELcdKind::Colour), c.colour);
        auto* mono = window.findChild<CLcdPictureView*>("monoDisplay");
        auto* colour = window.findChild<CLcdPictureView*>("colourDisplay");
        EXPECT_EQ(mono != nullptr, c.mono);
        EXPECT_EQ(colour != nullptr, c.colour);
        if (mono) {
            // 480 x 129 is three times the 160 x 43 mono picture used below.
            EXPECT_EQ(mono->size(), QSize(480, 129));
        }
        if (colour) {
            // 960 x 720 is three times the 320 x 240 colour picture.
            EXPECT_EQ(colour->size(), QSize(960, 720));
        }
        EXPECT_EQ(window.Button(lcd::kMonoButton4) != nullptr, c.mono);
        EXPECT_EQ(window.Button(lcd::kColourMenu) != nullptr, c.colour);
    }
}

TEST(VirtualDisplayWndTest, PicturesAreShownPixelForPixel) {
    test::EnsureApp();
    CVirtualDisplayWnd window(true, true);
    CLcdMonoBitmap mono(160, 43);
    mono.Set(3, 4, true);
    window.ShowMono(mono);
    const QImage shown = window.MonoPicture();
    ASSERT_EQ(shown.size(), QSize(160, 43));
    // Only the set pixel gets the ink colour, and its right-hand neighbour keeps the backlight
    // colour.
    EXPECT_EQ(shown.pixel(3, 4), CVirtualDisplayWnd::kMonoInk);
    EXPECT_EQ(shown.pixel(4, 4), CVirtualDisplayWnd::kMonoBacklight);
    CBitmapEx colour;
    colour.Create(320, 240);
    colour.SetPixel(319, 239, CBitmapEx::MakePixel(10, 20, 30));
    window.ShowColour(colour);
    EXPECT_EQ(window.ColourPicture().pixel(319, 239), qRgb(10, 20, 30));
    // Drawn three times larger, without smoothing.
    const QImage grabbed = window.findChild<CLcdPictureView*>("monoDisplay")->grab().toImage();
    // Source pixel (3, 4) becomes the 3 x 3 block from (9, 12) to (11, 14), so both corners
    // checked here are ink.
    EXPECT_EQ(grabbed.pixel(3 * 3, 4 * 3), CVirtualDisplayWnd::kMonoInk);
    EXPECT_EQ(grabbed.pixel(3 * 3 + 2, 4 * 3 + 2), CVirtualDisplayWnd::kMonoInk);
    // (12, 12) is the first drawn pixel of source (4, 4), which is backlight, so the edge stays
    // sharp.
    EXPECT_EQ(grabbed.pixel(4 * 3, 4 * 3), CVirtualDisplayWnd::kMonoBacklight);
}

TEST(VirtualDisplayWndTest, ClickedButtonsAreSampledOnceAndHeldButtonsEveryTime) {
    test::EnsureApp();
    CVirtualDisplayWnd window(true, true);
    window.show();
    QAbstractButton* ok = window.Button(lcd::kColourOk);
    QAbstractButton* two = window.Button(lcd::kMonoButton2);
    ASSERT_TRUE(ok && two);
    QTest::mouseClick(ok, Qt::LeftButton);
    // A full click is press plus release, so it is reported as pressed while down is already
    // clear.
    EXPECT_EQ(window.SampleButtons(ELcdKind::Colour).pressed, lcd::kColourOk);
    EXPECT_EQ(window.SampleButtons(ELcdKind::Colour).down, 0u);
    QTest::mousePress(two, Qt::LeftButton);
    EXPECT_EQ(window.SampleButtons(ELcdKind::Mono).down, lcd::kMonoButton2);
    // Sampling twice still reports the held button, so sampling does not use it up, and the colour
    // display sees nothing of a mono button.
    EXPECT_EQ(window.SampleButtons(ELcdKind::Mono).down, lcd::kMonoButton2);
    EXPECT_EQ(window.SampleButtons(ELcdKind::Colour).down, 0u);
    QTest::mouseRelease(two, Qt::LeftButton);
    // After the release, nothing is down any more.
    EXPECT_EQ(window.SampleButtons(ELcdKind::Mono).down, 0u);
}

class DisplayWiringTest : public test::CUiTest {
protected:
    void SetUp() override {
        folder_ = test::MakeTempDir("display-wiring");
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        fetcher_.SetDefault({0, {}});
        // A fixed clock keeps any time-dependent page text the same on every run.
        clock_.Set(1'700'000'000);
    }
    std::unique_ptr<CKorvaneDlg> MakeWindow(IKeyboardDisplay* display) {
        // The profile is rebuilt for each window so that it reads the ini file as the test last
        // wrote it.
        profile_ = std::make_unique<CQSettingsProfile>(iniPath_);
        CKorvaneDeps deps;
        deps.profile = profile_.get();
        deps.workers = &workers_;
        deps.fetcher = &fetcher_;
        deps.clock = &clock_;
        deps.dataDirectory = test::DataDir() / "objectives";
        deps.keyboardDisplay = display;
        return std::make_unique<CKorvaneDlg>(std::move(deps));
    }
    std::string ColourTitle(const CKorvaneDlg& window) {
        // The title is the first text of text group 1 on the colour screen.
        return ToUtf8(window.Displays().Screen(ELcdKind::Colour).Texts(1)[0]);
    }

    std::filesystem::path folder_;
    QString iniPath_;
    std::unique_ptr<CQSettingsProfile> profile_;
    test::CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_;
};

TEST_F(DisplayWiringTest, UseLcdOnStartsThePagesAndTimer125) {
    CVirtualDisplayWnd display(true, true);
    auto window = MakeWindow(&display);
    // With both displays present and the setting left as it is, both displays are set up.
    EXPECT_EQ(window->Displays().Flags(), 3);
    EXPECT_TRUE(window->IsTimerRunning(timer::kDisplay));
    EXPECT_EQ(window->TimerInterval(timer::kDisplay), 250);
    EXPECT_EQ(window->Displays().Screen(ELcdKind::Colour).ShownPage(), 4);
    EXPECT_FALSE(display.ColourPicture().isNull());
    EXPECT_FALSE(display.MonoPicture().isNull());
}

TEST_F(DisplayWiringTest, UseLcdOffOrNoDisplayBuildsNothing) {
    // The temporary QSettings writes the value to the file when it is destroyed at the end of this
    // statement, before the window reads the profile.
    QSettings(iniPath_, QSettings::IniFormat).setValue("General/Use LCD", 0);
    CVirtualDisplayWnd display(true, true);
    auto off = MakeWindow(&display);
    EXPECT_EQ(off->Displays().Flags(), 0);
    EXPECT_FALSE(off->IsTimerRunning(timer::kDisplay));
    EXPECT_TRUE(display.ColourPicture().isNull());
    QSettings(iniPath_, QSettings::IniFormat).setValue("General/Use LCD", 1);
    // With the setting back on but no display given, still nothing is built.
    auto none = MakeWindow(nullptr);
    EXPECT_EQ(none->Displays().Flags(), 0);
    EXPECT_FALSE(none->IsTimerRunning(timer::kDisplay));
}

TEST_F(DisplayWiringTest, DisplayButtonsMoveTheWindowsZoomAndMapType) {
    CVirtualDisplayWnd display(true, true);
    auto window = MakeWindow(&display);
    QTest::mouseClick(display.Button(lcd::kColourUp), Qt::LeftButton);
    // Button samples are only acted on at the display timer's tick, so the tick is run by hand
    // after each click.
    window->OnTimer(timer::kDisplay);
    EXPECT_EQ(window->Engine().Zoom(), 1);
    EXPECT_EQ(window->MiniMap()->RegionIndex(), 1);
    // One zoom step up moves the engine, the mini map region and the colour page title together.
    EXPECT_EQ(ColourTitle(*window), "Green BL");
    QTest::mouseClick(display.Button(lcd::kColourOk), Qt::LeftButton);
    window->OnTimer(timer::kDisplay);
    EXPECT_EQ(window->MapWindow()->State().mapType, 1);
    EXPECT_EQ(window->Displays().MapType(), 1);
}

TEST_F(DisplayWiringTest, TheWindowsZoomControlRetitlesThePagesAndTheMapReachesThem) {
    CVirtualDisplayWnd display(true, true);
    auto window = MakeWindow(&display);
    auto* zoom = qobject_cast<CUpDownCtrl*>(window->Control(ctl::kZoomUpDown));
    ASSERT_TRUE(zoom);
    // Only the right-arrow button of the up-down control is clicked, twice, which takes the zoom
    // from 0 to 2.
    for (auto* arrow : zoom->findChildren<QToolButton*>()) {
        if (arrow->arrowType() == Qt::RightArrow) {
            arrow->click();
            arrow->click();
        }
    }
    EXPECT_EQ(window->Displays().Zoom(), 2);
    EXPECT_EQ(ColourTitle(*window), "Blue BL");
    // A render of the map window reaches the colour map page.
    const CLcdHandle map{3, 2};
    // The colour screen's picture at this handle is copied before the refresh report so that it
    // can be compared after it.
    const LcdPicture before = window->Displays().Screen(ELcdKind::Colour).Picture(map)->picture;
    window->OnReport(CReport::Value(report::kMapRefresh, 0));
    EXPECT_NE(window->Displays().Screen(ELcdKind::Colour).Picture(map)->picture, before);
}

} // namespace
} // namespace velmora
