/*
 * Drives CKorvaneDlg through its public hooks instead of a live service: OnTimer stands in for
 * timer ticks and OnReport for worker reports. CRecordingWorkers records posted commands,
 * CFakeFetcher serves canned documents by URL, and CManualClock sets the time. Each test builds
 * its window with MakeWindow, which reopens the INI profile, so settings written with QSettings
 * beforehand are what the window reads. Results are checked through controls looked up by id, the
 * recorded posts, the status picture and the profile read back with Stored. Match list loads
 * finish asynchronously, so tests wait with ProcessEventsUntil for the retry timer or the match
 * count to change.
 */
#include "ui/KorvaneDlg.h"
#include "PopupTestSupport.h"
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/ImageFactory.h"
#include "ui/MatchListLoader.h"
#include "ui/PictureCtrl.h"
#include "ui/charts/ChartWidget.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"
#include "ui/dashboard/DashboardTimerSet.h"
#include "ui/dashboard/LastClaimPanel.h"
#include "ui/map/WvWMapDlg.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWnd.h"
#include "ui/siege/SiegeResetDlg.h"

#include "core/charts/ChartIds.h"
#include "core/charts/DashboardChartModel.h"
#include "core/emblems/Guild.h"
#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/model/MatchDetailsReader.h"
#include "core/selection/MatchSelection.h"
#include "core/text/TextOps.h"
#include "core/text/Utf8Decoder.h"
#include "core/tracking/DashboardEngine.h"
#include "platform/QSettingsProfile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QToolButton>

#include <QImage>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace velmora {
namespace {

using test::CRecordingWorkers;

// Reads a recorded document of the original service's fixture set and decodes its UTF-8 bytes to
// UTF-16, the form the window's readers and the fetcher answers take.
std::u16string Fixture(const std::string& name) {
    return CUtf8Decoder::Decode(test::ReadFixture(name));
}

// The same for the current service's fixture set, read through ReadV2Fixture.
std::u16string Fixture2(const std::string& name) {
    return CUtf8Decoder::Decode(test::ReadV2Fixture(name));
}

// Fixture shared by every test below. SetUp fills the fields and MakeWindow reads them, so a test
// may change dataDirectory_ or overrideProtocol_ or write INI keys before it builds a window.
class KorvaneDlgTest : public test::CUiTest {
protected:
    void SetUp() override {
        test::EnsureApp();
        // Each test gets its own temporary folder, which holds the profile and any data, log or
        // emblem files the test writes.
        folder_ = test::MakeTempDir("korvane-dlg");
        // No service answers unless a test says otherwise.
        fetcher_.SetDefault({0, {}});
        // The profile lives in the test's folder, so stored places and settings never carry over
        // from one test to another.
        iniPath_ = QString::fromStdString((folder_ / "profile.ini").string());
        // The manual clock starts at a fixed second and moves only through Advance, so countdowns,
        // claim times and stale checks give the same text on every run.
        clock_.Set(1'700'000'000);
        // These tests follow the original service's documents unless they say
        // otherwise; the current service's have their own below.
        QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v1");
    }

    // Builds a window wired to the fixture's fakes. The previous profile object is destroyed
    // before a new CQSettingsProfile opens the file, so the new one reads whatever tests wrote to
    // the INI in between. The caller owns the window; the workers, fetcher, clock and profile it
    // points to belong to the fixture and outlive it.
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
        deps.dataDirectory = dataDirectory_;
        if (overrideProtocol_) {
            // The override captures the protocol by value and is given to the window as a callback
            // that sets it on the options passed in. It is set only when a test asked for a
            // command-line protocol.
            deps.overrideSettings = [protocol = *overrideProtocol_](COptions& options) {
                options.protocol = protocol;
            };
        }
        return std::make_unique<CKorvaneDlg>(std::move(deps));
    }

    // Collects the first six heading texts of the objectives list in column order; the seventh
    // column is checked on its own where it matters.
    QStringList ObjectiveHeadings(const CKorvaneDlg& window) {
        QStringList headings;
        for (int column = 0; column < 6; ++column) {
            headings << window.ObjectivesList()->headerItem()->text(column);
        }
        return headings;
    }

    std::filesystem::path folder_;
    // Defaults to the shipped runtime data; one test points it at a copy with a damaged file
    // before building a window.
    std::filesystem::path dataDirectory_ = test::RuntimeDir();
    // The protocol given on the command line, if any.
    std::optional<EServiceProtocol> overrideProtocol_;
    QString iniPath_;
    // What the profile holds now, as a fresh reader sees it.
    QVariant Stored(const QString& key) {
        // Sync flushes what the window's profile holds before a separate QSettings reader opens
        // the file. An absent key gives an invalid QVariant, which some tests check for.
        if (profile_) {
            profile_->Sync();
        }
        return QSettings(iniPath_, QSettings::IniFormat).value(key);
    }

