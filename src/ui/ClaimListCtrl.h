#pragma once

#include "core/messages/MessageCodes.h"

#include <QIcon>
#include <QTreeWidget>

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

// A report list of the dashboard: the objectives list and the claims list.
// Rows carry an id as item data (Qt::UserRole of column 0) and are always
// found by it, never by position, so sorting never misdirects an update.
class CClaimListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    struct CColumn {
        QString heading;
        int width = 0;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    // A row that sorts by the order of its cell images in the columns that
    // show only an image, by text elsewhere.
    class CRow : public QTreeWidgetItem {
    public:
        using QTreeWidgetItem::QTreeWidgetItem;
        bool operator<(const QTreeWidgetItem& other) const override;
    };
    using ImageOrder = int (*)(int image);

    explicit CClaimListCtrl(QWidget* parent = nullptr);

    // The column is sorted by its cell images in the given order.
    void SortByImage(int column, ImageOrder order);

    // List styles, the icon strip, sort column 1 ascending.
    void SetupClaimList();
    void SetColumns(const std::vector<CColumn>& columns);
    void SetHeading(int column, const QString& heading);

    QTreeWidgetItem* FindRowByData(int data) const;
    static int RowData(const QTreeWidgetItem* row);
    static void SetRowData(QTreeWidgetItem* row, int data);
    // Text and strip image of a cell; image -1 leaves the image alone. A row
    // of a list shows that list's shared icon of the image.
    static void SetCell(QTreeWidgetItem* row, int column, const QString& text, int image = -1);
    static int CellImage(const QTreeWidgetItem* row, int column);

    // A header click: the same column flips the direction, another column
    // keeps it. Then the rows are sorted by the text of the sort column.
    void OnHeaderClicked(int column);

    int SortColumn() const { return sortColumn_; }
    bool SortAscending() const { return sortAscending_; }

private:
    // The icon of a strip image, made once per list and shared by every cell
    // that shows it (a null icon for no image).
    const QIcon& StripIcon(int image);
    // Whether a sorts before b in the column; nullopt when the column sorts by text.
    std::optional<bool> ImageSortsBefore(const QTreeWidgetItem& a, const QTreeWidgetItem& b,
                                         int column) const;

    std::map<int, ImageOrder> imageOrders_;
    // A fresh icon per cell would leave a copy of its picture in Qt's pixmap
    // cache at every change, which a long run fills up.
    std::array<QIcon, strip::kCount> stripIcons_;
    QIcon noIcon_;
    int sortColumn_ = 1;
    bool sortAscending_ = true;
};

} // namespace velmora
