/*
 * Builds the siege timer window from controls placed in dialog units and registered by id. At
 * construction it fills the list with a row for each active table entry. Selecting a row loads its
 * kinds and place into the toggles and location box. The toggles, box and Current Location write
 * back into the selected row. Refresh passes the row's place and the toggle mask to CSiegeTimers.
 * A one-second ticker asks timers_ for each row's time by place id, in list order, and stops once
 * the list is empty or nothing runs. Texts are translated again on language change, and the
 * window's normal position is kept in the profile.
 */
#include "ui/siege/SiegeResetDlg.h"

#include "core/map/PositionBlockSource.h"
#include "core/settings/Profile.h"
#include "core/siege/SiegeTimerRules.h"
#include "platform/CoreTexts.h"
#include "ui/QtText.h"
#include "ui/dashboard/ControlPlacer.h"
#include "ui/siege/SiegeImages.h"
#include "ui/siege/SiegeListCtrl.h"

#include <QComboBox>
#include <QEvent>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace velmora {

namespace {

// The profile section and keys under which the window's normal position is kept.
constexpr std::u16string_view kScreenSection = u"Screen";
constexpr std::u16string_view kSiegeXKey = u"SiegeX";
constexpr std::u16string_view kSiegeYKey = u"SiegeY";

// The window's template in dialog units.
constexpr int kWidthUnits = 310;
constexpr int kHeightUnits = 198;
constexpr int kToggleRowY = 153;
constexpr int kButtonRowY = 173;
constexpr int kPictureButtonUnits = 15;
// A little room between the first five siege kinds and their second variants.
constexpr int kVariantGapUnits = 3;
constexpr int kComboX = 165;
constexpr int kComboWidth = 121;
constexpr int kNoImage = -1;

// Steps of kPictureButtonUnits, with kVariantGapUnits extra from bit 5 on. For example, bit 4 sits
// at 7 + 60 = 67 and bit 5 at 7 + 75 + 3 = 85.
int ToggleX(int bit) {
    return 7 + bit * kPictureButtonUnits + (bit >= 5 ? kVariantGapUnits : 0);
}

// Only the arrow cart's toggle has a tooltip.
QString KindTooltip(int bit) {
    return bit == 0 ? CSiegeResetDlg::tr("Arrow Cart") : QString();
}

// Returns true only when the Yes button was clicked. No, or closing the box any other way, gives
// false. Plain text keeps a location name from being read as markup.
bool AskWithMessageBox(QWidget* parent, const QString& text, const QString& caption) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Buttons of our own: standard ones take Qt's words, which the system may lack.
    QPushButton* yes = box.addButton(CSiegeResetDlg::tr("Yes"), QMessageBox::YesRole);
    box.addButton(CSiegeResetDlg::tr("No"), QMessageBox::NoRole);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace

// Reports are dropped when the dashboard gave no handler.
void CSiegeResetDlg::CReportForwarder::Post(CReport report) {
    if (deps_.report) {
        deps_.report(std::move(report));
    }
}

// The member order matters here. deps_ is moved in before forwarder_ keeps a reference to it, and
// systemClock_ exists before timers_ may take it as the clock when deps_.clock is null.
CSiegeResetDlg::CSiegeResetDlg(CSiegeTable& table, CSiegeWindowDeps deps, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      table_(table), deps_(std::move(deps)), forwarder_(deps_),
      timers_(deps_.clock ? *deps_.clock : systemClock_, table_, forwarder_) {
    // Closing this window does not count toward quitting the application when the last window
    // closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(CControlPlacer::PxX(kWidthUnits), CControlPlacer::PxY(kHeightUnits));
    QFont dialogFont("Microsoft Sans Serif");
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    // The default removal question; SetQuestion can replace it.
    question_ = [this](const QString& text, const QString& caption) {
        return AskWithMessageBox(this, text, caption);
    };
    // Created stopped; StartTicking runs it once a countdown is known to run.
    ticker_ = new QTimer(this);
    ticker_->setInterval(kTickMs);
    connect(ticker_, &QTimer::timeout, this, &CSiegeResetDlg::OnTick);
    // Seeded before any row exists, so the first ShowTexts call finds the placeholder texts of
    // rows made with these strings.
    selectLocation_ = tr(kSelectLocation);
    newRowTime_ = tr(kNewRowTime);
    // The order is needed: ShowTexts and FillLocationBox use the controls made here, and
    // ShowRunningEntries inserts into the list.
    CreateControls();
    ShowTexts();
    FillLocationBox();
    ShowRunningEntries();
}

// Rows are relabelled only when their text equals the last shown placeholder. Rows with a place
// name or a countdown keep their text; place names follow through RelabelPlaces instead.
void CSiegeResetDlg::ShowTexts() {
    setWindowTitle(tr(kCaption));
    const QString selectLocation = tr(kSelectLocation);
    const QString newRowTime = tr(kNewRowTime);
    locations_->setPlaceholderText(selectLocation);
    const std::pair<int, QString> tooltips[] = {
        {kKindToggleIds[0], KindTooltip(0)},          {kAddId, tr("Add Siege Timer")},
        {kRemoveId, tr("Remove Siege Timer")},        {kRefreshId, tr("Refresh Siege Timer")},
        {kCurrentLocationId, tr("Current Location")},
    };
    for (const auto& [id, text] : tooltips) {
        Control(id)->setToolTip(text);
    }
    // These ids are QPushButtons made in CreateControls, which makes the static_cast valid.
    static_cast<QPushButton*>(Control(kExitId))->setText(tr("Exit"));
    static_cast<QPushButton*>(Control(kOkId))->setText(tr("OK"));
    list_->ShowHeadings();
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list_->topLevelItem(i);
        if (row->text(CSiegeListCtrl::kLocationColumn) == selectLocation_) {
            row->setText(CSiegeListCtrl::kLocationColumn, selectLocation);
        }
        if (row->text(CSiegeListCtrl::kTimeColumn) == newRowTime_) {
            row->setText(CSiegeListCtrl::kTimeColumn, newRowTime);
        }
    }
    // Stored after the rows are replaced, so the next language change compares against the texts
    // now shown.
    selectLocation_ = selectLocation;
    newRowTime_ = newRowTime;
}

void CSiegeResetDlg::changeEvent(QEvent* event) {
    // The list_ test skips language changes that arrive before CreateControls has run.
    if (event->type() == QEvent::LanguageChange && list_) {
        ShowTexts();
    }
    QDialog::changeEvent(event);
}

CSiegeResetDlg::~CSiegeResetDlg() = default;

// Converts dialog units to pixels. It names the widget "ctl" followed by its id and registers it,
// so Control(id) finds it; reusing an id replaces the earlier entry.
template <typename T> T* CSiegeResetDlg::Place(T* widget, int id, int x, int y, int w, int h) {
    widget->setGeometry(CControlPlacer::PxX(x), CControlPlacer::PxY(y), CControlPlacer::PxX(w),
                        CControlPlacer::PxY(h));
    widget->setObjectName(QString("ctl%1").arg(id));
    controls_[id] = widget;
    return widget;
}

QWidget* CSiegeResetDlg::Control(int id) const {
    const auto found = controls_.find(id);
    // Null for ids never placed.
    return found == controls_.end() ? nullptr : found->second;
}

QToolButton* CSiegeResetDlg::MakePictureButton(int id, const QPixmap& picture,
                                               const QString& tooltip, int x, int y) {
    // One unit smaller than the spacing of kPictureButtonUnits, which leaves a one-unit gap
    // between neighbouring buttons.
    auto* button =
        Place(new QToolButton(this), id, x, y, kPictureButtonUnits - 1, kPictureButtonUnits - 1);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setToolTip(tooltip);
    return button;
}

void CSiegeResetDlg::CreateControls() {
    list_ = Place(new CSiegeListCtrl(this), kListId, 7, 7, 296, 140);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &CSiegeResetDlg::OnSelectionChanged);
    // A press outside the rows only clears the toggles; it leaves the selection and the location
    // box as they are.
    connect(list_, &CSiegeListCtrl::ClickedOutsideRows, this, [this] { ClearKindFlags(); });