    std::unique_ptr<CQSettingsProfile> profile_;
    // Records every posted command, the match ids sent and the halt count. Tests clear posted
    // after building a window when only later posts matter.
    CRecordingWorkers workers_;
    test::CFakeFetcher fetcher_;
    CManualClock clock_;
};

TEST_F(KorvaneDlgTest, OpensWithEveryControlAtItsPlaceAndItsTooltip) {
    auto window = MakeWindow();
    struct CCase {
        int id;
        const char* tooltip;
    };
    // Each id must resolve to a control whose own tooltip is exactly this text.
    const CCase cases[] = {
        {1001, "Start/Stop Live Updates"},
        {1053, "Green Home"},
        {1054, "Blue Home"},
        {1055, "Red Home"},
        {1021, "Match current total PPT"},
        {1061, "Match PPT since tracking started."},
        {1045, "Active Match"},
        {1049, "Home Server (the match is selected automatically)"},
        {1057, "Match counter until the next reset"},
        {1037, "Guild Name"},
        {1038, "Guild Tag"},
        {1039, "Guild last claimed objective"},
        {1091, "WvW Map Zoom Cycle"},
        {1107, "Split Score Total/Hourly since tracking"},
        {1095, "Show WvW Rankings"},
        {1059, "Settings"},
        {1083, "Show/Hide Map"},
        {1101, "Event Map Active"},
        {1102, "Heat Map Active"},
        {1099, "Toggle Objective Names"},
        {1100, "Toggle Guild Emblems"},
        {1106, "Toggle Personal Position"},
        {1103, "Bloodlust on the Green Borderland"},
        {1104, "Bloodlust on the Blue Borderland"},
        {1105, "Bloodlust on the Red Borderland"},
        {1063, "Tracking Time Counter"},
    };
    for (const auto& item : cases) {
        QWidget* control = window->Control(item.id);
        ASSERT_NE(control, nullptr) << item.id;
        EXPECT_EQ(control->toolTip(), item.tooltip) << item.id;
    }
    // Controls have tooltips of their own; none falls back to the window's.
    EXPECT_TRUE(window->toolTip().isEmpty());

    // Controls visible once the window is shown, and controls created but kept hidden. Both lists
    // are checked only after show(), because isVisible is false for every child of a window that
    // is not shown.
    const int visible[] = {1052, 1080, 1046, 1047, 1048, 1003, 1004, 1005, 1018, 1019, 1020, 1057,
                           1063, 1108, 1022, 1051, 1065, 1064, 1061, 1062, 1021, 1043, 1044, 1049,
                           1045, 1083, 1101, 1102, 1001, 1099, 1100, 1106, 1107, 1091, 1096, 1095,
                           1059, 1036, 1037, 1038, 1039, 1103, 1104, 1105, 1089};
    const int hidden[] = {1087, 1050, 1085, 1056, 1035, 1040, 1041,
                          1042, 1109, 1120, 1000, 1002, 1,    2};
    window->show();
    for (int id : visible) {
        ASSERT_NE(window->Control(id), nullptr) << id;
        EXPECT_TRUE(window->Control(id)->isVisible()) << id;
    }
    for (int id : hidden) {
        ASSERT_NE(window->Control(id), nullptr) << id;
        EXPECT_FALSE(window->Control(id)->isVisible()) << id;
    }

    // The template's proportions: every control scaled by the same factors on
    // the canvas below the menu bar.
    const QRect objectives = window->Control(1043)->geometry();
    const QRect claims = window->Control(1044)->geometry();
    const QSize canvas = CControlPlacer::DefaultSize();
    // Positions are compared as fractions of the default canvas against a 607 by 463 template,
    // within 0.002. The objectives list starts at x 5, y 332 and is 388 wide; the claims list
    // starts at x 400.
    EXPECT_NEAR(static_cast<double>(objectives.x()) / canvas.width(), 5.0 / 607, 0.002);
    EXPECT_NEAR(static_cast<double>(claims.x()) / canvas.width(), 400.0 / 607, 0.002);
    EXPECT_NEAR(static_cast<double>(objectives.y()) / canvas.height(), 332.0 / 463, 0.002);
    EXPECT_NEAR(static_cast<double>(objectives.width()) / canvas.width(), 388.0 / 607, 0.002);

    // The server and match combo boxes show placeholder text while nothing is selected.
    EXPECT_EQ(static_cast<QComboBox*>(window->Control(1049))->placeholderText(), "Select Server");
    EXPECT_EQ(static_cast<QComboBox*>(window->Control(1045))->placeholderText(), "Select Match");
    EXPECT_TRUE(window->ClaimsList()->isHeaderHidden());
    EXPECT_EQ(window->ClaimsList()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The objectives list holds all 76 objectives from the start, before any service answers.
    EXPECT_EQ(window->ObjectivesList()->topLevelItemCount(), 76);
    EXPECT_FALSE(window->MapWindow()->isVisible());
    EXPECT_FALSE(window->SiegeWindow()->isVisible());
    // Three controls use a bold font; three others use a demi-bold font at 12 pixels.
    for (int id : {1080, 1003, 1020}) {
        EXPECT_EQ(window->Control(id)->font().weight(), QFont::Bold) << id;
    }
    for (int id : {1046, 1038, 1108}) {
        EXPECT_EQ(window->Control(id)->font().weight(), QFont::DemiBold) << id;
        EXPECT_EQ(window->Control(id)->font().pixelSize(), 12) << id;
    }
}

TEST_F(KorvaneDlgTest, OpeningSendsSettingsToWorkersAndTimer121AsksForBuildAndUpdates) {
    // Runs once with update checks on and once with them off. posted is cleared before each
    // window, so counts start from that window's own posts.
    for (int checkUpdates : {1, 0}) {
        QSettings(iniPath_, QSettings::IniFormat).setValue("General/Check Updates", checkUpdates);
        workers_.posted.clear();
        auto window = MakeWindow();
        // Creating the window posts exactly two messages carrying settings, first to the match
        // details worker and then to the download worker, and starts the build check timer.
        ASSERT_EQ(workers_.posted.size(), 2u);
        EXPECT_EQ(workers_.posted[0].workerMessage, kMsgMatchDetailsCommand);
        EXPECT_EQ(workers_.posted[1].workerMessage, kMsgDownloadCommand);
        EXPECT_TRUE(workers_.posted[0].hasSettings && workers_.posted[1].hasSettings);
        EXPECT_TRUE(window->IsTimerRunning(timer::kBuildCheck));

        // The build check fires once and stops itself. It always asks for the build, and asks for
        // updates only when Check Updates is 1, giving four posts or three.
        window->OnTimer(timer::kBuildCheck);
        EXPECT_FALSE(window->IsTimerRunning(timer::kBuildCheck));
        ASSERT_EQ(workers_.posted.size(), checkUpdates ? 4u : 3u);
        EXPECT_EQ(workers_.posted[2].command, downloadcmd::kBuildCheck);
        if (checkUpdates) {
            EXPECT_EQ(workers_.posted[3].command, downloadcmd::kUpdateCheck);
        }
    }
}

TEST_F(KorvaneDlgTest, TrackingButtonSendsTheWorkerCommandsInOrder) {
    // A Query Time of 20 must appear both as the period command's value and as the queryTime of
    // the settings sent with the poll.
    QSettings(iniPath_, QSettings::IniFormat).setValue("General/Query Time", 20);
    auto window = MakeWindow();
    workers_.posted.clear();
    auto* button = static_cast<QToolButton*>(window->Control(1001));

    // Starting tracking records one match id and posts period then poll, in that order, and starts
    // the timeline timer.
    button->click();
    EXPECT_TRUE(window->IsTracking());
    EXPECT_TRUE(button->isChecked());
    ASSERT_EQ(workers_.matchIds.size(), 1u);
    ASSERT_EQ(workers_.posted.size(), 2u);
    EXPECT_EQ(workers_.posted[0].workerMessage, kMsgMatchDetailsCommand);
    EXPECT_EQ(workers_.posted[0].command, matchcmd::kPeriod);
    EXPECT_EQ(workers_.posted[0].value, 20);
    EXPECT_EQ(workers_.posted[1].command, matchcmd::kPoll);
    EXPECT_TRUE(workers_.posted[1].hasSettings);
    EXPECT_EQ(workers_.posted[1].queryTime, 20);
    EXPECT_TRUE(window->IsTimerRunning(timer::kTimeline));

    // Stopping posts one more poll, this time without settings.
    button->click();
    EXPECT_FALSE(window->IsTracking());
    EXPECT_FALSE(button->isChecked());
    ASSERT_EQ(workers_.posted.size(), 3u);
    EXPECT_EQ(workers_.posted[2].command, matchcmd::kPoll);
    EXPECT_FALSE(workers_.posted[2].hasSettings);
}

TEST_F(KorvaneDlgTest, ReportsReachTheirTargets) {
    auto window = MakeWindow();
    workers_.posted.clear();

    // The value carries the picture id together with bit 16, and the shown icon becomes kFailed. A
    // value with no matching picture leaves the previous icon in place.
    window->OnReport(CReport::Value(report::kStatusIcon, 0x10000 | icon::kFailed));
    EXPECT_EQ(window->StatusIcon(), icon::kFailed);
    window->OnReport(CReport::Value(report::kStatusIcon, 9999)); // no such picture
    EXPECT_EQ(window->StatusIcon(), icon::kFailed);

    // A build report makes the window ask the download worker for colours.
    window->OnReport(CReport::Value(report::kBuild, 0));
    ASSERT_EQ(workers_.posted.size(), 1u);
    EXPECT_EQ(workers_.posted[0].workerMessage, kMsgDownloadCommand);
    EXPECT_EQ(workers_.posted[0].command, downloadcmd::kColours);

    // Only a report that carries a colour record adds to the engine's colours. The plain value
    // report has no record and is dropped, so the count stays at 1.
    CReport colour;
    colour.code = report::kColour;
    colour.colour = std::make_unique<CGWColor>();
    window->OnReport(std::move(colour));
    window->OnReport(CReport::Value(report::kColour, 0)); // null record: nothing kept
    EXPECT_EQ(window->Engine().Colours().size(), 1u);

    // A latency of 181 is shown with its unit, in red text (225, 0, 0).
    window->OnReport(CReport::Value(report::kLatency, 181));
    const auto* latency = static_cast<QLineEdit*>(window->Control(1080));
    EXPECT_EQ(latency->text(), "181 ms");
    EXPECT_EQ(latency->palette().color(QPalette::Text), QColor(225, 0, 0));

    // Control 1087 is hidden after show() and becomes visible only after a new version report.
    window->show();
    EXPECT_FALSE(window->Control(1087)->isVisible());
    window->OnReport(CReport::Value(report::kNewVersion, 0));
    EXPECT_TRUE(window->Control(1087)->isVisible());
}

TEST_F(KorvaneDlgTest, SoundRequestsFollowTheSoundSetting) {
    struct CCase {
        int sound;
        int soundId;
        bool played;
    };
    // With Sound 0, sound ids 3 and 14 are dropped while 15 is still played; Sound 1 plays id 3
    // and Sound 2 plays id 1. Each played request goes to the utility worker with the sound id as
    // its value.
    const CCase cases[] = {
        {0, 3, false}, {0, 14, false}, {0, 15, true}, {1, 3, true}, {2, 1, true}};
    for (const auto& item : cases) {
        QSettings(iniPath_, QSettings::IniFormat).setValue("General/Sound", item.sound);
        // A fresh window per case, so each reads the Sound value just stored.
        auto window = MakeWindow();
        workers_.posted.clear();
        window->OnReport(CReport::Value(report::kPlaySound, item.soundId));
        ASSERT_EQ(workers_.posted.size(), item.played ? 1u : 0u) << item.sound << item.soundId;
        if (item.played) {
            EXPECT_EQ(workers_.posted[0].workerMessage, kMsgUtilityCommand);
            EXPECT_EQ(workers_.posted[0].command, utilcmd::kPlaySound);
            EXPECT_EQ(workers_.posted[0].value, item.soundId);
        }
    }
}

TEST_F(KorvaneDlgTest, LanguageSwitchRelabelsTheObjectivesListAndReloadsTheLists) {
    auto window = MakeWindow();
    EXPECT_EQ(ObjectiveHeadings(*window),
              QStringList({"Time", "Type", "Claimed by", "Objective", "Tag", "Guild"}));
    // The match selection timer is stopped here so that its restart can show the lists being
    // reloaded.
    window->Timers().StopTimer(timer::kMatchSelection);

    // Accepting options that keep the language must not restart the reload.
    COptions sameLanguage = window->Settings();
    sameLanguage.sound = 2;
    window->AcceptSettings(sameLanguage);
    EXPECT_FALSE(window->IsTimerRunning(timer::kMatchSelection));

    // Language 2 relabels the headings in German, leaves the seventh column as "#", restarts the
    // reload and stores the choice in the profile.
    COptions german = window->Settings();
    german.language = 2;
    window->AcceptSettings(german);
    EXPECT_EQ(ObjectiveHeadings(*window),
              QStringList({"Zeit", "Typ", "Beansprucht von", "Objekt", "Marke", "Gilde"}));
    EXPECT_EQ(window->ObjectivesList()->headerItem()->text(6), "#");
    EXPECT_TRUE(window->IsTimerRunning(timer::kMatchSelection));
    EXPECT_EQ(Stored("General/Language").toInt(), 2);
}

TEST_F(KorvaneDlgTest, SystemLanguageChoosesTheListLanguageUntilTheUserPicksOne) {
    // Pairs of system language id and the first heading it must give; ids 9 and 17 both give
    // English. No language is stored in the profile, so the system id decides.
    const std::pair<int, const char*> cases[] = {
        {9, "Time"}, {12, "Temps"}, {7, "Zeit"}, {10, "Tiempo"}, {17, "Time"}};
    for (const auto& [languageId, heading] : cases) {
        // This window is built by hand with no fetcher or clock and lives for one case only; its
        // profile replaces the previous one.
        profile_ = std::make_unique<CQSettingsProfile>(iniPath_);
        CKorvaneDeps deps;
        deps.profile = profile_.get();
        deps.workers = &workers_;
        deps.dataDirectory = test::RuntimeDir();
        deps.userLanguageId = languageId;
        CKorvaneDlg window(std::move(deps));
        EXPECT_EQ(window.ObjectivesList()->headerItem()->text(0), heading) << languageId;
    }
}

TEST_F(KorvaneDlgTest, SortingKeepsRowsFoundByTheirObjective) {
    auto window = MakeWindow();
    CClaimListCtrl* list = window->ObjectivesList();
    // Maps each row's data id to its objective name in column 3, taken before any sorting.
    std::map<int, QString> names;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        names[CClaimListCtrl::RowData(list->topLevelItem(i))] = list->topLevelItem(i)->text(3);
    }
    for (int click = 0; click < 2; ++click) {
        // Emitting sectionClicked on column 3 sorts by name, ascending after the first click and
        // descending after the second, as the order check below expects.
        list->header()->sectionClicked(3);
        // Rows are in name order now; each id still reaches its own row.
        for (int i = 1; i < list->topLevelItemCount(); ++i) {
            const QString before = list->topLevelItem(i - 1)->text(3);
            const QString after = list->topLevelItem(i)->text(3);
            EXPECT_TRUE(click == 0 ? before <= after : before >= after) << before << after;
        }
        // Ids from both ends and the middle of the 76 must still find the row with their own name
        // after each reorder.
        for (int id : {1, 38, 76}) {
            QTreeWidgetItem* row = list->FindRowByData(id);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->text(3), names[id]);
        }
    }
    // SetCell writes text and a picture id into a cell; looking row 38 up again shows both landed
    // on it.
    QTreeWidgetItem* row = list->FindRowByData(38);
    CClaimListCtrl::SetCell(row, 0, "12:00:00", 21);
    EXPECT_EQ(list->FindRowByData(38)->text(0), "12:00:00");
    EXPECT_EQ(CClaimListCtrl::CellImage(list->FindRowByData(38), 0), 21);
}

