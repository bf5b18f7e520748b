/*
 * Tests the map window CWvWMapDlg on its own: the one report that follows each command's render,
 * the choice between colour and sepia backgrounds or a plain canvas, swapping the top borderland
 * picture, and the personal position with its trail. It also covers the order of layer-painter
 * steps, the scaling of the shown canvas region into the client area, the kept proportion and size
 * limits, and storing and restoring the window's place. The fixture writes solid 1536 x 1024
 * backgrounds into a temporary Maps folder, so a pixel's colour tells which picture a render used.
 * A manual clock lets tests move time by whole seconds.
 */
#include "ui/map/WvWMapDlg.h"
#include "UiTestApp.h"
#include "support/Fixtures.h"

#include "core/map/MapCanvas.h"
#include "core/settings/MemoryProfile.h"
#include "ui/map/MapLayerPainter.h"

#include <QImage>
#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

#include <climits>

#include <cmath>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Three distinct colours, so any sampled pixel tells whether the colour background, the sepia one
// or a marker was drawn there.
const QColor kColour(40, 110, 60);
const QColor kSepia(190, 170, 120);
const QColor kMarker(255, 0, 255);

// RGB32 has no alpha channel, so pixel() compares equal to the opaque colour used for filling.
QImage Solid(QSize size, const QColor& colour) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A position block in memory, as the game would fill it.
class CFakeBlock final : public IPositionBlockSource {
public:
    bool CopyBlock(CPositionBlock::Bytes& out) const override {
        out = block;
        return true;
    }
    // Writes the position into the byte layout the window reads, so a test can move the player
    // between renders.
    void Set(const CLinkPosition& position) { CPositionBlock::Write(block, position); }
    CPositionBlock::Bytes block{};
};

// Records every step the window hands to the layer painter; at the Objectives step it paints a 10
// x 10 marker at (100, 100), so a test can see the painter's output reach the canvas.
class CRecordingLayers final : public IMapLayerPainter {
public:
    void PaintStep(QPainter& canvas, EMapDrawStep step, const CMapWindowState&) override {
        steps.push_back(step);
        if (step == EMapDrawStep::Objectives) {
            canvas.fillRect(100, 100, 10, 10, kMarker);
        }
    }
    std::vector<EMapDrawStep> steps;
};

class WvWMapDlgTest : public test::CUiTest {
protected:
    WvWMapDlgTest() : folder_(test::MakeTempDir("map-window")) {
        std::filesystem::create_directories(folder_ / "Maps");
        // The 12 x 12 marker covers canvas (168, 88) to (179, 99), and the painting test relies on
        // where it ends.
        QImage colour = Solid({1536, 1024}, kColour);
        // A marker where the shown region starts.
        QPainter(&colour).fillRect(168, 88, 12, 12, kMarker);
        Save(colour, "Battlefield.png");
        Save(Solid({1536, 1024}, kSepia), "Battlefield Sepia.png");
    }

    // An ASSERT here only leaves the helper, but a failed save still marks the test failed.
    void Save(const QImage& picture, const std::string& name) {
        ASSERT_TRUE(
            picture.save(QString::fromStdString((folder_ / "Maps" / name).string()), "PNG"));
    }

    std::unique_ptr<CWvWMapDlg> MakeWindow(const IPositionBlockSource* link = nullptr) {
        CMapWindowDeps deps;
        // Collects every report as (code, value) so tests can count them; each test clears the
        // list before the call it checks.
        deps.report = [this](int code, int value) { reports_.emplace_back(code, value); };
        deps.clock = &clock_;
        deps.dataDirectory = folder_;
        deps.positionLink = link;
        return std::make_unique<CWvWMapDlg>(std::move(deps));
    }

    static QColor At(const QImage& picture, int x, int y) { return QColor(picture.pixel(x, y)); }

    std::filesystem::path folder_;
    CManualClock clock_{1400000000};
    std::vector<std::pair<int, int>> reports_;
};