    for (int bit = 0; bit < CSiegeReset::kSiegeKindCount; ++bit) {
        const int id = kKindToggleIds[static_cast<std::size_t>(bit)];
        QToolButton* toggle = MakePictureButton(id, CSiegeImages::KindButton(bit, false),
                                                KindTooltip(bit), ToggleX(bit), kToggleRowY);
        toggle->setCheckable(true);
        // The button's own checked state is not trusted: OnKindToggled flips kindFlags_ and
        // SetKindFlag sets the checked state from it.
        connect(toggle, &QToolButton::clicked, this, [this, bit] { OnKindToggled(bit); });
        kindButtons_[static_cast<std::size_t>(bit)] = toggle;
    }

    locations_ =
        Place(new QComboBox(this), kLocationComboId, kComboX, kToggleRowY, kComboWidth, 14);
    locations_->setMaxVisibleItems(20);
    // activated fires only on a user's choice, not on setCurrentIndex. ShowLocation, driven by the
    // selection, therefore never writes back into the row.
    connect(locations_, &QComboBox::activated, this, &CSiegeResetDlg::OnLocationChosen);

    using EButton = CSiegeImages::EButton;
    // Each command button's id, picture, place and handler, connected in one loop below.
    struct CCommandButton {
        int id;
        EButton picture;
        int x;
        int y;
        void (CSiegeResetDlg::*command)();
    };
    const CCommandButton commands[] = {
        {kAddId, EButton::Add, 7, kButtonRowY, &CSiegeResetDlg::OnAdd},
        {kRemoveId, EButton::Remove, 7 + kPictureButtonUnits, kButtonRowY,
         &CSiegeResetDlg::OnRemove},
        {kRefreshId, EButton::Refresh, 7 + 2 * kPictureButtonUnits, kButtonRowY,
         &CSiegeResetDlg::OnRefresh},
        // Beside the location box it fills.
        {kCurrentLocationId, EButton::Location, kComboX + kComboWidth + 3, kToggleRowY,
         &CSiegeResetDlg::OnCurrentLocation},
    };
    // The tooltips come with the other texts (ShowTexts).
    for (const CCommandButton& command : commands) {
        QToolButton* button = MakePictureButton(command.id, CSiegeImages::Button(command.picture),
                                                QString(), command.x, command.y);
        connect(button, &QToolButton::clicked, this, command.command);
    }

