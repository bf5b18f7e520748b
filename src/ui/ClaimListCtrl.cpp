/*
 * Puts the dashboard's report lists on a QTreeWidget. Each row has an id under Qt::UserRole of
 * column 0, and each cell has a strip image index under a role of its own. SetCell writes text and
 * image only when they change. Each list builds the icon of an image once and hands that one icon
 * to every cell showing it. A header click flips or moves the sort state and calls sortItems. That
 * sort compares CRow items, which first try the per-column image order registered with SortByImage
 * and fall back to the text order when the column has no order or the two ranks tie.
 */
#include "ui/ClaimListCtrl.h"

#include "ui/ImageFactory.h"

#include <QHeaderView>

namespace velmora {

namespace {
// The image index of a cell is kept under its own role, one above the row id's Qt::UserRole.
// Sorting and SetCell can then read it back without looking at the icon.
constexpr int kImageRole = Qt::UserRole + 1;
}

CClaimListCtrl::CClaimListCtrl(QWidget* parent) : QTreeWidget(parent) {
    // No root decoration, indentation or expanding, so the tree looks like a flat report list.
    setRootIsDecorated(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setIconSize(QSize(CImageFactory::kStripIconSize, CImageFactory::kStripIconSize));
    // Sorting is driven only by OnHeaderClicked, which keeps its own column and direction.
    connect(header(), &QHeaderView::sectionClicked, this, &CClaimListCtrl::OnHeaderClicked);
}

bool CClaimListCtrl::CRow::operator<(const QTreeWidgetItem& other) const {
    // An item not yet in a list has no treeWidget; it then sorts by text, as column 0 of the base
    // order.
    const auto* list = qobject_cast<const CClaimListCtrl*>(treeWidget());
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (list) {
        // Image orders apply only when the item sits in a CClaimListCtrl. Rows of a plain
        // QTreeWidget always sort by text.
        if (const auto before = list->ImageSortsBefore(*this, other, column)) {
            return *before;
        }
    }
    return QTreeWidgetItem::operator<(other);
}

void CClaimListCtrl::SortByImage(int column, ImageOrder order) {
    // Replaces any order set earlier for the column. It takes effect at the next sort; rows are
    // not re-sorted here.
    imageOrders_[column] = order;
}

std::optional<bool> CClaimListCtrl::ImageSortsBefore(const QTreeWidgetItem& a,
                                                     const QTreeWidgetItem& b, int column) const {
    const auto found = imageOrders_.find(column);
    if (found == imageOrders_.end()) {
        return std::nullopt;
    }
    // A cell without an image passes -1 to the order function, which must therefore accept -1.
    const int first = found->second(CellImage(&a, column));
    const int second = found->second(CellImage(&b, column));
    // Equal ranks fall through to the text order. For example, two cells whose images both rank 3
    // are ordered by their text.
    if (first == second) {
        return std::nullopt;
    }
    return first < second;
}

void CClaimListCtrl::SetupClaimList() {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setAlternatingRowColors(false);
    // Sets the sort state only. No sort happens until the next header click.
    sortColumn_ = 1;
    sortAscending_ = true;
}

void CClaimListCtrl::SetColumns(const std::vector<CColumn>& columns) {
    // The narrow image columns are narrower than the style's default minimum.
    header()->setMinimumSectionSize(16);
    // The column count is set before the labels and widths, so every index below is valid.
    setColumnCount(static_cast<int>(columns.size()));
    QStringList headings;
    for (const auto& column : columns) {
        headings << column.heading;
    }
    setHeaderLabels(headings);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        setColumnWidth(i, columns[i].width);
        // Each heading takes its column's horizontal alignment, always centred vertically.
        headerItem()->setTextAlignment(i, columns[i].alignment | Qt::AlignVCenter);
    }
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
}

void CClaimListCtrl::SetHeading(int column, const QString& heading) {
    // A column outside the current columns is ignored rather than creating a heading.
    if (column >= 0 && column < columnCount()) {
        headerItem()->setText(column, heading);
    }
}

QTreeWidgetItem* CClaimListCtrl::FindRowByData(int data) const {
    // This is a linear scan over the top-level rows, and the first row with the id wins. A row
    // whose data was never set reads as 0, so looking up 0 can return such a row.
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = topLevelItem(i);
        if (RowData(row) == data) {
            return row;
        }
    }
    return nullptr;
}

int CClaimListCtrl::RowData(const QTreeWidgetItem* row) {
    // A null row reads as 0, as does a row without data, because toInt of an invalid QVariant
    // gives 0.
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

void CClaimListCtrl::SetRowData(QTreeWidgetItem* row, int data) {
    row->setData(0, Qt::UserRole, data);
}

void CClaimListCtrl::SetCell(QTreeWidgetItem* row, int column, const QString& text, int image) {
    // Only changed text is written, so an unchanged cell causes no item change and no repaint.
    if (row->text(column) != text) {
        row->setText(column, text);
    }
    // A negative image leaves the icon alone. An equal image is not set again, so repeated updates
    // do not replace the icon.
    if (image >= 0 && CellImage(row, column) != image) {
        row->setData(column, kImageRole, image);
        auto* list = qobject_cast<CClaimListCtrl*>(row->treeWidget());
        // A row outside any CClaimListCtrl gets a fresh icon straight from the factory instead of
        // a shared one.
        row->setIcon(column, list ? list->StripIcon(image) : CImageFactory::StripIcon(image));
    }
}

const QIcon& CClaimListCtrl::StripIcon(int image) {
    // Indices outside the array of strip::kCount icons get the list's null icon.
    if (image < 0 || image >= static_cast<int>(stripIcons_.size())) {
        return noIcon_;
    }
    QIcon& icon = stripIcons_[static_cast<std::size_t>(image)];
    // The icon is made on first use and kept for the life of the list.
    if (icon.isNull()) {
        icon = CImageFactory::StripIcon(image);
    }
    return icon;
}

int CClaimListCtrl::CellImage(const QTreeWidgetItem* row, int column) {
    const QVariant image = row->data(column, kImageRole);
    // A cell whose image was never set reports -1.
    return image.isValid() ? image.toInt() : -1;
}

void CClaimListCtrl::OnHeaderClicked(int column) {
    // For example, with column 1 ascending, a click on 1 gives column 1 descending. A following
    // click on 3 sorts column 3, still descending.
    if (column == sortColumn_) {
        sortAscending_ = !sortAscending_;
    } else {
        sortColumn_ = column;
    }
    sortItems(sortColumn_, sortAscending_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

} // namespace velmora
