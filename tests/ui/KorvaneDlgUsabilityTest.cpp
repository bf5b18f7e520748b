// How the main window behaves for a player: keys, selection, texts, size.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/KorvaneDlg.h"
#include "ui/dashboard/ControlIds.h"

#include "core/time/Clock.h"
#include "platform/QSettingsProfile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class KorvaneDlgUsabilityTest : public test::CUiTest {
protected:
    void SetUp() override {
        folder_ = test::MakeTempDir("korvane-usability");
        fetcher_.SetDefault({0, {}});
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        clock_.Set(1'700'000'000);
    }

    std::unique_ptr<CKorvaneDlg> MakeWindow() {
        profile_.reset();
        profile_ = std::make_unique<CQSettingsProfile>(iniPath_);
        CKorvaneDeps deps;
        deps.profile = profile_.get();
        deps.sharedDataFolder = u"/shared";
        deps.documentsFolder = u"/documents";
        deps.workers = &workers_;
        deps.fetcher = &fetcher_;
        deps.clock = &clock_;
        deps.dataDirectory = test::RuntimeDir();
        return std::make_unique<CKorvaneDlg>(std::move(deps));
    }

    std::filesystem::path folder_;
    QString iniPath_;
    std::unique_ptr<CQSettingsProfile> profile_;
    test::CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_;
};

TEST_F(KorvaneDlgUsabilityTest, EscapeLeavesTheMainWindowOpenAndCtrlQClosesIt) {
    auto window = MakeWindow();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->ToggleTracking();

    // On the window itself and on a control that has the focus.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    window->ObjectivesList()->setFocus();
    QTest::keyClick(window->ObjectivesList(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->IsTracking());
    EXPECT_EQ(workers_.halts, 0);

    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(workers_.halts, 1);
}

TEST_F(KorvaneDlgUsabilityTest, EscapeStillClosesTheOptionsDialog) {
    auto window = MakeWindow();
    window->show();
    bool seen = false;
    test::OnNextModalDialog([&](QDialog& dialog) {
        seen = true;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    });
    window->OpenOptions();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
} // namespace velmora
