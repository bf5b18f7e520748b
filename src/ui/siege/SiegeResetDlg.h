#pragma once

#include "core/map/PositionBlock.h"
#include "core/map/PositionTable.h"
#include "core/messages/Report.h"
#include "core/settings/WindowPlacement.h"
#include "core/siege/SiegeTable.h"
#include "core/siege/SiegeTimers.h"
#include "core/time/Clock.h"

#include <QDialog>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QComboBox;
class QTimer;
class QToolButton;
class QTreeWidgetItem;

namespace velmora {

class CSiegeListCtrl;
class IPositionBlockSource;
class IProfile;

// What the siege timer window needs from the dashboard. Pointers must
// outlive the window.
struct CSiegeWindowDeps {
    const IClock* clock = nullptr;
    // The dashboard's report handling, called at once: report 60 (sound 15)
    // and report 59 (the warning popup) for every warning.
    std::function<void(CReport report)> report;
    // The game's position block; none without a position link.
    const IPositionBlockSource* positionLink = nullptr;
    // The maps whose positions can be placed (the map window's); none: the
    // four battle maps.
    const CPositionTable* positions = nullptr;
};

// The siege timer window "Siege Refresh Timer": a list of places with the
// siege standing there and the time until it needs a refresh. The countdowns
// live in the dashboard's siege table and run on while the window is
// hidden; the window shows them, starts them and warns through the
// dashboard 15, 10 and 5 minutes before the hour is up.
//
// Add puts a new row on top; the location box, Current Location and the ten
// siege-kind toggles edit the selected row; Refresh starts the hour of the
// selected row's location with the toggled kinds; Remove deletes the
// selected row after asking.
class CSiegeResetDlg : public QDialog {
    Q_OBJECT
public:
    // Control ids.
    static constexpr int kOkId = 1;
    static constexpr int kExitId = 2;
    static constexpr int kListId = 1109;
    static constexpr int kAddId = 1124;
    static constexpr int kRemoveId = 1125;
    static constexpr int kRefreshId = 1126;
    static constexpr int kCurrentLocationId = 1129;
    static constexpr int kLocationComboId = 1131;
    // The siege-kind toggles by bit 0..9.
    static constexpr std::array<int, CSiegeReset::kSiegeKindCount> kKindToggleIds = {
        1114, 1115, 1127, 1117, 1118, 1119, 1120, 1128, 1122, 1123};

    // Texts shown through tr() in the current language.
    static constexpr const char* kCaption = QT_TR_NOOP("Siege Refresh Timer");
    static constexpr const char* kSelectLocation = QT_TR_NOOP("Select Location");
    static constexpr const char* kNewRowTime = QT_TR_NOOP("Reset !");
    static constexpr const char* kRemoveCaption = QT_TR_NOOP("Remove this Siege Timer ?");
    static constexpr int kTickMs = 1000;

    // Asks a Yes/No question; true for Yes.
    using Question = std::function<bool(const QString& text, const QString& caption)>;

    // The table's places must be filled (the catalogue) before the window
    // is made; its countdowns belong to the window from then on.
    CSiegeResetDlg(CSiegeTable& table, CSiegeWindowDeps deps, QWidget* parent = nullptr);
    ~CSiegeResetDlg() override;

    QWidget* Control(int id) const;
    CSiegeListCtrl* List() const { return list_; }
    QComboBox* LocationBox() const { return locations_; }
    // The mask of the ten siege-kind toggles.
    int KindFlags() const;
    bool IsTicking() const;
    // Replaces the removal question (a message box by default).
    void SetQuestion(Question question) { question_ = std::move(question); }

    // Button and list commands.
    void OnAdd();
    void OnRemove();
    void OnRefresh();
    void OnCurrentLocation();
    void OnKindToggled(int bit);
    // A location chosen in the box: its position is the siege id (0 the empty entry).
    void OnLocationChosen(int index);
    // One tick of the one-second timer.
    void OnTick();

    // The places' names changed (another language): the box and the rows follow.
    void RelabelPlaces();

    // Minimised: restore; visible: hide; hidden: show.
    void ToggleShown();
    // "SiegeX" and "SiegeY" of section "Screen": the window's normal position.
    // A stored place that shows on none of the screens is not used.
    void RestorePosition(const IProfile& profile, const std::vector<CScreenArea>& screens);
    void StorePosition(IProfile& profile) const;

protected:
    void moveEvent(QMoveEvent* event) override;
    // A new translation: every text again in its language.
    void changeEvent(QEvent* event) override;

private:
    // Passes the countdowns' reports on to the dashboard.
    class CReportForwarder final : public IReportSink {
    public:
        explicit CReportForwarder(const CSiegeWindowDeps& deps) : deps_(deps) {}
        void Post(CReport report) override;

    private:
        const CSiegeWindowDeps& deps_;
    };

    template <typename T> T* Place(T* widget, int id, int x, int y, int w, int h);
    void CreateControls();
    void FillLocationBox();
    void ShowRunningEntries();
    QToolButton* MakePictureButton(int id, const QPixmap& picture, const QString& tooltip, int x,
                                   int y);

    QTreeWidgetItem* SelectedRow() const;
    void SelectRow(QTreeWidgetItem* row);
    void OnSelectionChanged();
    void SetKindFlag(int bit, bool on);
    void ClearKindFlags();
    // The box shows the place, or "Select Location" for ids outside 1..88.
    void ShowLocation(int placeId);
    QString PlaceName(int placeId) const;
    // The first place whose square holds the player's position; 0 for none.
    int PlaceAtPlayer();
    void StartTicking();
    bool IsNormalState() const;
    // The caption, tooltips, headings and the texts of rows without a place
    // or a countdown in the current language.
    void ShowTexts();

    CSiegeTable& table_;
    CSiegeWindowDeps deps_;
    CSystemClock systemClock_;
    CReportForwarder forwarder_;
    CSiegeTimers timers_;
    const CPositionTable standardPositions_ = CPositionTable::Standard();
    // The window's own copy of the game's block, taken by Current Location.
    CPositionBlock::Bytes block_{};

    std::map<int, QWidget*> controls_;
    CSiegeListCtrl* list_ = nullptr;
    QComboBox* locations_ = nullptr;
    std::array<QToolButton*, CSiegeReset::kSiegeKindCount> kindButtons_{};
    std::array<bool, CSiegeReset::kSiegeKindCount> kindFlags_{};
    QTimer* ticker_ = nullptr;
    Question question_;
    QPoint normalPosition_;
    bool positionKnown_ = false;
    // The texts of rows without a place or a countdown as last shown.
    QString selectLocation_;
    QString newRowTime_;
};

} // namespace velmora
