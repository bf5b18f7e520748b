/*
 * Turns a QTreeWidget into a flat, single-selection list with fixed column widths. Each row keeps
 * its place id as Qt::UserRole data in the time column. Each cell keeps its strip picture index
 * under kImageRole beside the icon, so RowKinds and CellImage can read pictures back as numbers.
 * Column widths come from CHeaderFit over the headings in every language. Header clicks go through
 * CHeaderSort and sort the rows once, and a press outside any row is reported through
 * ClickedOutsideRows.
 */
#include "ui/siege/SiegeListCtrl.h"

#include "core/siege/SiegeReset.h"
#include "platform/LanguageTranslator.h"
#include "ui/HeaderFit.h"
#include "ui/siege/SiegeImages.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include <array>

namespace velmora {

namespace {

// One above Qt::UserRole, so the strip index never collides with the place id that the time column
// keeps at Qt::UserRole.
constexpr int kImageRole = Qt::UserRole + 1;

struct CColumn {
    const char* heading;
    int width;
    Qt::Alignment alignment;
};

constexpr int kKindColumnWidth = 20;
constexpr const char* kContext = "velmora::CSiegeListCtrl";

CColumn ColumnAt(int column) {
    switch (column) {
    case CSiegeListCtrl::kTimeColumn:
        return {QT_TRANSLATE_NOOP("velmora::CSiegeListCtrl", "Time Left"), 60, Qt::AlignLeft};
    case CSiegeListCtrl::kLocationColumn:
        return {QT_TRANSLATE_NOOP("velmora::CSiegeListCtrl", "Location"), 160, Qt::AlignHCenter};
    case CSiegeListCtrl::kFirstKindColumn:
        return {" ", kKindColumnWidth, Qt::AlignHCenter};
    default:
        return {" ", kKindColumnWidth, Qt::AlignLeft};
    }
}

} // namespace

CSiegeListCtrl::CSiegeListCtrl(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setIconSize(QSize(CSiegeImages::kImageSize, CSiegeImages::kImageSize));
    setColumnCount(kColumnCount);
    // Lowered to the kind width so the header accepts sections as narrow as the 20-pixel kind
    // columns.
    header()->setMinimumSectionSize(kKindColumnWidth);
    ShowHeadings();
    // One list of heading texts per column, with the kind columns' lists left empty, so only the
    // time and location headings take part in the fit.
    std::vector<std::vector<QString>> everyLanguage;
    std::vector<int> widths;
    for (int column = 0; column < kColumnCount; ++column) {
        const CColumn layout = ColumnAt(column);
        everyLanguage.emplace_back();
        // The siege-kind columns have pictures, no heading.
        if (column < kFirstKindColumn) {
            const auto texts = CLanguageTranslator::InEveryLanguage(kContext, layout.heading);
            everyLanguage.back().assign(texts.begin(), texts.end());
        }
        widths.push_back(layout.width);
        headerItem()->setTextAlignment(column, layout.alignment | Qt::AlignVCenter);
    }
    // The location column gives back what longer time headings take.
    widths = CHeaderFit::Widths(*header(), everyLanguage, widths, kLocationColumn,
                                CHeaderFit::ESortArrow::Shown);
    // widths has one entry per column, pushed in the loop above, so indexing it by column is in
    // range.
    for (int column = 0; column < kColumnCount; ++column) {
        setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    }
    // Fixed widths: no section stretches or moves. Clickable is needed for sectionClicked to reach
    // OnHeaderClicked, and the sort indicator stays hidden until the first click.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CSiegeListCtrl::OnHeaderClicked);
}

// Translates at call time, so calling it again after a language change relabels the header.
void CSiegeListCtrl::ShowHeadings() {
    QStringList headings;
    for (int column = 0; column < kColumnCount; ++column) {
        headings << QCoreApplication::translate(kContext, ColumnAt(column).heading);
    }
    setHeaderLabels(headings);
}

// A fresh item has no image data, so CellImage reads -1. A timeImage of -1 is then skipped by
// SetImage and leaves no icon. Kind bits that are off get the blank picture 0: with siegeKinds
// 0b101, columns 2 and 4 show pictures 1 and 3, and the other eight show blank. Insertion at index
// 0 puts the row on top.
QTreeWidgetItem* CSiegeListCtrl::InsertRow(const QString& timeText, int timeImage,
                                           const QString& location, int placeId, int siegeKinds) {
    auto* row = new QTreeWidgetItem;
    for (int column = 0; column < kColumnCount; ++column) {
        row->setTextAlignment(column, ColumnAt(column).alignment | Qt::AlignVCenter);
    }
    SetTime(row, timeText, timeImage);
    SetRowPlace(row, placeId, location);
    for (int bit = 0; bit < CSiegeReset::kSiegeKindCount; ++bit) {
        SetKind(row, bit, (siegeKinds & (1 << bit)) != 0);
    }
    insertTopLevelItem(0, row);
    return row;
}

// The order matches topLevelItem indexes, which OnTick relies on to match the tick's results to
// rows.
std::vector<int> CSiegeListCtrl::RowPlaces() const {
    std::vector<int> places;
    places.reserve(static_cast<std::size_t>(topLevelItemCount()));
    for (int i = 0; i < topLevelItemCount(); ++i) {
        places.push_back(RowPlace(topLevelItem(i)));
    }
    return places;
}

// A linear scan. Passing kNoPlace finds the first row without a location.
QTreeWidgetItem* CSiegeListCtrl::FindRowOfPlace(int placeId) const {
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (RowPlace(topLevelItem(i)) == placeId) {
            return topLevelItem(i);
        }
    }
    return nullptr;
}

