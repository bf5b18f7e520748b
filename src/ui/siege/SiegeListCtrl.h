#pragma once

#include "core/lists/HeaderSort.h"

#include <QTreeWidget>

#include <vector>

namespace velmora {

// The list of the siege timer window: one row per siege timer, newest on
// top. Column 0 shows the time left and its picture, column 1 the location,
// columns 2..11 the pictures of the ten siege kinds. Each row carries its
// location's siege id as item data (-1 while no location is chosen).
// A header click sorts the rows by that column's text once; new rows still
// go on top.
class CSiegeListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int kTimeColumn = 0;
    static constexpr int kLocationColumn = 1;
    static constexpr int kFirstKindColumn = 2;
    static constexpr int kColumnCount = 12;
    static constexpr int kNoPlace = -1;

    explicit CSiegeListCtrl(QWidget* parent = nullptr);

    // The headings in the current language; the widths fit them in every language.
    void ShowHeadings();

    // A new row at the top: time text and picture (-1 none), location text
    // and id, the pictures of the siege kinds in the mask.
    QTreeWidgetItem* InsertRow(const QString& timeText, int timeImage, const QString& location,
                               int placeId, int siegeKinds);
    // The rows' location ids, top to bottom.
    std::vector<int> RowPlaces() const;
    // The first row, from the top, whose location id is placeId.
    QTreeWidgetItem* FindRowOfPlace(int placeId) const;

    static int RowPlace(const QTreeWidgetItem* row);
    static void SetRowPlace(QTreeWidgetItem* row, int placeId, const QString& location);
    // The time text and its picture (-1 none).
    static void SetTime(QTreeWidgetItem* row, const QString& text, int image);
    // Shows or clears the picture of a siege-kind bit (0..9).
    static void SetKind(QTreeWidgetItem* row, int bit, bool on);
    // The siege kinds whose pictures the row shows.
    static int RowKinds(const QTreeWidgetItem* row);
    // The strip index a cell shows, -1 when it has none.
    static int CellImage(const QTreeWidgetItem* row, int column);

    // A header click: see CHeaderSort (column 1 counts as sorted last); the
    // rows are then sorted by the text of that column.
    void OnHeaderClicked(int column);
    const CHeaderSort& Sort() const { return sort_; }

signals:
    // The mouse went down on the list where no row is.
    void ClickedOutsideRows();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    static void SetImage(QTreeWidgetItem* row, int column, int image);

    CHeaderSort sort_{kLocationColumn};
};

} // namespace velmora