TEST_F(WvWMapDlgTest, EveryCommandIsAnsweredWithOneReportAfterARender) {
    auto map = MakeWindow();
    // Repeated codes end with the later value: the final state expects names and emblems on,
    // position off and map type 0.
    const std::vector<std::pair<int, int>> commands = {{5, 3},  {54, 2}, {55, 1}, {57, 1},
                                                       {58, 1}, {56, 0}, {54, 0}, {58, 0}};
    for (const auto& [command, value] : commands) {
        reports_.clear();
        map->OnCommand(command, value);
        ASSERT_EQ(reports_.size(), 1u) << command;
        // Whatever the command changes, it is answered by the same (53, 0) report.
        EXPECT_EQ(reports_[0], std::make_pair(53, 0)) << command;
        // The report comes after the render: the canvas already shows the map type.
        EXPECT_EQ(At(map->Canvas(), 700, 700), map->State().UsesSepia() ? kSepia : kColour);
    }
    EXPECT_TRUE(map->State().names);
    EXPECT_TRUE(map->State().emblems);
    EXPECT_FALSE(map->State().position);
    EXPECT_EQ(map->State().mapType, 0);

    reports_.clear();
    // Codes outside the handled set, including the report code itself, produce no report.
    for (int unknown : {0, 53, 59, 1000}) {
        map->OnCommand(unknown, 1);
    }
    EXPECT_TRUE(reports_.empty());
}

TEST_F(WvWMapDlgTest, TheHeatMapDrawsOnSepiaTheOthersInColour) {
    auto map = MakeWindow();
    // Only type 2 selects sepia, and going from 2 to 1 brings the colour picture back.
    for (const auto& [type, colour] :
         {std::pair{0, kColour}, std::pair{2, kSepia}, std::pair{1, kColour}}) {
        map->OnCommand(54, type);
        EXPECT_EQ(map->Canvas().size(), QSize(1536, 1024));
        EXPECT_EQ(At(map->Canvas(), 1000, 500), colour) << type;
    }
}

// The copy taken first must keep its colour pixels after the next render switches to sepia, so a
// render may not draw into an image already handed out.
TEST_F(WvWMapDlgTest, TheCanvasHandedOutIsNotDrawnOverByTheNextRender) {
    auto map = MakeWindow();
    map->OnCommand(5, 0);
    const QImage before = map->Canvas();
    map->OnCommand(54, 2);
    EXPECT_EQ(At(before, 1000, 500), kColour);
    EXPECT_EQ(At(map->Canvas(), 1000, 500), kSepia);
}

TEST_F(WvWMapDlgTest, RendersAndReportsWhileHidden) {
    CFakeBlock block;
    block.Set({38, 0.0f, 0.0f});
    auto map = MakeWindow(&block);
    ASSERT_FALSE(map->isVisible());
    // The position is turned on before the log is cleared, so only the one report of the following
    // render is counted.
    map->OnCommand(58, 1);
    reports_.clear();
    map->OnCommand(5, 0);
    EXPECT_EQ(reports_.size(), 1u);
    EXPECT_FALSE(map->isVisible());
    // The white mark shows the position was drawn even though the window was never shown.
    EXPECT_EQ(At(map->Canvas(), 799, 767), QColor(Qt::white));
}

TEST_F(WvWMapDlgTest, MissingBackgroundsGiveAPlainCanvas) {
    std::filesystem::remove_all(folder_ / "Maps");
    auto map = MakeWindow();
    map->OnCommand(5, 0);
    EXPECT_EQ(map->Canvas().size(), QSize(1536, 1024));
    // Both the colour render and the sepia render fall back to the same plain colour.
    EXPECT_EQ(map->Canvas().pixel(10, 10), CMapBackgrounds::kPlainColour);
    map->OnCommand(54, 2);
    EXPECT_EQ(map->Canvas().pixel(10, 10), CMapBackgrounds::kPlainColour);
}

TEST_F(WvWMapDlgTest, AWronglySizedBackgroundIsNotUsed) {
    // A sepia picture one row short makes loading fail; only the sepia render falls back to plain,
    // and the colour picture is still used.
    Save(Solid({1536, 1023}, kSepia), "Battlefield Sepia.png");
    auto map = MakeWindow();
    EXPECT_FALSE(map->Backgrounds().Load());
    map->OnCommand(54, 2);
    EXPECT_EQ(map->Canvas().pixel(700, 700), CMapBackgrounds::kPlainColour);
    map->OnCommand(54, 0);
    EXPECT_EQ(At(map->Canvas(), 700, 700), kColour);
}

