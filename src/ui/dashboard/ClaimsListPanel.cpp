/*
 * Shows the claims list as a tree widget without header or scroll bars and serves it to tracking
 * code through the row interface it implements. InsertRowAtTop puts each new claim at index 0, so
 * rows are counted from the newest and DeleteLastRow drops the oldest. Every per-row accessor goes
 * through Row, which turns an out-of-range index into null, so getters then return an empty text
 * or -1 and setters do nothing.
 */
#include "ui/dashboard/ClaimsListPanel.h"

#include "platform/CoreTexts.h"
#include "ui/ClaimListCtrl.h"
#include "ui/QtText.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"

namespace velmora {

namespace {
// Columns of the claims list.
constexpr int kTimeColumn = 0;
constexpr int kTypeColumn = 1;
constexpr int kOwnerColumn = 2;
constexpr int kClaimerColumn = 3;
constexpr int kNameColumn = 4;
constexpr int kTagColumn = 5;
} // namespace

CClaimsListPanel::CClaimsListPanel(CControlPlacer& placer, QObject* parent) : QObject(parent) {
    // Only created and placed here; its columns and their widths come from SetUp.
    list_ = placer.Place(new CClaimListCtrl(&placer.Window()), ctl::kClaimsList, 400, 45, 202, 180);
}

void CClaimsListPanel::SetUp() {
    list_->SetupClaimList();
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHeaderHidden(true);
    // Six columns in the order of the k...Column constants; the three 22-wide image columns carry
    // only a picture, no text.
    list_->SetColumns({
        {{}, 60, Qt::AlignLeft},
        {{}, 22, Qt::AlignHCenter},
        {{}, 22, Qt::AlignHCenter},
        {{}, 22, Qt::AlignHCenter},
        {{}, 130, Qt::AlignLeft},
        {{}, 40, Qt::AlignLeft},
    });
    ShowHeadings();
}

void CClaimsListPanel::ShowHeadings() {
    const QString headings[] = {tr("Time"),       tr("Type"),      tr("Owner"),
                                tr("Claimed by"), tr("Objective"), tr("Tag")};
    // The six headings match the six columns set up in SetUp, one per column.
    for (int column = 0; column < static_cast<int>(std::size(headings)); ++column) {
        list_->SetHeading(column, headings[column]);
    }
}

QTreeWidgetItem* CClaimsListPanel::Row(int row) const {
    // Bounds check first: an index of -1 or RowCount() yields null instead of reaching
    // topLevelItem.
    return row >= 0 && row < list_->topLevelItemCount() ? list_->topLevelItem(row) : nullptr;
}

int CClaimsListPanel::RowCount() const {
    return list_->topLevelItemCount();
}

void CClaimsListPanel::InsertRowAtTop(const CClaimsRow& row) {
    auto* item = new CClaimListCtrl::CRow;
    // In the list first, so its cells get the list's shared icons.
    list_->insertTopLevelItem(0, item);
    CClaimListCtrl::SetRowData(item, row.itemData);
    // "RoP" and "Rel." in the current language; countdowns are digits.
    CClaimListCtrl::SetCell(item, kTimeColumn, CCoreTexts::Translate(row.timeText), row.timeImage);
    CClaimListCtrl::SetCell(item, kTypeColumn, {}, row.typeImage);
    CClaimListCtrl::SetCell(item, kOwnerColumn, {}, row.ownerImage);
    CClaimListCtrl::SetCell(item, kClaimerColumn, {}, row.claimerImage);
    CClaimListCtrl::SetCell(item, kNameColumn, ToQt(row.name));
    CClaimListCtrl::SetCell(item, kTagColumn, ToQt(row.tag));
}

void CClaimsListPanel::DeleteLastRow() {
    const int count = list_->topLevelItemCount();
    if (count > 0) {
        // takeTopLevelItem removes the bottom, oldest row and hands over ownership, so it is
        // deleted here; an empty list is left alone.
        delete list_->takeTopLevelItem(count - 1);
    }
}

void CClaimsListPanel::DeleteAllRows() {
    list_->clear();
}

int CClaimsListPanel::RowItemData(int row) const {
    return CClaimListCtrl::RowData(Row(row));
}

void CClaimsListPanel::SetRowItemData(int row, int itemData) {
    if (QTreeWidgetItem* item = Row(row)) {
        CClaimListCtrl::SetRowData(item, itemData);
    }
}

std::u16string CClaimsListPanel::RowTimeText(int row) const {
    const QTreeWidgetItem* item = Row(row);
    return item ? item->text(kTimeColumn).toStdU16String() : std::u16string();
}

int CClaimsListPanel::RowTimeImage(int row) const {
    const QTreeWidgetItem* item = Row(row);
    return item ? CClaimListCtrl::CellImage(item, kTimeColumn) : -1;
}

void CClaimsListPanel::SetRowTime(int row, std::u16string_view text, int image) {
    if (QTreeWidgetItem* item = Row(row)) {
        // Unlike InsertRowAtTop, the text is shown as given, without translation.
        CClaimListCtrl::SetCell(item, kTimeColumn, ToQt(text), image);
    }
}

int CClaimsListPanel::RowOwnerImage(int row) const {
    const QTreeWidgetItem* item = Row(row);
    return item ? CClaimListCtrl::CellImage(item, kOwnerColumn) : -1;
}

int CClaimsListPanel::RowClaimerImage(int row) const {
    const QTreeWidgetItem* item = Row(row);
    return item ? CClaimListCtrl::CellImage(item, kClaimerColumn) : -1;
}

void CClaimsListPanel::SetRedraw(bool on) {
    // With updates off, a caller can change many rows and get a single repaint once it turns them
    // back on.
    list_->setUpdatesEnabled(on);
}

} // namespace velmora