TEST_F(KorvaneDlgTest, PositionsAreStoredOnCloseAndRestoredOnOpen) {
    {
        auto window = MakeWindow();
        // First run: top-left corner of the screen.
        EXPECT_EQ(window->pos(), QPoint(0, 0));
        window->show();
        // The window is moved after show() so that it has real geometry to store on close.
        window->move(120, 80);
        window->MapWindow()->move(300, 200);
        // Closing stores the main window's corners and the map's origin, and halts the workers
        // once.
        window->close();
    }
    EXPECT_EQ(Stored("Screen/OriginX1").toInt(), 120);
    EXPECT_EQ(Stored("Screen/OriginY1").toInt(), 80);
    // The second corner lies to the right of the first, so a width was stored with the origin.
    EXPECT_GT(Stored("Screen/OriginX2").toInt(), 120);
    EXPECT_EQ(Stored("Screen/MapX").toInt(), 300);
    EXPECT_EQ(Stored("Screen/MapY").toInt(), 200);
    // No popup was moved, so the notify anchor is stored as -1.
    EXPECT_EQ(Stored("Screen/NotifyX").toInt(), -1);
    EXPECT_EQ(workers_.halts, 1);

    // A new window reads the stored places back, for the main window and the map alike.
    auto reopened = MakeWindow();
    EXPECT_EQ(reopened->pos(), QPoint(120, 80));
    EXPECT_EQ(reopened->MapWindow()->pos(), QPoint(300, 200));
}

// Stored places off every screen, or values that would overflow, leave the
// windows at their default places, and what is stored back stays sane.
TEST_F(KorvaneDlgTest, StoredPlacesOffEveryScreenFallBackToTheDefault) {
    // 2147483647 is the largest int, so adding any window size to it would overflow. The other
    // cases lie beyond every screen on one side.
    const struct {
        const char* what;
        int x;
        int y;
    } cases[] = {
        {"largest values", 2147483647, 2147483647},
        {"far right", 100000, 10},
        {"far left", -100000, 10},
        {"below the screen", 10, 100000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            // The writer is scoped so that it is destroyed before MakeWindow reads the file.
            QSettings stored(iniPath_, QSettings::IniFormat);
            stored.setValue("Screen/OriginX1", c.x);
            stored.setValue("Screen/OriginY1", c.y);
            stored.setValue("Screen/MapX", c.x);
            stored.setValue("Screen/MapY", c.y);
        }
        auto window = MakeWindow();
        // Every case opens at the default origin (0, 0), for both the main window and the map.
        EXPECT_EQ(window->pos(), QPoint(0, 0));
        EXPECT_EQ(window->MapWindow()->pos(), QPoint(0, 0));
        window->show();
        window->close();
        // The window is destroyed before Stored reads the file, so the values come from this
        // close.
        window.reset();
        const int left = Stored("Screen/OriginX1").toInt();
        EXPECT_EQ(left, 0);
        // What is written back starts at 0 and has a positive width and height.
        EXPECT_GT(Stored("Screen/OriginX2").toInt(), left);
        EXPECT_GT(Stored("Screen/OriginY2").toInt(), Stored("Screen/OriginY1").toInt());
        EXPECT_EQ(Stored("Screen/MapX").toInt(), 0);
    }
}

// A damaged objective data file is named on the status picture, below what
// the picture says otherwise, and stays named when a load problem comes and
// goes; the lists still hold every objective from the built-in copy.
TEST_F(KorvaneDlgTest, DamagedDataFilesAreNamedOnTheStatusPicture) {
    // A window on the shipped data gives the tooltip with no damage notice; that text is kept as
    // the base to compare against.
    auto whole = MakeWindow();
    const QString quiet = whole->Control(ctl::kStatusPicture)->toolTip();
    EXPECT_FALSE(quiet.contains("Damaged"));
    whole.reset();

    // The shipped data files, with the location file damaged.
    dataDirectory_ = folder_ / "data";
    std::filesystem::create_directories(dataDirectory_);
    // Copies every shipped file whose name starts with "WvW " into a private data folder, so one
    // can be overwritten without touching the shipped set.
    for (const auto& entry : std::filesystem::directory_iterator(test::RuntimeDir())) {
        if (entry.is_regular_file() && entry.path().filename().string().starts_with("WvW ")) {
            std::filesystem::copy_file(entry.path(), dataDirectory_ / entry.path().filename());
        }
    }
    // Replaces the location file with a single line, which the window must treat as damaged and
    // replace with its built-in copy.
    std::ofstream(dataDirectory_ / "WvW Location IDs.txt", std::ios::trunc)
        << "EBG Keep:1=\"Overlook\",25,833,683\n";
    auto window = MakeWindow();
    const QString notice = "Damaged data files, shipped copies used: WvW Location IDs.txt";
    auto* status = window->Control(ctl::kStatusPicture);
    // The notice is added on a new line after the unchanged base text.
    EXPECT_EQ(status->toolTip(), quiet + "\n" + notice);
    EXPECT_EQ(window->ObjectivesList()->topLevelItemCount(), 76);
    // No service answers: the problem leads, the notice stays below it.
    window->OnTimer(timer::kMatchSelection);
    // The load finishes asynchronously, and the retry timer running again marks its end. The
    // default answer is status 0 with an empty body, so the unreachable text leads.
    ASSERT_TRUE(
        test::ProcessEventsUntil([&] { return window->IsTimerRunning(timer::kMatchSelection); }));
    EXPECT_EQ(status->toolTip(),
              "Cannot reach api.guildwars2.com; trying again every 5 s\n" + notice);
}

