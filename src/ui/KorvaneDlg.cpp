/*
 * Main dashboard window. It builds its panels on a scrolled canvas laid out by a shared control
 * placer and hands them to a dashboard engine as views. It then routes panel signals, menu
 * commands, timer ticks and worker reports to that engine, to the map and siege windows, to the
 * keyboard displays and to the popups. Construction creates the panels, popups, displays, engine
 * and selection in that order, then runs OnInitDialog to load and apply settings, restore places
 * and view choices, build the map and siege windows and start the timers. Settings go from the
 * profile into settings_, through ApplySettings into the engine, charts and displays, and to the
 * workers by SendSettings, while storedHosts_ keeps what is written back. Match-list failures
 * become a CLoadProblem shown with a retry countdown, and OnClose stores places and tears down
 * once.
 */
#include "ui/KorvaneDlg.h"

#include "core/catalogue/WordTables.h"
#include "core/charts/DashboardChartModel.h"
#include "core/emblems/Guild.h"
#include "core/fetch/Endpoints.h"
#include "core/fetch/RetryAfter.h"
#include "core/lcd/KeyboardDisplays.h"
#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/rankings/RankingRows.h"
#include "core/selection/MatchSelection.h"
#include "core/tracking/DashboardEngine.h"
#include "ui/AboutDlg.h"
#include "ui/ClaimListCtrl.h"
#include "ui/HomeChooserDlg.h"
#include "ui/ImageFactory.h"
#include "ui/MatchListLoader.h"
#include "ui/PictureCtrl.h"
#include "ui/ScreenPlacement.h"
#include "ui/dashboard/ButtonRow.h"
#include "ui/dashboard/ChartPlaces.h"
#include "ui/dashboard/ClaimsListPanel.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/dashboard/DashboardMenu.h"
#include "ui/dashboard/DashboardTimerSet.h"
#include "ui/dashboard/IdleControls.h"
#include "ui/dashboard/LastClaimPanel.h"
#include "ui/dashboard/ObjectiveListPanel.h"
#include "ui/dashboard/ScoreFieldsPanel.h"
#include "ui/dashboard/SelectionBar.h"
#include "ui/dashboard/StatusLine.h"
#include "ui/map/GWPreView.h"
#include "ui/map/WvWMapDlg.h"
#include "ui/popups/PopupManager.h"
#include "ui/rankings/RankingsCommand.h"
#include "ui/siege/SiegeResetDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <iostream>
#include <utility>

namespace velmora {

namespace {

// The match list is asked for again after a failure, and after a load still
// on its way has had time to end.
constexpr int kMatchListRetryMs = 5000;
// The short wait is used whenever a load may still be running or the service just changed: after
// the loader refuses to start, and after a change of language, protocol or hosts. The 5000 ms
// retry follows a missing fetcher or a failed load; 5000 / 1000 gives the 5 s shown in the retry
// texts.
constexpr int kMatchListWaitMs = 2000;

// The dashboard's controls live on this canvas inside a scroll area: on a
// screen too small for its minimum the rest is reached by scrolling.
class CDashboardCanvas final : public QWidget {
public:
    // Holds a reference to the dialog's pointer rather than a copy of it. The canvas is made
    // before its placer, and the pointer is filled in only at the end of CreatePanels, so resizes
    // before then find it null and are ignored.
    explicit CDashboardCanvas(CControlPlacer*& placer) : placer_(placer) {}

protected:
    // Each size change of the canvas lays every control out again for the new size. Because the
    // scroll area is widget-resizable, the canvas follows the viewport but never goes below the
    // minimum size set on it.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (placer_) {
            placer_->Relayout(size());
        }
    }

private:
    // Bound to the dialog's member, so a placer assigned after construction is seen here without
    // telling the canvas.
    CControlPlacer*& placer_;
};

// Room for the window frame and title bar when fitting into a screen area.
constexpr int kFrameAllowanceX = 16;
// FitInto subtracts these from the available area. Example: a 1280 x 1024 work area leaves room
// for at most 1264 x 984.
constexpr int kFrameAllowanceY = 40;

} // namespace

