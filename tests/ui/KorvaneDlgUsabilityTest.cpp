// How the main window behaves for a player: keys, selection, texts, size.
#include "RecordingWorkers.h"
#include "UiTestApp.h"
#include "support/FakeFetcher.h"
#include "support/Fixtures.h"
#include "ui/ClaimListCtrl.h"
#include "ui/KorvaneDlg.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"
#include "ui/dashboard/DashboardTimerSet.h"
#include "ui/map/WvWMapDlg.h"
#include "ui/siege/SiegeResetDlg.h"

#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/model/GuildResolver.h"
#include "core/model/MatchDetailsReader.h"
#include "core/selection/MatchSelection.h"
#include "core/text/Utf8Decoder.h"
#include "core/time/Clock.h"
#include "core/tracking/DashboardEngine.h"
#include "core/tracking/ObjectiveListView.h"
#include "platform/QSettingsProfile.h"
#include "ui/popups/PopupManager.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>
#include <map>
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

// The menu bar holds every command of the buttons with its key; each entry
// does what its button does.
TEST_F(KorvaneDlgUsabilityTest, TheMenuBarHoldsTheCommandsWithTheirKeys) {
    auto window = MakeWindow();
    struct CEntry {
        const char* menu;
        const char* action;
        QKeySequence keys;
    };
    const CEntry entries[] = {
        {"fileMenu", "quitAction", QKeySequence("Ctrl+Q")},
        {"viewMenu", "mapAction", QKeySequence("Ctrl+M")},
        {"viewMenu", "siegeAction", QKeySequence("Ctrl+T")},
        {"viewMenu", "rankingsAction", QKeySequence("Ctrl+R")},
        {"toolsMenu", "trackingAction", QKeySequence("Ctrl+Space")},
        {"toolsMenu", "optionsAction", QKeySequence("Ctrl+,")},
        {"helpMenu", "aboutAction", QKeySequence()},
    };
    auto* bar = window->findChild<QMenuBar*>("menuBar");
    ASSERT_NE(bar, nullptr);
    QStringList titles;
    for (QAction* top : bar->actions()) {
        titles << top->text();
    }
    EXPECT_EQ(titles, QStringList({"&File", "&View", "&Tools", "&Help"}));
    for (const CEntry& entry : entries) {
        auto* menu = window->findChild<QMenu*>(entry.menu);
        ASSERT_NE(menu, nullptr) << entry.menu;
        auto* action = window->findChild<QAction*>(entry.action);
        ASSERT_NE(action, nullptr) << entry.action;
        EXPECT_TRUE(menu->actions().contains(action)) << entry.action;
        EXPECT_EQ(action->shortcut(), entry.keys) << entry.action;
        EXPECT_FALSE(action->text().isEmpty()) << entry.action;
    }
    window->findChild<QAction*>("trackingAction")->trigger();
    EXPECT_TRUE(window->IsTracking());
    window->findChild<QAction*>("siegeAction")->trigger();
    EXPECT_TRUE(window->SiegeWindow()->isVisible());
}

