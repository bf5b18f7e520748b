#pragma once

#include "core/catalogue/ObjectiveListRows.h"
#include "core/fetch/DocumentFetcher.h"
#include "core/matchlog/MatchLog.h"
#include "core/messages/Report.h"
#include "core/selection/SelectionView.h"
#include "core/settings/Options.h"
#include "core/settings/Profile.h"
#include "core/siege/SiegeTable.h"
#include "core/time/Clock.h"
#include "core/tracking/ClaimsListView.h"
#include "core/tracking/DashboardFields.h"
#include "core/tracking/DashboardTimers.h"
#include "core/tracking/LastClaimPanel.h"
#include "core/tracking/ObjectiveListView.h"
#include "ui/OptionsDlg.h"
#include "ui/ProductTexts.h"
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
class CDashboardEngine;
class CEngineWorkerCommands;
class CMatchListLoader;
class CMatchSelection;
class CPictureCtrl;
class CRankingsCommand;
class CUpDownCtrl;
struct CMatchListDocuments;

// What the dashboard needs from the rest of the program. Every pointer must
// outlive the window; the fetcher is used from one pool thread at a time.
struct CKorvaneDeps {
    IProfile* profile = nullptr;
    // The folders the settings defaults build on.
    std::u16string sharedDataFolder;
    std::u16string documentsFolder;
    // Where an optional "WorldNames.txt" stands in for the world names.
    std::filesystem::path worldNamesFolder = ".";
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
// The dashboard engine and the match selection decide; the window shows.
class CKorvaneDlg : public QDialog,
                    public IObjectiveListRows,
                    public IObjectiveListView,
                    public IClaimsListView,
                    public ILastClaimPanel,
                    public IDashboardFields,
                    public IDashboardTimers,
                    public ISelectionView {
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
    const CSiegeTable& SiegeEntries() const { return siegeTable_; }

    // Copies the settings into the window and the engine; returns the home
    // world's index in the world table (0 when it is not listed).
    int ApplySettings();
    CDashboardEngine& Engine() { return *engine_; }
    CMatchSelection& Selection() { return *selection_; }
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

    void ToggleTracking();
    bool IsTracking() const;
    int HomeSide() const;
    void OnObjectiveClicked(QTreeWidgetItem* row);

    // Match and home-world selection: the documents are fetched off the
    // window thread; the result is applied here, on the window thread.
    void LoadMatchList();
    // Applies a finished load; returns the match count, or 0 when it must be repeated.
    int ApplyMatchListDocuments(const CMatchListDocuments& documents);
    std::vector<WorldEntry> Worlds() const;

    int StatusIcon() const { return statusIcon_; }
    void SetStatusIcon(int id);

    // IObjectiveListRows
    void AppendObjectiveRow(int id, std::u16string_view name) override;
    void SetObjectiveRowName(int id, std::u16string_view name) override;

    // IObjectiveListView
    void SetObjectiveText(int id, int column, std::u16string_view text) override;
    void SetObjectiveImage(int id, int column, int image) override;
    int ObjectiveImage(int id, int column) const override;
    void EnsureObjectiveVisible(int id) override;

    // IClaimsListView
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

    // ILastClaimPanel
    void ShowClaim(std::u16string_view guildTag, std::u16string_view guildName,
                   std::u16string_view objectiveName) override;
    void ShowEmblem(const std::u16string& pngPath) override;
    void ClearClaim() override;

    // IDashboardFields
    void SetPptTexts(std::u16string_view green, std::u16string_view blue,
                     std::u16string_view red) override;
    void SetScoreTexts(std::u16string_view green, std::u16string_view blue,
                       std::u16string_view red) override;
    void SetTimeLeftText(std::u16string_view text) override;
    void SetTrackedText(std::u16string_view text) override;
    void SetNextTickText(std::u16string_view text) override;
    void SetHomeBloodlustIcons(const std::array<int, 3>& icons) override;
    void SetActivityIcon(int iconId) override;
    void SetResponseTime(std::u16string_view text, CRgb colour) override;
    void SetTrackingButton(bool on) override;
    void ShowUpdateLink() override;
    void ShowMessage(std::u16string_view text) override;

    // IDashboardTimers
    void StartTimer(int id, int periodMs) override;
    void StopTimer(int id) override;

    // ISelectionView
    void SetSelectionStatus(ESelectionStatus status) override;
    void ClearWorlds() override;
    void AddWorld(std::u16string_view name) override;
    void SelectWorld(int index) override;
    int SelectedWorld() const override;
    void ClearMatches() override;
    void AddMatch(std::u16string_view line) override;
    void SelectMatch(int index) override;
    int SelectedMatch() const override;
    void PressHomeButton(int side) override;
    void ReleaseHomeButtons() override;
    void SetWorldLabels(std::u16string_view green, std::u16string_view blue,
                        std::u16string_view red) override;
    void SetWindowTitle(std::u16string_view title) override;

signals:
    // A match list load has finished with a selected match.
    void MatchListLoaded(int matchCount);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void OnInitDialog();
    void OnClose();
    void CreateListColumns();
    void RelabelObjectivesList();
    void LoadNames(bool namesOnly);
    void SetButtonImage(int id, const QPixmap& picture);
    void SetText(int id, std::u16string_view text);
    QTreeWidgetItem* ClaimsRow(int row) const;
    COptions EngineOptions() const;

    template <typename T> T* Place(T* widget, int id, int x, int y, int w, int h);

    CKorvaneDeps deps_;
    CNoWorkerPorts noWorkers_;
    CSystemClock systemClock_;
    IWorkerPorts* workers_ = nullptr;
    const IClock* clock_ = nullptr;

    COptions settings_;
    // The hosts as stored: a command-line override is never written back.
    COptions storedHosts_;
    int language_ = 0;
    int statusIcon_ = 0;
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

    CMatchLog matchLog_;
    // Filled by the catalogue; the engine keeps the objectives' map codes.
    CSiegeTable siegeTable_;
    std::unique_ptr<CEngineWorkerCommands> engineWorkers_;
    std::unique_ptr<CDashboardEngine> engine_;
    std::unique_ptr<CMatchSelection> selection_;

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
    std::unique_ptr<CRankingsCommand> rankings_;
};

} // namespace velmora