TEST_F(KorvaneDlgTest, HomeSideButtonsShowTheHouseOnTheChosenSideOnly) {
    auto window = MakeWindow();
    // The side buttons are 1053 to 1055 for sides 1 to 3 (side 2 is control 1054). The order 2, 3,
    // 1 checks that each click clears the previous side.
    for (int side : {2, 3, 1}) {
        static_cast<QPushButton*>(window->Control(1052 + side))->click();
        EXPECT_EQ(window->HomeSide(), side);
        for (int team = 1; team <= 3; ++team) {
            auto* button = static_cast<QPushButton*>(window->Control(1052 + team));
            EXPECT_EQ(button->isChecked(), team == side);
            // Only the chosen side's button carries the house icon; the other buttons have none.
            EXPECT_EQ(button->icon().isNull(), team != side);
        }
    }
}

TEST_F(KorvaneDlgTest, CompanionButtonsShowAndHideTheirWindows) {
    auto window = MakeWindow();
    // The map window and the siege window each toggle with their own button: one click shows the
    // window, the next hides it.
    for (const auto& [buttonId, companion] :
         {std::pair<int, QWidget*>{1083, window->MapWindow()},
          std::pair<int, QWidget*>{1096, window->SiegeWindow()}}) {
        auto* button = static_cast<QToolButton*>(window->Control(buttonId));
        button->click();
        EXPECT_TRUE(companion->isVisible());
        button->click();
        EXPECT_FALSE(companion->isVisible());
    }
}

TEST_F(KorvaneDlgTest, MapButtonsSwitchTheirPictures) {
    auto window = MakeWindow();
    // Takes the button's icon at 18 by 16, the button picture size, so it can be compared pixel
    // for pixel with the factory's picture.
    auto picture = [&](int id) {
        return static_cast<QToolButton*>(window->Control(id))->icon().pixmap(18, 16).toImage();
    };
    using EButton = CImageFactory::EButton;
    auto image = [](EButton which) { return CImageFactory::Button(which).toImage(); };
    auto* eventMap = static_cast<QToolButton*>(window->Control(1101));
    auto* heatMap = static_cast<QToolButton*>(window->Control(1102));
    EXPECT_EQ(picture(1101), image(EButton::EventMapOff));
    eventMap->click();
    EXPECT_EQ(picture(1101), image(EButton::EventMapOn));
    eventMap->click();
    EXPECT_EQ(picture(1101), image(EButton::EventMapOff));
    // Turning the heat map on also switches the event map button to its heat picture; clicking the
    // event map afterwards turns the heat map off again.
    heatMap->click();
    EXPECT_EQ(picture(1101), image(EButton::EventMapHeat));
    EXPECT_EQ(picture(1102), image(EButton::HeatOn));
    eventMap->click(); // back to the normal map
    EXPECT_EQ(picture(1101), image(EButton::EventMapOff));
    EXPECT_EQ(picture(1102), image(EButton::HeatOff));
    // No position link: the flag changes but the picture stays off.
    static_cast<QToolButton*>(window->Control(1106))->click();
    EXPECT_EQ(picture(1106), image(EButton::PositionOff));
}

TEST_F(KorvaneDlgTest, ClickOnAnUnclaimedObjectiveShowsItsNameAndNoGuild) {
    auto window = MakeWindow();
    // Objective 3 has no guild at start, so the last-claimed label takes the row's name while the
    // guild name and tag labels stay empty and no emblem is loaded.
    window->OnObjectiveClicked(window->ObjectivesList()->FindRowByData(3));
    EXPECT_EQ(static_cast<QLabel*>(window->Control(1039))->text(),
              window->ObjectivesList()->FindRowByData(3)->text(3));
    EXPECT_TRUE(static_cast<QLabel*>(window->Control(1037))->text().isEmpty());
    EXPECT_TRUE(static_cast<QLabel*>(window->Control(1038))->text().isEmpty());
    EXPECT_FALSE(window->LastClaimPicture()->IsLoaded());
}

// Guild ids come from the web and name emblem files: the last-claim panel
// opens only files whose id has the service's form (the path is composed once,
// by the guild record, and the panel trusts it).
TEST_F(KorvaneDlgTest, LastClaimPanelOpensOnlyEmblemsOfPlainGuildIds) {
    auto window = MakeWindow();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Only the first id, in the service's form, may open its file. The others, with a space, a
    // parent-folder name or no text at all, are refused even though a file with that name exists.
    const std::pair<std::string, bool> cases[] = {
        {"4BBB52AA-D768-4FC6-8EDE-C299F2822F0F", true},
        {"abc def", false},
        {"..", false},
        {"", false},
    };
    for (const auto& [id, opened] : cases) {
        // A red 8 by 8 PNG is saved under each name, so a refusal cannot come from a missing file.
        const auto path = folder_ / ("Guild-" + id + ".png");
        ASSERT_TRUE(picture.save(QString::fromStdString(path.string()), "PNG"));
        const std::u16string folder = folder_.u16string();
        // EmblemFile gives no path for an id it refuses, and value_or turns that into an empty
        // path, which the panel does not load.
        window->LastClaim().ShowEmblem(
            CGuild::EmblemFile(folder, std::u16string(id.begin(), id.end())).value_or(u""));
        EXPECT_EQ(window->LastClaimPicture()->IsLoaded(), opened) << id;
        // The picture is cleared between cases so that each result stands on its own.
        window->LastClaimPicture()->ClearPicture();
    }
}

TEST_F(KorvaneDlgTest, OptionsDialogCancelLeavesNoTraceAndOkStoresAndApplies) {
    auto window = MakeWindow();
    const COptions before = window->Settings();
    // Sets the query time slider to 30 and checks two radio buttons; after OK the sound and the
    // language both read 2, which shows which settings these buttons select.
    auto editEverything = [](QDialog& dialog) {
        dialog.findChild<QSlider*>("ctl1065")->setValue(30);
        dialog.findChild<QRadioButton*>("ctl1074")->setChecked(true);
        dialog.findChild<QRadioButton*>("ctl1135")->setChecked(true);
    };

    // OnNextModalDialog runs the lambda once the dialog is open. Rejecting must leave both
    // settings unchanged and write no Query Time key at all.
    test::OnNextModalDialog([&](QDialog& dialog) {
        editEverything(dialog);
        dialog.reject();
    });
    window->OpenOptions();
    EXPECT_EQ(window->Settings().queryTime, before.queryTime);
    EXPECT_EQ(window->Settings().sound, before.sound);
    EXPECT_FALSE(Stored("General/Query Time").isValid());

    test::OnNextModalDialog([&](QDialog& dialog) {
        editEverything(dialog);
        dialog.accept();
    });
    window->OpenOptions();
    EXPECT_EQ(window->Settings().queryTime, 30);
    EXPECT_EQ(window->Settings().sound, 2);
    EXPECT_EQ(window->Language(), 2);
    EXPECT_EQ(Stored("General/Query Time").toInt(), 30);
    EXPECT_EQ(Stored("General/Sound").toInt(), 2);
}

TEST_F(KorvaneDlgTest, FailedMatchListLoadShowsTheFlameAndRetriesEveryFiveSeconds) {
    // Every request is answered with status 503.
    fetcher_.SetDefault({503, {}});
    auto window = MakeWindow();
    // While the load is in flight the match selection timer is stopped. It runs again when the
    // load ends, here after a failure, with a 5000 ms retry.
    window->OnTimer(timer::kMatchSelection);
    EXPECT_FALSE(window->IsTimerRunning(timer::kMatchSelection));
    ASSERT_TRUE(
        test::ProcessEventsUntil([&] { return window->IsTimerRunning(timer::kMatchSelection); }));
    EXPECT_EQ(window->TimerInterval(timer::kMatchSelection), 5000);
    EXPECT_EQ(window->StatusIcon(), CImageFactory::kListFailedIcon);
    // Only the match list URL, in English, was asked for; the world names are requested only after
    // a good match list.
    const auto urls = fetcher_.Urls();
    ASSERT_EQ(urls.size(), 1u); // the world names are not asked for after a failure
    EXPECT_EQ(urls[0], "https://api.guildwars2.com/v1/wvw/matches.json?lang=en");
}

