// The dashboard as the main window under the application's event loop: the
// windows beside it take real input, and its closing ends the program cleanly.
#include "app/MainWindowLoop.h"
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "core/time/Clock.h"
#include "platform/QSettingsProfile.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/KorvaneDlg.h"
#include "ui/map/WvWMapDlg.h"
#include "ui/siege/SiegeListCtrl.h"
#include "ui/siege/SiegeResetDlg.h"

#include <QApplication>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A loop that a fault leaves running is ended after this long.
constexpr int kWatchdogMs = 60000;

class MainWindowLoopTest : public test::CUiTest {
protected:
    void SetUp() override {
        fetcher_.SetDefault({0, {}});
        clock_.Set(1'700'000'000);
        MakeDashboard();
    }

    void MakeDashboard() {
        dashboard_.reset();
        folder_ = test::MakeTempDir("main-window-loop");
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        profile_ = std::make_unique<CQSettingsProfile>(iniPath_);
        CKorvaneDeps deps;
        deps.profile = profile_.get();
        deps.workers = &workers_;
        deps.fetcher = &fetcher_;
        deps.clock = &clock_;
        deps.dataDirectory = test::RuntimeDir();
        dashboard_ = std::make_unique<CKorvaneDlg>(std::move(deps));
    }

    // Runs the dashboard's loop; `act` runs inside it once the dashboard shows.
    int RunLoop(const std::function<void()>& act) {
        QTimer::singleShot(0, dashboard_.get(), [this, act] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dashboard_.get()));
            act();
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the loop did not end";
            QApplication::quit();
        });
        watchdog.start(kWatchdogMs);
        return CMainWindowLoop::Run(*dashboard_);
    }

    std::filesystem::path folder_;
    QString iniPath_;
    std::unique_ptr<CQSettingsProfile> profile_;
    test::CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_;
    std::unique_ptr<CKorvaneDlg> dashboard_;
};

// Clicks go through the window system, where Qt drops input to a window a
// modal one blocks.
TEST_F(MainWindowLoopTest, MapAndSiegeWindowsTakeClicksWhileTheDashboardIsOpen) {
    bool mapClicked = false;
    int siegeRowsBefore = -1;
    int siegeRowsAfter = -1;
    RunLoop([&] {
        CWvWMapDlg* map = dashboard_->MapWindow();
        map->ToggleShown();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(map));
        const QPoint mapPoint(40, 50);
        QTest::mouseClick(map->windowHandle(), Qt::LeftButton, {}, mapPoint);
        mapClicked = map->LastMousePoint() == mapPoint;

        CSiegeResetDlg* siege = dashboard_->SiegeWindow();
        siege->ToggleShown();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(siege));
        siegeRowsBefore = siege->List()->topLevelItemCount();
        QWidget* add = siege->Control(CSiegeResetDlg::kAddId);
        QTest::mouseClick(siege->windowHandle(), Qt::LeftButton, {},
                          add->mapTo(siege, add->rect().center()));
        siegeRowsAfter = siege->List()->topLevelItemCount();

        // The dashboard itself still takes keys: Ctrl+Q ends the loop.
        QApplication::setActiveWindow(dashboard_.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dashboard_.get()));
        QTest::keyClick(dashboard_->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_TRUE(mapClicked);
    EXPECT_EQ(siegeRowsAfter, siegeRowsBefore + 1);
    EXPECT_FALSE(dashboard_->isModal());
    EXPECT_FALSE(dashboard_->isVisible());
}

// However the loop ends, the dashboard is closed: the workers are halted
// once and its place is in the settings.
TEST_F(MainWindowLoopTest, EndingTheLoopClosesTheDashboardOnce) {
    struct CCase {
        const char* name;
        std::function<void(CKorvaneDlg&)> end;
    };
    const CCase cases[] = {
        {"the dashboard closed", [](CKorvaneDlg& dashboard) { dashboard.close(); }},
        {"the session ended", [](CKorvaneDlg&) { QApplication::quit(); }},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDashboard();
        const int halts = workers_.halts;
        RunLoop([&] { c.end(*dashboard_); });
        EXPECT_FALSE(dashboard_->isVisible());
        EXPECT_EQ(workers_.halts, halts + 1);
        profile_->Sync();
        EXPECT_TRUE(QSettings(iniPath_, QSettings::IniFormat).contains("Screen/OriginX1"));
    }
}

} // namespace
} // namespace velmora
