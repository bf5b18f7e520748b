// The choices made on the dashboard outlive the run: home, map type and
// toggles, zoom and the split chart's period are there again after a restart.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/HomeChooserDlg.h"
#include "ui/KorvaneDlg.h"
#include "ui/UpDownCtrl.h"
#include "ui/dashboard/ControlIds.h"

#include "core/charts/DashboardChartModel.h"
#include "core/selection/MatchSelection.h"
#include "core/text/TextOps.h"
#include "core/time/Clock.h"
#include "core/tracking/DashboardEngine.h"
#include "core/tracking/DashboardTimers.h"
#include "platform/QSettingsProfile.h"
#include "ui/map/WvWMapDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QSettings>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Every test in this fixture writes a fresh INI profile in its own temporary folder and starts and
// stops the dashboard several times on that same file. A choice therefore survives a restart only
// if it has reached the INI by the time the next run opens it.
class ChoicesKeptTest : public test::CUiTest {
protected:
    void SetUp() override {
        folder_ = test::MakeTempDir("choices-kept");
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        QSettings settings(iniPath_, QSettings::IniFormat);
        // The v2 protocol makes the window ask for the two v2 paths answered below.
        settings.setValue("Network/Protocol", "v2");
        settings.setValue("General/Language", 0);
        // Any request matching neither path gets status 200 with an empty body.
        fetcher_.SetDefault({200, {}});
        fetcher_.AnswerContaining("/v2/wvw/matches/overview",
                                  {200, FromUtf8(test::ReadV2Fixture("matches-overview-01.json"))});
        fetcher_.AnswerContaining("/v2/worlds",
                                  {200, FromUtf8(test::ReadV2Fixture("worlds-01.json"))});
        // A fixed clock keeps every time-dependent value the same from run to run.
        clock_.Set(1'608'900'000);
    }

    // A run: the window on the stored settings, with its match list loaded.
    std::unique_ptr<CKorvaneDlg> Start(bool askHome = false) {
        window_.reset();
        // The previous run's profile is dropped before a new CQSettingsProfile opens the same INI
        // file.
        profile_.reset();
        profile_ = std::make_unique<CQSettingsProfile>(iniPath_);
        CKorvaneDeps deps;
        deps.profile = profile_.get();
        deps.workers = &workers_;
        deps.fetcher = &fetcher_;
        deps.clock = &clock_;
        deps.dataDirectory = test::RuntimeDir();
        deps.askHomeAtFirstStart = askHome;
        auto window = std::make_unique<CKorvaneDlg>(std::move(deps));
        // The match-selection timer is fired by hand, so the match list loads without waiting for
        // a real timer.
        window->OnTimer(timer::kMatchSelection);
        // This is EXPECT and not ASSERT because gtest's ASSERT macros can only be used in
        // functions returning void, and this one returns the window.
        EXPECT_TRUE(test::ProcessEventsUntil([&] { return window->Selection().MatchCount() > 0; }));
        return window;
    }

    // The window is closed and destroyed before the profile is synced, so whatever the window
    // stores on closing is written to disk too.
    void Stop(std::unique_ptr<CKorvaneDlg>& window) {
        window->close();
        window.reset();
        profile_->Sync();
    }

    void Click(CKorvaneDlg& window, int id) {
        // The control under this id must be a QAbstractButton, because the cast is not checked.
        static_cast<QAbstractButton*>(window.Control(id))->click();
    }

    std::filesystem::path folder_;
    QString iniPath_;
    std::unique_ptr<CQSettingsProfile> profile_;
    std::unique_ptr<CKorvaneDlg> window_;
    test::CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_;
};

TEST_F(ChoicesKeptTest, EveryChoiceIsThereAgainAfterARestart) {
    auto window = Start();
    auto* homes = static_cast<QComboBox*>(window->Control(ctl::kHomeWorldCombo));
    const int home = homes->findText("Maguuma");
    ASSERT_GE(home, 0);
    homes->setCurrentIndex(home);
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice, so
    // the signal is emitted by hand to mimic one.
    emit homes->activated(home);
    const int homeId = window->Selection().HomeWorldId();
    ASSERT_NE(homeId, 0);
    // The heat map click is what makes the map type 2 in the checks after the restart.
    Click(*window, ctl::kHeatMapButton);
    Click(*window, ctl::kNamesButton);
    Click(*window, ctl::kEmblemsButton);
    Click(*window, ctl::kSplitScoreButton);
    // Three steps up, as three clicks on the arrow do.
    static_cast<CUpDownCtrl*>(window->Control(ctl::kZoomUpDown))->Step(3);
    ASSERT_EQ(window->Engine().Zoom(), 3);
    Stop(window);

    // This second run reads only what the first run left in the INI file.
    window = Start();
    EXPECT_EQ(window->Selection().HomeWorldId(), homeId);
    homes = static_cast<QComboBox*>(window->Control(ctl::kHomeWorldCombo));
    EXPECT_EQ(homes->currentText(), "Maguuma");
    EXPECT_EQ(window->MapType(), 2);
    EXPECT_EQ(window->MapWindow()->State().mapType, 2);
    EXPECT_TRUE(window->MapWindow()->State().names);
    EXPECT_TRUE(window->MapWindow()->State().emblems);
    EXPECT_EQ(window->Charts().SplitScoreMode(), 1);
    EXPECT_EQ(window->Engine().Zoom(), 3);
    EXPECT_EQ(static_cast<CUpDownCtrl*>(window->Control(ctl::kZoomUpDown))->Position(), 3);

    // Choices taken back are kept too.
    Click(*window, ctl::kNamesButton);
    // A second click on Names and on split score turns each one back off, while the map type is
    // untouched and is expected to stay 2.
    Click(*window, ctl::kSplitScoreButton);
    Stop(window);
    window = Start();
    EXPECT_FALSE(window->MapWindow()->State().names);
    EXPECT_EQ(window->Charts().SplitScoreMode(), 0);
    EXPECT_EQ(window->MapType(), 2);
}

// A first start asks for the home instead of taking the first world; the
// answer is followed, stored, and not asked again.
TEST_F(ChoicesKeptTest, AFirstStartAsksForTheHomeByRegion) {
    QStringList regions;
    int shownRows = -1;
    bool asked = false;
    // The callback runs when the home chooser opens as a modal dialog. An ASSERT inside the lambda
    // leaves only the lambda, so the results are checked through the captured variables
    // afterwards.
    test::OnNextModalDialog([&](QDialog& dialog) {
        auto* chooser = qobject_cast<CHomeChooserDlg*>(&dialog);
        ASSERT_NE(chooser, nullptr);
        asked = true;
        QTreeWidget* list = chooser->List();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            regions << list->topLevelItem(i)->text(0);
        }
        // Before anything is picked, the chooser reports 0 as the chosen id.
        EXPECT_EQ(chooser->ChosenId(), 0);
        // An upper-case fragment has to leave exactly one visible world row, so the filter matches
        // regardless of case.
        chooser->SetFilter("MAGU");
        shownRows = 0;
        QTreeWidgetItem* found = nullptr;
        // Only child rows under the region items are counted; found ends up as the last visible
        // one.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* region = list->topLevelItem(i);
            for (int j = 0; j < region->childCount(); ++j) {
                if (!region->child(j)->isHidden()) {
                    ++shownRows;
                    found = region->child(j);
                }
            }
        }
        ASSERT_NE(found, nullptr);
        list->setCurrentItem(found);
        dialog.accept();
    });
    auto window = Start(true);
    // The first wait is for the dialog callback; the second is for the combo box to follow the
    // accepted answer.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return asked; }));
    ASSERT_TRUE(test::ProcessEventsUntil([&] {
        return static_cast<QComboBox*>(window->Control(ctl::kHomeWorldCombo))->currentText() ==
               "Maguuma";
    }));
    EXPECT_EQ(regions, (QStringList{"North America", "Europe"}));
    EXPECT_EQ(shownRows, 1);
    const int home = window->Selection().HomeWorldId();
    Stop(window);
    // The stored home is read straight from the INI file after Stop, to check that it was written
    // to disk.
    EXPECT_EQ(QSettings(iniPath_, QSettings::IniFormat).value("General/Home Server").toInt(), home);

    // Asked once: the next start follows the stored home.
    bool askedAgain = false;
    // Since a home is now stored, this second watcher is expected not to fire.
    test::OnNextModalDialog([&](QDialog&) { askedAgain = true; });
    window = Start(true);
    // There is nothing to wait for here, so ten rounds of event processing give a wrongly asked
    // dialog its chance to appear.
    for (int round = 0; round < 10; ++round) {
        QApplication::processEvents();
    }
    EXPECT_FALSE(askedAgain);
    EXPECT_EQ(window->Selection().HomeWorldId(), home);
    // Leaves no watcher behind for another test.
    if (!askedAgain) {
        // While it has not fired, the watcher is still armed; opening a plain dialog uses it up,
        // so it cannot catch another test's dialog.
        QDialog last;
        last.open();
        ASSERT_TRUE(test::ProcessEventsUntil([&] { return askedAgain; }));
    }
}

} // namespace
} // namespace velmora