// Workers, clock and translator missing from deps fall back to members, so the rest of the class
// uses these pointers without checks. Order matters throughout: the placer needs the canvas, the
// panels need the placer, the views need the panels and displays, the engine needs the views, and
// the selection needs the selection bar and the engine. OnInitDialog runs last, once all of them
// exist.
CKorvaneDlg::CKorvaneDlg(CKorvaneDeps deps, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      deps_(std::move(deps)), canvas_(new CDashboardCanvas(placerForCanvas_)), placer_(*canvas_) {
    workers_ = deps_.workers ? deps_.workers : &noWorkers_;
    clock_ = deps_.clock ? deps_.clock : &systemClock_;
    translator_ = deps_.translator ? deps_.translator : &ownTranslator_;
    setWindowIcon(CImageFactory::AppIcon());
    setWindowTitle("Velmora");
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("dashboardScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(canvas_);
    canvas_->setMinimumSize(CControlPlacer::MinimumSize());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    statusLine_ = new CStatusLine(placer_, this);
    layout->addWidget(statusLine_);
    setSizeGripEnabled(false);
    // A pixel size, unlike a point size, keeps the text 11 pixels high whatever the screen's dots
    // per inch.
    QFont dialogFont("Microsoft Sans Serif");
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    // Above the scroll area: the canvas keeps its sizes below the bar.
    menu_ = new CDashboardMenu(*this);
    layout->setMenuBar(menu_->Bar());
    // DefaultSize adds the menu bar's height, so the menu must exist before this resize.
    resize(DefaultSize());
    // Shared ownership: CreatePanels hands the same model to the chart places, while the engine's
    // views get only the raw pointer.
    charts_ = std::make_shared<CDashboardChartModel>();
    CreatePanels();
    popups_ = new CPopupManager(deps_.profile, *clock_, settings_, this);
    popups_->SetDesktopNotifier(deps_.desktopNotifier);

    CDashboardViews views;
    views.objectives = objectives_;
    views.claims = claims_;
    views.lastClaim = lastClaim_;
    views.fields = fields_;
    views.timers = timers_;
    views.charts = charts_.get();
    views.workers = workers_;
    views.log = &matchLog_;
    views.notifications = popups_;
    // The displays are made before the engine because the views carry their pointer into it.
    IKeyboardDisplayOwner* owner = this;
    displays_ = std::make_unique<CKeyboardDisplays>(deps_.keyboardDisplay, owner);
    views.display = displays_.get();
    engine_ = std::make_unique<CDashboardEngine>(*clock_, views);
    engine_->SetSiegeTable(&siegeTable_.Places());
    // These point into the engine's state, so the popups read the objectives as the engine changes
    // them rather than a copy.
    popups_->SetObjectives(&engine_->State().objectives);
    popups_->SetSiegeTable(&siegeTable_);
    selection_ =
        std::make_unique<CMatchSelection>(*selectionBar_, *engine_, deps_.texts.internalName);
    // ShowStatus and the match-ended report test week_, which is made last; until then no status
    // text is shown.
    week_ = std::make_unique<CWeekRollover>(*clock_);
    ConnectPanels();
    OnInitDialog();
}

// Resets go in reverse dependency order: the loader, whose callback reaches the selection; the
// selection, which refers to the engine; the engine, which holds the displays' pointer; and then
// the displays. The map and siege windows are made without a parent, so they are deleted here by
// hand; after OnClose both pointers are null and the deletes do nothing.
CKorvaneDlg::~CKorvaneDlg() {
    matchListLoader_.reset();
    selection_.reset();
    engine_.reset();
    displays_.reset();
    delete siegeWindow_;
    delete mapWindow_;
}

// Each panel makes its controls on the placer, which then finds them by id; only the timer set has
// no controls there. The canvas's pointer is set only after all panels exist and the elastic ids
// are marked, so its first relayout sees every control.
void CKorvaneDlg::CreatePanels() {
    fields_ = new CScoreFieldsPanel(placer_, this);
    selectionBar_ = new CSelectionBar(placer_, this);
    chartPlaces_ = new CChartPlaces(placer_, charts_, this);
    objectives_ = new CObjectiveListPanel(placer_, this);
    claims_ = new CClaimsListPanel(placer_, this);
    buttons_ = new CButtonRow(placer_, this);
    lastClaim_ = new CLastClaimPanel(placer_, this);
    idle_ = new CIdleControls(placer_, this);
    timers_ = new CDashboardTimerSet(this);
    // Runs after every panel exists, because it looks up each listed id.
    KeepTemplateOrder();
    // Extra room goes to the lists, the charts and the mini map.
    for (int id : ctl::kElasticControls) {
        placer_.SetElastic(id);
    }
    placerForCanvas_ = &placer_;

    // A right click on the dialog offers the QActions added to the dialog itself as its context
    // menu.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Stacking and tab order follow the template, whichever panel made a control.
void CKorvaneDlg::KeepTemplateOrder() {
    using namespace ctl;
    // clang-format off
    static constexpr int kTemplateOrder[] = {
        kStatusPicture, kResponseTime,
        kGreenWorldLabel, kGreenHomeButton, kGreenScoreField, kGreenPptField,
        kBlueWorldLabel, kBlueHomeButton, kBlueScoreField, kBluePptField,
        kRedWorldLabel, kRedHomeButton, kRedScoreField, kRedPptField,
        kTimeLeftLabel, kTrackedLabel, kNextTickLabel,
        kFirstClockDecoration, kFirstClockDecoration + 1, kFirstClockDecoration + 2,
        kScoreShareChart, kPptShareChart, kSplitScoreChart, kHeldObjectivesChart,
        kPptTimelineChart, kOwnershipStripChart, kPptPieChart,
        kObjectivesList, kClaimsList, kHomeWorldCombo, kMatchCombo,
        kMapButton, kEventMapButton, kHeatMapButton, kTrackingButton, kNamesButton,
        kEmblemsButton, kPositionButton, kSplitScoreButton, kZoomUpDown, kSiegeButton,
        kRankingsButton, kOptionsButton,
        kEmblemPicture, kGuildNameField, kGuildTagField, kClaimedObjectiveField,
        kFirstBloodlustField, kFirstBloodlustField + 1, kFirstBloodlustField + 2,
        kMiniMap, kUpdateLink};
    // clang-format on
    QWidget* previous = nullptr;
    // Raising in list order leaves later ids on top, so the mini map and the update link end up
    // above the rest, and setTabOrder chains each control after the one before it. Every id in the
    // list must be registered by some panel, since the control found is dereferenced directly.
    for (int id : kTemplateOrder) {
        QWidget* control = placer_.Control(id);
        control->raise();
        if (previous) {
            QWidget::setTabOrder(previous, control);
        }
        previous = control;
    }
}

void CKorvaneDlg::ConnectPanels() {
    connect(fields_, &CScoreFieldsPanel::TrackingClicked, this, [this] { ToggleTracking(); });
    connect(fields_, &CScoreFieldsPanel::UpdateLinkClicked, this,
            [this] { popups_->OpenUpdatePage(); });
    connect(selectionBar_, &CSelectionBar::HomeSideClicked, this,
            [this](int side) { selection_->SetHomeSide(side); });
    // The home world is stored only when chosen here or in AskHome, not when ApplySettings sets it
    // from the settings.
    connect(selectionBar_, &CSelectionBar::HomeWorldActivated, this, [this] {
        selection_->OnHomeWorldSelected();
        StoreHomeWorld();
    });
    connect(selectionBar_, &CSelectionBar::MatchActivated, this,
            [this] { selection_->OnMatchSelected(); });
    connect(selectionBar_, &CSelectionBar::StatusIconChanged, this,
            [this](int iconId) { SetStatusIcon(iconId); });
    // The map window shares the dashboard's title.
    connect(selectionBar_, &CSelectionBar::TitleChanged, this, [this](const QString& title) {
        setWindowTitle(title);
        if (mapWindow_) {
            mapWindow_->setWindowTitle(title);
        }
    });
    connect(objectives_, &CObjectiveListPanel::RowClicked, this,
            [this](QTreeWidgetItem* row) { OnObjectiveClicked(row); });
    // mapWindow_ is null after OnClose, so a click arriving then is ignored; the same holds for
    // the siege window below.
    connect(buttons_, &CButtonRow::MapClicked, this, [this] {
        if (mapWindow_) {
            mapWindow_->ToggleShown();
        }
    });
    connect(buttons_, &CButtonRow::SiegeClicked, this, [this] {
        if (siegeWindow_) {
            siegeWindow_->ToggleShown();
        }
    });
    connect(buttons_, &CButtonRow::OptionsClicked, this, [this] { OpenOptions(); });
    connect(buttons_, &CButtonRow::RankingsClicked, this, [this] { ShowRankings(); });
    // Split mode 1 is the hourly split: the button shows it, and StoreViewChoices saves it as
    // splitHourly.
    connect(buttons_, &CButtonRow::SplitScoreClicked, this, [this] {
        charts_->ToggleSplitScoreMode();
        buttons_->ShowSplitHourly(charts_->SplitScoreMode() == 1);
        StoreViewChoices();
    });
    // Only the map type goes to the keyboard displays, but every map setting goes to the map
    // window, and each change is stored at once.
    connect(buttons_, &CButtonRow::MapSettingChanged, this, [this](int command, int value) {
        if (command == report::kMapType) {
            displays_->SetMapType(value);
        }
        TellMapWindow(command, value);
        StoreViewChoices();
    });
    connect(buttons_, &CButtonRow::ZoomChanged, this, [this](int zoom) {
        OnZoomChanged(zoom);
        StoreViewChoices();
    });
    connect(timers_, &CDashboardTimerSet::Fired, this, [this](int id) { OnTimer(id); });
    connect(menu_, &CDashboardMenu::Triggered, this,
            [this](CDashboardMenu::ECommand command) { OnMenuCommand(command); });
}

void CKorvaneDlg::OnMenuCommand(CDashboardMenu::ECommand command) {
    using ECommand = CDashboardMenu::ECommand;
    // Each menu command does what its button does, through the same methods, so menu and buttons
    // stay interchangeable.
    switch (command) {
    case ECommand::Quit:
        // The main window ends only by its close button, the window menu or this.
        close();
        break;
    case ECommand::MapWindow:
        if (mapWindow_) {
            mapWindow_->ToggleShown();
        }
        break;
    case ECommand::SiegeWindow:
        if (siegeWindow_) {
            siegeWindow_->ToggleShown();
        }
        break;
    case ECommand::Rankings:
        ShowRankings();
        break;
    case ECommand::Tracking:
        ToggleTracking();
        break;
    case ECommand::Options:
        OpenOptions();
        break;
    case ECommand::About:
        OpenAbout();
        break;
    }
}

void CKorvaneDlg::OnInitDialog() {
    if (deps_.profile) {
        settings_.LoadFromProfile(*deps_.profile, deps_.sharedDataFolder, deps_.documentsFolder);
    }
    // The copy is taken before overrideSettings changes settings_. It therefore keeps the
    // profile's own hosts and protocol, which AcceptSettings writes back in place of values given
    // only for this run.
    storedHosts_ = settings_;
    constexpr int kNoHome = -1;
    // True only when the deps allow it, a profile exists and its Home Server reads as -1, the
    // default used here when none is stored.
    askHome_ = deps_.askHomeAtFirstStart && deps_.profile &&
               deps_.profile->GetInt(u"General", u"Home Server", kNoHome) == kNoHome;
    if (deps_.overrideSettings) {
        deps_.overrideSettings(settings_);
    }
    // Missing team names are logged but not fatal: teams_ keeps what it held before, and TeamName
    // falls back to it.
    if (auto teams = CTeamNames::Load(deps_.dataDirectory)) {
        teams_ = std::move(*teams);
    } else {
        std::cerr << "velmora: no team names in '"
                  << (deps_.dataDirectory / CTeamNames::kFileName).string() << "'\n";
    }
    // The configured language and the low byte of the user language id together pick the language
    // shown.
    language_ = DisplayLanguage(settings_.language, deps_.userLanguageId & 0xFF);
    translator_->Apply(language_);
    dateWords_.SetLanguage(language_);
    selection_->SetDateWords(&dateWords_);
    claims_->SetUp();
    objectives_->SetUp(language_);
    lastClaim_->SetUp();
    buttons_->SetUp();
    selectionBar_->SetUp();
    selectionBar_->SetLanguage(language_);
    fields_->SetUp();
    // The position button works only when a position link was given.
    buttons_->EnablePosition(deps_.positionLink != nullptr);

    // Runs before the displays start and before the first SendSettings, so both get the applied
    // language and options.
    ApplySettings();
    // "Use LCD" is read here only: a change takes effect at the next start.
    const bool useLcd = settings_.useLcd != 0;
    displays_->StartDisplays(useLcd);
    // The display poll timer runs only when LCD use is on and the displays reported at least one
    // flag when started.
    if (displays_->Flags() != 0 && useLcd) {
        timers_->StartTimer(timer::kDisplay, CKeyboardDisplays::kPollPeriodMs);
    }
    workers_->SendSettings(EngineOptions());
    // The translation's LanguageChange comes later; the first texts not.
    ShowTexts();

    // A stored place off every screen (another monitor, a damaged profile)
    // leaves the window at its default place.
    if (deps_.profile) {
        const int x = deps_.profile->GetInt(u"Screen", u"OriginX1", 0);
        const int y = deps_.profile->GetInt(u"Screen", u"OriginY1", 0);
        // Only a negative top is refused outright; the rest of the check, for x as well, is left
        // to Shows with the window's current size.
        if (y >= 0 && CScreenPlacement::Shows(x, y, size())) {
            move(x, y);
        }
    }

    CMapWindowDeps mapDeps;
    // The map window reports through the same OnReport path as the workers, as a value report.
    mapDeps.report = [this](int code, int value) { OnReport(CReport::Value(code, value)); };
    mapDeps.clock = clock_;
    mapDeps.dataDirectory = deps_.dataDirectory;
    mapDeps.positionLink = deps_.positionLink;
    // Pointers into the engine's state: the map window reads objectives and the working match as
    // the engine changes them.
    mapDeps.objectives = &engine_->State().objectives;
    mapDeps.match = &engine_->State().working;
    mapWindow_ = new CWvWMapDlg(std::move(mapDeps));
    mapWindow_->setWindowIcon(windowIcon());
    mapWindow_->SetLanguage(language_);
    if (deps_.profile) {
        mapWindow_->RestorePosition(*deps_.profile, CScreenPlacement::Screens());
    }
    // The full catalogue load comes before CreateSiegeWindow, which lists the siege table's
    // places.
    LoadNames(false);
    CreateSiegeWindow();
    // Restored only now, because the button clicks tell the map window, and StoreViewChoices does
    // nothing until the map window exists.
    RestoreViewChoices();

    // Build check and match selection fire once, since OnTimer stops them on their first tick.
    // Clocks and map refresh repeat every second.
    timers_->StartTimer(timer::kBuildCheck, 500);
    timers_->StartTimer(timer::kMatchSelection, 2000);
    timers_->StartTimer(timer::kClocks, 1000);
    timers_->StartTimer(timer::kMapRefresh, 1000);
}

// Made after the catalogue load: the window lists the siege table's places.
void CKorvaneDlg::CreateSiegeWindow() {
    CSiegeWindowDeps siegeDeps;
    siegeDeps.clock = clock_;
    siegeDeps.report = [this](CReport report) { OnReport(std::move(report)); };
    siegeDeps.positionLink = deps_.positionLink;
    // The siege window uses the map window's position table, so the map window must be made first.
    siegeDeps.positions = &mapWindow_->PositionTable();
    siegeWindow_ = new CSiegeResetDlg(siegeTable_, std::move(siegeDeps));
    siegeWindow_->setWindowIcon(windowIcon());
    if (deps_.profile) {
        siegeWindow_->RestorePosition(*deps_.profile, CScreenPlacement::Screens());
    }
}

// namesOnly is false for the first load and true on a language switch, which needs the names again
// but not the rest.
void CKorvaneDlg::LoadNames(bool namesOnly) {
    engine_->LoadCatalogue(deps_.dataDirectory, namesOnly, objectives_);
    ReportDamagedDataFiles();
}

// Damaged objective data files are named on the status picture and in the log.
void CKorvaneDlg::ReportDamagedDataFiles() {
    // An empty list leaves the text empty, which clears any notice left by an earlier load.
    QStringList names;
    for (const std::string& name : engine_->DamagedDataFiles()) {
        names << QString::fromStdString(name);
    }
    QString text;
    if (!names.isEmpty()) {
        text = tr("Damaged data files, shipped copies used: %1").arg(names.join(", "));
        std::cerr << "velmora: " << text.toStdString() << '\n';
    }
    fields_->SetDataNotice(text);
}

void CKorvaneDlg::ShowRankings() {
    // The rankings window is open: the command takes it away again.
    if (rankings_ && rankings_->Window()) {
        // The same command closes an open rankings window instead of running again.
        rankings_->Window()->close();
        return;
    }
    // Made once and reused, so its two connections are made only once.
    if (!rankings_) {
        rankings_ = std::make_unique<CRankingsCommand>(
            deps_.fetcher, [this](int icon) { SetStatusIcon(icon); }, this);
        // Modal to the dashboard: the menu's key cannot reach it there.
        connect(rankings_.get(), &CRankingsCommand::WindowOpened, this, [](CRankingDlg* window) {
            CDashboardMenu::AddCloseKey(*window, CDashboardMenu::ECommand::Rankings);
        });
        connect(rankings_.get(), &CRankingsCommand::MatchClicked, this,
                [this](const std::u16string& matchId) { FollowMatch(matchId); });
    }
    // The rankings open on the region of the current home world.
    rankings_->SetHomeRegion(CRankingRows::RegionOf(selection_->HomeWorldId()));
    if (settings_.protocol == EServiceProtocol::V2) {
        // The ratings site is gone: the current service's match standings.
        rankings_->RunStandings(CEndpoints(settings_).V2AllMatches(),
                                QString::fromStdString(settings_.apiHost),
                                [this](int id) { return TeamName(id); });
        // The V2 standings are shown instead of the ratings; team names come from TeamName.
        return;
    }
    rankings_->Run(CEndpoints(settings_).Ratings(), QString::fromStdString(settings_.ratingsHost));
}

// A linear search over the selection's matches by id; an id that is not listed leaves the
// selection unchanged. Selecting in the bar alone is not enough: OnMatchSelected makes the
// selection act on the choice, as after a user's pick.
void CKorvaneDlg::FollowMatch(const std::u16string& matchId) {
    const auto& matches = selection_->Matches();
    for (int i = 0; i < selection_->MatchCount(); ++i) {
        if (matches[static_cast<std::size_t>(i)].matchId == matchId) {
            selectionBar_->SelectMatch(i);
            selection_->OnMatchSelected();
            return;
        }
    }
}

// World names from the current match list win; the team names file, in the shown language, covers
// ids the list does not name.
std::u16string CKorvaneDlg::TeamName(int teamId) const {
    std::u16string name = selection_->WorldNameById(teamId);
    return name.empty() ? teams_.Name(teamId, language_) : name;
}

void CKorvaneDlg::TellMapWindow(int command, int value) {
    // The map window repaints what its render changed.
    if (mapWindow_) {
        mapWindow_->OnCommand(command, value);
    }
}

CGWPreView* CKorvaneDlg::MiniMap() const {
    return idle_->MiniMap();
}

CClaimListCtrl* CKorvaneDlg::ObjectivesList() const {
    return objectives_->List();
}

CClaimListCtrl* CKorvaneDlg::ClaimsList() const {
    return claims_->List();
}

CPictureCtrl* CKorvaneDlg::LastClaimPicture() const {
    return lastClaim_->Picture();
}

// settings_.language may lie outside 0..3, in which case ApplySettings keeps the previous
// language. The options sent out always carry the language actually shown.
COptions CKorvaneDlg::EngineOptions() const {
    COptions options = settings_;
    options.language = language_;
    return options;
}

int CKorvaneDlg::ApplySettings() {
    const int previousLanguage = language_;
    const EServiceProtocol previousProtocol = appliedProtocol_;
    appliedProtocol_ = settings_.protocol;
    // A language outside 0..3 keeps the current one, which also stays within the four flags.
    if (settings_.language >= 0 && settings_.language <= 3) {
        language_ = settings_.language;
    }
    engine_->ApplyOptions(EngineOptions());
    charts_->SetLanguage(language_);
    displays_->SetLanguage(language_);
    selection_->SetHomeWorldId(settings_.homeWorld);
    const int index = selection_->HomeWorldIndex(settings_.homeWorld);
    // Example: from language 1 to 2 on the same protocol, the lists are loaded again 2000 ms later
    // and renamed only. Changing the protocol as well loads fresh lists without the rename.
    if (language_ != previousLanguage) {
        SwitchLanguage();
        // The lists come again for their names alone: the session goes on.
        if (appliedProtocol_ == previousProtocol) {
            selection_->RenameAtNextLoad();
        }
        timers_->StartTimer(timer::kMatchSelection, kMatchListWaitMs);
    } else if (appliedProtocol_ != previousProtocol) {
        // The other service has other match lists and names.
        timers_->StartTimer(timer::kMatchSelection, kMatchListWaitMs);
    }
    return index;
}

void CKorvaneDlg::SwitchLanguage() {
    // Every window gets a LanguageChange for the texts of the translation.
    translator_->Apply(language_);
    dateWords_.SetLanguage(language_);
    selection_->Retitle();
    // The catalogue names are reloaded before the owners are reworded and the objective list is
    // relabelled.
    LoadNames(true);
    engine_->RewordOwners();
    objectives_->Relabel(language_);
    selectionBar_->SetLanguage(language_);
    if (mapWindow_) {
        mapWindow_->SetLanguage(language_);
    }
    if (siegeWindow_) {
        siegeWindow_->RelabelPlaces();
    }
}

void CKorvaneDlg::AcceptSettings(const COptions& edited) {
    const EServiceProtocol runProtocol = settings_.protocol;
    const COptions run = settings_;
    settings_ = edited;
    // Hosts edited in the dialog are stored; those of the command line not.
    const bool hostsChanged = edited.apiHost != run.apiHost ||
                              edited.ratingsHost != run.ratingsHost ||
                              edited.updateHost != run.updateHost;
    // Each host is compared on its own, so editing one host leaves the stored values of the others
    // alone. Example: run with api host A from the command line while the profile holds B. If the
    // dialog keeps A, B is written back; if the user types C, storedHosts_ takes C and C is
    // written.
    for (std::string COptions::*host :
         {&COptions::apiHost, &COptions::ratingsHost, &COptions::updateHost}) {
        if (edited.*host != run.*host) {
            storedHosts_.*host = edited.*host;
        }
    }
    if (deps_.profile) {
        COptions stored = settings_;
        stored.apiHost = storedHosts_.apiHost;
        stored.ratingsHost = storedHosts_.ratingsHost;
        stored.updateHost = storedHosts_.updateHost;
        // The CA file is written from storedHosts_, which this method does not change.
        stored.caFile = storedHosts_.caFile;
        // A protocol chosen in the dialog is stored; one from the command line is not.
        if (edited.protocol == runProtocol) {
            stored.protocol = storedHosts_.protocol;
        } else {
            // Remembered in storedHosts_, so a later accept without a protocol change writes it
            // again rather than the profile's old one.
            storedHosts_.protocol = edited.protocol;
        }
        stored.SaveToProfile(*deps_.profile);
    }
    // settings_ already holds the edited values here, so ApplySettings compares them with the
    // language and protocol applied before.
    ApplySettings();
    // The workers hold copies: they get the new ones now, not at the next start.
    workers_->SendSettings(EngineOptions());
    // Also scheduled when only hosts changed, since ApplySettings schedules a load only on a
    // language or protocol change.
    if (hostsChanged) {
        // The match list from the service now asked.
        timers_->StartTimer(timer::kMatchSelection, kMatchListWaitMs);
    }
}

// The engine, then the mini map region, which update() repaints, and then the displays' zoom,
// caption and score page.
void CKorvaneDlg::OnZoomChanged(int zoom) {
    engine_->SetZoom(zoom);
    MiniMap()->SetRegionIndex(zoom);
    update();
    displays_->SetZoom(zoom);
    displays_->ShowCaption(zoom);
    displays_->RefreshScorePage();
}

// A zoom coming from the keyboard display: the engine and the zoom control follow, but the
// displays are not told again and nothing is stored.
void CKorvaneDlg::DisplayZoomChanged(int zoom) {
    engine_->SetZoom(zoom);
    buttons_->ShowZoom(zoom);
}

// A map type chosen on the display is shown on the buttons and sent to the map window.
void CKorvaneDlg::DisplayMapTypeChanged(int mapType) {
    buttons_->ShowMapType(mapType);
    TellMapWindow(report::kMapType, mapType);
}

// Does the same as a tick of the map refresh timer.
void CKorvaneDlg::RenderMapAgain() {
    OnReport(CReport::Value(report::kMapRefresh, 0));
}

// Only the mini map's region follows; the engine and the displays are left as they are.
void CKorvaneDlg::FollowZoom(int zoom) {
    MiniMap()->SetRegionIndex(zoom);
}

void CKorvaneDlg::OpenOptions() {
    COptionsDlg dialog(deps_.texts, this);
    CDashboardMenu::AddCloseKey(dialog, CDashboardMenu::ECommand::Options);
    dialog.SetUp(settings_, Worlds());
    // The edited options are applied only on accept; a cancel leaves every setting as it was.
    if (dialog.exec() == QDialog::Accepted) {
        AcceptSettings(dialog.Result());
    }
}

void CKorvaneDlg::OpenAbout() {
    CAboutDlg about(deps_.texts, this);
    about.exec();
}

bool CKorvaneDlg::IsTimerRunning(int id) const {
    return timers_->IsRunning(id);
}

int CKorvaneDlg::TimerInterval(int id) const {
    return timers_->Interval(id);
}

void CKorvaneDlg::OnTimer(int id) {
    switch (id) {
    // One-shot: stopped before it runs. The update check follows only when enabled in the
    // settings.
    case timer::kBuildCheck:
        timers_->StopTimer(id);
        workers_->CheckBuild();
        if (settings_.checkUpdates != 0) {
            workers_->CheckForUpdate();
        }
        break;
    // One-shot as well: whoever needs another load starts this timer again, with a wait or a retry
    // delay.
    case timer::kMatchSelection:
        timers_->StopTimer(id);
        LoadMatchList();
        break;
    case timer::kCountdown:
        engine_->OnCountdownTimer();
        break;
    // Each second also moves the week tracking on and refreshes the status line, whose age text
    // counts in seconds.
    case timer::kClocks:
        engine_->OnClockTimer();
        FollowTheWeek();
        ShowStatus();
        break;
    case timer::kTimeline:
        engine_->OnTimelineTimer();
        break;
    case timer::kMapRefresh:
        OnReport(CReport::Value(report::kMapRefresh, 0));
        break;
    case timer::kDisplay:
        displays_->PollDisplays();
        break;
    default:
        break;
    }
}

void CKorvaneDlg::OnReport(CReport report) {
    switch (report.code) {
    case report::kBattleMaps:
        if (report.battleMaps) {
            // An empty battle maps report is ignored and the earlier maps stay.
            battleMaps_ = std::move(*report.battleMaps);
            AddDesertToPositionLink();
        }
        break;
    case report::kMapRefresh:
        // Rendered even while hidden: the mini map shows the same picture.
        TellMapWindow(report::kMapRefresh, engine_->Zoom());
        break;
    case report::kMapChanged:
        if (mapWindow_) {
            // The mini map is repainted only when SetSource reports that its source took the new
            // canvas.
            if (MiniMap()->SetSource(mapWindow_->Canvas())) {
                MiniMap()->update();
            }
            // The display's map page also follows the zoom, which leaves the canvas as it is.
            RefreshDisplayMap();
        }
        break;
    case report::kSnapshot:
        // A snapshot proves the poll works, so the data age restarts and any poll problem is
        // cleared before the engine sees it.
        dataAge_.Received(clock_->Now());
        pollProblem_ = {};
        engine_->HandleReport(std::move(report));
        ShowStatus();
        break;
    case report::kMatchEnded:
        // Ignored while week_ does not exist yet.
        if (week_) {
            FollowTheWeek(true);
            ShowStatus();
        }
        break;
    case report::kStatusIcon:
        // Only a report carrying a problem replaces the poll problem and its start time; a report
        // without one leaves an earlier problem shown.
        if (report.problem) {
            pollProblem_ = *report.problem;
            pollProblemSince_ = clock_->Now();
        }
        engine_->HandleReport(std::move(report));
        ShowStatus();
        break;
    default:
        engine_->HandleReport(std::move(report));
        break;
    }
}

void CKorvaneDlg::RestoreViewChoices() {
    if (!deps_.profile) {
        return;
    }
    const CViewChoices stored = CViewChoices::Load(*deps_.profile);
    // Through the buttons, so they, the map and the display all show them.
    auto click = [this](int id) { static_cast<QAbstractButton*>(placer_.Control(id))->click(); };
    // Map type 1 is the event map and 2 the heat map; any other value leaves the map buttons as
    // they are.
    if (stored.mapType == 1) {
        click(ctl::kEventMapButton);
    } else if (stored.mapType == 2) {
        click(ctl::kHeatMapButton);
    }
    const std::pair<bool, int> toggles[] = {{stored.names, ctl::kNamesButton},
                                            {stored.emblems, ctl::kEmblemsButton},
                                            {stored.position, ctl::kPositionButton}};
    // Only stored on-states are clicked; off ones leave the buttons as they are.
    for (const auto& [on, id] : toggles) {
        if (on) {
            click(id);
        }
    }
    if (stored.splitHourly) {
        click(ctl::kSplitScoreButton);
    }
    // A zoom of 0 is not applied. Any other zoom is set on the zoom control, and OnZoomChanged is
    // called directly instead of a click.
    if (stored.zoom != 0) {
        buttons_->ShowZoom(stored.zoom);
        OnZoomChanged(stored.zoom);
    }
    // A choice the window could not take now (the position without its
    // link) stays stored for a run that can.
    viewChoices_ = stored;
    StoreViewChoices();
}

// Skipped while the canvas's placer and the map window do not exist yet, and after OnClose clears
// the map window.
void CKorvaneDlg::StoreViewChoices() {
    if (!deps_.profile || !placerForCanvas_ || !mapWindow_) {
        return;
    }
    viewChoices_.mapType = buttons_->MapType();
    viewChoices_.names = buttons_->ShowsNames();
    viewChoices_.emblems = buttons_->ShowsEmblems();
    // Without a position link the stored position choice is kept, not overwritten with the
    // button's state.
    if (deps_.positionLink) {
        viewChoices_.position = buttons_->ShowsPosition();
    }
    viewChoices_.zoom = engine_->Zoom();
    viewChoices_.splitHourly = charts_->SplitScoreMode() == 1;
    viewChoices_.Save(*deps_.profile);
}

void CKorvaneDlg::StoreHomeWorld() {
    const int home = selection_->HomeWorldId();
    // An id of 0 is never stored; otherwise both settings copies take it, so AcceptSettings writes
    // it back as well.
    if (home == 0) {
        return;
    }
    settings_.homeWorld = home;
    storedHosts_.homeWorld = home;
    if (deps_.profile) {
        deps_.profile->SetInt(u"General", u"Home Server", home);
    }
}

int CKorvaneDlg::MapType() const {
    return buttons_->MapType();
}

// Priority: a match-list load problem, then a poll problem, then waiting for the new matchup, then
// no data (an empty text), then the age of the data. The stale flag is shown beside whichever text
// wins.
void CKorvaneDlg::ShowStatus() {
    if (!week_) {
        return; // still being made
    }
    const TimeSec now = clock_->Now();
    if (!engine_->IsTracking()) {
        // When not tracking, the age and the poll problem are cleared first, so a stopped tracker
        // shows neither.
        dataAge_.Reset();
        pollProblem_ = {};
    }
    const EDataAge age = dataAge_.Age(now, settings_.queryTime);
    statusLine_->ShowStale(age == EDataAge::Stale);
    if (loadProblem_.IsProblem()) {
        statusLine_->ShowText(RetryText(ProblemReason(loadProblem_), loadProblem_, problemSince_));
    } else if (pollProblem_.IsProblem()) {
        // The match list's wording, but the document asked for is the match.
        const QString reason = pollProblem_.kind == CLoadProblem::EKind::Unreadable
                                   ? tr("The answer from %1 was no match")
                                         .arg(QString::fromStdString(pollProblem_.host))
                                   : ProblemReason(pollProblem_);
        statusLine_->ShowText(RetryText(reason, pollProblem_, pollProblemSince_));
    } else if (week_->State() == EWeekState::Waiting) {
        statusLine_->ShowText(tr("Waiting for the new matchup"));
    } else if (age == EDataAge::NoData) {
        statusLine_->ShowText({});
    } else {
        statusLine_->ShowText(tr("Updated %1 s ago").arg(dataAge_.SecondsSince(now)));
    }
}

QString CKorvaneDlg::RetryText(const QString& reason, const CLoadProblem& problem,
                               TimeSec since) const {
    // The remaining time is measured from when the problem was first seen and never goes below 0.
    // Example: retrySeconds 5, seen 2 s ago, gives "retrying in 3 s"; after 7 s it shows 0.
    const TimeSec left = std::max<TimeSec>(problem.retrySeconds - (clock_->Now() - since), 0);
    return tr("%1; retrying in %2 s").arg(reason).arg(left);
}

// Short reasons for the status line, which RetryText completes with a countdown; ProblemText gives
// the longer texts for the fields and the selection bar.
QString CKorvaneDlg::ProblemReason(const CLoadProblem& problem) const {
    const QString host = QString::fromStdString(problem.host);
    switch (problem.kind) {
    case CLoadProblem::EKind::None:
        return {};
    case CLoadProblem::EKind::Unreachable:
        return tr("Cannot reach %1").arg(host);
    case CLoadProblem::EKind::ShortAnswer:
        return tr("The answer from %1 broke off").arg(host);
    case CLoadProblem::EKind::Status:
        return tr("%1 answered %2").arg(host).arg(problem.status);
    case CLoadProblem::EKind::Unreadable:
        return tr("The answer from %1 was no match list").arg(host);
    case CLoadProblem::EKind::TooManyRequests:
        return tr("%1 asks for fewer requests (429)").arg(host);
    case CLoadProblem::EKind::Incomplete:
        return tr("The match list from %1 is incomplete").arg(host);
    }
    // Reached only for a kind outside the enumerators.
    return {};
}

// Only a display that reports a built colour map page gets the map.
void CKorvaneDlg::RefreshDisplayMap() {
    if ((displays_->Flags() & CKeyboardDisplays::kColourBuilt) == 0) {
        return;
    }
    QImage canvas = mapWindow_->Canvas();
    // Formats other than the two 32-bit ones are converted, so each pixel can be read as one
    // uint32.
    if (canvas.format() != QImage::Format_RGB32 && canvas.format() != QImage::Format_ARGB32) {
        canvas = canvas.convertToFormat(QImage::Format_RGB32);
    }
    // The stride is in pixels, not bytes. Example: a 300-pixel-wide RGB32 image with 1200 bytes
    // per line gives 300. The local canvas keeps the pixel buffer alive during the call.
    displays_->RefreshColourMapPage({reinterpret_cast<const std::uint32_t*>(canvas.constBits()),
                                     canvas.width(), canvas.height(),
                                     static_cast<int>(canvas.bytesPerLine() / 4)});
}

int CKorvaneDlg::StatusIcon() const {
    return fields_->StatusIcon();
}

void CKorvaneDlg::SetStatusIcon(int id) {
    fields_->SetStatusIcon(id);
}

void CKorvaneDlg::ToggleTracking() {
    engine_->ToggleTracking();
}

bool CKorvaneDlg::IsTracking() const {
    return engine_->IsTracking();
}

int CKorvaneDlg::HomeSide() const {
    return engine_->HomeSide();
}

void CKorvaneDlg::OnObjectiveClicked(QTreeWidgetItem* row) {
    const int id = CClaimListCtrl::RowData(row);
    // Rows whose data is not an objective id are ignored.
    if (!IsObjectiveId(id)) {
        return;
    }
    // The display name is preferred and the plain name is the fallback; an objective without an
    // emblem file shows an empty path.
    const CWvWObjective& objective = engine_->State().objectives[static_cast<std::size_t>(id)];
    lastClaim_->ShowClaim(objective.guildTag, objective.guildName,
                          objective.displayName.empty() ? objective.name : objective.displayName);
    lastClaim_->ShowEmblem(
        CGuild::EmblemFile(settings_.emblemsFolder, objective.guildId).value_or(u""));
}

void CKorvaneDlg::LoadMatchList() {
    selectionBar_->SetSelectionStatus(ESelectionStatus::Busy);
    const CEndpoints endpoints(settings_);
    // The V2 match overview takes no language, while both world lists and the older match list do.
    const bool current = settings_.protocol == EServiceProtocol::V2;
    const std::string matchesUrl =
        current ? endpoints.V2MatchOverview() : endpoints.Matches(language_);
    const std::string worldsUrl =
        current ? endpoints.V2Worlds(language_) : endpoints.WorldNames(language_);
    // Without a fetcher the load fails at once and is retried every 5 s, with a retry time of 5000
    // / 1000 = 5 s shown.
    if (!deps_.fetcher) {
        selectionBar_->SetSelectionStatus(ESelectionStatus::Failed);
        ShowLoadProblem(CLoadProblem::FromFetch(matchesUrl, 0, kMatchListRetryMs / 1000));
        timers_->StartTimer(timer::kMatchSelection, kMatchListRetryMs);
        return;
    }
    // Made once; its callback applies each list that arrives.
    if (!matchListLoader_) {
        matchListLoader_ = std::make_unique<CMatchListLoader>(
            *deps_.fetcher,
            [this](CMatchListDocuments documents) { ApplyLoadedMatchList(documents); });
    }
    // Kept so that MatchListProblem can name the host of whichever request failed.
    matchListUrls_ = {matchesUrl, worldsUrl};
    // A refused start, as when a load is still running, is tried again after the short wait.
    if (!matchListLoader_->Start({settings_.protocol, matchesUrl, worldsUrl})) {
        timers_->StartTimer(timer::kMatchSelection, kMatchListWaitMs);
    }
}

void CKorvaneDlg::ApplyLoadedMatchList(const CMatchListDocuments& documents) {
    // The flag is cleared whatever the outcome, so the next load is applied as usual. During the
    // week change, a list that still holds no new match leaves the selection untouched;
    // FollowTheWeek asks again when the next reload is due.
    if (std::exchange(weekLoad_, false)) {
        if (!HoldsNewMatch(documents)) {
            selectionBar_->SetSelectionStatus(ESelectionStatus::Ready);
            selectionBar_->SetProblem(tr("Waiting for the new matchup"));
            return;
        }
    }
    const int count = ApplyMatchListDocuments(documents);
    // An empty result shows the problem and schedules a retry, 5 s or longer after a 429.
    if (count == 0) {
        const int retryMs = MatchListRetryMs(documents);
        ShowLoadProblem(MatchListProblem(documents, retryMs / 1000));
        timers_->StartTimer(timer::kMatchSelection, retryMs);
        return;
    }
    ShowLoadProblem({});
    // Tracking that the week change stopped is started again, unless it is already running.
    if (std::exchange(trackingBeforeReset_, false) && !engine_->IsTracking()) {
        engine_->ToggleTracking();
    }
    // Asked at most once per run, after the first list that loads.
    if (std::exchange(askHome_, false)) {
        // Asked from the event loop, not from inside the load's delivery.
        QTimer::singleShot(0, this, [this] { AskHome(); });
    }
    // Emitted only for a list that applied with at least one match.
    emit MatchListLoaded(count);
}

void CKorvaneDlg::AskHome() {
    std::vector<CWorldEntry> homes;
    for (const CWorldEntry& world : selection_->Worlds()) {
        // The world list ends at the first entry with id 0; the same rule holds in Worlds.
        if (world.id == 0) {
            break;
        }
        homes.push_back(world);
    }
    // A cancel or an id of 0 changes nothing.
    CHomeChooserDlg chooser(homes, this);
    if (chooser.exec() != QDialog::Accepted || chooser.ChosenId() == 0) {
        return;
    }
    selectionBar_->SelectWorld(selection_->HomeWorldIndex(chooser.ChosenId()));
    selection_->OnHomeWorldSelected();
    StoreHomeWorld();
}

void CKorvaneDlg::FollowTheWeek(bool endReported) {
    const int current = selection_->CurrentMatch();
    // Nothing to follow without a current match.
    if (current < 0) {
        return;
    }
    // The week is followed by the end time of the current match; a reported end also marks it
    // ended.
    week_->Follow(selection_->Matches()[static_cast<std::size_t>(current)].endTime);
    if (endReported) {
        week_->MatchEnded();
    }
    const bool waiting = week_->State() == EWeekState::Waiting;
    // Edge detection: the stopping and the notice happen only on the tick when waiting begins, not
    // on every tick while it lasts.
    const bool waitingBegins = waiting && !weekWaiting_;
    weekWaiting_ = waiting;
    if (!waiting) {
        return;
    }
    if (waitingBegins) {
        // The old match's id may already carry the next week's match: its
        // snapshots would read as a flood of changes to the ended one.
        trackingBeforeReset_ = engine_->IsTracking();
        engine_->StopTrackingForSelection();
        selectionBar_->SetProblem(tr("Waiting for the new matchup"));
    }
    // At most one week reload runs at a time: weekLoad_ stays set until ApplyLoadedMatchList takes
    // the answer.
    if (week_->ReloadDue() && !weekLoad_) {
        week_->ReloadStarted();
        weekLoad_ = true;
        LoadMatchList();
    }
}

bool CKorvaneDlg::HoldsNewMatch(const CMatchListDocuments& documents) const {
    // Without a matches document the list cannot hold the new match, so waiting goes on.
    if (!documents.matches) {
        return false;
    }
    const std::vector<CMatchEntry> matches = CMatchSelection::ReadMatches(
        *documents.matches, settings_.protocol == EServiceProtocol::V2);
    return week_->OnListLoaded(matches, selection_->HomeWorldId()) == EListVerdict::FollowNewMatch;
}

void CKorvaneDlg::AddDesertToPositionLink() {
    // Only the desert borderland: the alpine maps and the centre keep the
    // standard rows the map backgrounds are drawn from.
    const CBattleMapRect* desert =
        battleMaps_.Find(static_cast<int>(CPositionTable::kDesertBorderland));
    // Nothing is added before the battle maps are known or while the map window does not exist.
    if (desert && mapWindow_) {
        mapWindow_->PositionTable().Add(CV2MapRects::PositionRect(*desert));
    }
}

int CKorvaneDlg::MatchListRetryMs(const CMatchListDocuments& documents) const {
    // A service that says "too many requests" is left alone for a while.
    if (documents.matchesResult == CRetryAfter::kTooManyRequests ||
        documents.worldsResult == CRetryAfter::kTooManyRequests) {
        // Example: a 429 on either request waits kDefaultSeconds before the next attempt instead
        // of 5 s.
        return static_cast<int>(CRetryAfter::kDefaultSeconds * 1000);
    }
    return kMatchListRetryMs;
}

CLoadProblem CKorvaneDlg::MatchListProblem(const CMatchListDocuments& documents,
                                           int retrySeconds) const {
    // The first failing step wins: the matches request, then its content, then the worlds request.
    // If every step succeeded but no match was taken, the problem is Incomplete.
    CLoadProblem problem =
        CLoadProblem::FromFetch(matchListUrls_.first, documents.matchesResult, retrySeconds);
    // An answer that came but was no match list (an empty one included).
    if (!problem.IsProblem() && !documents.matches) {
        // A matches request that succeeded but gave no usable document.
        problem = CLoadProblem::Unreadable(matchListUrls_.first, retrySeconds);
    }
    if (!problem.IsProblem()) {
        problem =
            CLoadProblem::FromFetch(matchListUrls_.second, documents.worldsResult, retrySeconds);
    }
    if (!problem.IsProblem()) {
        problem.kind = CLoadProblem::EKind::Incomplete;
        problem.host = CLoadProblem::HostOf(matchListUrls_.first);
        problem.retrySeconds = retrySeconds;
    }
    return problem;
}

// Longer texts for the fields and the selection bar, each with its retry period.
QString CKorvaneDlg::ProblemText(const CLoadProblem& problem) const {
    const QString host = QString::fromStdString(problem.host);
    switch (problem.kind) {
    case CLoadProblem::EKind::None:
        return {};
    case CLoadProblem::EKind::Unreachable:
        return tr("Cannot reach %1; trying again every %2 s").arg(host).arg(problem.retrySeconds);
    case CLoadProblem::EKind::ShortAnswer:
        return tr("The answer from %1 broke off; trying again every %2 s")
            .arg(host)
            .arg(problem.retrySeconds);
    case CLoadProblem::EKind::Status:
        return tr("The service answered %1; trying again every %2 s")
            .arg(problem.status)
            .arg(problem.retrySeconds);
    case CLoadProblem::EKind::Unreadable:
        return tr("The answer from %1 was no match list; trying again every %2 s")
            .arg(host)
            .arg(problem.retrySeconds);
    case CLoadProblem::EKind::TooManyRequests:
        return tr("The service asks for fewer requests (429); trying again in %1 s")
            .arg(problem.retrySeconds);
    case CLoadProblem::EKind::Incomplete:
        return tr("The match list is incomplete; trying again every %1 s")
            .arg(problem.retrySeconds);
    }
    return {};
}

void CKorvaneDlg::ShowLoadProblem(const CLoadProblem& problem) {
    // ShowTexts passes loadProblem_ itself, which keeps problemSince_, so a language change
    // rewords the text without restarting the countdown.
    if (&problem != &loadProblem_) {
        loadProblem_ = problem;
        problemSince_ = clock_->Now();
    }
    const QString text = ProblemText(loadProblem_);
    fields_->SetProblem(text);
    selectionBar_->SetProblem(text);
    ShowStatus();
}

void CKorvaneDlg::ShowTexts() {
    menu_->ShowTexts();
    fields_->ShowTexts();
    selectionBar_->ShowTexts();
    buttons_->ShowToolTips();
    chartPlaces_->ShowToolTips();
    lastClaim_->ShowToolTips();
    claims_->ShowHeadings();
    objectives_->ShowToolTips();
    // Tooltips for controls no panel sets itself.
    const std::pair<int, QString> tooltips[] = {
        {ctl::kObjectivesList,
         tr("Every objective: when it changed hands, its owner and its guild; click a row")},
        {ctl::kClaimsList, tr("The latest captures and claims with their protection time")},
        {ctl::kEmblemPicture, tr("Emblem of the guild that claimed last")},
        {ctl::kMiniMap, tr("The map of the zoom position; the map button opens it large")},
    };
    for (const auto& [id, text] : tooltips) {
        placer_.Control(id)->setToolTip(text);
    }
    // Shows the current load problem again in the new language.
    ShowLoadProblem(loadProblem_);
}

// Returns the number of matches taken; V2 names worlds from the team names in the shown language,
// while the older service uses its world names folder.
int CKorvaneDlg::ApplyMatchListDocuments(const CMatchListDocuments& documents) {
    if (settings_.protocol == EServiceProtocol::V2) {
        return selection_->LoadMatchListV2(documents.matches, documents.worlds, teams_, language_);
    }
    return selection_->LoadMatchList(documents.matches, documents.worlds, deps_.worldNamesFolder);
}

std::vector<WorldEntry> CKorvaneDlg::Worlds() const {
    std::vector<WorldEntry> worlds;
    for (const CWorldEntry& world : selection_->Worlds()) {
        // Worlds after the first id 0 entry are left out.
        if (world.id == 0) {
            break;
        }
        worlds.emplace_back(world.id, world.name);
    }
    return worlds;
}

// The placer's default size plus the menu bar, which sits above the scroll area.
QSize CKorvaneDlg::DefaultSize() const {
    return CControlPlacer::DefaultSize() + QSize(0, menu_->Bar()->sizeHint().height());
}

void CKorvaneDlg::FitInto(const QRect& available) {
    // Example: an 800 x 600 area gives room for 784 x 560; a larger default size is cut down to
    // that.
    const QSize room(available.width() - kFrameAllowanceX, available.height() - kFrameAllowanceY);
    // Kept at least 1 x 1, so an area smaller than the frame allowance still gives a valid size.
    resize(DefaultSize().boundedTo(room).expandedTo(QSize(1, 1)));
    // A stored place stays while its corner is on the screen.
    QPoint place = pos();
    if (!available.contains(place)) {
        place = available.topLeft();
    }
    move(place);
}

void CKorvaneDlg::keyPressEvent(QKeyEvent* event) {
    // Escape is swallowed: QDialog would reject, and so close, the window on it.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CKorvaneDlg::changeEvent(QEvent* event) {
    // A LanguageChange can arrive during construction, before the panels exist.
    if (event->type() == QEvent::LanguageChange && fields_) {
        ShowTexts();
    }
    QDialog::changeEvent(event);
}

void CKorvaneDlg::closeEvent(QCloseEvent* event) {
    OnClose();
    event->accept();
}

void CKorvaneDlg::OnClose() {
    // Runs once: a second close, or any later call, does nothing.
    if (closed_) {
        return;
    }
    closed_ = true;
    // The workers are halted first, then the lists are cleared and the match log closed.
    workers_->HaltMatchAndDownload();
    objectives_->Clear();
    claims_->DeleteAllRows();
    engine_->CloseMatchLog();
    if (IProfile* profile = deps_.profile) {
        if (mapWindow_) {
            mapWindow_->StorePosition(*profile);
        }
        if (siegeWindow_) {
            siegeWindow_->StorePosition(*profile);
        }
        // The frame's corner is what move() in OnInitDialog takes back, since QWidget::move places
        // the frame.
        const QRect frame = frameGeometry();
        profile->SetInt(u"Screen", u"OriginX1", frame.left());
        profile->SetInt(u"Screen", u"OriginY1", frame.top());
        profile->SetInt(u"Screen", u"OriginX2",
                        CWindowPlacement::FarEdge(frame.left(), frame.width()));
        profile->SetInt(u"Screen", u"OriginY2",
                        CWindowPlacement::FarEdge(frame.top(), frame.height()));
    }
    // The popups store their anchor before all of them close.
    popups_->StoreAnchor();
    popups_->CloseAll();
    // Deleted and set to null, so the destructor's deletes do nothing and later button or menu
    // commands are ignored.
    delete siegeWindow_;
    siegeWindow_ = nullptr;
    delete mapWindow_;
    mapWindow_ = nullptr;
    // No tick reaches the dashboard after teardown; Closed is emitted last.
    timers_->StopAll();
    emit Closed();
}

} // namespace velmora
