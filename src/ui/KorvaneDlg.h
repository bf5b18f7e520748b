#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/fetch/LoadProblem.h"
#include "core/lcd/KeyboardDisplayOwner.h"
#include "core/matchlog/MatchLog.h"
#include "core/messages/Report.h"
#include "core/selection/WeekRollover.h"
#include "core/settings/Options.h"
#include "core/settings/Profile.h"
#include "core/settings/ViewChoices.h"
#include "core/siege/SiegeTable.h"
#include "core/time/Clock.h"
#include "core/tracking/DataAge.h"
#include "core/v2/TeamNames.h"
#include "core/v2/V2MapRects.h"
#include "platform/LanguageTranslator.h"
#include "platform/LocaleDateWords.h"
#include "ui/DashboardWorkers.h"
#include "ui/OptionsDlg.h"
#include "ui/ProductTexts.h"
#include "ui/dashboard/ControlPlacer.h"
#include "ui/dashboard/DashboardMenu.h"

#include <QDialog>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QTreeWidgetItem;

namespace velmora {

class CButtonRow;
class CChartPlaces;
class CClaimListCtrl;
class CClaimsListPanel;
class CDashboardChartModel;
class CDashboardEngine;
class CDashboardTimerSet;
class CGWPreView;
class CIdleControls;
class CKeyboardDisplays;
class IKeyboardDisplay;
class CLastClaimPanel;
class CMatchListLoader;
class CMatchSelection;
class CObjectiveListPanel;
class CPictureCtrl;
class CRankingsCommand;
class CPopupManager;
class CScoreFieldsPanel;
class CSelectionBar;
class CSiegeResetDlg;
class CStatusLine;
class CWvWMapDlg;
class IDesktopNotifier;
class IPositionBlockSource;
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
    IDashboardWorkers* workers = nullptr;
    IDocumentFetcher* fetcher = nullptr;
    const IClock* clock = nullptr;
    std::filesystem::path dataDirectory;
    // Primary language id of the user (9 English, 12 French, 7 German, 10 Spanish).
    int userLanguageId = 9;
    // Installs the translation of the window's language; none: the window
    // keeps a translator of its own.
    CLanguageTranslator* translator = nullptr;
    CProductTexts texts;
    // The game's position block; none when the position link is not open.
    const IPositionBlockSource* positionLink = nullptr;
    // The keyboard display device; none when there is no display to serve.
    IKeyboardDisplay* keyboardDisplay = nullptr;
    // Settings given on the command line for this run only (host addresses,
    // the service protocol).
    std::function<void(COptions&)> overrideSettings;
    // Without a stored home the first match list brings a question for it.
    bool askHomeAtFirstStart = false;
    // The desktop's notification service; none: Velmora's own popups only.
    IDesktopNotifier* desktopNotifier = nullptr;
};

// The dashboard: the main window. Its panels show what the dashboard engine
// and the match selection decide; the window creates them, places them and
// wires them to the engine, the selection, the workers and its timers.
class CKorvaneDlg : public QDialog, private IKeyboardDisplayOwner {
    Q_OBJECT
public:
    explicit CKorvaneDlg(CKorvaneDeps deps, QWidget* parent = nullptr);
    ~CKorvaneDlg() override;

    // The control with a template id (ctl::*), or null.
    QWidget* Control(int id) const { return placer_.Control(id); }
    CClaimListCtrl* ObjectivesList() const;
    CClaimListCtrl* ClaimsList() const;
    CPictureCtrl* LastClaimPicture() const;
    CLastClaimPanel& LastClaim() const { return *lastClaim_; }
    CDashboardTimerSet& Timers() const { return *timers_; }
    CWvWMapDlg* MapWindow() const { return mapWindow_; }
    CGWPreView* MiniMap() const;
    CSiegeResetDlg* SiegeWindow() const { return siegeWindow_; }
    const CSiegeTable& SiegeEntries() const { return siegeTable_; }
    CPopupManager& Popups() const { return *popups_; }
    CKeyboardDisplays& Displays() const { return *displays_; }

