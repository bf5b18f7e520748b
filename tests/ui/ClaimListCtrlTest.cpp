#include "ui/ClaimListCtrl.h"
#include "UiTestApp.h"

#include "core/messages/MessageCodes.h"
#include "ui/dashboard/ClaimsListPanel.h"
#include "ui/dashboard/ControlPlacer.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace velmora {
namespace {

class ClaimListCtrlTest : public test::CUiTest {
protected:
    void SetUp() override {
        test::EnsureApp();
        list_.SetupClaimList();
        list_.SetColumns({{"Time", 75}, {"Type", 38}, {"Name", 125}});
        const std::tuple<int, const char*, const char*> rows[] = {
            {7, "10:00:00", "Bravo"}, {3, "09:00:00", "Alpha"}, {5, "11:00:00", "Charlie"}};
        for (const auto& [id, time, name] : rows) {
            auto* row = new QTreeWidgetItem(&list_);
            CClaimListCtrl::SetRowData(row, id);
            CClaimListCtrl::SetCell(row, 0, time, 20);
            CClaimListCtrl::SetCell(row, 2, name);
        }
    }

    QStringList Column(int column) const {
        QStringList texts;
        for (int i = 0; i < list_.topLevelItemCount(); ++i) {
            texts << list_.topLevelItem(i)->text(column);
        }
        return texts;
    }

    CClaimListCtrl list_;
};

TEST_F(ClaimListCtrlTest, HeaderClicksFollowTheSortColumnRule) {
    EXPECT_EQ(list_.SortColumn(), 1);
    EXPECT_TRUE(list_.SortAscending());
    struct CStep {
        int clicked;
        int column;
        bool ascending;
        QStringList names;
    };
    const CStep steps[] = {
        // Another column keeps the direction; the same column flips it.
        {2, 2, true, {"Alpha", "Bravo", "Charlie"}},
        {2, 2, false, {"Charlie", "Bravo", "Alpha"}},
        {0, 0, false, {"Charlie", "Bravo", "Alpha"}},
        {0, 0, true, {"Alpha", "Bravo", "Charlie"}},
    };
    for (const auto& step : steps) {
        list_.header()->sectionClicked(step.clicked);
        EXPECT_EQ(list_.SortColumn(), step.column);
        EXPECT_EQ(list_.SortAscending(), step.ascending);
        EXPECT_EQ(Column(2), step.names) << step.clicked;
    }
}

TEST_F(ClaimListCtrlTest, RowsAreFoundByTheirDataAfterSorting) {
    list_.header()->sectionClicked(2);
    list_.header()->sectionClicked(2);
    const std::pair<int, const char*> expected[] = {{3, "Alpha"}, {5, "Charlie"}, {7, "Bravo"}};
    for (const auto& [id, name] : expected) {
        ASSERT_NE(list_.FindRowByData(id), nullptr);
        EXPECT_EQ(list_.FindRowByData(id)->text(2), name);
    }
    EXPECT_EQ(list_.FindRowByData(4), nullptr);

    // Updating a row leaves the order alone until the next header click.
    CClaimListCtrl::SetCell(list_.FindRowByData(3), 2, "Zulu", 22);
    EXPECT_EQ(Column(2), QStringList({"Charlie", "Bravo", "Zulu"}));
    EXPECT_EQ(CClaimListCtrl::CellImage(list_.FindRowByData(3), 2), 22);
    EXPECT_FALSE(list_.FindRowByData(3)->icon(2).isNull());
}

// A long run inserts a claims row for every capture and changes the time
// image of each row as its protection runs out. Every cell that shows an
// image shows the list's one icon of it: a fresh icon per cell would leave a
// copy of its picture in Qt's pixmap cache each time.
TEST(ClaimsListIconsTest, CellsShowingTheSameImageShareOneIcon) {
    test::EnsureApp();
    QWidget window;
    CControlPlacer placer(window);
    CClaimsListPanel panel(placer, nullptr);
    panel.SetUp();
    constexpr int kRows = 40;
    for (int i = 0; i < kRows; ++i) {
        CClaimsRow row;
        row.timeText = u"05:00";
        row.timeImage = strip::kProtectionMinute;
        row.typeImage = strip::kObjective + i % 4;
        row.ownerImage = strip::kPreviousOwner + 1 + i % 3;
        row.claimerImage = strip::kOwnerBall + 1 + (i + 1) % 3;
        row.name = u"Objective";
        row.itemData = i + 1;
        panel.InsertRowAtTop(row);
    }
    // Half of the rows move on to the next minute's image.
    for (int row = 0; row < kRows; row += 2) {
        panel.SetRowTime(row, u"03:59", strip::kProtectionMinute + 1);
    }
    CClaimListCtrl& list = *panel.List();
    ASSERT_EQ(list.topLevelItemCount(), kRows);
    for (int column = 0; column < 4; ++column) {
        std::map<int, std::set<qint64>> iconsByImage;
        for (int row = 0; row < kRows; ++row) {
            const QTreeWidgetItem* item = list.topLevelItem(row);
            ASSERT_FALSE(item->icon(column).isNull()) << "row " << row << " column " << column;
            iconsByImage[CClaimListCtrl::CellImage(item, column)].insert(
                item->icon(column).cacheKey());
        }
        const std::size_t images = column == 0 ? 2 : column == 1 ? 4 : 3;
        EXPECT_EQ(iconsByImage.size(), images) << "column " << column;
        for (const auto& [image, icons] : iconsByImage) {
            EXPECT_EQ(icons.size(), 1u) << "column " << column << " image " << image;
        }
    }
}

} // namespace
} // namespace velmora
