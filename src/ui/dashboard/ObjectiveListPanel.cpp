/*
 * Builds and feeds the objectives list: eight columns whose headings come from a table of four
 * languages, rows keyed by objective id, and cells written through CClaimListCtrl. SetUp must run
 * before any rows. It configures the list, sets the columns, moves the map column beside the name
 * and fits the widths to the longest heading in every language, so Relabel later only swaps words.
 * AppendObjectiveRow adds rows, which are afterwards found by id. Updates for an id without a row
 * are dropped, and ShowName widens the name column for long names.
 */
#include "ui/dashboard/ObjectiveListPanel.h"

#include "core/messages/MessageCodes.h"
#include "core/tracking/CountdownRules.h"
#include "ui/ClaimListCtrl.h"
#include "ui/HeaderFit.h"
#include "ui/QtText.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/ControlPlacer.h"

#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr int kColumnCount = 8;
constexpr int kCapturesColumn = 6;
constexpr int kMapColumn = IObjectiveListView::kMapColumn;
// The map column stands beside the objective's name.
constexpr int kMapPlace = 4;

constexpr std::array<std::array<const char16_t*, kColumnCount>, 4> kHeadings = {{
    {u"Time", u"Type", u"Claimed by", u"Objective", u"Tag", u"Guild", u"#", u"Map"},
    {u"Temps", u"Catégorie", u"Revendiqué par", u"Objectif", u"Marque", u"Guilde", u"#", u"Carte"},
    {u"Zeit", u"Typ", u"Beansprucht von", u"Objekt", u"Marke", u"Gilde", u"#", u"Karte"},
    {u"Tiempo", u"Tipo", u"Reclamado por", u"Objetivo", u"Marbete", u"Clan", u"#", u"Mapa"},
}};

const std::array<const char16_t*, kColumnCount>& HeadingsOf(int language) {
    // Any language outside 0 to 3 falls back to row 0, the English headings; language 7 gives
    // Time, Type and so on.
    return kHeadings[static_cast<std::size_t>(language >= 0 && language <= 3 ? language : 0)];
}

// The widths of the template and the map column's; the guild column gives
// back what longer headings take.
constexpr std::array<int, kColumnCount> kWidths = {75, 38, 65, 125, 50, 167, 37, 42};
constexpr std::array<Qt::Alignment, kColumnCount> kAlignments = {
    Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignLeft,
    Qt::AlignLeft, Qt::AlignLeft,    Qt::AlignLeft, Qt::AlignLeft};
constexpr int kGuildColumn = 5;
constexpr int kNameColumn = 3;
// The objective column grows for long names up to here; a longer name ends
// cut with an ellipsis and shows whole in its tooltip.
constexpr int kMostNameWidth = 200;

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
    std::vector<CClaimListCtrl::CColumn> columns;
    for (std::size_t column = 0; column < kWidths.size(); ++column) {
        columns.push_back({ToQt(headings[column]), kWidths[column], kAlignments[column]});
    }
    list_->SetColumns(columns);
    list_->header()->moveSection(list_->header()->visualIndex(kMapColumn), kMapPlace);
    FitHeadings();
    ShowToolTips();
}

void CObjectiveListPanel::ShowToolTips() {
    list_->headerItem()->setToolTip(kCapturesColumn,
                                    tr("Captures of the objective since tracking started"));
    list_->headerItem()->setToolTip(kMapColumn, tr("The map the objective is on"));
}

// Whatever the language, no heading is cut.
void CObjectiveListPanel::FitHeadings() {
    // One list per column holds that column's heading in each of the four languages, so the fitted
    // width covers whichever language is chosen later.
    std::vector<std::vector<QString>> headings(kWidths.size());
    for (const auto& language : kHeadings) {
        for (std::size_t column = 0; column < language.size(); ++column) {
            headings[column].push_back(ToQt(language[column]));
        }
    }
    const std::vector<int> widths = CHeaderFit::Widths(
        *list_->header(), headings, std::vector<int>(kWidths.begin(), kWidths.end()), kGuildColumn,
        CHeaderFit::ESortArrow::Hidden);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        // Widths are set by logical column, in the order of kWidths, whatever the visual order
        // after moveSection.
        list_->setColumnWidth(static_cast<int>(column), widths[column]);
    }
}

void CObjectiveListPanel::Relabel(int language) {
    const auto& headings = HeadingsOf(language);
    for (int column = 0; column < kColumnCount; ++column) {
        list_->SetHeading(column, ToQt(headings[static_cast<std::size_t>(column)]));
    }
}

void CObjectiveListPanel::Clear() {
    // Removes every row; column widths, including a name column widened by ShowName, stay as they
    // are.
    list_->clear();
}

void CObjectiveListPanel::AppendObjectiveRow(int id, std::u16string_view name) {
    // Created with the list as parent, the row is appended at the end and owned by the list; its
    // id is stored for FindRowByData.
    auto* row = new CClaimListCtrl::CRow(list_);
    CClaimListCtrl::SetRowData(row, id);
    CClaimListCtrl::SetCell(row, 0, "00:00:00", strip::kBlank);
    ShowName(row, ToQt(name));
    row->setTextAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
}

void CObjectiveListPanel::SetObjectiveRowName(int id, std::u16string_view name) {
    if (QTreeWidgetItem* row = list_->FindRowByData(id)) {
        ShowName(row, ToQt(name));
    }
}

// Every name in its tooltip too: the column may be narrowed by the user.
void CObjectiveListPanel::ShowName(QTreeWidgetItem* row, const QString& name) {
    CClaimListCtrl::SetCell(row, kNameColumn, name);
    row->setToolTip(kNameColumn, name);
    const int needed = NameWidth(name);
    if (needed > list_->columnWidth(kNameColumn)) {
        // The column only grows: shorter names never narrow it, and growth stops at
        // kMostNameWidth. With the column at 125, a name needing 150 widens it to 150, one needing
        // 240 widens it to 200, and one needing 90 leaves it alone.
        list_->setColumnWidth(kNameColumn, std::min(needed, kMostNameWidth));
    }
}

// The cell's text with the margins the style draws on both sides.
int CObjectiveListPanel::NameWidth(const QString& name) const {
    const int margin =
        list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1;
    return list_->fontMetrics().horizontalAdvance(name) + 2 * margin;
}

void CObjectiveListPanel::SetObjectiveText(int id, int column, std::u16string_view text) {
    if (QTreeWidgetItem* row = list_->FindRowByData(id)) {
        CClaimListCtrl::SetCell(row, column, ToQt(text));
    }
}

void CObjectiveListPanel::SetObjectiveImage(int id, int column, int image) {
    if (QTreeWidgetItem* row = list_->FindRowByData(id)) {
        // The cell's present text is passed back, so only its image changes.
        CClaimListCtrl::SetCell(row, column, row->text(column), image);
    }
}

int CObjectiveListPanel::ObjectiveImage(int id, int column) const {
    const QTreeWidgetItem* row = list_->FindRowByData(id);
    // Returns -1 when no row has this id.
    return row ? CClaimListCtrl::CellImage(row, column) : -1;
}

} // namespace velmora
