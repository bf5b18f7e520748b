/*
 * Builds the columns of the rankings list and fills its rows. The constructor picks one of two
 * column tables by content, translates the headings, asks CHeaderFit for widths that fit the
 * headings in every language, and routes header clicks to sorting. ShowRows and OnHeaderClicked
 * both change rows_ and then call Refill, which rebuilds every item from rows_, so rows_ is the
 * only source of what is shown. Each item keeps its slot in column 0 and its picture indexes under
 * a private role, and the static readers RowSlot and CellImage read them back.
 */
#include "ui/rankings/RankingListCtrl.h"

#include "core/rankings/StandingRows.h"
#include "platform/LanguageTranslator.h"
#include "ui/HeaderFit.h"
#include "ui/rankings/RankingImages.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <array>

namespace velmora {

namespace {

// One above Qt::UserRole, so a picture index never overwrites the slot kept under Qt::UserRole in
// column 0.
constexpr int kImageRole = Qt::UserRole + 1;

struct CColumn {
    const char* heading;
    int width;
    Qt::Alignment alignment;
};

using CColumns = std::array<CColumn, CRankingRows::kColumnCount>;

// translate() looks up a text by context and source together, so this must match the literal in
// every QT_TRANSLATE_NOOP below. If the two differ, the headings stay untranslated.
constexpr const char* kContext = "velmora::CRankingListCtrl";

// The widths are starting widths that CHeaderFit adjusts. The array's type fixes its length at
// kColumnCount.
constexpr CColumns kRatingColumns = {{
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "World"), 135, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "# Old"), 50, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "# New"), 50, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Trend"), 50, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Old Rating"), 80, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "New Rating"), 80, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Evolution"), 85, Qt::AlignLeft},
}};

constexpr CColumns kStandingColumns = {{
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Team"), 150, Qt::AlignLeft},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Tier"), 40, Qt::AlignHCenter},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Place"), 55, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Victory Points"), 80, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Score"), 70, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Kills"), 60, Qt::AlignRight},
    {QT_TRANSLATE_NOOP("velmora::CRankingListCtrl", "Deaths"), 60, Qt::AlignRight},
}};

// The first column, the world's or team's name, gives back what longer
// headings take.
constexpr int kNameColumn = 0;

// Any content other than Ratings gets the standings columns.
const CColumns& ColumnsOf(CRankingListCtrl::EContent content) {
    return content == CRankingListCtrl::EContent::Ratings ? kRatingColumns : kStandingColumns;
}

// The explicit length lets an embedded zero stay in the text, and an empty string gives an empty
// QString.
QString ToQt(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// The index is stored as well as shown, so that CellImage can report which picture a cell has.
void SetImage(QTreeWidgetItem* item, int column, int image) {
    item->setData(column, kImageRole, image);
    item->setIcon(column, CRankingImages::TrendIcon(image));
}

} // namespace

