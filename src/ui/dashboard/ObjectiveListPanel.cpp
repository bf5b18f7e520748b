#include "ui/dashboard/ObjectiveListPanel.h"

#include "core/messages/MessageCodes.h"
#include "core/tracking/CountdownRules.h"
#include "ui/ClaimListCtrl.h"
#include "ui/HeaderFit.h"
#include "ui/QtText.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"

#include <QHeaderView>

#include <array>

namespace velmora {

namespace {

constexpr std::array<std::array<const char16_t*, 6>, 4> kHeadings = {{
    {u"Time", u"Type", u"Claimer", u"Objective", u"Tag", u"Guild"},
    {u"Temps", u"Catégorie", u"Revendication", u"Objectif", u"Marque", u"Guilde"},
    {u"Zeit", u"Typ", u"Beanspruchen", u"Objekt", u"Marke", u"Gilde"},
    {u"Tiempo", u"Tipo", u"Reivindicar", u"Objetivo", u"Marbete", u"Clan"},
}};

const std::array<const char16_t*, 6>& HeadingsOf(int language) {
    return kHeadings[static_cast<std::size_t>(language >= 0 && language <= 3 ? language : 0)];
}

// The widths of the template; the guild column gives back what longer
// headings take.
constexpr std::array<int, 7> kWidths = {75, 38, 65, 125, 50, 167, 37};
constexpr int kGuildColumn = 5;

} // namespace

CObjectiveListPanel::CObjectiveListPanel(CControlPlacer& placer, QObject* parent)
    : QObject(parent) {
    list_ =
        placer.Place(new CClaimListCtrl(&placer.Window()), ctl::kObjectivesList, 5, 332, 388, 126);
    connect(list_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row, int) { emit RowClicked(row); });
}

void CObjectiveListPanel::SetUp(int language) {
    list_->SetupClaimList();
    // The type column shows only the objective's picture.
    list_->SortByImage(1, &CCountdownRules::TypeSortKey);
    const auto& headings = HeadingsOf(language);
    list_->SetColumns({
        {ToQt(headings[0]), kWidths[0], Qt::AlignLeft},
        {ToQt(headings[1]), kWidths[1], Qt::AlignHCenter},
        {ToQt(headings[2]), kWidths[2], Qt::AlignLeft},
        {ToQt(headings[3]), kWidths[3], Qt::AlignLeft},
        {ToQt(headings[4]), kWidths[4], Qt::AlignLeft},
        {ToQt(headings[5]), kWidths[5], Qt::AlignLeft},
        {"#", kWidths[6], Qt::AlignLeft},
    });
    FitHeadings();
}

// Whatever the language, no heading is cut.
void CObjectiveListPanel::FitHeadings() {
    std::vector<std::vector<QString>> headings(kWidths.size());
    for (const auto& language : kHeadings) {
        for (std::size_t column = 0; column < language.size(); ++column) {
            headings[column].push_back(ToQt(language[column]));
        }
    }
    headings.back().push_back("#");
    const std::vector<int> widths = CHeaderFit::Widths(
        *list_->header(), headings, std::vector<int>(kWidths.begin(), kWidths.end()), kGuildColumn,
        CHeaderFit::ESortArrow::Hidden);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        list_->setColumnWidth(static_cast<int>(column), widths[column]);
    }
}

void CObjectiveListPanel::Relabel(int language) {
    const auto& headings = HeadingsOf(language);
    for (int column = 0; column < 6; ++column) {
        list_->SetHeading(column, ToQt(headings[static_cast<std::size_t>(column)]));
    }
}

void CObjectiveListPanel::Clear() {
    list_->clear();
}

void CObjectiveListPanel::AppendObjectiveRow(int id, std::u16string_view name) {
    auto* row = new CClaimListCtrl::CRow(list_);
    CClaimListCtrl::SetRowData(row, id);
    CClaimListCtrl::SetCell(row, 0, "00:00:00", strip::kBlank);
    CClaimListCtrl::SetCell(row, 3, ToQt(name));
    row->setTextAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
}

void CObjectiveListPanel::SetObjectiveRowName(int id, std::u16string_view name) {
    if (QTreeWidgetItem* row = list_->FindRowByData(id)) {
        CClaimListCtrl::SetCell(row, 3, ToQt(name));
    }
}

void CObjectiveListPanel::SetObjectiveText(int id, int column, std::u16string_view text) {
    if (QTreeWidgetItem* row = list_->FindRowByData(id)) {
        CClaimListCtrl::SetCell(row, column, ToQt(text));
    }
}

void CObjectiveListPanel::SetObjectiveImage(int id, int column, int image) {
    if (QTreeWidgetItem* row = list_->FindRowByData(id)) {
        CClaimListCtrl::SetCell(row, column, row->text(column), image);
    }
}

int CObjectiveListPanel::ObjectiveImage(int id, int column) const {
    const QTreeWidgetItem* row = list_->FindRowByData(id);
    return row ? CClaimListCtrl::CellImage(row, column) : -1;
}

void CObjectiveListPanel::EnsureObjectiveVisible(int id) {
    if (QTreeWidgetItem* row = list_->FindRowByData(id)) {
        list_->scrollToItem(row);
    }
}

} // namespace velmora
