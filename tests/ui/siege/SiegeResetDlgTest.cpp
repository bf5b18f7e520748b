#include "ui/siege/SiegeResetDlg.h"
#include "UiTestApp.h"
#include "support/Fixtures.h"
#include "ui/siege/SiegeImages.h"
#include "ui/siege/SiegeListCtrl.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/map/PositionBlockSource.h"
#include "core/messages/MessageCodes.h"
#include "core/settings/MemoryProfile.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velmora {
namespace {

// Places of the shipped catalogue, by id.
constexpr int kStonemist = 9;        // "Stonemist Castle", EBG castle at (814, 798)
constexpr int kAldonsLedge = 11;     // "Aldon's Ledge"
constexpr int kRedbriar = 25;        // "Redbriar"
constexpr int kCitadelBlue = 80;     // "Citadel (Blue)"
constexpr int kHillWaypointRed = 88; // "Hill Waypoint (Red)", fixed place at (808, 603)

constexpr TimeSec kStart = 1'700'000'000;

// A position block in memory, as the game would fill it.
class CFakeBlock final : public IPositionBlockSource {
public:
    bool CopyBlock(CPositionBlock::Bytes& out) const override {
        if (!linked) {
            return false;
        }
        out = block;
        return true;
    }
    void Set(const CLinkPosition& position) { CPositionBlock::Write(block, position); }
    CPositionBlock::Bytes block{};
    bool linked = true;
};

struct CQuestion {
    QString text;
    QString caption;
};

class SiegeResetDlgTest : public test::CUiTest {
protected:
    SiegeResetDlgTest() {
        CObjectiveCatalogue catalogue(test::DataDir() / "objectives");
        CCatalogueTargets targets;
        targets.siege = &table_.Places();
        EXPECT_EQ(catalogue.LoadObjectiveCatalogue(false, targets), 0);
    }

    std::unique_ptr<CSiegeResetDlg> MakeWindow(const IPositionBlockSource* link = nullptr) {
        CSiegeWindowDeps deps;
        deps.clock = &clock_;
        deps.report = [this](CReport report) { reports_.emplace_back(report.code, report.value); };
        deps.positionLink = link;
        auto window = std::make_unique<CSiegeResetDlg>(table_, std::move(deps));
        window->SetQuestion([this](const QString& text, const QString& caption) {
            questions_.push_back({text, caption});
            return answer_;
        });
        return window;
    }

