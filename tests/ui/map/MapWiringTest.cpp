// The dashboard's side of the map window: the commands it gives, the mini map
// that follows every render and the position button.
#include "UiTestApp.h"
#include "support/Fixtures.h"
#include "ui/KorvaneDlg.h"

#include "core/map/PositionBlockSource.h"
#include "core/messages/MessageCodes.h"
#include "core/settings/MemoryProfile.h"
#include "core/tracking/DashboardTimers.h"
#include "ui/UpDownCtrl.h"
#include "ui/map/GWPreView.h"
#include "ui/map/MapBackgrounds.h"
#include "ui/map/WvWMapDlg.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class CFakeBlock final : public IPositionBlockSource {
public:
    explicit CFakeBlock(CLinkPosition position = {38, 0.0f, 0.0f}) {
        CPositionBlock::Write(block_, position);
    }
    bool CopyBlock(CPositionBlock::Bytes& out) const override {
        out = block_;
        return true;
    }

private:
    CPositionBlock::Bytes block_{};
};

class MapWiringTest : public test::CUiTest {
protected:
    std::unique_ptr<CKorvaneDlg> MakeWindow(const IPositionBlockSource* link) {
        CKorvaneDeps deps;
        deps.profile = &profile_;
        deps.clock = &clock_;
        deps.dataDirectory = test::DataDir() / "objectives";
        deps.positionLink = link;
        return std::make_unique<CKorvaneDlg>(std::move(deps));
    }

    static void Click(CKorvaneDlg& window, int id) {
        static_cast<QToolButton*>(window.Control(id))->click();
    }

    CMemoryProfile profile_;
    CManualClock clock_{1'700'000'000};
};

TEST_F(MapWiringTest, TheRefreshTimerRendersTheHiddenMapAndTheMiniMapFollows) {
    auto window = MakeWindow(nullptr);
    ASSERT_EQ(window->Control(1089), window->MiniMap());
    EXPECT_FALSE(window->MiniMap()->HasSource());
    window->OnTimer(timer::kMapRefresh);
    EXPECT_FALSE(window->MapWindow()->isVisible());
    EXPECT_TRUE(window->MiniMap()->HasSource());
    // No backgrounds beside the test: the plain canvas.
    const QImage shown = window->MiniMap()->grab().toImage();
    EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), CMapBackgrounds::kPlainColour);
}

TEST_F(MapWiringTest, TheMapWindowDrawsTheDashboardsObjectives) {
    auto window = MakeWindow(nullptr);
    window->OnTimer(timer::kMapRefresh);
    // Objective 1 of the catalogue at (833, 683): nobody's grey marker
    // below its glyph, on the plain canvas.
    const QColor marker(window->MapWindow()->Canvas().pixel(833, 683 + 11));
    EXPECT_NE(marker.rgb(), CMapBackgrounds::kPlainColour);
    EXPECT_LT(std::abs(marker.red() - marker.blue()), 16);
    EXPECT_GT(marker.red(), 60);
    // The tooltip knows it too.
    const QPoint client(833 - 168, 683 - 88);
    EXPECT_EQ(window->MapWindow()->OnToolHitTest(client), 1);
}

TEST_F(MapWiringTest, MapButtonsGiveTheMapWindowItsTypeAndToggles) {
    auto window = MakeWindow(nullptr);
    const CMapWindowState& state = window->MapWindow()->State();
    Click(*window, 1101);
    EXPECT_EQ(state.mapType, 1);
    Click(*window, 1102);
    EXPECT_EQ(state.mapType, 2);
    Click(*window, 1101);
    EXPECT_EQ(state.mapType, 0);
    Click(*window, 1099);
    Click(*window, 1100);
    EXPECT_TRUE(state.names);
    EXPECT_TRUE(state.emblems);
    Click(*window, 1099);
    EXPECT_FALSE(state.names);
    // Every command was followed by a render the mini map took up.
    EXPECT_TRUE(window->MiniMap()->HasSource());
}

TEST_F(MapWiringTest, ThePositionButtonWorksOnlyWithALink) {
    auto without = MakeWindow(nullptr);
    EXPECT_FALSE(without->Control(1106)->isEnabled());

    CFakeBlock block;
    auto with = MakeWindow(&block);
    ASSERT_TRUE(with->Control(1106)->isEnabled());
    Click(*with, 1106);
    EXPECT_TRUE(with->MapWindow()->State().position);
    // Map 38 at (0, 0): the player's mark at canvas (799, 767).
    EXPECT_EQ(with->MapWindow()->Canvas().pixel(799, 767), qRgb(255, 255, 255));
}

// The current service's rectangles of the desert borderland (report 70) let
// the map window place a player standing on it; the other maps keep their rows.
TEST_F(MapWiringTest, TheDesertBorderlandFromTheServiceJoinsThePositionLink) {
    // 1099 at (300, 400) m on a 73728-inch square map whose continent
    // rectangle starts at (9214, 8958), 3072 units wide: 11811 and 15748
    // inches, continent (9214 + 2028, 8958 + 879), canvas (893, 205), in the
    // top borderland's slot.
    CFakeBlock block({1099, 300.0f, 400.0f});
    auto window = MakeWindow(&block);
    CWvWMapDlg& map = *window->MapWindow();
    EXPECT_EQ(map.PositionTable().Find(1099), nullptr);
    Click(*window, 1106);
    ASSERT_TRUE(map.State().position);
    EXPECT_NE(map.Canvas().pixel(893, 205), qRgb(255, 255, 255)) << "not placed yet";

    CReport report;
    report.code = report::kBattleMaps;
    report.battleMaps = std::make_unique<CV2MapRects>(
        *CV2MapRects::ReadDocument(R"([{"id":38,"map_rect":[[-36864,-36864],[36864,36864]],)"
                                   R"("continent_rect":[[4096,8192],[7168,11264]]},)"
                                   R"({"id":1099,"map_rect":[[-36864,-36864],[36864,36864]],)"
                                   R"("continent_rect":[[9214,8958],[12286,12030]]}])"));
    window->OnReport(std::move(report));
    ASSERT_NE(map.PositionTable().Find(1099), nullptr);
    EXPECT_EQ(map.PositionTable().ToCanvas({38, 0.0f, 0.0f}), (CCanvasPoint{799, 767}));

    window->OnTimer(timer::kMapRefresh);
    EXPECT_EQ(map.Canvas().pixel(893, 205), qRgb(255, 255, 255));
}

TEST_F(MapWiringTest, TheZoomPositionChoosesTheMiniMapRegion) {
    auto window = MakeWindow(nullptr);
    auto* zoom = static_cast<CUpDownCtrl*>(window->Control(1091));
    zoom->Step(1);
    zoom->Step(1);
    EXPECT_EQ(window->MiniMap()->RegionIndex(), 2);
}

TEST_F(MapWiringTest, TheMapWindowPlaceIsStoredAtClose) {
    {
        auto window = MakeWindow(nullptr);
        window->MapWindow()->move(240, 160);
        window->close();
    }
    EXPECT_EQ(profile_.GetInt(u"Screen", u"MapX", 0), 240);
    EXPECT_EQ(profile_.GetInt(u"Screen", u"MapY", 0), 160);
    auto reopened = MakeWindow(nullptr);
    EXPECT_EQ(reopened->MapWindow()->pos(), QPoint(240, 160));
}

} // namespace
} // namespace velmora
