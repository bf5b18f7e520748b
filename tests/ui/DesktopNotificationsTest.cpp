// Desktop notifications as the user's choice beside the popups: the same
// events notify, through the notifier port instead of a popup window.
#include "UiTestApp.h"
#include "ui/popups/PopupManager.h"

#include "core/popups/DesktopNotifier.h"
#include "core/popups/PopupCodes.h"
#include "core/settings/MemoryProfile.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Records every notice it is given and returns accepts, so a test can make the desktop service
// refuse.
class CFakeNotifier final : public IDesktopNotifier {
public:
    bool Notify(const CDesktopNotice& notice) override {
        notices.push_back(notice);
        return accepts;
    }
    std::vector<CDesktopNotice> notices;
    bool accepts = true;
};

class DesktopNotificationsTest : public test::CUiTest {
protected:
    void SetUp() override {
        // Objective 11 gets a guild tag and name, which the notice texts are checked to carry.
        CWvWObjective& tower = (*objectives)[11];
        tower.id = 11;
        tower.map = 4;
        tower.name = u"Aldon's Ledge";
        tower.guildTag = u"KRV";
        tower.guildName = u"Korvane Wardens";
        manager = std::make_unique<CPopupManager>(&profile, clock, settings, &window);
        manager->SetObjectives(objectives.get());
        // The work area is fixed for every point, so popups are placed the same way whatever the
        // real screens are.
        manager->SetWorkAreaSource([](QPoint) { return QRect(0, 0, 1280, 984); });
        manager->SetDesktopNotifier(&notifier);
    }

    CMemoryProfile profile;
    CManualClock clock{1'700'000'000};
    COptions settings;
    QWidget window;
    std::unique_ptr<ObjectiveTable> objectives = std::make_unique<ObjectiveTable>();
    CFakeNotifier notifier;
    std::unique_ptr<CPopupManager> manager;
};

TEST_F(DesktopNotificationsTest, TheChoiceSendsTheNoticeInsteadOfAPopup) {
    struct CCase {
        const char* name;
        int desktop;
        bool accepts;
        std::size_t notices;
        std::size_t popups;
    };
    // When the service refuses a notice, the popup is still shown, giving one notice and one
    // popup.
    const CCase cases[] = {
        {"popups chosen", 0, true, 0, 1},
        {"desktop chosen", 1, true, 1, 0},
        {"desktop chosen, service away", 1, false, 1, 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the popups and clearing the recorded notices makes each case count only its own
        // output.
        manager->CloseAll();
        notifier.notices.clear();
        notifier.accepts = c.accepts;
        settings.desktopNotifications = c.desktop;
        manager->ShowNotification(2, u"Aldon's Ledge", 11);
        EXPECT_EQ(notifier.notices.size(), c.notices);
        EXPECT_EQ(manager->OpenPopups().size(), c.popups);
    }
}

// Which events notify stays the popups' rule: an event without a popup
// sends nothing either; the notice carries the popup's texts.
TEST_F(DesktopNotificationsTest, TheNoticeCarriesThePopupsTextsAndRule) {
    settings.desktopNotifications = 1;
    settings.notifyDuration = 7;
    manager->ShowNotification(2, u"Aldon's Ledge", 11);
    ASSERT_EQ(notifier.notices.size(), 1u);
    const CDesktopNotice& notice = notifier.notices.front();
    // The guild tag appears in the summary and the objective name in the body.
    EXPECT_NE(notice.summary.find(u"KRV"), std::u16string::npos);
    EXPECT_NE(notice.body.find(u"Aldon's Ledge"), std::u16string::npos);
    // notifyDuration is in seconds and becomes milliseconds: 7 gives 7000.
    EXPECT_EQ(notice.timeoutMs, 7000);

    constexpr int kNoSuchEvent = 4711;
    // An event code with no popup sends no notice either, so the count stays at 1.
    manager->ShowNotification(kNoSuchEvent, u"nothing", 0);
    EXPECT_EQ(notifier.notices.size(), 1u);
    EXPECT_TRUE(manager->OpenPopups().empty());
}

} // namespace
} // namespace velmora
