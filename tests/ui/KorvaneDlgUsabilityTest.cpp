// How the main window behaves for a player: keys, selection, texts, size.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/KorvaneDlg.h"
#include "ui/dashboard/ControlIds.h"

#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/model/GuildResolver.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/Utf8Decoder.h"
#include "core/time/Clock.h"
#include "core/tracking/DashboardEngine.h"
#include "platform/QSettingsProfile.h"
#include "ui/popups/PopupManager.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>
#include <set>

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

// The type column shows only a picture; sorting by it groups the objectives
// by kind (camps, towers, keeps, castles, then ruins), as the engine's own
// table says each objective is.
TEST_F(KorvaneDlgUsabilityTest, TheTypeColumnSortsByKind) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v1");
    auto window = MakeWindow();
    window->ToggleTracking();
    auto snapshot = CMatchDetailsReader::ReadDocument(
        CUtf8Decoder::Decode(test::ReadFixture("match_details-01.json")), clock_.Now(),
        *std::make_unique<CIdOnlyGuildResolver>());
    ASSERT_NE(snapshot, nullptr);
    CReport report;
    report.code = report::kSnapshot;
    report.snapshot = std::move(snapshot);
    window->OnReport(std::move(report));

    CClaimListCtrl* list = window->ObjectivesList();
    const auto& objectives = window->Engine().State().objectives;
    auto typeOfRow = [&](int row) {
        const int id = CClaimListCtrl::RowData(list->topLevelItem(row));
        return objectives[static_cast<std::size_t>(id)].type;
    };
    for (int click = 0; click < 2; ++click) {
        list->header()->sectionClicked(1);
        std::set<int> kinds;
        for (int row = 1; row < list->topLevelItemCount(); ++row) {
            kinds.insert(typeOfRow(row));
            // The list counts as sorted by type already: the first click reverses.
            if (click == 1) {
                EXPECT_LE(typeOfRow(row - 1), typeOfRow(row)) << row;
            } else {
                EXPECT_GE(typeOfRow(row - 1), typeOfRow(row)) << row;
            }
        }
        EXPECT_GE(kinds.size(), 5u);
    }
}

// The update notice in the window opens the page it names, as the popup does.
TEST_F(KorvaneDlgUsabilityTest, TheUpdateNoticeOpensTheUpdatePage) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("Network/UpdateHost", "http://updates.test");
    auto window = MakeWindow();
    std::vector<QUrl> opened;
    window->Popups().SetUrlOpener([&](const QUrl& url) { opened.push_back(url); });
    window->show();
    window->OnReport(CReport::Value(report::kNewVersion, 0));
    auto* notice = static_cast<QLabel*>(window->Control(ctl::kUpdateLink));
    ASSERT_TRUE(notice->isVisible());
    emit notice->linkActivated("#");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl("http://updates.test/"));
}

} // namespace
} // namespace velmora