    static void Click(CSiegeResetDlg& window, int id) {
        auto* button = qobject_cast<QAbstractButton*>(window.Control(id));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }
    static void Toggle(CSiegeResetDlg& window, int bit) {
        Click(window, CSiegeResetDlg::kKindToggleIds[static_cast<std::size_t>(bit)]);
    }
    // The user picks an entry of the location box.
    static void Choose(CSiegeResetDlg& window, int index) {
        QComboBox* box = window.LocationBox();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    // Add, choose the place, toggle the kinds, refresh: a running timer.
    static QTreeWidgetItem* AddTimer(CSiegeResetDlg& window, int place, int kinds) {
        Click(window, CSiegeResetDlg::kAddId);
        Choose(window, place);
        for (int bit = 0; bit < 10; ++bit) {
            if (kinds & (1 << bit)) {
                Toggle(window, bit);
            }
        }
        Click(window, CSiegeResetDlg::kRefreshId);
        return window.List()->topLevelItem(0);
    }
    static QTreeWidgetItem* Row(CSiegeResetDlg& window, int index) {
        return window.List()->topLevelItem(index);
    }
    static QString Text(const QTreeWidgetItem* row, int column) { return row->text(column); }
    static int TimeImage(const QTreeWidgetItem* row) {
        return CSiegeListCtrl::CellImage(row, CSiegeListCtrl::kTimeColumn);
    }
    std::vector<int> ActiveEntries() const {
        std::vector<int> active;
        for (int id = 0; id < kSiegeSlots; ++id) {
            if (table_.Reset(id).active != 0) {
                active.push_back(id);
            }
        }
        return active;
    }
    // Each warning: sound 15, then report 59 with the place and the minutes.
    static std::vector<std::pair<int, std::int64_t>> Warning(int place, int minutes) {
        return {{report::kPlaySound, 15}, {report::kSiegeWarning, place * 65536 + minutes}};
    }

    CSiegeTable table_;
    CManualClock clock_{kStart};
    std::vector<std::pair<int, std::int64_t>> reports_;
    std::vector<CQuestion> questions_;
    bool answer_ = true;
};

TEST_F(SiegeResetDlgTest, OpensWithItsCaptionControlsColumnsAndEveryPlaceInTheBox) {
    auto window = MakeWindow();
    EXPECT_EQ(window->windowTitle(), "Siege Refresh Timer");
    const std::pair<int, const char*> tooltips[] = {{1124, "Add Siege Timer"},
                                                    {1125, "Remove Siege Timer"},
                                                    {1126, "Refresh Siege Timer"},
                                                    {1129, "Current Location"},
                                                    {1114, "Arrow Cart"},
                                                    {1115, ""},
                                                    {1123, ""}};
    for (const auto& [id, tooltip] : tooltips) {
        ASSERT_NE(window->Control(id), nullptr) << id;
        EXPECT_EQ(window->Control(id)->toolTip(), tooltip) << id;
    }
    window->show();
    for (int id : {1109, 1131, 1114, 1115, 1117, 1118, 1119, 1120, 1122, 1123, 1127, 1128, 1124,
                   1125, 1126, 1129, 2}) {
        ASSERT_NE(window->Control(id), nullptr) << id;
        EXPECT_TRUE(window->Control(id)->isVisible()) << id;
    }
    EXPECT_FALSE(window->Control(1)->isVisible());
    EXPECT_EQ(static_cast<QPushButton*>(window->Control(2))->text(), "Exit");

    const QTreeWidgetItem* header = window->List()->headerItem();
    ASSERT_EQ(window->List()->columnCount(), 12);
    EXPECT_EQ(header->text(0), "Time Left");
    EXPECT_EQ(header->text(1), "Location");
    // At least the template's width for the time, whose heading must fit in
    // every language with its sort arrow; the location column gives back
    // what the time column takes.
    EXPECT_GE(window->List()->columnWidth(0), 60);
    EXPECT_EQ(window->List()->columnWidth(0) + window->List()->columnWidth(1), 60 + 160);
    for (int column = 2; column < 12; ++column) {
        EXPECT_EQ(header->text(column), " ") << column;
        EXPECT_EQ(window->List()->columnWidth(column), 20) << column;
    }

    // Box position = place id; the first entry is the empty place 0.
    QComboBox* box = window->LocationBox();
    ASSERT_EQ(box->count(), 89);
    EXPECT_EQ(box->itemText(0), "");
    EXPECT_EQ(box->itemText(1), "Overlook");
    EXPECT_EQ(box->itemText(kStonemist), "Stonemist Castle");
    EXPECT_EQ(box->itemText(73), "Orchard Overlook");
    EXPECT_EQ(box->itemText(77), "Citadel (Green)");
    EXPECT_EQ(box->itemText(kHillWaypointRed), "Hill Waypoint (Red)");
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->currentText(), "");
    EXPECT_EQ(box->placeholderText(), "Select Location");
    EXPECT_EQ(window->List()->topLevelItemCount(), 0);
    EXPECT_FALSE(window->IsTicking());
}

TEST_F(SiegeResetDlgTest, AddPutsASelectedRowWithoutLocationOrKindsOnTop) {
    auto window = MakeWindow();
    Click(*window, CSiegeResetDlg::kAddId);
    Choose(*window, kRedbriar);
    Toggle(*window, 0);
    Toggle(*window, 7);
    EXPECT_EQ(window->KindFlags(), 0b0010000001);

    Click(*window, CSiegeResetDlg::kAddId);
    ASSERT_EQ(window->List()->topLevelItemCount(), 2);
    const QTreeWidgetItem* added = Row(*window, 0);
    EXPECT_EQ(Text(added, 0), "Reset !");
    EXPECT_EQ(Text(added, 1), "Select Location");
    EXPECT_EQ(CSiegeListCtrl::RowPlace(added), -1);
    EXPECT_EQ(TimeImage(added), -1);
    EXPECT_EQ(CSiegeListCtrl::RowKinds(added), 0);
    EXPECT_EQ(window->List()->selectedItems(), QList<QTreeWidgetItem*>{Row(*window, 0)});
    // The toggles and the box start afresh; the row below keeps what it had.
    EXPECT_EQ(window->KindFlags(), 0);
    for (int id : CSiegeResetDlg::kKindToggleIds) {
        EXPECT_FALSE(static_cast<QToolButton*>(window->Control(id))->isChecked()) << id;
    }
    EXPECT_EQ(window->LocationBox()->currentIndex(), -1);
    EXPECT_EQ(Text(Row(*window, 1), 1), "Redbriar");
    EXPECT_EQ(CSiegeListCtrl::RowPlace(Row(*window, 1)), kRedbriar);
    EXPECT_EQ(CSiegeListCtrl::RowKinds(Row(*window, 1)), 0b0010000001);
    // Nothing runs before a refresh.
    EXPECT_TRUE(ActiveEntries().empty());
    EXPECT_FALSE(window->IsTicking());
}

TEST_F(SiegeResetDlgTest, TogglesShowTheirKindInTheSelectedRowAndFollowTheSelection) {
    auto window = MakeWindow();
    Click(*window, CSiegeResetDlg::kAddId);
    QTreeWidgetItem* lower = Row(*window, 0);
    Toggle(*window, 1);
    Toggle(*window, 9);
    Toggle(*window, 4);
    Toggle(*window, 4); // off again
    // Column c shows strip image c - 1 for a set bit, the blank image 0 otherwise.
    for (int column = 2; column < 12; ++column) {
        const int expected = column == 3 ? 2 : column == 11 ? 10 : 0;
        EXPECT_EQ(CSiegeListCtrl::CellImage(lower, column), expected) << column;
    }
    const auto picture = [&](int bit) {
        const int id = CSiegeResetDlg::kKindToggleIds[static_cast<std::size_t>(bit)];
        const auto* button = static_cast<QToolButton*>(window->Control(id));
        return button->icon().pixmap(16, 16).toImage();
    };
    EXPECT_EQ(picture(1), CSiegeImages::KindButton(1, true).toImage());
    EXPECT_EQ(picture(9), CSiegeImages::KindButton(9, true).toImage());
    EXPECT_EQ(picture(4), CSiegeImages::KindButton(4, false).toImage());

    Click(*window, CSiegeResetDlg::kAddId);
    Toggle(*window, 0);
    Choose(*window, kAldonsLedge);
    // Selecting the lower row reads its kinds back from its pictures.
    window->List()->setCurrentItem(lower);
    EXPECT_EQ(window->KindFlags(), 0b1000000010);
    EXPECT_EQ(picture(0), CSiegeImages::KindButton(0, false).toImage());
    EXPECT_EQ(window->LocationBox()->currentIndex(), -1);
    window->List()->setCurrentItem(Row(*window, 0));
    EXPECT_EQ(window->KindFlags(), 0b0000000001);
    EXPECT_EQ(window->LocationBox()->currentText(), "Aldon's Ledge");

    // A click where no row is clears the toggles (and the selection).
    window->show();
    const QPoint below(5, window->List()->viewport()->height() - 3);
    ASSERT_EQ(window->List()->itemAt(below), nullptr);
    QTest::mouseClick(window->List()->viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(window->KindFlags(), 0);
    EXPECT_TRUE(window->List()->selectedItems().isEmpty());
    // Toggling without a selected row changes no row.
    Toggle(*window, 3);
    EXPECT_EQ(CSiegeListCtrl::RowKinds(Row(*window, 0)), 0b0000000001);
    EXPECT_EQ(CSiegeListCtrl::RowKinds(Row(*window, 1)), 0b1000000010);
}

TEST_F(SiegeResetDlgTest, ChoosingALocationNamesTheSelectedRow) {
    auto window = MakeWindow();
    // Without a row only the box changes.
    Choose(*window, kStonemist);
    EXPECT_EQ(window->LocationBox()->currentText(), "Stonemist Castle");
    Click(*window, CSiegeResetDlg::kAddId);
    QTreeWidgetItem* row = Row(*window, 0);
    EXPECT_EQ(Text(row, 1), "Select Location");

    const std::pair<int, const char*> choices[] = {{kCitadelBlue, "Citadel (Blue)"},
                                                   {kStonemist, "Stonemist Castle"},
                                                   {1, "Overlook"},
                                                   {kHillWaypointRed, "Hill Waypoint (Red)"}};
    for (const auto& [place, name] : choices) {
        Choose(*window, place);
        EXPECT_EQ(Text(row, 1), name) << place;
        EXPECT_EQ(CSiegeListCtrl::RowPlace(row), place);
    }
    // The empty first entry is no place.
    Choose(*window, 0);
    EXPECT_EQ(Text(row, 1), "Select Location");
    EXPECT_EQ(CSiegeListCtrl::RowPlace(row), -1);
    EXPECT_EQ(window->LocationBox()->currentIndex(), -1);
    Click(*window, CSiegeResetDlg::kRefreshId);
    EXPECT_TRUE(ActiveEntries().empty());
}

// Refresh acts on the selected row's place, however the rows moved since.
TEST_F(SiegeResetDlgTest, RefreshStartsTheHourOfTheSelectedRowsPlace) {
    auto window = MakeWindow();
    QTreeWidgetItem* ledge = AddTimer(*window, kAldonsLedge, 0b101);
    EXPECT_EQ(ActiveEntries(), std::vector<int>{kAldonsLedge});
    EXPECT_EQ(table_.Reset(kAldonsLedge).resetTime, kStart);
    EXPECT_EQ(table_.Reset(kAldonsLedge).siegeKinds, 0b101);
    EXPECT_EQ(table_.Reset(kAldonsLedge).warningStage, 0);
    EXPECT_TRUE(window->IsTicking());

    // A second timer goes on top; the first row moves down.
    clock_.Advance(100);
    AddTimer(*window, kRedbriar, 0b1000000000);
    EXPECT_EQ(Row(*window, 1), ledge);
    EXPECT_EQ(ActiveEntries(), (std::vector<int>{kAldonsLedge, kRedbriar}));
    EXPECT_EQ(table_.Reset(kRedbriar).resetTime, kStart + 100);
    EXPECT_EQ(table_.Reset(kRedbriar).siegeKinds, 0b1000000000);
    EXPECT_EQ(table_.Reset(kAldonsLedge).resetTime, kStart);

    // Selecting the lower row and refreshing it restarts its own place with
    // its own kinds.
    clock_.Advance(100);
    window->List()->setCurrentItem(ledge);
    Click(*window, CSiegeResetDlg::kRefreshId);
    EXPECT_EQ(table_.Reset(kAldonsLedge).resetTime, kStart + 200);
    EXPECT_EQ(table_.Reset(kAldonsLedge).siegeKinds, 0b101);
    EXPECT_EQ(table_.Reset(kRedbriar).resetTime, kStart + 100);

    // A new row without a place, or no selected row: nothing happens.
    clock_.Advance(100);
    Click(*window, CSiegeResetDlg::kAddId);
    Click(*window, CSiegeResetDlg::kRefreshId);
    window->List()->clearSelection();
    Toggle(*window, 6);
    Click(*window, CSiegeResetDlg::kRefreshId);
    EXPECT_EQ(ActiveEntries(), (std::vector<int>{kAldonsLedge, kRedbriar}));
    EXPECT_EQ(table_.Reset(kAldonsLedge).resetTime, kStart + 200);
    EXPECT_EQ(table_.Reset(kRedbriar).resetTime, kStart + 100);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(SiegeResetDlgTest, TicksShowTheTimeLeftAndWarnOncePerStageForRowsOfOnePlace) {
    auto window = MakeWindow();
    AddTimer(*window, kStonemist, 0b11);
    AddTimer(*window, kStonemist, 0b11);    // a second row of the same place
    Click(*window, CSiegeResetDlg::kAddId); // and one without a place

    struct CCase {
        TimeSec after; // seconds since the refresh
        const char* text;
        int image;
        std::vector<std::pair<int, std::int64_t>> reports;
    };
    const CCase cases[] = {
        {0, "00:00", 0, {}},
        {1, "59:59", 11, {}},
        {300, "55:00", 11, {}},
        {301, "54:59", 12, {}},
        {2700, "15:00", 19, {}},
        {2701, "14:59", 20, Warning(kStonemist, 15)},
        {2702, "14:58", 20, {}},
        {3001, "09:59", 21, Warning(kStonemist, 10)},
        {3301, "04:59", 22, Warning(kStonemist, 5)},
        {3540, "01:00", 22, {}},
        {3541, "00:59", 23, {}},
        {3600, "00:00", 23, {}},
        {3601, "00:00", 24, {}},
    };
    for (const CCase& item : cases) {
        clock_.Set(kStart + item.after);
        reports_.clear();
        window->OnTick();
        for (int row : {0, 1}) {
            EXPECT_EQ(Text(Row(*window, row + 1), 0), item.text) << item.after;
            EXPECT_EQ(TimeImage(Row(*window, row + 1)), item.image) << item.after;
        }
        EXPECT_EQ(Text(Row(*window, 0), 0), "Reset !") << item.after;
        EXPECT_EQ(reports_, item.reports) << item.after;
        EXPECT_TRUE(window->IsTicking()) << item.after;
    }
    // Expired: the entry stops; the rows keep showing it and the timer ends
    // with the next tick.
    EXPECT_EQ(table_.Reset(kStonemist).active, 0);
    clock_.Advance(5);
    window->OnTick();
    EXPECT_EQ(Text(Row(*window, 1), 0), "00:00");
    EXPECT_EQ(TimeImage(Row(*window, 1)), 24);
    EXPECT_FALSE(window->IsTicking());
}

TEST_F(SiegeResetDlgTest, ARefreshInTheWarningTimeGivesTheWarningsAgain) {
    auto window = MakeWindow();
    AddTimer(*window, kCitadelBlue, 0);
    clock_.Set(kStart + 3301);
    window->OnTick();
    // 4:59 left: the last warning; the windows before it were never ticked.
    EXPECT_EQ(reports_, Warning(kCitadelBlue, 5));
    Click(*window, CSiegeResetDlg::kRefreshId);
    reports_.clear();
    for (TimeSec after : {2701, 3001, 3301}) {
        clock_.Set(kStart + 3301 + after);
        window->OnTick();
    }
    std::vector<std::pair<int, std::int64_t>> expected;
    for (int minutes : {15, 10, 5}) {
        const auto warning = Warning(kCitadelBlue, minutes);
        expected.insert(expected.end(), warning.begin(), warning.end());
    }
    EXPECT_EQ(reports_, expected);
}

TEST_F(SiegeResetDlgTest, RemoveAsksWithTheLocationAndDeletesTheRowOnYes) {
    auto window = MakeWindow();
    AddTimer(*window, kRedbriar, 0b1);
    AddTimer(*window, kStonemist, 0b110);

    window->List()->clearSelection();
    Click(*window, CSiegeResetDlg::kRemoveId);
    EXPECT_TRUE(questions_.empty());

    window->List()->setCurrentItem(Row(*window, 0));
    answer_ = false;
    Click(*window, CSiegeResetDlg::kRemoveId);
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0].text, "Stonemist Castle");
    EXPECT_EQ(questions_[0].caption, "Remove this Siege Timer ?");
    EXPECT_EQ(window->List()->topLevelItemCount(), 2);
    EXPECT_EQ(window->KindFlags(), 0b110);

    answer_ = true;
    Click(*window, CSiegeResetDlg::kRemoveId);
    ASSERT_EQ(questions_.size(), 2u);
    ASSERT_EQ(window->List()->topLevelItemCount(), 1);
    EXPECT_EQ(Text(Row(*window, 0), 1), "Redbriar");
    EXPECT_EQ(window->KindFlags(), 0);
    EXPECT_TRUE(window->List()->selectedItems().isEmpty());
    Toggle(*window, 5);
    EXPECT_EQ(CSiegeListCtrl::RowKinds(Row(*window, 0)), 0b1);

    // The removed place is still marked running but is no longer counted or
    // warned about.
    EXPECT_EQ(table_.Reset(kStonemist).active, 1);
    clock_.Set(kStart + 2701);
    window->OnTick();
    EXPECT_EQ(reports_, Warning(kRedbriar, 15));

    window->List()->setCurrentItem(Row(*window, 0));
    Click(*window, CSiegeResetDlg::kRemoveId);
    EXPECT_EQ(window->List()->topLevelItemCount(), 0);
    window->OnTick();
    EXPECT_FALSE(window->IsTicking());
}

TEST_F(SiegeResetDlgTest, CurrentLocationTakesThePlaceUnderThePlayer) {
    CFakeBlock link;
    auto window = MakeWindow(&link);
    const QTreeWidgetItem* stonemistRow = AddTimer(*window, kStonemist, 0b1);
    Click(*window, CSiegeResetDlg::kAddId);
    QTreeWidgetItem* added = Row(*window, 0);

    // Eternal Battlegrounds, 43 m east and 801 m north of the centre: canvas
    // (808, 603), inside Hill Waypoint (Red) only.
    link.Set({38, 43.0f, 801.0f});
    Click(*window, CSiegeResetDlg::kCurrentLocationId);
    EXPECT_EQ(window->LocationBox()->currentIndex(), kHillWaypointRed);
    EXPECT_EQ(Text(added, 1), "Hill Waypoint (Red)");
    EXPECT_EQ(CSiegeListCtrl::RowPlace(added), kHillWaypointRed);
    EXPECT_EQ(window->List()->selectedItems(), QList<QTreeWidgetItem*>{added});

    // The centre of the map, canvas (799, 767), lies in Stonemist Castle's
    // square: the new row takes it and stays selected, being the first row
    // of that place from the top.
    link.Set({38, 0.0f, 0.0f});
    Click(*window, CSiegeResetDlg::kCurrentLocationId);
    EXPECT_EQ(Text(added, 1), "Stonemist Castle");
    EXPECT_EQ(window->List()->selectedItems(), QList<QTreeWidgetItem*>{added});

    // With no row selected the first row of the place becomes selected.
    window->List()->takeTopLevelItem(0);
    delete added;
    window->List()->clearSelection();
    Click(*window, CSiegeResetDlg::kCurrentLocationId);
    EXPECT_EQ(window->List()->selectedItems(),
              QList<QTreeWidgetItem*>{const_cast<QTreeWidgetItem*>(stonemistRow)});
    EXPECT_EQ(window->KindFlags(), 0b1);

    // Another map, a position outside every square (canvas (430, 398),
    // between the borderlands), or no block: no place.
    struct CCase {
        CLinkPosition position;
        bool linked;
    };
    const CCase nowhere[] = {
        {{1, 0.0f, 0.0f}, true}, {{38, -1800.0f, 1800.0f}, true}, {{38, 0.0f, 0.0f}, false}};
    for (const CCase& item : nowhere) {
        Click(*window, CSiegeResetDlg::kAddId);
        Choose(*window, kRedbriar);
        link.Set(item.position);
        link.linked = item.linked;
        Click(*window, CSiegeResetDlg::kCurrentLocationId);
        EXPECT_EQ(window->LocationBox()->currentIndex(), -1) << item.position.mapId;
        EXPECT_EQ(Text(Row(*window, 0), 1), "Select Location");
        EXPECT_EQ(CSiegeListCtrl::RowPlace(Row(*window, 0)), -1);
    }
}

TEST_F(SiegeResetDlgTest, WithoutAPositionLinkCurrentLocationFindsNothing) {
    auto window = MakeWindow(nullptr);
    Click(*window, CSiegeResetDlg::kAddId);
    Choose(*window, kRedbriar);
    Click(*window, CSiegeResetDlg::kCurrentLocationId);
    EXPECT_EQ(CSiegeListCtrl::RowPlace(Row(*window, 0)), -1);
    EXPECT_EQ(Text(Row(*window, 0), 1), "Select Location");
}

TEST_F(SiegeResetDlgTest, HeaderClicksSortByTextAndNewRowsStillGoOnTop) {
    auto window = MakeWindow();
    AddTimer(*window, kRedbriar, 0);
    clock_.Advance(600);
    AddTimer(*window, kAldonsLedge, 0);
    clock_.Advance(600);
    AddTimer(*window, kStonemist, 0);
    window->OnTick(); // Redbriar 40:00, Aldon's Ledge 50:00, Stonemist Castle 00:00
    const auto order = [&] {
        QStringList names;
        for (int i = 0; i < window->List()->topLevelItemCount(); ++i) {
            names << Text(Row(*window, i), 1);
        }
        return names;
    };
    QHeaderView* header = window->List()->header();
    // Column 1 counts as sorted last: its first click sorts descending.
    emit header->sectionClicked(1);
    EXPECT_EQ(order(), (QStringList{"Stonemist Castle", "Redbriar", "Aldon's Ledge"}));
    emit header->sectionClicked(0); // another column keeps the direction
    EXPECT_EQ(order(), (QStringList{"Aldon's Ledge", "Redbriar", "Stonemist Castle"}));
    emit header->sectionClicked(0);
    EXPECT_EQ(order(), (QStringList{"Stonemist Castle", "Redbriar", "Aldon's Ledge"}));
    Click(*window, CSiegeResetDlg::kAddId);
    EXPECT_EQ(order(),
              (QStringList{"Select Location", "Stonemist Castle", "Redbriar", "Aldon's Ledge"}));
    // Ticks follow the rows wherever they went.
    clock_.Advance(1);
    window->OnTick();
    EXPECT_EQ(Text(Row(*window, 1), 0), "59:59");
    EXPECT_EQ(Text(Row(*window, 2), 0), "39:59");
    EXPECT_EQ(Text(Row(*window, 3), 0), "49:59");
}

TEST_F(SiegeResetDlgTest, CountdownsRunningWhenTheWindowOpensGetTheirRows) {
    table_.Refresh(kCitadelBlue, kStart - 600, 0b11);
    table_.Refresh(kAldonsLedge, kStart - 3000, 0b1000000000);
    auto window = MakeWindow();
    ASSERT_EQ(window->List()->topLevelItemCount(), 2);
    // Place order, each on top of the one before.
    const QTreeWidgetItem* citadel = Row(*window, 0);
    EXPECT_EQ(Text(citadel, 0), "50:00");
    EXPECT_EQ(TimeImage(citadel), 12);
    EXPECT_EQ(Text(citadel, 1), "Citadel (Blue)");
    EXPECT_EQ(CSiegeListCtrl::RowPlace(citadel), kCitadelBlue);
    EXPECT_EQ(CSiegeListCtrl::RowKinds(citadel), 0b11);
    EXPECT_EQ(Text(Row(*window, 1), 0), "10:00");
    EXPECT_EQ(Text(Row(*window, 1), 1), "Aldon's Ledge");
    EXPECT_TRUE(window->IsTicking());
}

TEST_F(SiegeResetDlgTest, TheButtonShowsHidesAndRestoresAndThePositionIsStored) {
    auto window = MakeWindow();
    window->ToggleShown();
    EXPECT_TRUE(window->isVisible());
    window->showMinimized();
    window->ToggleShown();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
    window->ToggleShown();
    EXPECT_FALSE(window->isVisible());
    // Exit and the close button only hide it; the timers run on.
    AddTimer(*window, kRedbriar, 0);
    window->show();
    Click(*window, CSiegeResetDlg::kExitId);
    EXPECT_FALSE(window->isVisible());
    window->show();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(window->IsTicking());

    CMemoryProfile profile;
    profile.SetInt(u"Screen", u"SiegeX", 120);
    profile.SetInt(u"Screen", u"SiegeY", 80);
    const std::vector<CScreenArea> screen = {{0, 0, 1920, 1080}};
    window->RestorePosition(profile, screen);
    EXPECT_EQ(window->pos(), QPoint(120, 80));
    window->move(150, 90);
    window->StorePosition(profile);
    EXPECT_EQ(profile.GetInt(u"Screen", u"SiegeX", 0), 150);
    EXPECT_EQ(profile.GetInt(u"Screen", u"SiegeY", 0), 90);
    // No stored place: the window stays where the system put it.
    CMemoryProfile empty;
    window->RestorePosition(empty, screen);
    EXPECT_EQ(window->pos(), QPoint(150, 90));
    // A place on none of the screens is not used either.
    CMemoryProfile away;
    away.SetInt(u"Screen", u"SiegeX", 2147483647);
    away.SetInt(u"Screen", u"SiegeY", 80);
    window->RestorePosition(away, screen);
    EXPECT_EQ(window->pos(), QPoint(150, 90));
}

} // namespace
} // namespace velmora