TEST_F(KorvaneDlgTest, LoadedMatchListSelectsTheHomeWorldsMatchAndSide) {
    // Home world 2104 is stored before the window is made, so the window selects its match on
    // load.
    QSettings(iniPath_, QSettings::IniFormat).setValue("General/Home Server", 2104);
    fetcher_.SetDefault({200, {}});
    // Both documents of the original service are served by URL substring; any other request gets
    // an empty 200.
    fetcher_.AnswerContaining("/v1/wvw/matches.json", {200, Fixture("matches-01.json")});
    fetcher_.AnswerContaining("/v1/world_names.json", {200, Fixture("world_names-en-01.json")});
    auto window = MakeWindow();
    window->OnTimer(timer::kMatchSelection);
    // Waits until the loaded match list has been applied to the selection.
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return window->Selection().MatchCount() > 0; }));

    EXPECT_FALSE(window->IsTimerRunning(timer::kMatchSelection));
    EXPECT_EQ(window->StatusIcon(), CImageFactory::kListReadyIcon);
    auto* matches = static_cast<QComboBox*>(window->Control(1045));
    auto* servers = static_cast<QComboBox*>(window->Control(1049));
    EXPECT_EQ(matches->count(), window->Selection().MatchCount());
    // One line per match and one line per world.
    EXPECT_EQ(servers->count(), static_cast<int>(window->Worlds().size()));
    // World 2104 is red in match 2-3, the first of the list.
    EXPECT_EQ(matches->currentIndex(), 0);
    EXPECT_TRUE(matches->currentText().startsWith("(2-3)  "));
    EXPECT_EQ(window->HomeSide(), 3);
    EXPECT_TRUE(static_cast<QPushButton*>(window->Control(1055))->isChecked());
    const QString red = static_cast<QLabel*>(window->Control(1048))->text();
    EXPECT_EQ(servers->currentText(), red);
    EXPECT_TRUE(window->windowTitle().startsWith("Velmora / "));
    EXPECT_TRUE(window->windowTitle().contains(red));

    // Choosing another match releases the home side.
    matches->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal is emitted by hand as a user's choice
    // would emit it. Picking another match resets the home side to 0 and unchecks the red button.
    emit matches->activated(1);
    EXPECT_EQ(window->HomeSide(), 0);
    EXPECT_EQ(static_cast<QPushButton*>(window->Control(1055))->text(), "Red ");
    EXPECT_FALSE(static_cast<QPushButton*>(window->Control(1055))->isChecked());
}

// After a good load, an answer that is not a match list (no status, an empty
// body, an error document, a page) is a failed load: both boxes keep their
// lines, the flame shows and the load is repeated.
TEST_F(KorvaneDlgTest, AFailedReloadKeepsBothBoxes) {
    fetcher_.AnswerContaining("/v1/wvw/matches.json", {200, Fixture("matches-01.json")});
    fetcher_.AnswerContaining("/v1/world_names.json", {200, Fixture("world_names-en-01.json")});
    auto window = MakeWindow();
    window->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return window->Selection().MatchCount() > 0; }));
    // Each request carries its own size limit: the match list's first, then the world names'.
    EXPECT_EQ(fetcher_.Limits(),
              (std::vector<std::size_t>{doclimit::kMatchList, doclimit::kWorldNames}));
    auto* matches = static_cast<QComboBox*>(window->Control(1045));
    auto* servers = static_cast<QComboBox*>(window->Control(1049));
    // Line counts after the good load; every failed case below must leave both counts unchanged.
    const int matchLines = matches->count();
    const int serverLines = servers->count();

    const QString unreachable = "Cannot reach api.guildwars2.com; trying again every 5 s";
    const QString unreadable =
        "The answer from api.guildwars2.com was no match list; trying again every 5 s";
    // Status 0 means no answer and gives the unreachable text. Any 200 body that is not a whole
    // match list gives the unreadable text, including the first 1000 characters of a good list.
    const struct {
        const char* what;
        int status;
        std::u16string body;
        QString says;
    } cases[] = {
        {"no status", 0, u"", unreachable},
        {"empty answer", 200, u"", unreadable},
        {"error document", 200, Fixture("error-world_names-01.json"), unreadable},
        {"page", 200, Fixture("error-notfound-01.html"), unreadable},
        {"cut short", 200, Fixture("matches-01.json").substr(0, 1000), unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the match list answer is replaced. ClearUrls lets the count show whether world
        // names were asked for after the failure.
        fetcher_.AnswerContaining("/v1/wvw/matches.json", {c.status, c.body});
        fetcher_.ClearUrls();
        window->OnTimer(timer::kMatchSelection);
        ASSERT_TRUE(test::ProcessEventsUntil(
            [&] { return window->IsTimerRunning(timer::kMatchSelection); }));
        EXPECT_EQ(window->TimerInterval(timer::kMatchSelection), 5000);
        EXPECT_EQ(window->StatusIcon(), CImageFactory::kListFailedIcon);
        EXPECT_EQ(window->Control(ctl::kStatusPicture)->toolTip(), c.says);
        EXPECT_EQ(matches->count(), matchLines);
        EXPECT_EQ(servers->count(), serverLines);
        EXPECT_EQ(fetcher_.Urls().size(), 1u) << "no world names after a failed match list";
    }
}

// Closing the window while the service holds the match list request open
// cancels the request instead of waiting for it.
TEST_F(KorvaneDlgTest, ClosingCancelsAMatchListLoadThatHangs) {
    // Hold keeps the request open until Release, so the load is still running when the window
    // closes.
    fetcher_.Hold();
    auto window = MakeWindow();
    window->OnTimer(timer::kMatchSelection);
    // Waits until the one request has actually started.
    ASSERT_TRUE(fetcher_.WaitForStarted(1));
    window->close();
    window.reset(); // returns only once the pool thread has let go of the fetcher
    // The answer is released only after the window is gone, so the destruction cannot have waited
    // for it.
    fetcher_.Release();
    // Exactly one request was made; nothing was retried during or after the close.
    EXPECT_EQ(fetcher_.Urls().size(), 1u);
}

// Settings accepted in the options dialog reach the running workers.
TEST_F(KorvaneDlgTest, AcceptedOptionsAreSentToTheWorkers) {
    // "Automatic" language: the workers get the language the window applies.
    QSettings(iniPath_, QSettings::IniFormat).setValue("General/Language", -1);
    // With the stored -1, the window applies English, which is what must reach the workers.
    auto window = MakeWindow();
    workers_.posted.clear();
    test::OnNextModalDialog([&](QDialog& dialog) {
        dialog.findChild<QSlider*>("ctl1065")->setValue(25);
        dialog.reject();
    });
    window->OpenOptions();
    EXPECT_TRUE(workers_.posted.empty()) << "a cancelled dialog sends nothing";

    test::OnNextModalDialog([&](QDialog& dialog) {
        dialog.findChild<QSlider*>("ctl1065")->setValue(25);
        dialog.accept();
    });
    window->OpenOptions();
    // Accepting posts settings to both workers, match details first and download second, each
    // carrying the new query time of 25.
    ASSERT_EQ(workers_.posted.size(), 2u);
    EXPECT_EQ(workers_.posted[0].workerMessage, kMsgMatchDetailsCommand);
    EXPECT_EQ(workers_.posted[0].command, matchcmd::kSettings);
    EXPECT_EQ(workers_.posted[1].workerMessage, kMsgDownloadCommand);
    EXPECT_EQ(workers_.posted[1].command, downloadcmd::kSettings);
    for (const auto& posted : workers_.posted) {
        EXPECT_TRUE(posted.hasSettings);
        EXPECT_EQ(posted.queryTime, 25);
        EXPECT_EQ(posted.language, 0) << "English, not the stored -1";
    }
}

