#pragma once

#include "core/lists/HeaderSort.h"
#include "core/rankings/RankingRows.h"

#include <QTreeWidget>

#include <vector>

namespace velmora {

// The list of the rankings window: seven columns, grid-like full-row
// selection, the trend pictures in columns 3 and 6. Each row carries its
// world's slot number as item data (Qt::UserRole of column 0). A header click
// sorts the rows by that column's text; the sort state outlives ShowRows, so
// the direction carries over from one region to the next.
//
// The same list shows the match standings of the current web service
// (columns of CStandingRows, the place picture in its place column).
class CRankingListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    enum class EContent { Ratings, Standings };

    explicit CRankingListCtrl(QWidget* parent = nullptr, EContent content = EContent::Ratings);

    // Replaces the rows, in the given order.
    void ShowRows(std::vector<CRankingRow> rows);
    // A header click: see CHeaderSort; then the rows are sorted by the text
    // of the sort column.
    void OnHeaderClicked(int column);

    const CHeaderSort& Sort() const { return sort_; }
    static int RowSlot(const QTreeWidgetItem* row);
    // The picture index of a cell, -1 when it has none.
    static int CellImage(const QTreeWidgetItem* row, int column);

private:
    void Refill();

    EContent content_;
    std::vector<CRankingRow> rows_;
    CHeaderSort sort_;
};

} // namespace velmora
