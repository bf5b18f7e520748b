#include "ui/popups/PopupManager.h"
#include "PopupTestSupport.h"
#include "UiTestApp.h"
#include "ui/popups/PopupWnd.h"

#include "core/popups/PopupCodes.h"
#include "core/settings/MemoryProfile.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace velmora {
namespace {

// A 1280 x 1024 screen whose task bar takes the bottom 40 pixels.
const QRect kArea(0, 0, 1280, 984);

class PopupManagerTest : public test::CUiTest {
protected:
    void SetUp() override {
        settings.updateHost = "http://updates.local";
        CWvWObjective& tower = (*objectives)[11];
        tower.id = 11;
        tower.map = 4;
        tower.name = u"Aldon's Ledge";
        tower.guildTag = u"KRV";
        tower.guildName = u"Korvane Wardens";
    }

    CPopupManager& Manager() {
        if (!manager) {
            manager = std::make_unique<CPopupManager>(&profile, clock, settings, &window);
            manager->SetObjectives(objectives.get());
            manager->SetWorkAreaSource([this](QPoint) { return area; });
            manager->SetUrlOpener([this](const QUrl& url) { opened.push_back(url); });
        }
        return *manager;
    }

    CPopupWnd& Show(int code, std::u16string_view text = u"Aldon's Ledge", int id = 11) {
        Manager().ShowNotification(code, text, id);
        return *Manager().OpenPopups().back();
    }

    // The point just past the bottom-right corner: the popup's position.
    static QPoint Corner(const QWidget& popup) {
        return popup.geometry().bottomRight() + QPoint(1, 1);
    }