// The key that opens a window closes it again, pressed in that window; the
// map window opens in front; the tracking key works from the map window too.
TEST_F(KorvaneDlgUsabilityTest, TheKeyThatOpensAWindowClosesItAgain) {
    auto window = MakeWindow();
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
    CWvWMapDlg* map = window->MapWindow();
    ASSERT_TRUE(map->isVisible());
    // It comes up over the dashboard, the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(map));
    QTest::keyClick(map, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(window->IsTracking());
    QTest::keyClick(map, Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(map->isVisible());

    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    CSiegeResetDlg* siege = window->SiegeWindow();
    ASSERT_TRUE(siege->isVisible());
    QApplication::setActiveWindow(siege);
    ASSERT_TRUE(QTest::qWaitForWindowActive(siege));
    QTest::keyClick(siege, Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(siege->isVisible());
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

std::unique_ptr<CWvWMatch> RecordedSnapshot(TimeSec now) {
    return CMatchDetailsReader::ReadDocument(
        CUtf8Decoder::Decode(test::ReadFixture("match_details-01.json")), now,
        *std::make_unique<CIdOnlyGuildResolver>());
}

// Each objective's map stands beside its name; the "#" column says what it
// counts; a snapshot's changes leave the reader's scroll place and chosen row
// where they were.
TEST_F(KorvaneDlgUsabilityTest, TheObjectivesListNamesTheMapAndKeepsTheReadersPlace) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v1");
    auto window = MakeWindow();
    window->show();
    window->ToggleTracking();
    CReport first;
    first.code = report::kSnapshot;
    first.snapshot = RecordedSnapshot(clock_.Now());
    ASSERT_NE(first.snapshot, nullptr);
    window->OnReport(std::move(first));

    CClaimListCtrl* list = window->ObjectivesList();
    QHeaderView* header = list->header();
    const int mapColumn = IObjectiveListView::kMapColumn;
    EXPECT_EQ(header->visualIndex(mapColumn), header->visualIndex(3) + 1);
    EXPECT_EQ(list->headerItem()->text(mapColumn), "Map");
    EXPECT_FALSE(list->headerItem()->toolTip(6).isEmpty());
    const auto& objectives = window->Engine().State().objectives;
    const std::map<int, QString> shortLabels = {{1, "GBL"}, {2, "BBL"}, {3, "RBL"}, {4, "EBG"}};
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        const int map = objectives[static_cast<std::size_t>(CClaimListCtrl::RowData(item))].map;
        ASSERT_TRUE(shortLabels.count(map)) << row;
        EXPECT_EQ(item->text(mapColumn), shortLabels.at(map)) << row;
    }

    // The reader scrolls to the end and picks a row; every objective then
    // changes hands.
    QScrollBar* bar = list->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QTreeWidgetItem* chosen = list->topLevelItem(list->topLevelItemCount() - 2);
    list->setCurrentItem(chosen);
    const int place = bar->value();
    clock_.Advance(10);
    CReport second;
    second.code = report::kSnapshot;
    second.snapshot = RecordedSnapshot(clock_.Now());
    for (CWvWObjective& objective : second.snapshot->objectives) {
        objective.owner = objective.owner == 0 ? 0 : 1 + objective.owner % 3;
    }
    window->OnReport(std::move(second));
    QApplication::processEvents();
    EXPECT_FALSE(list->findItems("0001", Qt::MatchExactly, 6).isEmpty());
    EXPECT_EQ(bar->value(), place);
    EXPECT_EQ(list->currentItem(), chosen);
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

std::u16string Fixture(const std::string& name) {
    return CUtf8Decoder::Decode(test::ReadFixture(name));
}

// Each failed match list load says what went wrong in the status picture's
// tooltip and the match box; the list arriving clears both.
TEST_F(KorvaneDlgUsabilityTest, AFailedLoadSaysWhatWentWrongUntilTheListArrives) {
    QSettings(iniPath_, QSettings::IniFormat).setValue("Network/Protocol", "v1");
    const std::u16string twoMatches =
        u"{\"wvw_matches\":[{\"wvw_match_id\":\"1-1\",\"red_world_id\":1,"
        u"\"blue_world_id\":2,\"green_world_id\":7,\"start_time\":\"\",\"end_time\":\"\"}]}";
    struct CCase {
        int status;
        std::u16string body;
        const char* says;
    };
    const CCase cases[] = {
        {0, u"", "Cannot reach api.guildwars2.com; trying again every 5 s"},
        {503, u"", "The service answered 503; trying again every 5 s"},
        {-1, u"", "The answer from api.guildwars2.com broke off; trying again every 5 s"},
        {429, u"", "The service asks for fewer requests (429); trying again in 60 s"},
        {200, twoMatches, "The match list is incomplete; trying again every 5 s"},
    };
    auto window = MakeWindow();
    auto* status = window->Control(ctl::kStatusPicture);
    auto* matches = static_cast<QComboBox*>(window->Control(ctl::kMatchCombo));
    const QString quiet = status->toolTip();
    EXPECT_FALSE(quiet.isEmpty());
    for (const CCase& item : cases) {
        fetcher_.SetDefault({item.status, item.body});
        window->Timers().StopTimer(timer::kMatchSelection);
        window->OnTimer(timer::kMatchSelection);
        ASSERT_TRUE(test::ProcessEventsUntil([&] {
            return window->IsTimerRunning(timer::kMatchSelection);
        })) << item.says;
        EXPECT_EQ(status->toolTip(), item.says);
        EXPECT_EQ(matches->placeholderText(), item.says);
        EXPECT_EQ(matches->toolTip(), item.says);
        window->OnTimer(timer::kClocks);
        EXPECT_EQ(static_cast<QLabel*>(window->Control(ctl::kTimeLeftLabel))->text(),
                  "No Match Active");
    }

    fetcher_.AnswerContaining("/v1/wvw/matches.json", {200, Fixture("matches-01.json")});
    fetcher_.AnswerContaining("/v1/world_names.json", {200, Fixture("world_names-en-01.json")});
    window->Timers().StopTimer(timer::kMatchSelection);
    window->OnTimer(timer::kMatchSelection);
    ASSERT_TRUE(test::ProcessEventsUntil([&] { return window->Selection().MatchCount() > 0; }));
    EXPECT_EQ(status->toolTip(), quiet);
    EXPECT_EQ(matches->placeholderText(), "Select Match");
    // The chosen match's line, longer than the box, is read whole in the tooltip.
    EXPECT_TRUE(matches->currentText().startsWith("(1-7)  ")) << matches->currentText();
    EXPECT_EQ(matches->toolTip(), matches->currentText());
}

// Every control the player sees says what it is: a tooltip of its own, never
// the program's name, no two alike (the zoom arrows included).
TEST_F(KorvaneDlgUsabilityTest, EveryVisibleControlHasATooltipOfItsOwn) {
    auto window = MakeWindow();
    window->show();
    window->OnReport(CReport::Value(report::kNewVersion, 0));
    std::map<QString, QString> owners;
    int checked = 0;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const bool named = control->objectName().startsWith("ctl");
        const bool arrow =
            control->parentWidget() && control->parentWidget()->objectName() == "ctl1091";
        if ((!named && !arrow) || !control->isVisible()) {
            continue;
        }
        const QString name = arrow ? "ctl1091/" + control->objectName() : control->objectName();
        const QString tip = control->toolTip();
        EXPECT_FALSE(tip.isEmpty()) << name;
        EXPECT_NE(tip, "Velmora") << name;
        const auto [place, fresh] = owners.emplace(tip, name);
        EXPECT_TRUE(fresh || tip.isEmpty())
            << name << " shares \"" << tip << "\" with " << place->second;
        ++checked;
    }
    // Fifty-odd controls and the two zoom arrows.
    EXPECT_GE(checked, 50);
    EXPECT_TRUE(owners.count("Zoom: the previous map") && owners.count("Zoom: the next map"));
}

// The visible template controls by name with their places on the canvas.
std::map<QString, QRect> Places(const CKorvaneDlg& window) {
    std::map<QString, QRect> places;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->objectName().startsWith("ctl") && control->isVisible()) {
            places[control->objectName()] = control->geometry();
        }
    }
    return places;
}

