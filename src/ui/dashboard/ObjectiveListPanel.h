#pragma once

#include "core/catalogue/ObjectiveListRows.h"
#include "core/tracking/ObjectiveListView.h"

#include <QObject>

class QTreeWidgetItem;

namespace velmora {

class CClaimListCtrl;
class CControlPlacer;

// The objectives list below the charts: one row per objective, appended by
// the catalogue and updated by the engine. Its headings follow the language.
class CObjectiveListPanel : public QObject, public IObjectiveListRows, public IObjectiveListView {
    Q_OBJECT
public:
    CObjectiveListPanel(CControlPlacer& placer, QObject* parent);

    // List styles and the columns with the headings of the language.
    void SetUp(int language);
    void Relabel(int language);
    // The headings' tooltips in the current language.
    void ShowToolTips();
    void Clear();
    CClaimListCtrl* List() const { return list_; }

    // IObjectiveListRows
    void AppendObjectiveRow(int id, std::u16string_view name) override;
    void SetObjectiveRowName(int id, std::u16string_view name) override;
    // IObjectiveListView
    void SetObjectiveText(int id, int column, std::u16string_view text) override;
    void SetObjectiveImage(int id, int column, int image) override;
    int ObjectiveImage(int id, int column) const override;

signals:
    void RowClicked(QTreeWidgetItem* row);

private:
    void FitHeadings();
    void ShowName(QTreeWidgetItem* row, const QString& name);
    int NameWidth(const QString& name) const;

    CClaimListCtrl* list_ = nullptr;
};

} // namespace velmora
