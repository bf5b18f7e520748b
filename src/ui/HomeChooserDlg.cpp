/*
 * Fills a two-level tree: region rows, which cannot be selected, hold the home rows, each with its
 * id under kIdRole. Typing narrows the rows through SetFilter, and Up and Down in the search field
 * move the choice through StepChoice. The OK button follows ChosenId, which counts only a current,
 * selected, visible home row. A double-click on a home row accepts, and one left after filtering
 * is chosen by itself.
 */
#include "ui/HomeChooserDlg.h"

#include "core/selection/HomeRegions.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace velmora {

namespace {

// The home's id on its row; region rows have none.
constexpr int kIdRole = Qt::UserRole;
// The dialog's starting size; the user can still resize it.
constexpr QSize kSize(360, 480);

// ERegion::Other and any value outside the enum both fall through to "Other".
QString RegionName(ERegion region) {
    switch (region) {
    case ERegion::NorthAmerica:
        return CHomeChooserDlg::tr("North America");
    case ERegion::Europe:
        return CHomeChooserDlg::tr("Europe");
    case ERegion::Other:
        break;
    }
    return CHomeChooserDlg::tr("Other");
}

} // namespace

CHomeChooserDlg::CHomeChooserDlg(const std::vector<CWorldEntry>& homes, QWidget* parent)
    : QDialog(parent) {
    setObjectName("homeChooser");
    auto* layout = new QVBoxLayout(this);
    filter_ = new QLineEdit(this);
    filter_->setObjectName("homeFilter");
    filter_->setClearButtonEnabled(true);
    layout->addWidget(filter_);
    list_ = new QTreeWidget(this);
    list_->setObjectName("homeList");
    list_->setHeaderHidden(true);
    layout->addWidget(list_);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setObjectName("homeOk");
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName("homeCancel");
    layout->addWidget(buttons_);

    std::map<ERegion, QTreeWidgetItem*> regions;
    // The grouped order is kept: a region row appears where its first home does, and its homes
    // follow in that order.
    for (const CHomeChoice& home : CHomeRegions::Group(homes)) {
        // The map entry starts null, so the region row is made only at its first home.
        QTreeWidgetItem*& region = regions[home.region];
        if (!region) {
            region = new QTreeWidgetItem(list_, {RegionName(home.region)});
            // Region rows are enabled but not selectable, so ChosenId never returns a region.
            region->setFlags(Qt::ItemIsEnabled);
        }
        auto* row = new QTreeWidgetItem(region, {QString::fromStdU16String(home.name)});
        // Rows take the id as an int; 0 would be indistinguishable from no choice.
        row->setData(0, kIdRole, home.id);
    }
    // All regions start open, so every home is visible before any filtering.
    list_->expandAll();

    // The arrows in the search field move through the list, so a home is
    // chosen without the mouse: type, arrow, Enter.
    filter_->installEventFilter(this);
    connect(filter_, &QLineEdit::textChanged, this, &CHomeChooserDlg::SetFilter);
    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this] { buttons_->button(QDialogButtonBox::Ok)->setEnabled(ChosenId() != 0); });
    // A double-click on a region row or a hidden row does nothing.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (ChosenId() != 0) {
            accept();
        }
    });
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // OK starts disabled because nothing is selected at first.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(false);
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    resize(kSize);
    ShowTexts();
}

void CHomeChooserDlg::ShowTexts() {
    setWindowTitle(tr("Choose your home"));
    filter_->setPlaceholderText(tr("Search a team or world"));
    // Our own words: Qt's translations of its standard buttons may be missing.
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
}

void CHomeChooserDlg::SetFilter(const QString& text) {
    // The text is trimmed, and an empty text matches every home because every string contains the
    // empty one.
    const QString wanted = text.trimmed();
    QTreeWidgetItem* only = nullptr;
    int shownInAll = 0;
    for (int r = 0; r < list_->topLevelItemCount(); ++r) {
        QTreeWidgetItem* region = list_->topLevelItem(r);
        int shown = 0;
        for (int i = 0; i < region->childCount(); ++i) {
            QTreeWidgetItem* row = region->child(i);
            const bool match = row->text(0).contains(wanted, Qt::CaseInsensitive);
            row->setHidden(!match);
            if (match) {
                ++shown;
                only = row;
            }
        }
        // A region with no matching home is hidden as well.
        region->setHidden(shown == 0);
        shownInAll += shown;
    }
    // One home left is the one meant; a hidden choice is no choice.
    if (shownInAll == 1) {
        Choose(only);
    } else if (ChosenId() == 0) {
        list_->clearSelection();
    }
}

void CHomeChooserDlg::Choose(QTreeWidgetItem* row) {
    // Setting the current item and selecting it are both needed, since ChosenId checks both.
    list_->setCurrentItem(row);
    row->setSelected(true);
}

bool CHomeChooserDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Up and Down are taken from the search field; every other key still edits the text.
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            StepChoice(key == Qt::Key_Down ? 1 : -1);
            // Returning true keeps the line edit from also handling the key.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CHomeChooserDlg::StepChoice(int step) {
    std::vector<QTreeWidgetItem*> shown;
    for (int r = 0; r < list_->topLevelItemCount(); ++r) {
        QTreeWidgetItem* region = list_->topLevelItem(r);
        for (int i = 0; i < region->childCount(); ++i) {
            if (!region->child(i)->isHidden()) {
                shown.push_back(region->child(i));
            }
        }
    }
    if (shown.empty()) {
        return;
    }
    const auto current = std::find(shown.begin(), shown.end(), list_->currentItem());
    // With no current home shown, Down starts at the first home and Up at the last. Otherwise the
    // step is taken from the current position.
    std::ptrdiff_t index = current == shown.end() ? (step > 0 ? 0 : std::ssize(shown) - 1)
                                                  : (current - shown.begin()) + step;
    // There is no wrapping. With four homes shown and the current at index 3, Down gives 4,
    // clamped back to 3.
    index = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(shown) - 1);
    Choose(shown[static_cast<std::size_t>(index)]);
}

int CHomeChooserDlg::ChosenId() const {
    const QTreeWidgetItem* row = list_->currentItem();
    // A hidden or unselected current row counts as no choice, so OK and double-click ignore it.
    if (!row || row->isHidden() || !row->isSelected()) {
        return 0;
    }
    return row->data(0, kIdRole).toInt();
}

} // namespace velmora