    auto* exit = Place(new QPushButton(this), kExitId, 253, kButtonRowY, 50, 14);
    // autoDefault is off, so no push button becomes the Enter default by taking focus.
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    // OK stays hidden; only Exit is shown, and it closes through reject.
    auto* ok = Place(new QPushButton(this), kOkId, 199, kButtonRowY, 50, 14);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->hide();
}

void CSiegeResetDlg::FillLocationBox() {
    // Position = siege id: the empty entry 0 first.
    for (int id = 0; id < kSiegeSlots; ++id) {
        locations_->addItem(PlaceName(id));
    }
    // No entry is current, so the placeholder shows.
    locations_->setCurrentIndex(-1);
}

void CSiegeResetDlg::ShowRunningEntries() {
    const TimeSec now = (deps_.clock ? *deps_.clock : systemClock_).Now();
    bool any = false;
    // Each active entry is inserted on top, so with ids ascending the highest id ends up first.
    // With active ids 3 and 7, for example, row 0 is 7 and row 1 is 3.
    for (int id = CSiegeTable::kFirstId; id <= CSiegeTable::kLastId; ++id) {
        const CSiegeReset& entry = table_.Reset(id);
        if (entry.active == 0) {
            continue;
        }
        const std::int64_t remaining = CSiegeTimerRules::Remaining(entry.resetTime, now);
        list_->InsertRow(ToQt(CSiegeTimerRules::TimeText(remaining)),
                         CSiegeTimerRules::TimeImage(remaining), PlaceName(id), id,
                         entry.siegeKinds);
        any = true;
    }
    // The ticker only starts when at least one entry was active.
    if (any) {
        StartTicking();
    }
}

// The fixed places' names are the core's own, worded in the current language.
QString CSiegeResetDlg::PlaceName(int placeId) const {
    return CCoreTexts::Translate(table_.Place(placeId).name);
}

// For example, toggles 0 and 6 on give 1 + 64 = 65.
int CSiegeResetDlg::KindFlags() const {
    int mask = 0;
    for (int bit = 0; bit < CSiegeReset::kSiegeKindCount; ++bit) {
        if (kindFlags_[static_cast<std::size_t>(bit)]) {
            mask |= 1 << bit;
        }
    }
    return mask;
}

bool CSiegeResetDlg::IsTicking() const {
    return ticker_->isActive();
}

QTreeWidgetItem* CSiegeResetDlg::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    // The list allows a single selection, so the first selected item is the selected row.
    return selected.isEmpty() ? nullptr : selected.front();
}

void CSiegeResetDlg::SelectRow(QTreeWidgetItem* row) {
    // In single selection, making the row current also selects it, which fires OnSelectionChanged.
    list_->setCurrentItem(row);
    list_->scrollToItem(row);
    list_->setFocus();
}

