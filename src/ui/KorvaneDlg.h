#pragma once

#include "core/catalogue/Labels.h"
#include "core/catalogue/ObjectiveListRows.h"
#include "core/emblems/GWColor.h"
#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"
#include "core/model/WvWMatch.h"
#include "core/settings/Options.h"
#include "core/time/Clock.h"
#include "ui/OptionsDlg.h"
#include "ui/ProductTexts.h"
#include "ui/WindowProfile.h"
#include "ui/WorkerPorts.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeWidgetItem;

namespace velmora {

class CClaimListCtrl;
class CCompanionWnd;
class CMatchListLoader;
class CPictureCtrl;
class CUpDownCtrl;
struct CMatchListDocuments;

// What the dashboard needs from the rest of the program. Every pointer must
// outlive the window; the fetcher is used from one pool thread at a time.
struct CKorvaneDeps {
    IWindowProfile* profile = nullptr;
    IWorkerPorts* workers = nullptr;
    IDocumentFetcher* fetcher = nullptr;
    const IClock* clock = nullptr;
    std::filesystem::path dataDirectory;
    // Primary language id of the user (9 English, 12 French, 7 German, 10 Spanish).
    int userLanguageId = 9;
    CProductTexts texts;
    // Settings given on the command line for this run only (host addresses).
    std::function<void(COptions&)> overrideSettings;
};

// The dashboard: the main window with its lists, fields, buttons and charts.
class CKorvaneDlg : public QDialog, public IObjectiveListRows {
    Q_OBJECT
public:
    // Timer ids.
    static constexpr int kBuildCheckTimer = 121;
    static constexpr int kMatchListTimer = 122;
    static constexpr int kCountdownTimer = 124;
    static constexpr int kClockTimer = 160;
    static constexpr int kTimelineTimer = 169;
    static constexpr int kMapRefreshTimer = 909;

    static constexpr int kClaimsRowLimit = 16;

    explicit CKorvaneDlg(CKorvaneDeps deps, QWidget* parent = nullptr);
    ~CKorvaneDlg() override;

    // The control with a template id, or null.
    QWidget* Control(int id) const;
    CClaimListCtrl* ObjectivesList() const { return objectivesList_; }
    CClaimListCtrl* ClaimsList() const { return claimsList_; }
    CPictureCtrl* LastClaimPicture() const { return lastClaimPicture_; }
    CCompanionWnd* MapWindow() const { return mapWindow_; }
    CCompanionWnd* SiegeWindow() const { return siegeWindow_; }

    // Copies the settings into the window; returns the home world's index in
    // the world table (0 when it is not listed).
    int ApplySettings();
    const COptions& Settings() const { return settings_; }
    int Language() const { return language_; }
    // Replaces the settings (as an accepted options dialog does), stores and applies them.
    void AcceptSettings(const COptions& edited);
    void OpenOptions();
    void OpenAbout();

    // Reports of the workers, in posting order, on the window thread.
    void OnReport(CReport report);
    void OnTimer(int id);
    bool IsTimerRunning(int id) const;
    int TimerInterval(int id) const;
    void StartTimer(int id, int milliseconds);
    void StopTimer(int id);

    void ToggleTracking();
    bool IsTracking() const { return tracking_; }
    void SetHomeSide(int side);
    int HomeSide() const { return homeSide_; }
    void OnObjectiveClicked(QTreeWidgetItem* row);

    // Match and home-world selection.
    void LoadMatchList();
    // Applies a finished load; returns the match count, or 0 when it failed.
    int ApplyMatchListDocuments(const CMatchListDocuments& documents);
    void OnHomeWorldSelected();
    void OnMatchSelected();
    const std::vector<WorldEntry>& Worlds() const { return worlds_; }
    void SetWorlds(std::vector<WorldEntry> worlds) { worlds_ = std::move(worlds); }

    int StatusIcon() const { return statusIcon_; }
    void SetStatusIcon(int id);
    static QColor ResponseTimeColour(int milliseconds);
    std::size_t ColourCount() const { return colours_.size(); }

    // IObjectiveListRows
    void AppendObjectiveRow(int id, std::u16string_view name) override;
    void SetObjectiveRowName(int id, std::u16string_view name) override;

    // Guild ids name emblem files: only plain ids are accepted.
    static bool IsSafeGuildId(std::u16string_view guildId);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void OnInitDialog();
    void OnClose();
    void CreateListColumns();
    void RelabelObjectivesList();
    void LoadNames(bool namesOnly);
    void ShowLatency(int milliseconds);
    void ShowLastClaim(const CWvWObjective& objective);
    void PlaySound(int soundId);
    void SetButtonImage(int id, const QPixmap& picture);

    template <typename T> T* Place(T* widget, int id, int x, int y, int w, int h);

    CKorvaneDeps deps_;
    CNoWorkerPorts noWorkers_;
    CSystemClock systemClock_;
    IWorkerPorts* workers_ = nullptr;
    const IClock* clock_ = nullptr;

    COptions settings_;
    CLabels labels_;
    int language_ = 0;
    int soundMode_ = 1;
    int queryInterval_ = 10;
    int homeWorldId_ = -1;
    int homeSide_ = 0;
    bool tracking_ = false;
    TimeSec trackingSince_ = 0;
    TimeSec matchEndTime_ = 0;
    int statusIcon_ = 0;
    int lastResponseMs_ = 0;
    int build_ = 0;
    int mapType_ = 0;
    bool namesFlag_ = false;
    bool emblemsFlag_ = false;
    bool positionFlag_ = false;
    bool positionLinkAvailable_ = false;
    bool splitHourly_ = false;
    int zoom_ = 0;
    int notifyX_ = -1;
    int notifyY_ = -1;
    bool closed_ = false;

    std::u16string currentMatchId_;
    std::vector<WorldEntry> worlds_;
    ObjectiveTable objectives_;
    CWvWMatch working_;
    std::vector<std::unique_ptr<CGWColor>> colours_;

    std::map<int, QWidget*> controls_;
    std::map<int, QTimer*> timers_;
    CClaimListCtrl* objectivesList_ = nullptr;
    CClaimListCtrl* claimsList_ = nullptr;
    CPictureCtrl* lastClaimPicture_ = nullptr;
    QLabel* statusPicture_ = nullptr;
    QLineEdit* responseTime_ = nullptr;
    QComboBox* serverCombo_ = nullptr;
    QComboBox* matchCombo_ = nullptr;
    CUpDownCtrl* zoomUpDown_ = nullptr;
    CCompanionWnd* mapWindow_ = nullptr;
    CCompanionWnd* siegeWindow_ = nullptr;
    std::unique_ptr<CMatchListLoader> matchListLoader_;
};

} // namespace velmora