    CMemoryProfile profile;
    CManualClock clock{1'700'000'000};
    COptions settings;
    QWidget window;
    QRect area = kArea;
    std::unique_ptr<ObjectiveTable> objectives = std::make_unique<ObjectiveTable>();
    std::vector<QUrl> opened;
    std::unique_ptr<CPopupManager> manager;
};

// Three popups in quick succession stack upwards from the corner of the
// work area without overlapping; closing the lowest moves none of the others.
TEST_F(PopupManagerTest, PopupsStackUpwardsAndAClosedOneLeavesTheOthersInPlace) {
    CPopupWnd& first = Show(2);
    CPopupWnd& second = Show(popup::kNewVersion, u"New Version 1.8.0 available", 0);
    CPopupWnd& third = Show(-3);
    ASSERT_EQ(Manager().OpenPopups().size(), 3u);
    EXPECT_EQ(Corner(first), QPoint(1280, 984));
    EXPECT_EQ(Corner(second), QPoint(1280, first.geometry().top()));
    EXPECT_EQ(Corner(third), QPoint(1280, second.geometry().top()));
    EXPECT_TRUE(first.isVisible());
    const QRect secondPlace = second.geometry();
    const QRect thirdPlace = third.geometry();

    test::Click(first, first.ItemRect(EPopupItem::Close).center());
    ASSERT_EQ(Manager().OpenPopups().size(), 2u);
    EXPECT_EQ(Manager().OpenPopups()[0], &second);
    EXPECT_EQ(second.geometry(), secondPlace);
    EXPECT_EQ(third.geometry(), thirdPlace);
    // The freed place at the corner is taken again when the popup fits there.
    CPopupWnd& fourth = Show(1);
    EXPECT_EQ(Corner(fourth), QPoint(1280, 984));
}

// Only as many popups are open as the work area holds: the oldest goes first.
TEST_F(PopupManagerTest, AFullStackClosesTheOldestPopupFirst) {
    area = QRect(0, 0, 800, 300);
    CPopupWnd& first = Show(2);
    const int perPopup = first.height();
    ASSERT_LE(2 * perPopup, 300);
    ASSERT_GT(3 * perPopup, 300);
    CPopupWnd& second = Show(2);
    Show(2);
    ASSERT_EQ(Manager().OpenPopups().size(), 2u);
    EXPECT_EQ(Manager().OpenPopups()[0], &second);
    for (const CPopupWnd* popup : Manager().OpenPopups()) {
        EXPECT_TRUE(area.contains(popup->geometry())) << popup->geometry().top();
    }
}

// The anchor comes from the profile; one outside the work area (another
// screen layout) is brought inside, and so it is stored at exit.
TEST_F(PopupManagerTest, AnchorFromTheProfileIsKeptInsideTheWorkArea) {
    profile.SetInt(u"Screen", u"NotifyX", 5000);
    profile.SetInt(u"Screen", u"NotifyY", -300);
    CPopupWnd& popup = Show(10);
    EXPECT_EQ(Corner(popup).x(), 1280);
    EXPECT_EQ(popup.geometry().top(), 0);
    EXPECT_EQ(Manager().Anchor(), (CPopupPoint{1280, 0}));
    Manager().StoreAnchor();
    EXPECT_EQ(profile.GetInt(u"Screen", u"NotifyX", 0), 1280);
    EXPECT_EQ(profile.GetInt(u"Screen", u"NotifyY", 0), 0);
}

TEST_F(PopupManagerTest, ExtremeAnchorValuesStayInsideTheWorkArea) {
    profile.SetInt(u"Screen", u"NotifyX", INT_MIN);
    profile.SetInt(u"Screen", u"NotifyY", INT_MIN);
    CPopupWnd& popup = Show(10);
    EXPECT_EQ(popup.geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(Manager().Anchor(), (CPopupPoint{0, 0}));
}

TEST_F(PopupManagerTest, WithoutAStoredAnchorTheCornerIsUsedAndMinusOneStored) {
    CPopupWnd& popup = Show(-1);
    EXPECT_EQ(Corner(popup), QPoint(1280, 984));
    Manager().StoreAnchor();
    EXPECT_EQ(profile.GetInt(u"Screen", u"NotifyX", 0), -1);
    EXPECT_EQ(profile.GetInt(u"Screen", u"NotifyY", 0), -1);
}

// Dragging a popup makes its bottom-right corner the anchor: the next popup
// stacks there, and the anchor is what is stored.
TEST_F(PopupManagerTest, DraggingAPopupMovesTheAnchor) {
    CPopupWnd& dragged = Show(2);
    test::Drag(dragged, QPoint(30, 60), QPoint(-600, -400));
    EXPECT_EQ(Corner(dragged), QPoint(680, 584));
    EXPECT_EQ(Manager().Anchor(), (CPopupPoint{680, 584}));
    CPopupWnd& next = Show(10);
    EXPECT_EQ(Corner(next), QPoint(680, dragged.geometry().top()));
    Manager().StoreAnchor();
    EXPECT_EQ(profile.GetInt(u"Screen", u"NotifyX", 0), 680);
    EXPECT_EQ(profile.GetInt(u"Screen", u"NotifyY", 0), 584);

    // Dropped half off the screen, it comes back inside.
    test::Drag(next, QPoint(30, 60), QPoint(2000, 0));
    EXPECT_TRUE(area.contains(next.geometry()));
    EXPECT_EQ(Manager().Anchor().x, 1280);
}

// Item -2 opens the update page with the desktop's browser; without an update
// host there is no page and nothing opens.
TEST_F(PopupManagerTest, TheUpdateLinkOpensTheUpdatePage) {
    CPopupWnd& popup = Show(popup::kNewVersion, u"New Version 1.8.0 available", 0);
    test::Click(popup, popup.ItemRect(EPopupItem::LastLine).center());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("http://updates.local/"));
    EXPECT_EQ(Manager().OpenPopups().size(), 1u);

    settings.updateHost.clear();
    test::Click(popup, popup.ItemRect(EPopupItem::Message).center());
    EXPECT_EQ(opened.size(), 1u);
}

// The notify duration is read when a popup opens; siege warnings and the
// update notice keep their own times. Codes without a look open nothing.
TEST_F(PopupManagerTest, DisplayTimesFollowTheSettingsWhenThePopupOpens) {
    settings.notifyDuration = 12;
    EXPECT_EQ(Show(3).Look().displayMs, 12000);
    settings.notifyDuration = 2;
    EXPECT_EQ(Show(0).Look().displayMs, 2000);
    EXPECT_EQ(Show(popup::kSiegeWarning, u"Siege expires in 5 Minutes", 80).Look().displayMs, 7500);
    Manager().ShowNotification(42, u"nothing", 11);
    EXPECT_EQ(Manager().OpenPopups().size(), 3u);

    // Two and a half seconds later the objective popup is gone, the siege
    // warning is not.
    clock.AdvanceMs(2500);
    for (CPopupWnd* popup : std::vector<CPopupWnd*>(Manager().OpenPopups())) {
        popup->Step();
    }
    ASSERT_EQ(Manager().OpenPopups().size(), 2u);
    EXPECT_EQ(Manager().OpenPopups()[1]->Look().iconId, popupicon::kSiegeWarning);
}

// The referenced objective gives the guild lines and the map; a siege
// warning names its place; ids outside their tables give empty lines.
TEST_F(PopupManagerTest, ReferencedObjectivesAndPlacesFillTheLines) {
    const CPopupContent& won = Show(2).Content();
    EXPECT_EQ(won.tag, u"KRV");
    EXPECT_EQ(won.name, u"Korvane Wardens");
    EXPECT_EQ(won.lastLine, u"Eternal Battlegrounds");
    EXPECT_EQ(Show(popup::kSiegeWarning, u"Siege expires in 10 Minutes", 80).Content().lastLine,
              u"Citadel (Blue)");
    EXPECT_EQ(Show(popup::kSiegeWarning, u"Siege expires in 10 Minutes", 11).Content().lastLine,
              u"Aldon's Ledge");
    EXPECT_EQ(Show(2, u"x", 77).Content().tag, u"");
}

TEST_F(PopupManagerTest, CloseAllClosesEveryPopupAtOnce) {
    CPopupWnd& a = Show(2);
    CPopupWnd& b = Show(-2);
    Manager().CloseAll();
    EXPECT_TRUE(Manager().OpenPopups().empty());
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(b.isVisible());
}

} // namespace
} // namespace velmora