TEST_F(WvWMapDlgTest, AnotherBorderlandLayoutReplacesTheTopSlotForAMatch) {
    const CCanvasRect& slot = CMapCanvas::kTopBorderlandSlot;
    const QSize slotSize(slot.Width(), slot.Height());
    Save(Solid(slotSize, kMarker), "Borderland Desert.png");
    Save(Solid(slotSize, QColor(90, 80, 40)), "Borderland Desert Sepia.png");
    // Pictures of 100 x 100 that do not match the slot, for the rejected Small layout below.
    Save(Solid({100, 100}, kMarker), "Borderland Small.png");
    Save(Solid({100, 100}, kMarker), "Borderland Small Sepia.png");
    auto map = MakeWindow();
    CMapBackgrounds& backgrounds = map->Backgrounds();

    ASSERT_TRUE(backgrounds.SetTopBorderland("Desert"));
    EXPECT_EQ(backgrounds.TopBorderland(), "Desert");
    map->OnCommand(5, 0);
    EXPECT_EQ(At(map->Canvas(), slot.left, slot.top), kMarker);
    EXPECT_EQ(At(map->Canvas(), slot.right - 1, slot.bottom - 1), kMarker);
    // One pixel left of the slot and one just below it show the base picture, so the layout covers
    // exactly the slot.
    EXPECT_EQ(At(map->Canvas(), slot.left - 1, slot.top), kColour);
    EXPECT_EQ(At(map->Canvas(), slot.left, slot.bottom), kColour);
    map->OnCommand(54, 2);
    EXPECT_EQ(At(map->Canvas(), 800, 300), QColor(90, 80, 40));
    EXPECT_EQ(At(map->Canvas(), 800, 800), kSepia);

    // Missing, wrongly sized or oddly named layouts change nothing.
    for (const char* layout : {"Nowhere", "Small", "../Maps/Borderland Desert", ""}) {
        EXPECT_FALSE(backgrounds.SetTopBorderland(layout)) << layout;
        EXPECT_EQ(backgrounds.TopBorderland(), "Desert");
    }
    // Alpine is accepted although the test writes no picture for it, and the slot shows the base
    // colour again.
    ASSERT_TRUE(backgrounds.SetTopBorderland("Alpine"));
    map->OnCommand(54, 0);
    EXPECT_EQ(At(map->Canvas(), 800, 300), kColour);
}

TEST_F(WvWMapDlgTest, ThePersonalPositionAndItsTrailFollowTheFlag) {
    CFakeBlock block;
    block.Set({38, 0.0f, 0.0f}); // canvas (799, 767)
    auto map = MakeWindow(&block);
    map->OnCommand(5, 0);
    // With the flag still off, nothing is drawn over the background.
    EXPECT_EQ(At(map->Canvas(), 799, 767), kColour);

    map->OnCommand(58, 1);
    EXPECT_EQ(At(map->Canvas(), 799, 767), QColor(Qt::white));
    // Six seconds and 100 m east later: 3937 inches, 1700.04 of 3072 units.
    clock_.Advance(6);
    block.Set({38, 100.0f, 0.0f});
    map->OnCommand(5, 0);
    // (8958 + 1700) / 8 is 1332 in integer division; less 512 this gives canvas x 820.
    const int east = (8958 + 1700) / 8 - 512;
    EXPECT_EQ(At(map->Canvas(), east, 767), QColor(Qt::white));
    // The first point is now the trail's second dot.
    EXPECT_EQ(At(map->Canvas(), 799, 767), QColor(132, 132, 132));

    // Turning the flag off removes both the mark and the trail.
    map->OnCommand(58, 0);
    EXPECT_EQ(At(map->Canvas(), east, 767), kColour);
    EXPECT_EQ(At(map->Canvas(), 799, 767), kColour);
}

TEST_F(WvWMapDlgTest, NoPositionIsDrawnForOtherMapsOrNotANumber) {
    CFakeBlock block;
    auto map = MakeWindow(&block);
    map->OnCommand(58, 1);
    // A different map id, a NaN x and an infinite y must each leave no white pixel on the canvas.
    for (const CLinkPosition& position :
         {CLinkPosition{1099, 0.0f, 0.0f}, CLinkPosition{38, std::nanf(""), 0.0f},
          CLinkPosition{38, 0.0f, INFINITY}}) {
        block.Set(position);
        // The clock moves between cases, so each render happens at a new time.
        clock_.Advance(10);
        map->OnCommand(5, 0);
        const QImage canvas = map->Canvas();
        // Only every seventh column and row is sampled.
        for (int y = 0; y < canvas.height(); y += 7) {
            for (int x = 0; x < canvas.width(); x += 7) {
                ASSERT_NE(At(canvas, x, y), QColor(Qt::white)) << x << ", " << y;
            }
        }
    }
}

