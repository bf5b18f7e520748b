#include "ui/ClaimListCtrl.h"
#include "UiTestApp.h"

#include <QHeaderView>

#include <gtest/gtest.h>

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

} // namespace
} // namespace velmora