    // Copies the settings into the window and the engine; returns the home
    // world's index in the world table (0 when it is not listed).
    int ApplySettings();
    CDashboardEngine& Engine() { return *engine_; }
    CDashboardChartModel& Charts() { return *charts_; }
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

    // Sizes the window to fit the screen area (the default size where it
    // fits, else smaller with scrolling) and keeps it reachable there.
    void FitInto(const QRect& available);
    // The canvas's default size with the menu bar above it.
    QSize DefaultSize() const;
    CDashboardMenu& Menu() const { return *menu_; }

    // The map type of the map buttons (0 normal, 1 event map, 2 heat map).
    int MapType() const;

    int StatusIcon() const;
    void SetStatusIcon(int id);

    // The current web service's battle map rectangles, as the match-details
    // worker last found them (empty before); the desert borderland's also
    // extend the map window's position table.
    const CV2MapRects& BattleMaps() const { return battleMaps_; }

signals:
    // A match list load has finished with a selected match.
    void MatchListLoaded(int matchCount);
    // The window has closed: its workers are halted and its places stored.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // A new translation installed: every text again in its language.
    void changeEvent(QEvent* event) override;
    // Escape, a dialog's "cancel", must not end the program and its tracking.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreatePanels();
    void ConnectPanels();
    void OnMenuCommand(CDashboardMenu::ECommand command);
    void KeepTemplateOrder();
    void OnInitDialog();
    void OnClose();
    void CreateSiegeWindow();
    void LoadNames(bool namesOnly);
    void ReportDamagedDataFiles();
    // The rankings button: downloads the ratings and opens the rankings window.
    void ShowRankings();
    // A match chosen in the standings: followed as if chosen in the match box.
    void FollowMatch(const std::u16string& matchId);
    // A team's or legacy world's name as the selection lists it.
    std::u16string TeamName(int teamId) const;
    // Gives the map window a command with its value.
    void TellMapWindow(int command, int value);
    COptions EngineOptions() const;
    // The position link places the player on the desert borderland with the
    // service's rectangles of it.
    void AddDesertToPositionLink();
    // The delay before the next match list load after one that must be repeated.
    int MatchListRetryMs(const CMatchListDocuments& documents) const;
    // The map window's last canvas onto the colour display's map page.
    void RefreshDisplayMap();
    // The zoom position chosen with the up-down control.
    void OnZoomChanged(int zoom);
    // What went wrong with a match list load that must be repeated.
    CLoadProblem MatchListProblem(const CMatchListDocuments& documents, int retrySeconds) const;
    QString ProblemText(const CLoadProblem& problem) const;
    // Shows the problem in the status picture's tooltip and the match box;
    // no problem clears both.
    void ShowLoadProblem(const CLoadProblem& problem);
    // Every control's text and tooltip and the menu entries in the current language.
    void ShowTexts();
    // A language other than the one shown: the translation, the dates, the
    // names and the list words follow it.
    void SwitchLanguage();

    // The weekly reset: at the followed match's end the match list is loaded
    // again, every minute, until the home's new match is in it; the tracking
    // pauses meanwhile and then goes on with the new match. endReported: the
    // service has just said the followed match is over.
    void FollowTheWeek(bool endReported = false);
    // A list loaded while waiting: whether it holds the home's new match.
    bool HoldsNewMatch(const CMatchListDocuments& documents) const;
    void ApplyLoadedMatchList(const CMatchListDocuments& documents);
    // The view choices of the last run back on the buttons, the map and the
    // charts; each change is stored at once.
    void RestoreViewChoices();
    void StoreViewChoices();
    // A home world or team chosen on the dashboard is the stored home.
    void StoreHomeWorld();
    // The first start's question for the home; the answer is followed and stored.
    void AskHome();
    // The status line: how old the numbers are, or why loads fail.
    void ShowStatus();
    // A load problem's reason without its retry ("Cannot reach host").
    QString ProblemReason(const CLoadProblem& problem) const;
    // "<reason>; retrying in N s", N counted down from when it was met.
    QString RetryText(const QString& reason, const CLoadProblem& problem, TimeSec since) const;