TEST_F(WvWMapDlgTest, TheLayerPainterGetsTheOtherStepsInTheOrderOfTheMapType) {
    CFakeBlock block;
    auto map = MakeWindow(&block);
    CRecordingLayers layers;
    map->SetLayerPainter(&layers);
    // Turning names on gives three painter steps in order: overlay, objectives, then names.
    map->OnCommand(55, 1);
    using Step = EMapDrawStep;
    EXPECT_EQ(layers.steps,
              (std::vector<Step>{Step::MatchOverlay, Step::Objectives, Step::ObjectiveNames}));
    EXPECT_EQ(At(map->Canvas(), 105, 105), kMarker);
    layers.steps.clear();
    // With position on and names off, the second render drops ObjectiveNames and adds no step for
    // the position.
    map->OnCommand(58, 1);
    map->OnCommand(55, 0);
    // The personal position is the window's own step, never the painter's.
    EXPECT_EQ(layers.steps,
              (std::vector<Step>{Step::MatchOverlay, Step::Objectives, Step::ObjectiveNames,
                                 Step::MatchOverlay, Step::Objectives}));
}

TEST_F(WvWMapDlgTest, PaintingStretchesTheShownRegionOverTheClientArea) {
    auto map = MakeWindow();
    EXPECT_EQ(map->size(), QSize(1250, 875));
    QImage shown = map->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(1250, 875));
    // At the default size one client pixel is one canvas pixel from (168, 88), so the client's
    // first pixels show the marker.
    EXPECT_EQ(At(shown, 0, 0), kMarker);   // canvas (168, 88)
    EXPECT_EQ(At(shown, 11, 11), kMarker); // canvas (179, 99)
    EXPECT_EQ(At(shown, 14, 14), kColour);
    // At half size, client (x, y) shows canvas (168 + 2x, 88 + 2y), so (312, 218) gives (792,
    // 524).
    map->resize(625, 437);
    shown = map->grab().toImage();
    EXPECT_EQ(At(shown, 2, 2), kMarker); // canvas (172, 92)
    EXPECT_EQ(At(shown, 9, 9), kColour); // canvas (186, 106)
    EXPECT_EQ(map->CanvasPointAt({312, 218}), (CCanvasPoint{792, 524}));
}

TEST_F(WvWMapDlgTest, SizesKeepTheProportionWithinTheLimits) {
    auto map = MakeWindow();
    // The minimum is half the default client size, with 875 / 2 rounded down to 437.
    EXPECT_EQ(map->minimumSize(), QSize(625, 437));
    // Before the window is shown, the maximum is 1542 x 1080 for the whole window, less the frame
    // that the sizing knows of.
    EXPECT_EQ(map->maximumSize(),
              QSize(1542 - map->Sizing().FrameWidth(), 1080 - map->Sizing().FrameHeight()));
    map->show();
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return map->isVisible(); }));
    // The offscreen platform's frame: 2 pixels on every side. The whole
    // window keeps 1254 : 879.
    ASSERT_EQ(map->Sizing().FrameWidth(), 4);
    ASSERT_EQ(map->Sizing().FrameHeight(), 4);
    EXPECT_EQ(map->maximumSize(), QSize(1538, 1076));

    // The right edge narrows it, the bottom edge follows: 1004 * 879 / 1254 = 703.8.
    map->resize(1000, 875);
    // 703 less the 4-pixel frame gives a client height of 699.
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return map->size() == QSize(1000, 699); }))
        << map->width() << " x " << map->height();
    // The bottom edge makes it taller and it widens too: 804 * 1254 / 879 = 1147.0.
    map->resize(1000, 800);
    // 1147 less the frame gives a client width of 1143.
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return map->size() == QSize(1143, 800); }))
        << map->width() << " x " << map->height();
    // The top edge dragged up: 904 * 1254 / 879 = 1289.7, and the top stays
    // where it was dragged to.
    const QRect before = map->geometry();
    map->setGeometry(before.left(), before.top() - 100, before.width(), before.height() + 100);
    // 1289 less the frame gives 1285, and the client height is 904 - 4 = 900.
    EXPECT_TRUE(test::ProcessEventsUntil([&] { return map->width() == 1285; }))
        << map->width() << " x " << map->height();
    EXPECT_EQ(map->geometry().top(), before.top() - 100);
    EXPECT_EQ(map->height(), 900);
}