CRankingListCtrl::CRankingListCtrl(QWidget* parent, EContent content)
    : QTreeWidget(parent), content_(content) {
    const CColumns& kColumns = ColumnsOf(content_);
    setRootIsDecorated(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setItemsExpandable(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setIconSize(QSize(CRankingImages::kImageSize, CRankingImages::kImageSize));
    // A right and a bottom border on every item give the list its grid look.
    setStyleSheet("QTreeView::item { border-right: 1px solid #d8d8d8; "
                  "border-bottom: 1px solid #d8d8d8; }");
    // Lets a column be narrowed below the style's default minimum, down to the 16-pixel width of a
    // trend picture.
    header()->setMinimumSectionSize(16);
    setColumnCount(CRankingRows::kColumnCount);
    QStringList headings;
    // One vector per column, holding that heading in each language, for CHeaderFit to measure.
    std::vector<std::vector<QString>> everyLanguage;
    std::vector<int> widths;
    for (const CColumn& column : kColumns) {
        // The window is modal: the language cannot change while it is open.
        headings << QCoreApplication::translate(kContext, column.heading);
        const auto texts = CLanguageTranslator::InEveryLanguage(kContext, column.heading);
        everyLanguage.emplace_back(texts.begin(), texts.end());
        widths.push_back(column.width);
    }
    setHeaderLabels(headings);
    // Widths are reckoned with room for the sort arrow, which appears after the first header
    // click.
    widths = CHeaderFit::Widths(*header(), everyLanguage, widths, kNameColumn,
                                CHeaderFit::ESortArrow::Shown);
    for (int i = 0; i < CRankingRows::kColumnCount; ++i) {
        const CColumn& column = kColumns[static_cast<std::size_t>(i)];
        setColumnWidth(i, widths[static_cast<std::size_t>(i)]);
        // The table's alignment is horizontal only; AlignVCenter is added for the vertical.
        headerItem()->setTextAlignment(i, column.alignment | Qt::AlignVCenter);
    }
    // With the last section not stretching and sections not movable, the fitted widths hold, and a
    // header index always equals the CRankingRows column index that Sort and SetImage use.
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    connect(header(), &QHeaderView::sectionClicked, this, &CRankingListCtrl::OnHeaderClicked);
}

void CRankingListCtrl::ShowRows(std::vector<CRankingRow> rows) {
    // The new rows are not sorted again even though sort_ keeps its state, so the arrow is hidden
    // rather than left showing an order the rows do not have.
    rows_ = std::move(rows);
    header()->setSortIndicatorShown(false);
    Refill();
}

void CRankingListCtrl::OnHeaderClicked(int column) {
    // CHeaderSort decides the column and direction from this click; rows_ is then put in that
    // order before the items are rebuilt.
    sort_.Click(column);
    CRankingRows::Sort(rows_, sort_.Column(), sort_.Ascending());
    header()->setSortIndicator(sort_.Column(),
                               sort_.Ascending() ? Qt::AscendingOrder : Qt::DescendingOrder);
    header()->setSortIndicatorShown(true);
    Refill();
}

void CRankingListCtrl::Refill() {
    const CColumns& kColumns = ColumnsOf(content_);
    // Updates are held off while items are cleared and added, so the list repaints once.
    setUpdatesEnabled(false);
    clear();
    // The items are added in one call; once added, the tree owns them, and clear() deletes them on
    // the next Refill.
    QList<QTreeWidgetItem*> items;
    for (const CRankingRow& row : rows_) {
        auto* item = new QTreeWidgetItem;
        item->setData(0, Qt::UserRole, row.slot);
        for (int column = 0; column < CRankingRows::kColumnCount; ++column) {
            // Plain item texts: names from the document are never markup.
            item->setText(column, ToQt(row.texts[static_cast<std::size_t>(column)]));
            item->setTextAlignment(column, kColumns[static_cast<std::size_t>(column)].alignment |
                                               Qt::AlignVCenter);
        }
        // Ratings rows show two pictures; standings rows show only trendImage, in the place
        // column, and ignore evolutionImage.
        if (content_ == EContent::Ratings) {
            SetImage(item, CRankingRows::kTrendColumn, row.trendImage);
            SetImage(item, CRankingRows::kEvolutionColumn, row.evolutionImage);
        } else {
            SetImage(item, CStandingRows::kPlaceColumn, row.trendImage);
        }
        items << item;
    }
    addTopLevelItems(items);
    setUpdatesEnabled(true);
}

// A null row gives -1. An item without slot data gives 0, because toInt() of an invalid QVariant
// is 0.
int CRankingListCtrl::RowSlot(const QTreeWidgetItem* row) {
    return row ? row->data(0, Qt::UserRole).toInt() : -1;
}

// isValid tells "no picture" (-1) apart from picture index 0.
int CRankingListCtrl::CellImage(const QTreeWidgetItem* row, int column) {
    const QVariant image = row ? row->data(column, kImageRole) : QVariant();
    return image.isValid() ? image.toInt() : -1;
}

} // namespace velmora