    // IKeyboardDisplayOwner: the display buttons change the zoom position
    // and the map type of this window.
    void DisplayZoomChanged(int zoom) override;
    void DisplayMapTypeChanged(int mapType) override;
    void RenderMapAgain() override;
    void FollowZoom(int zoom) override;

    CKorvaneDeps deps_;
    CNoWorkers noWorkers_;
    CSystemClock systemClock_;
    CLanguageTranslator ownTranslator_;
    CLanguageTranslator* translator_ = nullptr;
    // The window title's dates in the window's language.
    CLocaleDateWords dateWords_;
    CDashboardMenu* menu_ = nullptr;
    IDashboardWorkers* workers_ = nullptr;
    const IClock* clock_ = nullptr;

    COptions settings_;
    // The hosts and protocol as stored: a command-line override is never
    // written back.
    COptions storedHosts_;
    int language_ = 0;
    EServiceProtocol appliedProtocol_ = EServiceProtocol::V2;
    bool closed_ = false;

    CMatchLog matchLog_;
    // Filled by the catalogue load; the engine keeps the objectives' map codes,
    // the siege timer window the countdowns.
    CSiegeTable siegeTable_;
    // Set once every control is placed: the canvas relays them out on resize.
    CControlPlacer* placerForCanvas_ = nullptr;
    QWidget* canvas_ = nullptr;
    CControlPlacer placer_;
    // The panels belong to the window (Qt children).
    CScoreFieldsPanel* fields_ = nullptr;
    CSelectionBar* selectionBar_ = nullptr;
    CObjectiveListPanel* objectives_ = nullptr;
    CClaimsListPanel* claims_ = nullptr;
    CLastClaimPanel* lastClaim_ = nullptr;
    CButtonRow* buttons_ = nullptr;
    CChartPlaces* chartPlaces_ = nullptr;
    CIdleControls* idle_ = nullptr;
    CDashboardTimerSet* timers_ = nullptr;
    // Shared with the chart widgets, which outlive the members.
    std::shared_ptr<CDashboardChartModel> charts_;
    CPopupManager* popups_ = nullptr;
    // The keyboard display pages; the engine writes to them.
    std::unique_ptr<CKeyboardDisplays> displays_;
    std::unique_ptr<CDashboardEngine> engine_;
    std::unique_ptr<CMatchSelection> selection_;
    CWvWMapDlg* mapWindow_ = nullptr;
    CSiegeResetDlg* siegeWindow_ = nullptr;
    std::unique_ptr<CMatchListLoader> matchListLoader_;
    std::unique_ptr<CRankingsCommand> rankings_;
    // The team names of the current web service, read once from the data folder.
    CTeamNames teams_;
    CV2MapRects battleMaps_;
    // The addresses of the match list load under way (matches, worlds).
    std::pair<std::string, std::string> matchListUrls_;
    CLoadProblem loadProblem_;
    CViewChoices viewChoices_;
    bool askHome_ = false;
    CStatusLine* statusLine_ = nullptr;
    CDataAge dataAge_;
    // When the load problem shown was met.
    TimeSec problemSince_ = 0;
    // Why the last match poll failed, until a snapshot arrives, and when.
    CLoadProblem pollProblem_;
    TimeSec pollProblemSince_ = 0;
    std::unique_ptr<CWeekRollover> week_;
    // The load under way looks for the home's new match only.
    bool weekLoad_ = false;
    // Tracking was on when the followed match ended.
    bool trackingBeforeReset_ = false;
    // The dashboard waits for the home's new match.
    bool weekWaiting_ = false;
};

} // namespace velmora
