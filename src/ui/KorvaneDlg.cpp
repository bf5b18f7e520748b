#include "ui/KorvaneDlg.h"

#include "core/emblems/Guild.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/catalogue/WordTables.h"
#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "core/selection/MatchSelection.h"
#include "core/tracking/DashboardEngine.h"
#include "net/http/Endpoints.h"
#include "ui/AboutDlg.h"
#include "ui/ClaimListCtrl.h"
#include "ui/CompanionWnd.h"
#include "ui/EngineWorkerCommands.h"
#include "ui/ImageFactory.h"
#include "ui/MatchListLoader.h"
#include "ui/PictureCtrl.h"
#include "ui/UpDownCtrl.h"
#include "ui/rankings/RankingsCommand.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <array>
#include <cmath>

namespace velmora {

namespace {

// Dialog units to pixels: one fixed factor keeps the template's proportions.
constexpr double kUnitX = 1.5;
constexpr double kUnitY = 1.625;

int PxX(int units) {
    return static_cast<int>(std::lround(units * kUnitX));
}
int PxY(int units) {
    return static_cast<int>(std::lround(units * kUnitY));
}

QString ToQt(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr std::array<std::array<const char16_t*, 6>, 4> kObjectiveHeadings = {{
    {u"Time", u"Type", u"Claimer", u"Objective", u"Tag", u"Guild"},
    {u"Temps", u"Catégorie", u"Revendication", u"Objectif", u"Marque", u"Guilde"},
    {u"Zeit", u"Typ", u"Beanspruchen", u"Objekt", u"Marke", u"Gilde"},
    {u"Tiempo", u"Tipo", u"Reivindicar", u"Objetivo", u"Marbete", u"Clan"},
}};

int LanguageFromPrimaryId(int primary) {
    switch (primary) {
    case 12:
        return kLanguageFrench;
    case 7:
        return kLanguageGerman;
    case 10:
        return kLanguageSpanish;
    default:
        return kLanguageEnglish;
    }
}

QToolButton* MakeImageButton(QWidget* parent, const QPixmap& picture) {
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(picture));
    button->setIconSize(picture.size());
    button->setAutoRaise(false);
    return button;
}

QChartView* MakeChartPlace(QWidget* parent) {
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->setBackgroundBrush(QColor(236, 236, 236));
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 0, 0, 0));
    auto* view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setFrameShape(QFrame::NoFrame);
    return view;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

CKorvaneDlg::CKorvaneDlg(CKorvaneDeps deps, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      deps_(std::move(deps)) {
    workers_ = deps_.workers ? deps_.workers : &noWorkers_;
    clock_ = deps_.clock ? deps_.clock : &systemClock_;
    if (deps_.profile) {
        notifyX_ = deps_.profile->GetInt(u"Screen", u"NotifyX", -1);
        notifyY_ = deps_.profile->GetInt(u"Screen", u"NotifyY", -1);
    }
    engineWorkers_ = std::make_unique<CEngineWorkerCommands>(*workers_);
    CDashboardViews views;
    views.objectives = this;
    views.claims = this;
    views.lastClaim = this;
    views.fields = this;
    views.timers = this;
    views.workers = engineWorkers_.get();
    views.log = &matchLog_;
    engine_ = std::make_unique<CDashboardEngine>(*clock_, views);
    engine_->SetSiegeTable(&siegeTable_.Places());
    selection_ = std::make_unique<CMatchSelection>(*this, *engine_, deps_.texts.internalName);
    setWindowIcon(CImageFactory::AppIcon());
    setWindowTitle("Velmora");
    setFixedSize(PxX(607), PxY(463));
    QFont dialogFont("Microsoft Sans Serif");
    dialogFont.setPixelSize(11);
    setFont(dialogFont);
    CreateControls();
    OnInitDialog();
}

CKorvaneDlg::~CKorvaneDlg() {
    matchListLoader_.reset();
    selection_.reset();
    engine_.reset();
    delete mapWindow_;
    delete siegeWindow_;
}

template <typename T> T* CKorvaneDlg::Place(T* widget, int id, int x, int y, int w, int h) {
    widget->setGeometry(PxX(x), PxY(y), PxX(w), PxY(h));
    widget->setObjectName(QString("ctl%1").arg(id));
    controls_[id] = widget;
    return widget;
}

QWidget* CKorvaneDlg::Control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

void CKorvaneDlg::CreateControls() {
    statusPicture_ = Place(new QLabel(this), 1052, 5, 3, 21, 20);
    statusPicture_->setAlignment(Qt::AlignCenter);
    responseTime_ = Place(new QLineEdit(this), 1080, 26, 3, 29, 12);
    responseTime_->setReadOnly(true);
    responseTime_->setAlignment(Qt::AlignCenter);

    const std::array<const char*, 3> worldTexts = {"Green BL", "Blue BL", "Red BL"};
    const std::array<const char*, 3> sideTexts = {"Green", "Blue", "Red "};
    const std::array<QColor, 3> faces = {QColor(25, 200, 70), QColor(110, 162, 255),
                                         QColor(255, 100, 80)};
    const std::array<QColor, 3> fieldColours = {QColor(22, 110, 0), QColor(0, 0, 224),
                                                QColor(224, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        const int left = i == 0 ? 59 : (i == 1 ? 159 : 259);
        Place(new QLabel(worldTexts[i], this), 1046 + i, left + 1, 5, 93, 10);
        auto* side = Place(new QPushButton(sideTexts[i], this), 1053 + i, left, 17, 28, 12);
        side->setCheckable(true);
        side->setStyleSheet(QString("QPushButton { background-color: %1; border: 1px solid "
                                    "#606060; padding: 0px; }"
                                    "QPushButton:checked { border: 2px inset #303030; }")
                                .arg(faces[i].name()));
        side->setIconSize(QSize(16, 16));
        connect(side, &QPushButton::clicked, this, [this, i] { selection_->SetHomeSide(i + 1); });
        auto* first = Place(new QLineEdit(this), 1003 + i, left + 32, 17, 36, 12);
        auto* second = Place(new QLineEdit(this), 1018 + i, left + 72, 17, 22, 12);
        for (QLineEdit* field : {first, second}) {
            field->setReadOnly(true);
            field->setAlignment(Qt::AlignCenter);
            SetTextColour(field, fieldColours[i]);
        }
    }

    Place(new QLabel("Count Down", this), 1057, 29, 34, 80, 8);
    Place(new QLabel("Tracking Time", this), 1063, 215, 34, 73, 8);
    Place(new QLabel("00:00", this), 1108, 300, 34, 43, 8);
    const std::array<std::array<int, 2>, 3> decorations = {{{7, 32}, {203, 32}, {287, 33}}};
    for (int i = 0; i < 3; ++i) {
        auto* decoration =
            Place(new QLabel(this), 2000 + i, decorations[i][0], decorations[i][1], 11, 10);
        decoration->setPixmap(CImageFactory::TimeDecoration(i));
    }

    Place(MakeChartPlace(this), 1022, 5, 45, 191, 121);
    Place(MakeChartPlace(this), 1051, 204, 45, 189, 121);
    Place(MakeChartPlace(this), 1065, 5, 173, 191, 110);
    Place(MakeChartPlace(this), 1064, 204, 173, 189, 52);
    Place(MakeChartPlace(this), 1061, 204, 231, 189, 52);
    Place(MakeChartPlace(this), 1062, 5, 289, 388, 38);
    Place(MakeChartPlace(this), 1021, 503, 230, 99, 91);

    objectivesList_ = Place(new CClaimListCtrl(this), 1043, 5, 332, 388, 126);
    claimsList_ = Place(new CClaimListCtrl(this), 1044, 400, 45, 202, 180);
    connect(objectivesList_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* row, int) { OnObjectiveClicked(row); });

    serverCombo_ = Place(new QComboBox(this), 1049, 400, 7, 91, 13);
    matchCombo_ = Place(new QComboBox(this), 1045, 495, 7, 107, 13);
    connect(serverCombo_, &QComboBox::activated, this,
            [this](int) { selection_->OnHomeWorldSelected(); });
    connect(matchCombo_, &QComboBox::activated, this,
            [this](int) { selection_->OnMatchSelected(); });

    using EButton = CImageFactory::EButton;
    auto* mapButton =
        Place(MakeImageButton(this, CImageFactory::Button(EButton::Map)), 1083, 356, 24, 38, 16);
    mapButton->setAutoRaise(true);
    Place(MakeImageButton(this, CImageFactory::Button(EButton::EventMapOff)), 1101, 356, 6, 18, 16);
    Place(MakeImageButton(this, CImageFactory::Button(EButton::HeatOff)), 1102, 376, 6, 18, 16);
    auto* trackingButton = Place(new QToolButton(this), 1001, 400, 24, 38, 16);
    QIcon trackingIcon;
    trackingIcon.addPixmap(CImageFactory::Button(EButton::TrackingStopped), QIcon::Normal,
                           QIcon::Off);
    trackingIcon.addPixmap(CImageFactory::Button(EButton::TrackingRunning), QIcon::Normal,
                           QIcon::On);
    trackingButton->setIcon(trackingIcon);
    trackingButton->setIconSize(QSize(48, 16));
    trackingButton->setCheckable(true);
    Place(MakeImageButton(this, CImageFactory::Button(EButton::NamesOff)), 1099, 439, 24, 18, 16);
    Place(MakeImageButton(this, CImageFactory::Button(EButton::EmblemsOff)), 1100, 458, 24, 18, 16);
    Place(MakeImageButton(this, CImageFactory::Button(EButton::PositionOff)), 1106, 477, 24, 18,
          16);
    Place(MakeImageButton(this, CImageFactory::Button(EButton::SplitTotal)), 1107, 496, 24, 18, 16);
    zoomUpDown_ = Place(new CUpDownCtrl(this), 1091, 516, 26, 24, 13);
    Place(MakeImageButton(this, CImageFactory::Button(EButton::Siege)), 1096, 542, 24, 18, 16);
    Place(MakeImageButton(this, CImageFactory::Button(EButton::Rankings)), 1095, 561, 24, 18, 16);
    Place(MakeImageButton(this, CImageFactory::Button(EButton::Options)), 1059, 581, 24, 20, 16);

    lastClaimPicture_ = Place(new CPictureCtrl(this), 1036, 400, 230, 65, 61);
    auto* guildName = Place(new QLabel("Name", this), 1037, 400, 293, 65, 24);
    guildName->setWordWrap(true);
    guildName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(new QLabel("Tag", this), 1038, 466, 294, 35, 10);
    Place(new QLabel("Claimed", this), 1039, 400, 318, 101, 10);
    for (int i = 0; i < 3; ++i) {
        auto* bloodlust = Place(new QLabel(this), 1103 + i, 474, 229 + 21 * i, 21, 20);
        bloodlust->setPixmap(CImageFactory::Bloodlust(i + 1, false));
        bloodlust->setAlignment(Qt::AlignCenter);
    }
    auto* miniMap = Place(new QLabel(this), 1089, 400, 329, 202, 129);
    miniMap->setAutoFillBackground(true);
    miniMap->setFrameShape(QFrame::Box);
    QPalette miniPalette = miniMap->palette();
    miniPalette.setColor(QPalette::Window, QColor(205, 200, 185));
    miniMap->setPalette(miniPalette);

    auto* link = Place(new QLabel("<a href=\"#\">New Update Available !!!</a>", this), 1087, 111,
                       32, 82, 10);
    link->hide();

    // Template controls without a role: present, never shown.
    Place(new QSlider(Qt::Horizontal, this), 1050, 519, 212, 48, 17)->hide();
    Place(new QPushButton("Event Map", this), 1085, 487, 214, 40, 12)->hide();
    auto* soundHome = Place(new QCheckBox("Snd.Home", this), 1056, 399, 220, 40, 12);
    soundHome->setTristate(true);
    soundHome->hide();
    Place(new QPlainTextEdit(this), 1035, 569, 283, 30, 30)->hide();
    for (int id : {1040, 1041, 1042}) {
        Place(new QLabel(this), id, 580, 200 + (id - 1040) * 10, 20, 10)->hide();
    }
    for (int id = 1109; id <= 1120; ++id) {
        Place(new QLabel(this), id, 590, 100 + (id - 1109) * 8, 10, 8)->hide();
    }
    Place(new QPushButton("Test", this), 1000, 540, 440, 30, 12)->hide();
    Place(new QPushButton("Tiles", this), 1002, 570, 440, 30, 12)->hide();
    Place(new QPushButton("OK", this), 1, 540, 450, 30, 12)->hide();
    Place(new QPushButton("Cancel", this), 2, 570, 450, 30, 12)->hide();

    connect(trackingButton, &QToolButton::clicked, this, [this] { ToggleTracking(); });
    connect(mapButton, &QToolButton::clicked, this, [this] {
        if (mapWindow_) {
            mapWindow_->ToggleShown();
        }
    });
    connect(static_cast<QToolButton*>(Control(1096)), &QToolButton::clicked, this, [this] {
        if (siegeWindow_) {
            siegeWindow_->ToggleShown();
        }
    });
    connect(static_cast<QToolButton*>(Control(1095)), &QToolButton::clicked, this, [this] {
        if (!rankings_) {
            rankings_ = std::make_unique<CRankingsCommand>(
                deps_.fetcher, [this](int icon) { SetStatusIcon(icon); }, this);
        }
        rankings_->Run(CEndpoints(settings_).Ratings(),
                       QString::fromStdString(settings_.ratingsHost));
    });
    connect(static_cast<QToolButton*>(Control(1101)), &QToolButton::clicked, this, [this] {
        mapType_ = mapType_ == 0 ? 1 : 0;
        SetButtonImage(1101, CImageFactory::Button(mapType_ == 1 ? EButton::EventMapOn
                                                                 : EButton::EventMapOff));
        SetButtonImage(1102, CImageFactory::Button(EButton::HeatOff));
    });
    connect(static_cast<QToolButton*>(Control(1102)), &QToolButton::clicked, this, [this] {
        mapType_ = 2;
        SetButtonImage(1101, CImageFactory::Button(EButton::EventMapHeat));
        SetButtonImage(1102, CImageFactory::Button(EButton::HeatOn));
    });
    connect(static_cast<QToolButton*>(Control(1099)), &QToolButton::clicked, this, [this] {
        namesFlag_ = !namesFlag_;
        SetButtonImage(1099,
                       CImageFactory::Button(namesFlag_ ? EButton::NamesOn : EButton::NamesOff));
    });
    connect(static_cast<QToolButton*>(Control(1100)), &QToolButton::clicked, this, [this] {
        emblemsFlag_ = !emblemsFlag_;
        SetButtonImage(
            1100, CImageFactory::Button(emblemsFlag_ ? EButton::EmblemsOn : EButton::EmblemsOff));
    });
    connect(static_cast<QToolButton*>(Control(1106)), &QToolButton::clicked, this, [this] {
        positionFlag_ = !positionFlag_;
        const bool on = positionFlag_ && positionLinkAvailable_;
        SetButtonImage(1106,
                       CImageFactory::Button(on ? EButton::PositionOn : EButton::PositionOff));
    });
    connect(static_cast<QToolButton*>(Control(1107)), &QToolButton::clicked, this, [this] {
        splitHourly_ = !splitHourly_;
        SetButtonImage(
            1107, CImageFactory::Button(splitHourly_ ? EButton::SplitHourly : EButton::SplitTotal));
    });
    connect(zoomUpDown_, &CUpDownCtrl::PositionChanged, this, [this](int position) {
        zoom_ = position;
        engine_->SetZoom(position);
        update();
    });
    connect(static_cast<QToolButton*>(Control(1059)), &QToolButton::clicked, this,
            [this] { OpenOptions(); });

    auto* about = new QAction("&About Velmora ...", this);
    about->setObjectName("aboutAction");
    connect(about, &QAction::triggered, this, [this] { OpenAbout(); });
    addAction(about);
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CKorvaneDlg::SetButtonImage(int id, const QPixmap& picture) {
    if (auto* button = qobject_cast<QToolButton*>(Control(id))) {
        button->setIcon(QIcon(picture));
    }
}

void CKorvaneDlg::OnInitDialog() {
    if (deps_.profile) {
        settings_.LoadFromProfile(*deps_.profile, deps_.sharedDataFolder, deps_.documentsFolder);
    }
    storedHosts_ = settings_;
    if (deps_.overrideSettings) {
        deps_.overrideSettings(settings_);
    }
    language_ = settings_.language >= 0 && settings_.language <= 3
                    ? settings_.language
                    : LanguageFromPrimaryId(deps_.userLanguageId & 0xFF);
    claimsList_->SetupClaimList();
    objectivesList_->SetupClaimList();
    claimsList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    claimsList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    claimsList_->setHeaderHidden(true);
    CreateListColumns();
    for (int id : {1037, 1038, 1039}) {
        static_cast<QLabel*>(Control(id))->clear();
    }
    zoomUpDown_->SetRange(0, 4);
    zoomUpDown_->SetPosition(0);

    serverCombo_->setPlaceholderText("Select Server");
    matchCombo_->setPlaceholderText("Select Match");
    matchCombo_->view()->setMinimumWidth(340);

    QFont bold = responseTime_->font();
    bold.setWeight(QFont::Bold);
    for (int id : {1080, 1003, 1004, 1005, 1018, 1019, 1020}) {
        Control(id)->setFont(bold);
    }
    QFont semiBold = Control(1046)->font();
    semiBold.setWeight(QFont::DemiBold);
    semiBold.setPixelSize(12);
    for (int id : {1046, 1047, 1048, 1038, 1108}) {
        Control(id)->setFont(semiBold);
    }

    ApplySettings();
    workers_->Post(kMsgMatchDetailsCommand,
                   CWorkerCommand::WithSettings(matchcmd::kSettings, settings_));
    workers_->Post(kMsgDownloadCommand,
                   CWorkerCommand::WithSettings(downloadcmd::kSettings, settings_));

    const std::map<int, const char*> tooltips = {
        {1001, "Start/Stop Live Updates"},
        {1053, "Green Home"},
        {1054, "Blue Home"},
        {1055, "Red Home"},
        {1021, "Match current total PPT"},
        {1061, "Match PPT since tracking started."},
        {1045, "Active Match"},
        {1049, "Home Server ( Match is automaticly selected )"},
        {1057, "Match counter until the next reset"},
        {2000, "Time until Match End"},
        {1037, "Guild Name"},
        {1038, "Guild Tag"},
        {1039, "Guild last claimed objective"},
        {1091, "WvW Map Zoom Cycle"},
        {1107, "Split Score Total/Hourly since tracking"},
        {1095, "Show WvW Rankings"},
        {1059, "Settings"},
        {1083, "Show/Hide Map"},
        {1101, "Event Map Active"},
        {1102, "Heat Map Active"},
        {1099, "Toggle Objective Names"},
        {1100, "Toggle Guild Emblems"},
        {1106, "Toggle Personal Position"},
        {1103, "Bloodlust on Borderland"},
        {1104, "Bloodlust on Borderland"},
        {1105, "Bloodlust on Borderland"},
        {1063, "Tracking Time Counter"},
    };
    setToolTip("Velmora");
    for (const auto& [id, text] : tooltips) {
        Control(id)->setToolTip(text);
    }

    if (deps_.profile) {
        const int x = deps_.profile->GetInt(u"Screen", u"OriginX1", 0);
        const int y = deps_.profile->GetInt(u"Screen", u"OriginY1", 0);
        if (y >= 0) {
            move(x, y);
        }
    }

    mapWindow_ = new CCompanionWnd("Velmora Map", QSize(1250, 875));
    mapWindow_->setWindowIcon(windowIcon());
    if (deps_.profile) {
        const int mapY = deps_.profile->GetInt(u"Screen", u"MapY", -1);
        if (mapY >= 0) {
            mapWindow_->move(deps_.profile->GetInt(u"Screen", u"MapX", 0), mapY);
        }
    }
    LoadNames(false);
    siegeWindow_ = new CCompanionWnd("Siege Timers", QSize(420, 360));
    siegeWindow_->setWindowIcon(windowIcon());

    StartTimer(kBuildCheckTimer, 500);
    StartTimer(kMatchListTimer, 2000);
    StartTimer(kClockTimer, 1000);
    StartTimer(kMapRefreshTimer, 1000);
}

void CKorvaneDlg::CreateListColumns() {
    const auto& headings = kObjectiveHeadings[static_cast<std::size_t>(language_)];
    objectivesList_->SetColumns({
        {ToQt(headings[0]), 75, Qt::AlignLeft},
        {ToQt(headings[1]), 38, Qt::AlignHCenter},
        {ToQt(headings[2]), 65, Qt::AlignLeft},
        {ToQt(headings[3]), 125, Qt::AlignLeft},
        {ToQt(headings[4]), 50, Qt::AlignLeft},
        {ToQt(headings[5]), 167, Qt::AlignLeft},
        {"#", 37, Qt::AlignLeft},
    });
    claimsList_->SetColumns({
        {"Time", 60, Qt::AlignLeft},
        {"Type", 22, Qt::AlignHCenter},
        {"Owner", 22, Qt::AlignHCenter},
        {"Claimer", 22, Qt::AlignHCenter},
        {"Objective", 130, Qt::AlignLeft},
        {"Tag", 40, Qt::AlignLeft},
    });
}

void CKorvaneDlg::RelabelObjectivesList() {
    const auto& headings = kObjectiveHeadings[static_cast<std::size_t>(language_)];
    for (int column = 0; column < 6; ++column) {
        objectivesList_->SetHeading(column, ToQt(headings[static_cast<std::size_t>(column)]));
    }
}

void CKorvaneDlg::LoadNames(bool namesOnly) {
    CTrackingState& state = engine_->MutableState();
    CObjectiveCatalogue catalogue(deps_.dataDirectory);
    CCatalogueTargets targets;
    targets.table = &state.objectives;
    targets.working = &state.working;
    targets.siege = &siegeTable_.Places();
    targets.rows = this;
    catalogue.LoadObjectiveCatalogue(namesOnly, targets);
    catalogue.LoadObjectiveNames(language_, targets);
    for (std::size_t id = kFirstObjectiveId; id <= kLastObjectiveId; ++id) {
        if (namesOnly) {
            state.previousObjectives[id].name = state.objectives[id].name;
            state.previousObjectives[id].displayName = state.objectives[id].displayName;
        } else {
            state.previousObjectives[id] = state.objectives[id];
        }
    }
}

void CKorvaneDlg::AppendObjectiveRow(int id, std::u16string_view name) {
    auto* row = new QTreeWidgetItem(objectivesList_);
    CClaimListCtrl::SetRowData(row, id);
    CClaimListCtrl::SetCell(row, 0, "00:00:00", 20);
    CClaimListCtrl::SetCell(row, 3, ToQt(name));
    row->setTextAlignment(1, Qt::AlignHCenter | Qt::AlignVCenter);
}

void CKorvaneDlg::SetObjectiveRowName(int id, std::u16string_view name) {
    if (QTreeWidgetItem* row = objectivesList_->FindRowByData(id)) {
        CClaimListCtrl::SetCell(row, 3, ToQt(name));
    }
}

COptions CKorvaneDlg::EngineOptions() const {
    COptions options = settings_;
    options.language = language_;
    return options;
}

int CKorvaneDlg::ApplySettings() {
    const int previousLanguage = language_;
    if (settings_.language >= 0 && settings_.language <= 3) {
        language_ = settings_.language;
    }
    engine_->ApplyOptions(EngineOptions());
    selection_->SetHomeWorldId(settings_.homeWorld);
    const int index = selection_->HomeWorldIndex(settings_.homeWorld);
    if (language_ != previousLanguage) {
        LoadNames(true);
        RelabelObjectivesList();
        StartTimer(kMatchListTimer, 2000);
    }
    return index;
}

void CKorvaneDlg::AcceptSettings(const COptions& edited) {
    settings_ = edited;
    if (deps_.profile) {
        COptions stored = settings_;
        stored.apiHost = storedHosts_.apiHost;
        stored.ratingsHost = storedHosts_.ratingsHost;
        stored.updateHost = storedHosts_.updateHost;
        stored.caFile = storedHosts_.caFile;
        stored.SaveToProfile(*deps_.profile);
    }
    ApplySettings();
}

void CKorvaneDlg::OpenOptions() {
    COptionsDlg dialog(deps_.texts, this);
    dialog.SetUp(settings_, Worlds());
    if (dialog.exec() == QDialog::Accepted) {
        AcceptSettings(dialog.Result());
    }
}

void CKorvaneDlg::OpenAbout() {
    CAboutDlg about(deps_.texts, this);
    about.exec();
}

void CKorvaneDlg::StartTimer(int id, int periodMs) {
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    timer->start(periodMs);
}

void CKorvaneDlg::StopTimer(int id) {
    const auto found = timers_.find(id);
    if (found != timers_.end()) {
        found->second->stop();
    }
}

bool CKorvaneDlg::IsTimerRunning(int id) const {
    const auto found = timers_.find(id);
    return found != timers_.end() && found->second->isActive();
}

int CKorvaneDlg::TimerInterval(int id) const {
    const auto found = timers_.find(id);
    return found == timers_.end() ? 0 : found->second->interval();
}

void CKorvaneDlg::OnTimer(int id) {
    switch (id) {
    case kBuildCheckTimer:
        StopTimer(id);
        workers_->Post(kMsgDownloadCommand, CWorkerCommand::Value(downloadcmd::kBuildCheck, 0));
        if (settings_.checkUpdates != 0) {
            workers_->Post(kMsgDownloadCommand,
                           CWorkerCommand::Value(downloadcmd::kUpdateCheck, 0));
        }
        break;
    case kMatchListTimer:
        StopTimer(id);
        LoadMatchList();
        break;
    case kCountdownTimer:
        engine_->OnCountdownTimer();
        break;
    case kClockTimer:
        engine_->OnClockTimer();
        break;
    case kTimelineTimer:
        engine_->OnTimelineTimer();
        break;
    case kMapRefreshTimer:
        OnReport(CReport::Value(report::kMapRefresh, 0));
        break;
    default:
        break;
    }
}

void CKorvaneDlg::OnReport(CReport report) {
    switch (report.code) {
    case report::kMapRefresh:
    case report::kMapChanged:
        if (mapWindow_ && mapWindow_->isVisible()) {
            mapWindow_->update();
        }
        break;
    default:
        engine_->HandleReport(std::move(report));
        break;
    }
}

void CKorvaneDlg::SetStatusIcon(int id) {
    const QPixmap picture = CImageFactory::StatusIcon(id);
    if (picture.isNull()) {
        return;
    }
    statusIcon_ = id;
    statusPicture_->setPixmap(
        picture.scaled(statusPicture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    statusPicture_->repaint();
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
    if (!IsObjectiveId(id)) {
        return;
    }
    const CWvWObjective& objective = engine_->State().objectives[static_cast<std::size_t>(id)];
    ShowClaim(objective.guildTag, objective.guildName,
              objective.displayName.empty() ? objective.name : objective.displayName);
    lastClaimPicture_->ClearPicture();
    if (CGuild::IsStorableId(objective.guildId)) {
        const std::filesystem::path folder(settings_.emblemsFolder);
        lastClaimPicture_->LoadPicture(folder / (u"Guild-" + objective.guildId + u".png"));
    }
}

void CKorvaneDlg::LoadMatchList() {
    SetSelectionStatus(ESelectionStatus::Busy);
    if (!deps_.fetcher) {
        SetSelectionStatus(ESelectionStatus::Failed);
        StartTimer(kMatchListTimer, 5000);
        return;
    }
    if (!matchListLoader_) {
        matchListLoader_ = std::make_unique<CMatchListLoader>(
            *deps_.fetcher, [this](CMatchListDocuments documents) {
                const int count = ApplyMatchListDocuments(documents);
                if (count == 0) {
                    StartTimer(kMatchListTimer, 5000);
                } else {
                    emit MatchListLoaded(count);
                }
            });
    }
    std::u16string suffix(LanguageQuerySuffix(language_));
    const std::string query(suffix.begin(), suffix.end());
    if (!matchListLoader_->Start(settings_.apiHost + "/v1/wvw/matches.json" + query,
                                 settings_.apiHost + "/v1/world_names.json" + query)) {
        // A load is still on its way: ask again once it has had time to end.
        StartTimer(kMatchListTimer, 2000);
    }
}

int CKorvaneDlg::ApplyMatchListDocuments(const CMatchListDocuments& documents) {
    std::optional<std::u16string> matches;
    if (!IsFetchFailure(documents.matchesResult)) {
        matches = documents.matches;
    }
    std::optional<std::u16string> worlds;
    if (!IsFetchFailure(documents.worldsResult)) {
        worlds = documents.worlds;
    }
    return selection_->LoadMatchList(matches, std::move(worlds), deps_.worldNamesFolder);
}

std::vector<WorldEntry> CKorvaneDlg::Worlds() const {
    std::vector<WorldEntry> worlds;
    for (const CWorldEntry& world : selection_->Worlds()) {
        if (world.id == 0) {
            break;
        }
        worlds.emplace_back(world.id, world.name);
    }
    return worlds;
}

void CKorvaneDlg::closeEvent(QCloseEvent* event) {
    OnClose();
    event->accept();
}

void CKorvaneDlg::OnClose() {
    if (closed_) {
        return;
    }
    closed_ = true;
    workers_->HaltMatchAndDownload();
    objectivesList_->clear();
    claimsList_->clear();
    engine_->CloseMatchLog();
    if (IProfile* profile = deps_.profile) {
        if (mapWindow_) {
            profile->SetInt(u"Screen", u"MapX", mapWindow_->x());
            profile->SetInt(u"Screen", u"MapY", mapWindow_->y());
        }
        const QRect frame = frameGeometry();
        profile->SetInt(u"Screen", u"OriginX1", frame.left());
        profile->SetInt(u"Screen", u"OriginY1", frame.top());
        profile->SetInt(u"Screen", u"OriginX2", frame.right() + 1);
        profile->SetInt(u"Screen", u"OriginY2", frame.bottom() + 1);
        profile->SetInt(u"Screen", u"NotifyX", notifyX_);
        profile->SetInt(u"Screen", u"NotifyY", notifyY_);
    }
    delete mapWindow_;
    mapWindow_ = nullptr;
    delete siegeWindow_;
    siegeWindow_ = nullptr;
    for (auto& [id, timer] : timers_) {
        timer->stop();
    }
}

// The views the engine and the selection drive.

void CKorvaneDlg::SetText(int id, std::u16string_view text) {
    QWidget* control = Control(id);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(ToQt(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(ToQt(text));
    }
}

void CKorvaneDlg::SetObjectiveText(int id, int column, std::u16string_view text) {
    if (QTreeWidgetItem* row = objectivesList_->FindRowByData(id)) {
        CClaimListCtrl::SetCell(row, column, ToQt(text));
    }
}

void CKorvaneDlg::SetObjectiveImage(int id, int column, int image) {
    if (QTreeWidgetItem* row = objectivesList_->FindRowByData(id)) {
        CClaimListCtrl::SetCell(row, column, row->text(column), image);
    }
}

int CKorvaneDlg::ObjectiveImage(int id, int column) const {
    const QTreeWidgetItem* row = objectivesList_->FindRowByData(id);
    return row ? CClaimListCtrl::CellImage(row, column) : -1;
}

void CKorvaneDlg::EnsureObjectiveVisible(int id) {
    if (QTreeWidgetItem* row = objectivesList_->FindRowByData(id)) {
        objectivesList_->scrollToItem(row);
    }
}

QTreeWidgetItem* CKorvaneDlg::ClaimsRow(int row) const {
    return row >= 0 && row < claimsList_->topLevelItemCount() ? claimsList_->topLevelItem(row)
                                                              : nullptr;
}

int CKorvaneDlg::RowCount() const {
    return claimsList_->topLevelItemCount();
}

void CKorvaneDlg::InsertRowAtTop(const CClaimsRow& row) {
    auto* item = new QTreeWidgetItem;
    CClaimListCtrl::SetRowData(item, row.itemData);
    CClaimListCtrl::SetCell(item, 0, ToQt(row.timeText), row.timeImage);
    CClaimListCtrl::SetCell(item, 1, {}, row.typeImage);
    CClaimListCtrl::SetCell(item, 2, {}, row.ownerImage);
    CClaimListCtrl::SetCell(item, 3, {}, row.claimerImage);
    CClaimListCtrl::SetCell(item, 4, ToQt(row.name));
    CClaimListCtrl::SetCell(item, 5, ToQt(row.tag));
    claimsList_->insertTopLevelItem(0, item);
}

void CKorvaneDlg::DeleteLastRow() {
    const int count = claimsList_->topLevelItemCount();
    if (count > 0) {
        delete claimsList_->takeTopLevelItem(count - 1);
    }
}

void CKorvaneDlg::DeleteAllRows() {
    claimsList_->clear();
}

int CKorvaneDlg::RowItemData(int row) const {
    return CClaimListCtrl::RowData(ClaimsRow(row));
}

void CKorvaneDlg::SetRowItemData(int row, int itemData) {
    if (QTreeWidgetItem* item = ClaimsRow(row)) {
        CClaimListCtrl::SetRowData(item, itemData);
    }
}

std::u16string CKorvaneDlg::RowTimeText(int row) const {
    const QTreeWidgetItem* item = ClaimsRow(row);
    return item ? item->text(0).toStdU16String() : std::u16string();
}

int CKorvaneDlg::RowTimeImage(int row) const {
    const QTreeWidgetItem* item = ClaimsRow(row);
    return item ? CClaimListCtrl::CellImage(item, 0) : -1;
}

void CKorvaneDlg::SetRowTime(int row, std::u16string_view text, int image) {
    if (QTreeWidgetItem* item = ClaimsRow(row)) {
        CClaimListCtrl::SetCell(item, 0, ToQt(text), image);
    }
}

int CKorvaneDlg::RowOwnerImage(int row) const {
    const QTreeWidgetItem* item = ClaimsRow(row);
    return item ? CClaimListCtrl::CellImage(item, 2) : -1;
}

int CKorvaneDlg::RowClaimerImage(int row) const {
    const QTreeWidgetItem* item = ClaimsRow(row);
    return item ? CClaimListCtrl::CellImage(item, 3) : -1;
}

void CKorvaneDlg::SetRedraw(bool on) {
    claimsList_->setUpdatesEnabled(on);
}

void CKorvaneDlg::ShowClaim(std::u16string_view guildTag, std::u16string_view guildName,
                            std::u16string_view objectiveName) {
    SetText(1038, guildTag);
    SetText(1037, guildName);
    SetText(1039, objectiveName);
}

void CKorvaneDlg::ShowEmblem(const std::u16string& pngPath) {
    lastClaimPicture_->ClearPicture();
    // The file name carries a guild id from the service: only plain ids.
    const std::filesystem::path path(pngPath);
    const std::u16string name = path.filename().u16string();
    constexpr std::u16string_view kPrefix = u"Guild-";
    constexpr std::u16string_view kSuffix = u".png";
    if (name.size() <= kPrefix.size() + kSuffix.size() || !name.starts_with(kPrefix) ||
        !name.ends_with(kSuffix)) {
        return;
    }
    const std::u16string_view id = std::u16string_view(name).substr(
        kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    if (CGuild::IsStorableId(id)) {
        lastClaimPicture_->LoadPicture(path);
    }
}

void CKorvaneDlg::ClearClaim() {
    for (int id : {1037, 1038, 1039}) {
        SetText(id, u"");
    }
    lastClaimPicture_->ClearPicture();
}

void CKorvaneDlg::SetPptTexts(std::u16string_view green, std::u16string_view blue,
                              std::u16string_view red) {
    SetText(1018, green);
    SetText(1019, blue);
    SetText(1020, red);
}

void CKorvaneDlg::SetScoreTexts(std::u16string_view green, std::u16string_view blue,
                                std::u16string_view red) {
    SetText(1003, green);
    SetText(1004, blue);
    SetText(1005, red);
}

void CKorvaneDlg::SetTimeLeftText(std::u16string_view text) {
    SetText(1057, text);
}

void CKorvaneDlg::SetTrackedText(std::u16string_view text) {
    SetText(1063, text);
}

void CKorvaneDlg::SetNextTickText(std::u16string_view text) {
    SetText(1108, text);
}

void CKorvaneDlg::SetHomeBloodlustIcons(const std::array<int, 3>& icons) {
    for (int i = 0; i < 3; ++i) {
        auto* picture = static_cast<QLabel*>(Control(1103 + i));
        picture->setPixmap(CImageFactory::BloodlustIcon(icons[static_cast<std::size_t>(i)]));
        picture->setProperty("iconId", icons[static_cast<std::size_t>(i)]);
    }
}

void CKorvaneDlg::SetActivityIcon(int iconId) {
    SetStatusIcon(iconId);
}

void CKorvaneDlg::SetResponseTime(std::u16string_view text, CRgb colour) {
    responseTime_->setText(ToQt(text));
    SetTextColour(responseTime_, QColor(colour.r, colour.g, colour.b));
}

void CKorvaneDlg::SetTrackingButton(bool on) {
    static_cast<QToolButton*>(Control(1001))->setChecked(on);
}

void CKorvaneDlg::ShowUpdateLink() {
    Control(1087)->show();
}

void CKorvaneDlg::ShowMessage(std::u16string_view text) {
    auto* box = new QMessageBox(QMessageBox::Warning, "Velmora", ToQt(text), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CKorvaneDlg::SetSelectionStatus(ESelectionStatus status) {
    switch (status) {
    case ESelectionStatus::Busy:
        SetStatusIcon(CImageFactory::kListBusyIcon);
        break;
    case ESelectionStatus::Failed:
        SetStatusIcon(CImageFactory::kListFailedIcon);
        break;
    case ESelectionStatus::Ready:
        SetStatusIcon(CImageFactory::kListReadyIcon);
        break;
    case ESelectionStatus::Incomplete:
        SetStatusIcon(CImageFactory::kListIncompleteIcon);
        break;
    }
}

void CKorvaneDlg::ClearWorlds() {
    serverCombo_->clear();
}

void CKorvaneDlg::AddWorld(std::u16string_view name) {
    serverCombo_->addItem(ToQt(name));
}

void CKorvaneDlg::SelectWorld(int index) {
    serverCombo_->setCurrentIndex(index);
}

int CKorvaneDlg::SelectedWorld() const {
    return serverCombo_->currentIndex();
}

void CKorvaneDlg::ClearMatches() {
    matchCombo_->clear();
}

void CKorvaneDlg::AddMatch(std::u16string_view line) {
    matchCombo_->addItem(ToQt(line));
}

void CKorvaneDlg::SelectMatch(int index) {
    matchCombo_->setCurrentIndex(index);
}

int CKorvaneDlg::SelectedMatch() const {
    return matchCombo_->currentIndex();
}

void CKorvaneDlg::PressHomeButton(int side) {
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        auto* button = static_cast<QPushButton*>(Control(1052 + team));
        button->setChecked(team == side);
        button->setIcon(team == side ? QIcon(CImageFactory::Button(CImageFactory::EButton::House))
                                     : QIcon());
    }
}

void CKorvaneDlg::ReleaseHomeButtons() {
    const std::array<const char*, 3> texts = {"Green", "Blue", "Red "};
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        auto* button = static_cast<QPushButton*>(Control(1052 + team));
        button->setChecked(false);
        button->setIcon(QIcon());
        button->setText(texts[static_cast<std::size_t>(team - 1)]);
    }
}

void CKorvaneDlg::SetWorldLabels(std::u16string_view green, std::u16string_view blue,
                                 std::u16string_view red) {
    SetText(1046, green);
    SetText(1047, blue);
    SetText(1048, red);
}

void CKorvaneDlg::SetWindowTitle(std::u16string_view title) {
    setWindowTitle(ToQt(title));
    if (mapWindow_) {
        mapWindow_->setWindowTitle(ToQt(title));
    }
}

} // namespace velmora