// The toggles and the box follow the selected row, however it was chosen.
void CSiegeResetDlg::OnSelectionChanged() {
    const QTreeWidgetItem* row = SelectedRow();
    // When the selection empties, the toggles and box keep what they showed.
    if (!row) {
        return;
    }
    ShowLocation(CSiegeListCtrl::RowPlace(row));
    const int kinds = CSiegeListCtrl::RowKinds(row);
    for (int bit = 0; bit < CSiegeReset::kSiegeKindCount; ++bit) {
        SetKindFlag(bit, (kinds & (1 << bit)) != 0);
    }
}

// Keeps three things in step: the stored flag, the button's checked state and its picture.
void CSiegeResetDlg::SetKindFlag(int bit, bool on) {
    const auto slot = static_cast<std::size_t>(bit);
    kindFlags_[slot] = on;
    kindButtons_[slot]->setChecked(on);
    kindButtons_[slot]->setIcon(QIcon(CSiegeImages::KindButton(bit, on)));
}

void CSiegeResetDlg::ClearKindFlags() {
    for (int bit = 0; bit < CSiegeReset::kSiegeKindCount; ++bit) {
        SetKindFlag(bit, false);
    }
}

void CSiegeResetDlg::ShowLocation(int placeId) {
    // Ids that are not siege ids show the placeholder instead of an entry.
    locations_->setCurrentIndex(CSiegeTable::IsSiegeId(placeId) ? placeId : -1);
}

void CSiegeResetDlg::OnKindToggled(int bit) {
    if (bit < 0 || bit >= CSiegeReset::kSiegeKindCount) {
        return;
    }
    // Flipped from the stored flag. Without a selected row only the toggles change, and the next
    // Refresh uses them through KindFlags.
    const bool on = !kindFlags_[static_cast<std::size_t>(bit)];
    SetKindFlag(bit, on);
    if (QTreeWidgetItem* row = SelectedRow()) {
        CSiegeListCtrl::SetKind(row, bit, on);
    }
}

void CSiegeResetDlg::OnLocationChosen(int index) {
    QTreeWidgetItem* row = SelectedRow();
    if (!row) {
        return;
    }
    // Index 0 (the empty entry) or -1 is not a siege id, so the row loses its place and the box
    // goes back to the placeholder.
    if (CSiegeTable::IsSiegeId(index)) {
        CSiegeListCtrl::SetRowPlace(row, index, PlaceName(index));
    } else {
        // The empty first entry is no location.
        CSiegeListCtrl::SetRowPlace(row, CSiegeListCtrl::kNoPlace, tr(kSelectLocation));
        ShowLocation(CSiegeListCtrl::kNoPlace);
    }
}

void CSiegeResetDlg::OnAdd() {
    // Everything is cleared before the new row is inserted. SelectRow then fires
    // OnSelectionChanged on a row with no kinds and no place, which agrees with the cleared
    // controls.
    ClearKindFlags();
    ShowLocation(CSiegeListCtrl::kNoPlace);
    list_->clearSelection();
    QTreeWidgetItem* row = list_->InsertRow(tr(kNewRowTime), kNoImage, tr(kSelectLocation),
                                            CSiegeListCtrl::kNoPlace, 0);
    SelectRow(row);
}

void CSiegeResetDlg::OnRemove() {
    QTreeWidgetItem* row = SelectedRow();
    // Asks with the row's location text and does nothing unless the answer is Yes.
    if (!row || !question_(row->text(CSiegeListCtrl::kLocationColumn), tr(kRemoveCaption))) {
        return;
    }
    delete row;
    // No row is selected afterwards, so the cleared toggles belong to none.
    list_->clearSelection();
    ClearKindFlags();
}

// The selected row's location starts its hour now with the toggled kinds.
void CSiegeResetDlg::OnRefresh() {
    const QTreeWidgetItem* row = SelectedRow();
    if (!row) {
        return;
    }
    const int placeId = CSiegeListCtrl::RowPlace(row);
    // Rows without a siege id do nothing. The ticker starts only when timers_.Refresh reports
    // success.
    if (CSiegeTable::IsSiegeId(placeId) && timers_.Refresh(placeId, KindFlags())) {
        StartTicking();
    }
}

void CSiegeResetDlg::OnCurrentLocation() {
    const int placeId = PlaceAtPlayer();
    QTreeWidgetItem* row = SelectedRow();
    // Without a known place, both the box and the selected row fall back to "no location".
    if (placeId == 0) {
        ShowLocation(CSiegeListCtrl::kNoPlace);
        if (row) {
            CSiegeListCtrl::SetRowPlace(row, CSiegeListCtrl::kNoPlace, tr(kSelectLocation));
        }
        return;
    }
    ShowLocation(placeId);
    if (row) {
        CSiegeListCtrl::SetRowPlace(row, placeId, PlaceName(placeId));
    }
    // Selects the topmost row with that place. That is the row just edited unless an older row
    // above it has the same place, in which case the older row is selected and its kinds are
    // loaded.
    if (QTreeWidgetItem* found = list_->FindRowOfPlace(placeId)) {
        SelectRow(found);
    }
}