TEST_F(KorvaneDlgTest, SnapshotsUpdateListsFieldsClocksAndLastClaim) {
    auto window = MakeWindow();
    // The clocks label is read before tracking starts, for comparison at the end.
    window->OnTimer(timer::kClocks);
    const QString trackingOff = static_cast<QLabel*>(window->Control(1063))->text();
    window->ToggleTracking();

    const TimeSec start = clock_.Now();
    // Reads the recorded match, timed at the clock's current second, with a resolver that keeps
    // guild ids only.
    auto base = CMatchDetailsReader::ReadDocument(Fixture("match_details-01.json"), start,
                                                  *std::make_unique<CIdOnlyGuildResolver>());
    ASSERT_NE(base, nullptr);
    CReport first;
    first.code = report::kSnapshot;
    // A copy is sent, so that base stays available for building the next snapshot.
    first.snapshot = std::make_unique<CWvWMatch>(*base);
    window->OnReport(std::move(first));
    // Green's score and points per tick in the recorded document (the points
    // counted by hand: 5 camps and 2 towers at home, 45; a camp and a tower,
    // 15; 3 camps, 15; a camp and a keep, 30).
    EXPECT_EQ(static_cast<QLineEdit*>(window->Control(1003))->text(), "319075");
    EXPECT_EQ(static_cast<QLineEdit*>(window->Control(1018))->text(), "105");
    // An applied snapshot turns the status icon to kDone.
    EXPECT_EQ(window->StatusIcon(), icon::kDone);

    // The next snapshot: objective 38 changes hands and is claimed.
    clock_.Advance(10);
    auto changed = std::make_unique<CWvWMatch>(*base);
    changed->snapshotTime = clock_.Now();
    // Objective 38 goes to red, or to green if it was red already, and gets a guild, so the window
    // sees a capture with a claim.
    CWvWObjective& objective = changed->objectives[38];
    objective.owner = objective.owner == kTeamRed ? kTeamGreen : kTeamRed;
    objective.guildId = u"4BBB52AA-D768-4FC6-8EDE-C299F2822F0F";
    objective.guildTag = u"KRV";
    objective.guildName = u"Korvane Wardens";
    const int newOwner = objective.owner;
    CReport second;
    second.code = report::kSnapshot;
    second.snapshot = std::move(changed);
    window->OnReport(std::move(second));

    CClaimListCtrl* claims = window->ClaimsList();
    ASSERT_GE(claims->topLevelItemCount(), 1);
    // The newest claim is on top. It holds id 38, a 05:00 countdown, the objective's name, the
    // tag, and an owner picture of 16 plus the new owner's team number.
    QTreeWidgetItem* top = claims->topLevelItem(0);
    EXPECT_EQ(CClaimListCtrl::RowData(top), 38);
    EXPECT_EQ(top->text(0), "05:00");
    EXPECT_EQ(top->text(4), window->ObjectivesList()->FindRowByData(38)->text(3));
    EXPECT_EQ(top->text(5), "KRV");
    EXPECT_EQ(CClaimListCtrl::CellImage(top, 3), 16 + newOwner);
    // The objectives row for 38 takes the same owner picture, tag and guild name, and the
    // last-claim panel shows them too.
    QTreeWidgetItem* row = window->ObjectivesList()->FindRowByData(38);
    EXPECT_EQ(CClaimListCtrl::CellImage(row, 2), 16 + newOwner);
    EXPECT_EQ(row->text(4), "KRV");
    EXPECT_EQ(row->text(5), "Korvane Wardens");
    EXPECT_EQ(static_cast<QLabel*>(window->Control(1038))->text(), "KRV");
    EXPECT_EQ(static_cast<QLabel*>(window->Control(1037))->text(), "Korvane Wardens");
    EXPECT_EQ(static_cast<QLabel*>(window->Control(1039))->text(), row->text(3));
    // A claim starts the countdown timer.
    EXPECT_TRUE(window->IsTimerRunning(timer::kCountdown));

    // A minute and a bit later the countdown has moved on, in the second minute.
    clock_.Advance(61);
    // 61 s after the claim, the countdown that started at 05:00 shows 03:59 (300 − 61 = 239 s) and
    // its cell picture becomes 22.
    window->OnTimer(timer::kCountdown);
    EXPECT_EQ(claims->topLevelItem(0)->text(0), "03:59");
    EXPECT_EQ(CClaimListCtrl::CellImage(claims->topLevelItem(0), 0), 22);
    // Once tracking runs, the clocks label differs from the text read before it started.
    window->OnTimer(timer::kClocks);
    EXPECT_NE(static_cast<QLabel*>(window->Control(1063))->text(), trackingOff);
}

TEST_F(KorvaneDlgTest, ChartPlacesShowTheChartModelAndTheSplitButtonSwitchesItsPeriod) {
    auto window = MakeWindow();
    // Every chart id has a CChartWidget at the control with the same id.
    for (int id : chart::kAll) {
        auto* place = qobject_cast<CChartWidget*>(window->Control(id));
        ASSERT_NE(place, nullptr) << id;
        EXPECT_EQ(place->ControlId(), id);
    }
    window->ToggleTracking();
    auto base = CMatchDetailsReader::ReadDocument(Fixture("match_details-01.json"), clock_.Now(),
                                                  *std::make_unique<CIdOnlyGuildResolver>());
    ASSERT_NE(base, nullptr);
    CReport snapshot;
    snapshot.code = report::kSnapshot;
    snapshot.snapshot = std::move(base);
    window->OnReport(std::move(snapshot));
    // One snapshot while tracking gives every chart at least one series.
    for (int id : chart::kAll) {
        EXPECT_FALSE(window->Charts().Find(id)->series.empty()) << id;
    }

    // The split score chart's first title, checked as the split button switches between total and
    // hourly.
    auto title = [&] { return window->Charts().Find(chart::kSplitScore)->titles.at(0).text; };
    auto picture = [&] {
        return static_cast<QToolButton*>(window->Control(1107))->icon().pixmap(18, 16).toImage();
    };
    using EButton = CImageFactory::EButton;
    auto* split = static_cast<QToolButton*>(window->Control(1107));
    EXPECT_EQ(title(), u"Split Score (Objectives/Kills)");
    // Each click toggles both the chart's period and the button's picture.
    split->click();
    EXPECT_EQ(title(), u"Split Score Hourly (Objectives/Kills)");
    EXPECT_EQ(picture(), CImageFactory::Button(EButton::SplitHourly).toImage());
    split->click();
    EXPECT_EQ(title(), u"Split Score (Objectives/Kills)");
    EXPECT_EQ(picture(), CImageFactory::Button(EButton::SplitTotal).toImage());
}

// Guild names, tags and world names come from the web. A name that looks
// like markup is shown as it is written, in the last-claim panel, the world
// labels and the home side's popup.
constexpr const char16_t* kMarkupName = u"<img src=x><b>bold</b>";

// Reads the recorded match document, timed at the given second, keeping only guild ids.
std::unique_ptr<CWvWMatch> ReadBase(TimeSec time) {
    CIdOnlyGuildResolver guilds;
    return CMatchDetailsReader::ReadDocument(Fixture("match_details-01.json"), time, guilds);
}

// Wraps a snapshot in a report and hands it to the window, as a worker's report would arrive.
void Feed(CKorvaneDlg& window, std::unique_ptr<CWvWMatch> snapshot) {
    CReport report;
    report.code = report::kSnapshot;
    report.snapshot = std::move(snapshot);
    window.OnReport(std::move(report));
}

