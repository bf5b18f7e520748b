#pragma once

#include "core/tracking/ClaimsListView.h"

#include <QObject>

class QTreeWidgetItem;

namespace velmora {

class CClaimListCtrl;
class CControlPlacer;

// The claims list at the top right: the latest captures, newest on top, each
// counting down its protection.
class CClaimsListPanel : public QObject, public IClaimsListView {
    Q_OBJECT
public:
    CClaimsListPanel(CControlPlacer& placer, QObject* parent);

    // List styles, no header and no scroll bars, the columns.
    void SetUp();
    // The headings (not shown) in the current language.
    void ShowHeadings();
    CClaimListCtrl* List() const { return list_; }

    int RowCount() const override;
    void InsertRowAtTop(const CClaimsRow& row) override;
    void DeleteLastRow() override;
    void DeleteAllRows() override;
    int RowItemData(int row) const override;
    void SetRowItemData(int row, int itemData) override;
    std::u16string RowTimeText(int row) const override;
    int RowTimeImage(int row) const override;
    void SetRowTime(int row, std::u16string_view text, int image) override;
    int RowOwnerImage(int row) const override;
    int RowClaimerImage(int row) const override;
    void SetRedraw(bool on) override;

private:
    QTreeWidgetItem* Row(int row) const;

    CClaimListCtrl* list_ = nullptr;
};

} // namespace velmora