TEST_F(WvWMapDlgTest, ThePositionIsStoredTheToggleStatesAreNot) {
    auto map = MakeWindow();
    map->OnCommand(54, 2);
    map->OnCommand(55, 1);
    map->OnCommand(57, 1);
    map->OnCommand(58, 1);
    map->move(300, 200);
    CMemoryProfile profile;
    map->StorePosition(profile);
    // Only MapX and MapY are written; the map type and the toggles are not.
    EXPECT_EQ(profile.Size(), 2u);
    EXPECT_EQ(profile.GetInt(u"Screen", u"MapX", 0), 300);
    EXPECT_EQ(profile.GetInt(u"Screen", u"MapY", 0), 200);

    const std::vector<CScreenArea> screen = {{0, 0, 1920, 1080}};
    auto reopened = MakeWindow();
    reopened->RestorePosition(profile, screen);
    EXPECT_EQ(reopened->pos(), QPoint(300, 200));
    // The reopened window starts at map type 0 with every toggle off, whatever the first window's
    // state was.
    EXPECT_EQ(reopened->State().mapType, 0);
    EXPECT_FALSE(reopened->State().names || reopened->State().emblems ||
                 reopened->State().position);

    // No stored place (MapY -1): the window stays where the system puts it.
    CMemoryProfile firstRun;
    firstRun.SetInt(u"Screen", u"MapX", 500);
    firstRun.SetInt(u"Screen", u"MapY", -1);
    auto fresh = MakeWindow();
    const QPoint systemPlace = fresh->pos();
    fresh->RestorePosition(firstRun, screen);
    EXPECT_EQ(fresh->pos(), systemPlace);

    // A place on none of the screens, or beyond any screen's values, is not used.
    for (const QPoint stored : {QPoint(1920, 200), QPoint(300, 1080), QPoint(-1250, 200),
                                QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, 0)}) {
        CMemoryProfile away;
        away.SetInt(u"Screen", u"MapX", stored.x());
        away.SetInt(u"Screen", u"MapY", stored.y());
        fresh->RestorePosition(away, screen);
        EXPECT_EQ(fresh->pos(), systemPlace) << stored.x() << "," << stored.y();
    }
    // The same place counts where a second screen lies.
    CMemoryProfile right;
    right.SetInt(u"Screen", u"MapX", 2000);
    right.SetInt(u"Screen", u"MapY", 100);
    // x 2000 lies on the second screen, which spans 1920 to 3839.
    fresh->RestorePosition(right, {{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}});
    EXPECT_EQ(fresh->pos(), QPoint(2000, 100));
}

// Screens from large to a laptop's 1366 x 768 (less its panel): the default
// client size where the window fits, else the largest in proportion; a
// stored place that would reach past the area moves inside it.
TEST_F(WvWMapDlgTest, TheWindowFitsTheScreenArea) {
    struct CCase {
        QRect available;
        QSize client;
    };
    const CCase cases[] = {
        {QRect(0, 0, 1920, 1040), QSize(1250, 875)},
        {QRect(0, 0, 1366, 728), QSize(991, 687)},
        {QRect(1920, 0, 1366, 768), QSize(1046, 727)},
    };
    for (const CCase& c : cases) {
        auto map = MakeWindow();
        map->move(c.available.topLeft() + QPoint(500, 300));
        map->FitInto(c.available);
        EXPECT_EQ(map->size(), c.client) << c.available.width() << "x" << c.available.height();
        // The check adds a 16 x 40 frame to the client size, the same frame given to CMapSizing
        // below.
        const QRect window(map->pos(), map->size() + QSize(16, 40));
        EXPECT_TRUE(c.available.contains(window)) << c.available.width();
        // In the kept proportion: a drag of its corner leaves it as it is.
        const CMapSizing sizing(16, 40);
        const CWindowRect rect{0, 0, window.width(), window.height()};
        // A bottom-right drag that changes nothing returns the rectangle as it is, so the fitted
        // size already has the kept proportion.
        EXPECT_EQ(sizing.Correct(ESizingEdge::BottomRight, rect), rect);
    }
}

TEST_F(WvWMapDlgTest, TheMapButtonShowsHidesAndRestores) {
    auto map = MakeWindow();
    // The first toggle shows the window, sized within the 800 x 600 screen area.
    map->ToggleShown();
    EXPECT_TRUE(map->isVisible());
    // The test screen (800 x 600) holds less than the default size.
    const QRect area = map->screen()->availableGeometry();
    EXPECT_LE(map->width(), area.width());
    EXPECT_LE(map->height(), area.height());
    EXPECT_EQ(map->windowTitle(), "Velmora Map");
    map->ToggleShown();
    EXPECT_FALSE(map->isVisible());
    // Command 56 with 2 minimises the window; the next toggle restores it and shows it.
    map->OnCommand(56, 2); // minimised
    EXPECT_TRUE(map->isMinimized());
    map->ToggleShown();
    EXPECT_FALSE(map->isMinimized());
    EXPECT_TRUE(map->isVisible());
    // Closing only hides it: the dashboard's button brings it back.
    map->close();
    EXPECT_FALSE(map->isVisible());
    // Command 56 with 5 shows again a window that close has hidden.
    map->OnCommand(56, 5);
    EXPECT_TRUE(map->isVisible());
}

} // namespace
} // namespace velmora