std::set<std::pair<QString, QString>> Overlaps(const std::map<QString, QRect>& places) {
    std::set<std::pair<QString, QString>> overlaps;
    for (auto a = places.begin(); a != places.end(); ++a) {
        for (auto b = std::next(a); b != places.end(); ++b) {
            if (a->second.intersects(b->second)) {
                overlaps.emplace(a->first, b->first);
            }
        }
    }
    return overlaps;
}

// The canvas gets size; the menu bar sits above it.
void ResizeAndSettle(CKorvaneDlg& window, QSize size) {
    window.resize(size + window.DefaultSize() - CControlPlacer::DefaultSize());
    window.layout()->activate();
    QApplication::processEvents();
}

// 607 x 463 template units at 1.5 x 1.625 pixels each; the lists, charts and
// mini map band (413 units high) may shrink to 75 %; the top row needs the
// full width.
TEST_F(KorvaneDlgUsabilityTest, DefaultAndMinimumSizes) {
    EXPECT_EQ(CControlPlacer::DefaultSize(), QSize(911, 752));
    EXPECT_EQ(CControlPlacer::MinimumSize(), QSize(911, 584));
    auto window = MakeWindow();
    const int barHeight = window->findChild<QMenuBar*>("menuBar")->sizeHint().height();
    EXPECT_GT(barHeight, 0);
    EXPECT_EQ(window->size(), QSize(911, 752 + barHeight));
    EXPECT_EQ(window->DefaultSize(), window->size());
    window->show();
    window->layout()->activate();
    QApplication::processEvents();
    EXPECT_EQ(window->Control(ctl::kMapButton)->parentWidget()->size(), QSize(911, 752));
    EXPECT_FALSE(window->minimumSize() == window->maximumSize());
}

