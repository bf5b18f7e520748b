// The dashboard's side of the siege timer window: its one siege table, the
// warnings through the dashboard's reports (sound 15 and the popup), the map
// window's position table and the stored window position.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/Fixtures.h"
#include "ui/KorvaneDlg.h"
#include "ui/siege/SiegeListCtrl.h"
#include "ui/siege/SiegeResetDlg.h"

#include "core/map/PositionBlockSource.h"
#include "core/messages/MessageCodes.h"
#include "core/settings/MemoryProfile.h"
#include "ui/map/WvWMapDlg.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWnd.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr int kStonemist = 9; // "Stonemist Castle", canvas (814, 798)
constexpr TimeSec kStart = 1'700'000'000;

class CFakeBlock final : public IPositionBlockSource {
public:
    bool CopyBlock(CPositionBlock::Bytes& out) const override {
        out = block;
        return true;
    }
    CPositionBlock::Bytes block{};
};

class SiegeWiringTest : public test::CUiTest {
protected:
    std::unique_ptr<CKorvaneDlg> MakeWindow(const IPositionBlockSource* link = nullptr) {
        CKorvaneDeps deps;
        deps.profile = &profile_;
        deps.clock = &clock_;
        deps.workers = &workers_;
        deps.dataDirectory = test::DataDir() / "objectives";
        deps.positionLink = link;
        return std::make_unique<CKorvaneDlg>(std::move(deps));
    }

    static void Click(QWidget* control) {
        ASSERT_NE(control, nullptr);
        static_cast<QAbstractButton*>(control)->click();
    }
    // Add, choose the place, refresh: a running timer in the window.
    static void StartTimer(CSiegeResetDlg& siege, int place) {
        Click(siege.Control(CSiegeResetDlg::kAddId));
        siege.LocationBox()->setCurrentIndex(place);
        emit siege.LocationBox()->activated(place);
        Click(siege.Control(CSiegeResetDlg::kRefreshId));
    }
    std::vector<test::CRecordingWorkers::CPosted> SoundRequests() const {
        std::vector<test::CRecordingWorkers::CPosted> sounds;
        for (const auto& posted : workers_.posted) {
            if (posted.workerMessage == kMsgUtilityCommand) {
                sounds.push_back(posted);
            }
        }
        return sounds;
    }

    CMemoryProfile profile_;
    CManualClock clock_{kStart};
    test::CRecordingWorkers workers_;
};

TEST_F(SiegeWiringTest, TheWindowCountsDownInTheDashboardsSiegeTable) {
    auto window = MakeWindow();
    CSiegeResetDlg& siege = *window->SiegeWindow();
    EXPECT_FALSE(siege.isVisible());
    EXPECT_EQ(siege.windowTitle(), "Siege Refresh Timer");
    // The catalogue's places, fixed places included.
    EXPECT_EQ(siege.LocationBox()->itemText(kStonemist), "Stonemist Castle");
    EXPECT_EQ(siege.LocationBox()->itemText(80), "Citadel (Blue)");
    StartTimer(siege, kStonemist);
    EXPECT_EQ(window->SiegeEntries().Reset(kStonemist).active, 1);
    EXPECT_EQ(window->SiegeEntries().Reset(kStonemist).resetTime, kStart);
}