int CSiegeResetDlg::PlaceAtPlayer() {
    // Each failing step yields 0: no position link, a failed copy, an unreadable block, or a
    // position on no known map. block_ is reused from call to call.
    if (!deps_.positionLink || !deps_.positionLink->CopyBlock(block_)) {
        return 0;
    }
    const std::optional<CLinkPosition> position = CPositionBlock::Read(block_);
    if (!position) {
        return 0;
    }
    // Without maps from the dashboard, the standard table is used.
    const CPositionTable& maps = deps_.positions ? *deps_.positions : standardPositions_;
    const std::optional<CCanvasPoint> point = maps.ToCanvas(*position);
    return point ? table_.FindPlaceAt(point->x, point->y) : 0;
}

void CSiegeResetDlg::OnTick() {
    if (list_->topLevelItemCount() == 0) {
        ticker_->stop();
        return;
    }
    // The place ids go in row order and the results come back by index. The min guards against a
    // result with a different row count, and rows whose time is not marked shown keep their text.
    const CSiegeTick tick = timers_.Tick(list_->RowPlaces());
    // Repainting is held off so that all the row updates show together.
    list_->setUpdatesEnabled(false);
    const int rows = std::min<int>(list_->topLevelItemCount(), static_cast<int>(tick.rows.size()));
    for (int i = 0; i < rows; ++i) {
        const CSiegeRowTime& time = tick.rows[static_cast<std::size_t>(i)];
        if (time.shown) {
            CSiegeListCtrl::SetTime(list_->topLevelItem(i), ToQt(time.text), time.image);
        }
    }
    list_->setUpdatesEnabled(true);
    // The ticker stops once nothing runs; Refresh starts it again.
    if (tick.running == 0) {
        ticker_->stop();
    }
}

void CSiegeResetDlg::StartTicking() {
    // start() also restarts a running timer, so the next tick comes a full interval later.
    ticker_->start(kTickMs);
}

void CSiegeResetDlg::RelabelPlaces() {
    // Relies on box index equals siege id. Rows without a place keep their placeholder, which
    // ShowTexts handles.
    for (int id = 0; id < kSiegeSlots && id < locations_->count(); ++id) {
        locations_->setItemText(id, PlaceName(id));
    }
    for (int i = 0; i < list_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = list_->topLevelItem(i);
        const int placeId = CSiegeListCtrl::RowPlace(row);
        if (CSiegeTable::IsSiegeId(placeId)) {
            CSiegeListCtrl::SetRowPlace(row, placeId, PlaceName(placeId));
        }
    }
}

void CSiegeResetDlg::ToggleShown() {
    if (isMinimized()) {
        showNormal();
    } else if (isVisible()) {
        hide();
    } else {
        show();
    }
}

void CSiegeResetDlg::RestorePosition(const IProfile& profile,
                                     const std::vector<CScreenArea>& screens) {
    // A stored place off every screen (another monitor, a damaged profile)
    // leaves the window at its default place.
    const int x = profile.GetInt(kScreenSection, kSiegeXKey, 0);
    const int y = profile.GetInt(kScreenSection, kSiegeYKey, -1);
    // The y default of -1 means nothing was stored, so the window stays at its default place; x
    // defaults to 0.
    if (y >= 0 && CWindowPlacement::IsOnAScreen(x, y, width(), height(), screens)) {
        move(x, y);
    }
}

void CSiegeResetDlg::StorePosition(IProfile& profile) const {
    // Minimised, the place to come back to is the normal one.
    const QPoint at = IsNormalState() || !positionKnown_ ? pos() : normalPosition_;
    profile.SetInt(kScreenSection, kSiegeXKey, at.x());
    profile.SetInt(kScreenSection, kSiegeYKey, at.y());
}

bool CSiegeResetDlg::IsNormalState() const {
    return !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void CSiegeResetDlg::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // Only moves in the normal state are recorded, so the place a window is maximised to does not
    // replace the normal one.
    if (IsNormalState()) {
        normalPosition_ = pos();
        positionKnown_ = true;
    }
}

} // namespace velmora