// From the minimum to a large window: no control comes to cover another that
// it does not cover at the default size, all stay on the canvas, the lists,
// charts and mini map take the room and the buttons keep their size.
TEST_F(KorvaneDlgUsabilityTest, ExtraRoomGoesToTheListsChartsAndMap) {
    auto window = MakeWindow();
    window->show();
    ResizeAndSettle(*window, CControlPlacer::DefaultSize());
    const auto standard = Places(*window);
    const auto allowed = Overlaps(standard);
    QWidget* canvas = window->Control(ctl::kMapButton)->parentWidget();
    for (const QSize size : {CControlPlacer::MinimumSize(), QSize(1400, 1000), QSize(1900, 1040)}) {
        ResizeAndSettle(*window, size);
        EXPECT_EQ(canvas->size(), size);
        const auto places = Places(*window);
        for (const auto& pair : Overlaps(places)) {
            EXPECT_TRUE(allowed.count(pair)) << size.width() << "x" << size.height() << ": "
                                             << pair.first << " covers " << pair.second;
        }
        for (const auto& [name, place] : places) {
            EXPECT_TRUE(canvas->rect().contains(place)) << name << " at " << size.width();
        }
        for (int id : {ctl::kMapButton, ctl::kOptionsButton, ctl::kTrackingButton,
                       ctl::kGreenScoreField, ctl::kEmblemPicture}) {
            const QString name = QString("ctl%1").arg(id);
            EXPECT_EQ(places.at(name).size(), standard.at(name).size()) << name;
        }
        for (int id :
             {ctl::kObjectivesList, ctl::kClaimsList, ctl::kMiniMap, ctl::kScoreShareChart}) {
            const QString name = QString("ctl%1").arg(id);
            if (size.height() > 752) {
                EXPECT_GT(places.at(name).height(), standard.at(name).height()) << name;
            }
        }
    }
}

// A laptop screen (1366 x 768) and the same at 150 % (910 x 512 logical):
// the window fits the available area; where the minimum does not fit, the
// rest is reached by scrolling. A stored place stays where it is on screen.
TEST_F(KorvaneDlgUsabilityTest, TheWindowFitsTheScreenAndKeepsItsPlace) {
    struct CCase {
        QRect available;
        bool scrolls;
    };
    const CCase cases[] = {
        {QRect(0, 0, 1920, 1040), false},
        {QRect(0, 0, 1366, 728), false},
        {QRect(0, 0, 910, 480), true},
        {QRect(0, 0, 683, 352), true},
    };
    for (const CCase& item : cases) {
        auto window = MakeWindow();
        window->show();
        window->FitInto(item.available);
        window->layout()->activate();
        QApplication::processEvents();
        EXPECT_LE(window->width(), item.available.width()) << item.available.width();
        EXPECT_LE(window->height() + 30, item.available.height()) << item.available.height();
        const QSize full = window->DefaultSize();
        const bool fitsDefault = item.available.width() >= full.width() + 16 &&
                                 item.available.height() >= full.height() + 40;
        if (fitsDefault) {
            EXPECT_EQ(window->size(), full);
        }
        auto* scroll = window->findChild<QScrollArea*>("dashboardScroll");
        ASSERT_NE(scroll, nullptr);
        const bool scrolls = scroll->verticalScrollBar()->maximum() > 0 ||
                             scroll->horizontalScrollBar()->maximum() > 0;
        EXPECT_EQ(scrolls, item.scrolls) << item.available.width();
        EXPECT_EQ(window->pos(), QPoint(0, 0));
    }

    auto window = MakeWindow();
    window->move(120, 80);
    window->FitInto(QRect(0, 0, 1366, 728));
    EXPECT_EQ(window->pos(), QPoint(120, 80));
    window->move(5000, 4000);
    window->FitInto(QRect(0, 0, 1366, 728));
    EXPECT_EQ(window->pos(), QPoint(0, 0));
}

} // namespace
} // namespace velmora