// A null row or a row without stored data reads as kNoPlace.
int CSiegeListCtrl::RowPlace(const QTreeWidgetItem* row) {
    const QVariant data = row ? row->data(kTimeColumn, Qt::UserRole) : QVariant();
    return data.isValid() ? data.toInt() : kNoPlace;
}

void CSiegeListCtrl::SetRowPlace(QTreeWidgetItem* row, int placeId, const QString& location) {
    row->setData(kTimeColumn, Qt::UserRole, placeId);
    row->setText(kLocationColumn, location);
}

void CSiegeListCtrl::SetTime(QTreeWidgetItem* row, const QString& text, int image) {
    // The text is only rewritten when it changes, so the once-a-second tick does not touch
    // unchanged cells.
    if (row->text(kTimeColumn) != text) {
        row->setText(kTimeColumn, text);
    }
    SetImage(row, kTimeColumn, image);
}

void CSiegeListCtrl::SetKind(QTreeWidgetItem* row, int bit, bool on) {
    // Bits outside 0..9 are ignored rather than writing past the kind columns.
    if (bit < 0 || bit >= CSiegeReset::kSiegeKindCount) {
        return;
    }
    SetImage(row, kFirstKindColumn + bit,
             on ? CSiegeImages::KindImage(bit) : CSiegeImages::kBlankImage);
}

// Rebuilds the mask from the stored indexes. A cell counts only when it holds exactly its bit's
// picture, so blank (0) and missing (-1) cells count as off. For example, column 4 holding 3
// (KindImage(2)) sets bit 2.
int CSiegeListCtrl::RowKinds(const QTreeWidgetItem* row) {
    int kinds = 0;
    for (int bit = 0; bit < CSiegeReset::kSiegeKindCount; ++bit) {
        if (CellImage(row, kFirstKindColumn + bit) == CSiegeImages::KindImage(bit)) {
            kinds |= 1 << bit;
        }
    }
    return kinds;
}

int CSiegeListCtrl::CellImage(const QTreeWidgetItem* row, int column) {
    const QVariant image = row ? row->data(column, kImageRole) : QVariant();
    return image.isValid() ? image.toInt() : -1;
}

void CSiegeListCtrl::SetImage(QTreeWidgetItem* row, int column, int image) {
    // Any negative request counts as "no picture", and so does missing data. Clearing a cell that
    // is already empty is therefore a no-op, just like repeating the same index.
    if (CellImage(row, column) == image || (image < 0 && CellImage(row, column) < 0)) {
        return;
    }
    // With a negative index the data is removed, so CellImage reads -1 for that cell afterwards.
    row->setData(column, kImageRole, image < 0 ? QVariant() : QVariant(image));
    row->setIcon(column, CSiegeImages::StripIcon(image));
}

// CHeaderSort picks the column and direction. sortItems orders the current rows by their text
// once, so rows inserted later still land at index 0.
void CSiegeListCtrl::OnHeaderClicked(int column) {
    sort_.Click(column);
    sortItems(sort_.Column(), sort_.Ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    header()->setSortIndicatorShown(true);
}

void CSiegeListCtrl::mousePressEvent(QMouseEvent* event) {
    // Computed at the press point before the base handler runs. The signal is sent after the base
    // handler, so listeners see the list as the press left it.
    const bool outside = itemAt(event->position().toPoint()) == nullptr;
    QTreeWidget::mousePressEvent(event);
    if (outside) {
        emit ClickedOutsideRows();
    }
}

} // namespace velmora