TEST_F(KorvaneDlgTest, HomeSideEventsUpdateNoticeAndSiegeWarningOpenStackedPopups) {
    auto window = MakeWindow();
    CPopupManager& popups = window->Popups();
    // Red is set as the home side on the engine directly, so popups follow red's gains and losses.
    window->Engine().SetHomeSide(kTeamRed);
    window->ToggleTracking();
    auto base = ReadBase(clock_.Now());
    ASSERT_NE(base, nullptr);
    // The first snapshot only sets the starting state and opens no popup.
    Feed(*window, std::make_unique<CWvWMatch>(*base));
    EXPECT_TRUE(popups.OpenPopups().empty());

    // Objective 38 goes to the home side (red) or leaves it, claimed by a
    // guild whose name is markup.
    clock_.Advance(10);
    auto changed = std::make_unique<CWvWMatch>(*base);
    changed->snapshotTime = clock_.Now();
    CWvWObjective& objective = changed->objectives[38];
    // won is true when 38 was not red: it then turns red and counts as won; otherwise it goes to
    // green and counts as lost.
    const bool won = objective.owner != kTeamRed;
    objective.owner = won ? kTeamRed : kTeamGreen;
    objective.guildId = u"4BBB52AA-D768-4FC6-8EDE-C299F2822F0F";
    objective.guildTag = u"<b>";
    objective.guildName = kMarkupName;
    Feed(*window, std::move(changed));

    // Exactly one popup opens. Its name and tag hold the markup text unchanged, and its message is
    // the objective's name.
    ASSERT_EQ(popups.OpenPopups().size(), 1u);
    const CPopupWnd& event = *popups.OpenPopups()[0];
    EXPECT_EQ(event.Look().caption, won ? u"Won" : u"Lost");
    EXPECT_EQ(event.Content().name, kMarkupName);
    EXPECT_EQ(event.Content().tag, u"<b>");
    EXPECT_EQ(event.Content().message, window->Engine().State().objectives[38].name);
    // The three last-claim labels use plain text, so the markup name shows as its own characters.
    for (int id : {1037, 1038, 1039}) {
        EXPECT_EQ(static_cast<QLabel*>(window->Control(id))->textFormat(), Qt::PlainText) << id;
    }
    EXPECT_EQ(static_cast<QLabel*>(window->Control(1037))->text(), QString::fromUtf16(kMarkupName));
    EXPECT_EQ(static_cast<QLabel*>(window->Control(1038))->text(), "<b>");

    // A version text with markup, then two siege warnings that pack a place in the upper 16 bits
    // and the minutes in the lower 16. Place 89 is unknown and opens nothing.
    CReport update;
    update.code = report::kNewVersion;
    update.text = std::make_unique<std::u16string>(u"1.8.0<br>");
    window->OnReport(std::move(update));
    window->OnReport(CReport::Value(report::kSiegeWarning, (80 << 16) | 15));
    window->OnReport(CReport::Value(report::kSiegeWarning, (89 << 16) | 15)); // no such place
    // Three popups in order: the event, the version notice and the one siege warning.
    ASSERT_EQ(popups.OpenPopups().size(), 3u);
    const CPopupWnd& notice = *popups.OpenPopups()[1];
    EXPECT_EQ(notice.Look().caption, u"NEW Version available !");
    // The version text is kept as written inside the message, and the notice is marked as linked.
    EXPECT_EQ(notice.Content().message, u"New Version 1.8.0<br> available");
    EXPECT_TRUE(notice.Content().linked);
    const CPopupWnd& siege = *popups.OpenPopups()[2];
    EXPECT_EQ(siege.Look().caption, u"Siege Refresh Warning !");
    EXPECT_EQ(siege.Content().message, u"Siege expires in 15 Minutes");
    EXPECT_EQ(siege.Content().lastLine, u"Citadel (Blue)");
    // Every pair of open popups is checked for overlap, so the popups stack instead of covering
    // each other.
    for (const CPopupWnd* a : popups.OpenPopups()) {
        EXPECT_TRUE(a->isVisible());
        for (const CPopupWnd* b : popups.OpenPopups()) {
            EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()));
        }
    }

    // Closing the window closes them all.
    window->close();
    EXPECT_TRUE(popups.OpenPopups().empty());
}

TEST_F(KorvaneDlgTest, WorldNamesThatLookLikeMarkupAreShownAsWritten) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("General/Home Server", 2104);
    auto window = MakeWindow();
    std::u16string worlds = Fixture("world_names-en-01.json");
    const std::u16string name = u"Vizunah Square [FR]";
    // Swaps one world name in the document for the markup text, so the label of world 2104's side
    // shows it.
    worlds.replace(worlds.find(name), name.size(), u"<img src=x><b>bold</b>");
    CMatchListDocuments documents;
    documents.matches = Fixture("matches-01.json");
    documents.worlds = worlds;
    // The documents are applied directly, without the fetcher, and the result must be above 0.
    ASSERT_GT(window->ApplyMatchListDocuments(documents), 0);
    // World 2104 is red in the first match.
    auto* red = static_cast<QLabel*>(window->Control(1048));
    EXPECT_EQ(red->textFormat(), Qt::PlainText);
    EXPECT_EQ(red->text(), QString::fromUtf16(kMarkupName));
    // The other labels that show world or match names use plain text as well.
    for (int id : {1046, 1047, 1057, 1063, 1108}) {
        EXPECT_EQ(static_cast<QLabel*>(window->Control(id))->textFormat(), Qt::PlainText) << id;
    }
}

// The match log's name is made of world names; the message about a log that
// cannot be opened shows them as written.
TEST_F(KorvaneDlgTest, MatchLogFailureMessageIsPlainText) {
    // A file where the logs folder should be: the log cannot be opened.
    const std::filesystem::path notAFolder = folder_ / "<b>logs";
    // A file sits where the logs folder should be, so the match log cannot be opened.
    std::ofstream(notAFolder) << "x";
    auto window = MakeWindow();
    COptions edited = window->Settings();
    // Match logging is turned on with that folder, and starting tracking then tries to open the
    // log.
    edited.logMatch = 1;
    edited.logsFolder = notAFolder.u16string();
    window->AcceptSettings(edited);
    window->ToggleTracking();
    // The failure message box is a child of the window; its text is plain, so the world names in
    // it appear as written.
    auto* box = window->findChild<QMessageBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_TRUE(box->text().startsWith("The data file could not be opened Error: "));
    box->close();
}

// The notify duration of the options dialog applies to the next popup.
TEST_F(KorvaneDlgTest, AcceptedNotifyDurationAppliesToTheNextPopup) {
    auto window = MakeWindow();
    COptions edited = window->Settings();
    edited.notifyDuration = 12;
    // A duration of 12 seconds; the next popup's display time must be 12000 ms.
    window->AcceptSettings(edited);
    window->Popups().ShowNotification(3, u"Overlook", 1);
    ASSERT_EQ(window->Popups().OpenPopups().size(), 1u);
    EXPECT_EQ(window->Popups().OpenPopups()[0]->Look().displayMs, 12000);
}

// A popup dragged elsewhere moves the anchor; it is stored when the window
// closes and the next run's popups show up there.
TEST_F(KorvaneDlgTest, DraggedPopupAnchorIsStoredAtCloseAndUsedAfterARestart) {
    QPoint anchor;
    {
        auto window = MakeWindow();
        window->Popups().ShowNotification(10, u"Overlook", 1);
        CPopupWnd& popup = *window->Popups().OpenPopups()[0];
        test::Drag(popup, QPoint(30, 60), QPoint(-200, -150));
        // The anchor is the point just past the popup's bottom-right corner, which is what gets
        // stored as NotifyX and NotifyY.
        anchor = popup.geometry().bottomRight() + QPoint(1, 1);
        window->close();
    }
    EXPECT_EQ(Stored("Screen/NotifyX").toInt(), anchor.x());
    EXPECT_EQ(Stored("Screen/NotifyY").toInt(), anchor.y());

    auto reopened = MakeWindow();
    // With the stored anchor, the next run's popup ends just before that point.
    reopened->Popups().ShowNotification(-1, u"Overlook", 1);
    const CPopupWnd& next = *reopened->Popups().OpenPopups()[0];
    EXPECT_EQ(next.geometry().bottomRight() + QPoint(1, 1), anchor);
}

TEST_F(KorvaneDlgTest, WindowMenuOpensTheAboutBoxWithTheVersion) {
    auto window = MakeWindow();
    // The About action is found by object name and must be among the window's own actions.
    auto* about = window->findChild<QAction*>("aboutAction");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->text(), "&About Velmora ...");
    EXPECT_TRUE(window->actions().contains(about));
    QString shown;
    bool plain = false;
    // The version label is read inside the modal dialog, before it is accepted and closed.
    test::OnNextModalDialog([&](QDialog& dialog) {
        if (auto* version = dialog.findChild<QLabel*>("ctl1067")) {
            shown = version->text();
            plain = version->textFormat() == Qt::PlainText;
        }
        dialog.accept();
    });
    about->trigger();
    EXPECT_EQ(shown, "Velmora  Ver. 1.7.4");
    EXPECT_TRUE(plain);
}

// The recorded overview as the service gives it since the teams: each side's
// all_worlds leads with its team (those of the 2025 match, on 2-3).
std::u16string TeamOverview() {
    auto overview = nlohmann::json::parse(test::ReadV2Fixture("matches-overview-01.json"));
    // Match index 2 of the overview gets a team id at the front of each side's all_worlds list:
    // 12014 for red, 12006 for blue, 12007 for green.
    auto& sides = overview[2]["all_worlds"];
    sides["red"].insert(sides["red"].begin(), 12014);
    sides["blue"].insert(sides["blue"].begin(), 12006);
    sides["green"].insert(sides["green"].begin(), 12007);
    // Dumped back to JSON text and decoded to UTF-16, the form the fetcher serves.
    return FromUtf8(overview.dump());
}