// With sounds off the siege warnings still play sound 15 on the utility
// worker, and each opens the siege popup with its stage and place.
TEST_F(SiegeWiringTest, WarningsPlaySoundFifteenWithSoundsOffAndOpenTheirPopups) {
    profile_.SetInt(u"General", u"Sound", 0);
    auto window = MakeWindow();
    ASSERT_EQ(window->Settings().sound, 0);
    CSiegeResetDlg& siege = *window->SiegeWindow();
    StartTimer(siege, kStonemist);
    CPopupManager& popups = window->Popups();

    struct CStage {
        TimeSec after;
        const char* message;
        std::u16string_view stage;
    };
    const CStage stages[] = {{2701, "Siege expires in 15 Minutes", u"1st Warning"},
                             {3001, "Siege expires in 10 Minutes", u"2nd Warning"},
                             {3301, "Siege expires in 5 Minutes", u"Last Warning"}};
    std::size_t warnings = 0;
    for (const CStage& stage : stages) {
        clock_.Set(kStart + stage.after - 1);
        siege.OnTick(); // the second before: nothing
        clock_.Set(kStart + stage.after);
        siege.OnTick();
        ++warnings;
        const auto sounds = SoundRequests();
        ASSERT_EQ(sounds.size(), warnings) << stage.after;
        EXPECT_EQ(sounds.back().command, utilcmd::kPlaySound);
        EXPECT_EQ(sounds.back().value, 15);
        ASSERT_EQ(popups.OpenPopups().size(), warnings) << stage.after;
        const CPopupWnd& popup = *popups.OpenPopups().back();
        EXPECT_EQ(popup.Look().caption, u"Siege Refresh Warning !");
        EXPECT_EQ(popup.Content().message, QString(stage.message).toStdU16String());
        EXPECT_EQ(popup.Content().tag, stage.stage);
        EXPECT_EQ(popup.Content().lastLine, u"Stonemist Castle");
    }
    // The last minute and the expiry warn no more.
    for (TimeSec after : {3541, 3601}) {
        clock_.Set(kStart + after);
        siege.OnTick();
    }
    EXPECT_EQ(SoundRequests().size(), 3u);
    EXPECT_EQ(popups.OpenPopups().size(), 3u);
    window->close();
}

// Current Location places the player with the map window's table, so maps
// added there are found too.
TEST_F(SiegeWiringTest, CurrentLocationUsesTheMapWindowsPositionTable) {
    CFakeBlock link;
    CPositionBlock::Write(link.block, {1099, 0.0f, 0.0f});
    auto window = MakeWindow(&link);
    CSiegeResetDlg& siege = *window->SiegeWindow();
    Click(siege.Control(CSiegeResetDlg::kAddId));
    Click(siege.Control(CSiegeResetDlg::kCurrentLocationId));
    EXPECT_EQ(siege.LocationBox()->currentIndex(), -1); // map 1099 is not known yet

    // 2000 x 2000 inches around the origin onto 80 x 80 continent units whose
    // centre is canvas (814, 798): continent (10608, 14576).
    CMapRect rect;
    rect.mapId = 1099;
    rect.xMin = -1000;
    rect.zMin = -1000;
    rect.width = 2000;
    rect.height = 2000;
    rect.continentWidth = 80;
    rect.continentHeight = 80;
    rect.continentX = 10568;
    rect.continentY = 14536;
    ASSERT_TRUE(window->MapWindow()->PositionTable().Add(rect));
    Click(siege.Control(CSiegeResetDlg::kCurrentLocationId));
    EXPECT_EQ(siege.LocationBox()->currentIndex(), kStonemist);
    EXPECT_EQ(siege.List()->topLevelItem(0)->text(CSiegeListCtrl::kLocationColumn),
              "Stonemist Castle");
}

// Another language renames the places in the box and in the rows.
TEST_F(SiegeWiringTest, ALanguageSwitchRenamesThePlaces) {
    profile_.SetInt(u"General", u"Language", 0);
    auto window = MakeWindow();
    CSiegeResetDlg& siege = *window->SiegeWindow();
    StartTimer(siege, kStonemist);
    COptions german = window->Settings();
    german.language = 2;
    window->AcceptSettings(german);
    EXPECT_EQ(siege.LocationBox()->itemText(kStonemist), "Schloss Steinnebel");
    EXPECT_EQ(siege.LocationBox()->itemText(25), "Rotdornstrauch");
    EXPECT_EQ(siege.LocationBox()->currentText(), "Schloss Steinnebel");
    EXPECT_EQ(siege.List()->topLevelItem(0)->text(CSiegeListCtrl::kLocationColumn),
              "Schloss Steinnebel");
}

TEST_F(SiegeWiringTest, TheSiegeWindowsPlaceIsStoredAtCloseAndRestoredAtOpen) {
    {
        auto window = MakeWindow();
        window->SiegeWindow()->move(210, 140);
        window->close();
    }
    EXPECT_EQ(profile_.GetInt(u"Screen", u"SiegeX", -1), 210);
    EXPECT_EQ(profile_.GetInt(u"Screen", u"SiegeY", -1), 140);
    auto window = MakeWindow();
    EXPECT_EQ(window->SiegeWindow()->pos(), QPoint(210, 140));
}

} // namespace
} // namespace velmora