TEST_F(KorvaneDlgTest, CurrentServiceListsNameTheTeamsAndFindTheHomeTeamsMatch) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v2");
    // Home 12006 is a team id, and it leads blue's list in the edited match.
    QSettings(iniPath_, QSettings::IniFormat).setValue("General/Home Server", 12006);
    QSettings(iniPath_, QSettings::IniFormat).setValue("General/Language", 0);
    fetcher_.SetDefault({200, {}});
    fetcher_.AnswerContaining("/v2/wvw/matches/overview", {200, TeamOverview()});
    fetcher_.AnswerContaining("/v2/worlds", {200, Fixture2("worlds-01.json")});
    auto window = MakeWindow();
    window->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return window->Selection().MatchCount() > 0; }));

    // Exactly two requests, the overview and then the worlds, in English because language 0 is
    // stored.
    EXPECT_EQ(fetcher_.Urls(), (std::vector<std::string>{
                                   "https://api.guildwars2.com/v2/wvw/matches/overview?ids=all",
                                   "https://api.guildwars2.com/v2/worlds?ids=all&lang=en"}));
    EXPECT_EQ(window->Selection().MatchCount(), 9);
    auto* matches = static_cast<QComboBox*>(window->Control(ctl::kMatchCombo));
    auto* homes = static_cast<QComboBox*>(window->Control(ctl::kHomeWorldCombo));
    // Teams first (27), then the legacy worlds (51).
    EXPECT_EQ(homes->count(), 78);
    EXPECT_EQ(homes->itemText(0), "Moogooloo");
    // The home team is selected by its name, its match is current, and blue is side 2.
    EXPECT_EQ(homes->currentText(), "Palawadan");
    EXPECT_EQ(matches->currentText(), "(2-3)  Bloodstone Gulch vs Palawadan vs Great House Aviary");
    EXPECT_EQ(window->HomeSide(), 2);
    EXPECT_TRUE(window->windowTitle().startsWith(
        "Velmora / Bloodstone Gulch vs Palawadan vs Great House Aviary   "))
        << window->windowTitle().toStdString();

    // The options offer every team and world as home.
    int offered = 0;
    test::OnNextModalDialog([&](QDialog& dialog) {
        // The home server box in the options dialog offers the same 78 entries as the window.
        offered = dialog.findChild<QComboBox*>("ctl1066")->count();
        dialog.reject();
    });
    window->OpenOptions();
    EXPECT_EQ(offered, 78);
}

// The same on the current service: after a good load, an answer that is not a
// match list keeps both boxes and is asked for again.
TEST_F(KorvaneDlgTest, AFailedReloadOnTheCurrentServiceKeepsBothBoxes) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v2");
    fetcher_.AnswerContaining("/v2/wvw/matches/overview", {200, TeamOverview()});
    fetcher_.AnswerContaining("/v2/worlds", {200, Fixture2("worlds-01.json")});
    auto window = MakeWindow();
    window->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return window->Selection().MatchCount() > 0; }));
    EXPECT_EQ(fetcher_.Limits(),
              (std::vector<std::size_t>{doclimit::kV2MatchOverview, doclimit::kV2Worlds}));
    auto* matches = static_cast<QComboBox*>(window->Control(ctl::kMatchCombo));
    auto* homes = static_cast<QComboBox*>(window->Control(ctl::kHomeWorldCombo));
    const int matchLines = matches->count();
    const int homeLines = homes->count();

    // Besides the cases above, an empty JSON list and half of a good overview also count as failed
    // loads.
    const std::u16string overview = TeamOverview();
    const struct {
        const char* what;
        int status;
        std::u16string body;
    } cases[] = {
        {"no status", 0, u""},
        {"empty answer", 200, u""},
        {"empty list", 200, u"[]"},
        {"error document", 200, u"{\"text\":\"too many requests\"}"},
        {"page", 200, Fixture("error-notfound-01.html")},
        {"cut short", 200, overview.substr(0, overview.size() / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fetcher_.AnswerContaining("/v2/wvw/matches/overview", {c.status, c.body});
        fetcher_.ClearUrls();
        window->OnTimer(timer::kMatchSelection);
        ASSERT_TRUE(test::ProcessEventsUntil(
            [&] { return window->IsTimerRunning(timer::kMatchSelection); }));
        EXPECT_EQ(window->TimerInterval(timer::kMatchSelection), 5000);
        EXPECT_EQ(window->StatusIcon(), CImageFactory::kListFailedIcon);
        EXPECT_EQ(matches->count(), matchLines);
        EXPECT_EQ(homes->count(), homeLines);
        EXPECT_EQ(fetcher_.Urls().size(), 1u) << "no world names after a failed match list";
    }
}

TEST_F(KorvaneDlgTest, ARateLimitedMatchListIsAskedForAgainAfterAMinute) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v2");
    fetcher_.SetDefault({429, {}});
    auto window = MakeWindow();
    window->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(
        test::ProcessEventsUntil([&] { return window->IsTimerRunning(timer::kMatchSelection); }));
    // A 429 answer waits 60000 ms before the next try, instead of the 5000 ms used after other
    // failures.
    EXPECT_EQ(window->TimerInterval(timer::kMatchSelection), 60000);
    EXPECT_EQ(window->StatusIcon(), CImageFactory::kListFailedIcon);
}

TEST_F(KorvaneDlgTest, ProtocolFromTheCommandLineIsNeverStoredButADialogChoiceIs) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v2");
    // The command-line protocol replaces the stored v2 with V1 for this run only.
    overrideProtocol_ = EServiceProtocol::V1;
    auto window = MakeWindow();
    EXPECT_EQ(window->Settings().protocol, EServiceProtocol::V1);
    window->Timers().StopTimer(timer::kMatchSelection);

    // Accepting options with the protocol unchanged keeps v2 stored and V1 running, and starts no
    // reload.
    COptions edited = window->Settings();
    edited.sound = 2;
    window->AcceptSettings(edited);
    EXPECT_EQ(Stored("Network/Protocol").toString(), "v2");
    EXPECT_EQ(window->Settings().protocol, EServiceProtocol::V1);
    EXPECT_FALSE(window->IsTimerRunning(timer::kMatchSelection));

    // Another service chosen in the options: stored, and the lists reload.
    edited.protocol = EServiceProtocol::V2;
    // A real change of protocol is stored and reloads the lists; switching back to V1 then stores
    // v1, which shows the dialog's choice is written.
    window->AcceptSettings(edited);
    EXPECT_EQ(Stored("Network/Protocol").toString(), "v2");
    EXPECT_TRUE(window->IsTimerRunning(timer::kMatchSelection));
    edited.protocol = EServiceProtocol::V1;
    window->AcceptSettings(edited);
    EXPECT_EQ(Stored("Network/Protocol").toString(), "v1");
}

TEST_F(KorvaneDlgTest, BattleMapRectanglesAreKeptForThePositionLink) {
    auto window = MakeWindow();
    EXPECT_TRUE(window->BattleMaps().Maps().empty());
    CReport report;
    report.code = report::kBattleMaps;
    // A one-map document: map 1099 with a map rect from -10 to 10 and a continent rect from 0 to
    // 20, so continentRect.x2 is 20.
    report.battleMaps = std::make_unique<CV2MapRects>(
        *CV2MapRects::ReadDocument(R"([{"id":1099,"map_rect":[[-10,-10],[10,10]],)"
                                   R"("continent_rect":[[0,0],[20,20]]}])"));
    window->OnReport(std::move(report));
    ASSERT_NE(window->BattleMaps().Find(1099), nullptr);
    EXPECT_EQ(window->BattleMaps().Find(1099)->continentRect.x2, 20);
}

TEST_F(KorvaneDlgTest, AFrozenServiceShowsTheStalePictureAndSaysSince) {
    auto window = MakeWindow();
    window->ToggleTracking();
    auto* status = window->Control(ctl::kStatusPicture);
    auto base = CMatchDetailsReader::ReadDocument(Fixture("match_details-01.json"), clock_.Now(),
                                                  *std::make_unique<CIdOnlyGuildResolver>());
    ASSERT_NE(base, nullptr);
    // Five identical snapshots a minute apart make the window treat the service as frozen and show
    // the stale picture.
    for (int poll = 0; poll < 5; ++poll) {
        CReport same;
        same.code = report::kSnapshot;
        same.snapshot = std::make_unique<CWvWMatch>(*base);
        window->OnReport(std::move(same));
        clock_.Advance(60);
    }
    EXPECT_EQ(window->StatusIcon(), icon::kStale);
    EXPECT_TRUE(status->toolTip().startsWith("No change from the service since "))
        << status->toolTip().toStdString();

    // A single changed owner brings the icon back to kDone and drops the stale text from the
    // tooltip.
    auto moved = std::make_unique<CWvWMatch>(*base);
    moved->objectives[38].owner = moved->objectives[38].owner == kTeamRed ? kTeamGreen : kTeamRed;
    CReport report;
    report.code = report::kSnapshot;
    report.snapshot = std::move(moved);
    window->OnReport(std::move(report));
    EXPECT_EQ(window->StatusIcon(), icon::kDone);
    EXPECT_FALSE(status->toolTip().startsWith("No change from the service"));
}

} // namespace
} // namespace velmora
