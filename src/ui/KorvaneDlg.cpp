#include "ui/KorvaneDlg.h"

#include "core/catalogue/ObjectiveCatalogue.h"
#include "core/catalogue/WordTables.h"
#include "core/messages/MessageCodes.h"
#include "core/model/Codes.h"
#include "ui/AboutDlg.h"
#include "ui/ClaimListCtrl.h"
#include "ui/CompanionWnd.h"
#include "ui/ImageFactory.h"
#include "ui/MatchListLoader.h"
#include "ui/PictureCtrl.h"
#include "ui/UpDownCtrl.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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
    const TimeSec now = clock_->Now();
    matchEndTime_ = now;
    working_ = CWvWMatch(now);
    // The sentinel of "tracking off": 1990-01-01 01:01:01 local time.
    trackingSince_ = QDateTime(QDate(1990, 1, 1), QTime(1, 1, 1)).toSecsSinceEpoch();
    if (deps_.profile) {
        notifyX_ = deps_.profile->ReadScreen("NotifyX", -1);
        notifyY_ = deps_.profile->ReadScreen("NotifyY", -1);
    }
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
        connect(side, &QPushButton::clicked, this, [this, i] { SetHomeSide(i + 1); });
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
    connect(serverCombo_, &QComboBox::activated, this, [this](int) { OnHomeWorldSelected(); });
    connect(matchCombo_, &QComboBox::activated, this, [this](int) { OnMatchSelected(); });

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
        deps_.profile->LoadOptions(settings_);
    }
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
    labels_ = LoadLabels(language_);
    CreateListColumns();
    for (int id : {1037, 1038, 1039}) {
        static_cast<QLabel*>(Control(id))->clear();
    }
    zoomUpDown_->SetRange(0, 4);
    zoomUpDown_->SetPosition(0);

    serverCombo_->setPlaceholderText("Select Server");
    matchCombo_->setPlaceholderText("Select Match");
    matchCombo_->view()->setMinimumWidth(340);
    soundMode_ = 1;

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
        const int x = deps_.profile->ReadScreen("OriginX1", 0);
        const int y = deps_.profile->ReadScreen("OriginY1", 0);
        if (y >= 0) {
            move(x, y);
        }
    }

    mapWindow_ = new CCompanionWnd("Velmora Map", QSize(1250, 875));
    mapWindow_->setWindowIcon(windowIcon());
    if (deps_.profile) {
        const int mapY = deps_.profile->ReadScreen("MapY", -1);
        if (mapY >= 0) {
            mapWindow_->move(deps_.profile->ReadScreen("MapX", 0), mapY);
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
    CObjectiveCatalogue catalogue(deps_.dataDirectory);
    CCatalogueTargets targets;
    targets.table = &objectives_;
    targets.working = &working_;
    targets.rows = this;
    catalogue.LoadObjectiveCatalogue(namesOnly, targets);
    catalogue.LoadObjectiveNames(language_, targets);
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

int CKorvaneDlg::ApplySettings() {
    const int previousLanguage = language_;
    if (settings_.language >= 0 && settings_.language <= 3) {
        language_ = settings_.language;
    }
    soundMode_ = settings_.sound;
    queryInterval_ = settings_.queryTime;
    homeWorldId_ = settings_.homeWorld;
    int index = 0;
    for (std::size_t i = 0; i < worlds_.size(); ++i) {
        if (worlds_[i].first == homeWorldId_) {
            index = static_cast<int>(i);
        }
    }
    if (language_ != previousLanguage) {
        labels_ = LoadLabels(language_);
        LoadNames(true);
        RelabelObjectivesList();
        StartTimer(kMatchListTimer, 2000);
    }
    return index;
}

void CKorvaneDlg::AcceptSettings(const COptions& edited) {
    settings_ = edited;
    if (deps_.profile) {
        deps_.profile->SaveOptions(settings_);
    }
    ApplySettings();
}

void CKorvaneDlg::OpenOptions() {
    COptionsDlg dialog(deps_.texts, this);
    dialog.SetUp(settings_, worlds_);
    if (dialog.exec() == QDialog::Accepted) {
        AcceptSettings(dialog.Result());
    }
}

void CKorvaneDlg::OpenAbout() {
    CAboutDlg about(deps_.texts, this);
    about.exec();
}

void CKorvaneDlg::StartTimer(int id, int milliseconds) {
    QTimer*& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    }
    timer->start(milliseconds);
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
    case kMapRefreshTimer:
        OnReport(CReport::Value(report::kMapRefresh, 0));
        break;
    default:
        break;
    }
}

void CKorvaneDlg::OnReport(CReport report) {
    switch (report.code) {
    case report::kStatusIcon:
        SetStatusIcon(static_cast<int>(report.value & 0xFFFF));
        break;
    case report::kSnapshot:
        break;
    case report::kMapRefresh:
        if (mapWindow_ && mapWindow_->isVisible()) {
            mapWindow_->update();
        }
        break;
    case report::kBuild:
        if (report.value != 0) {
            build_ = static_cast<int>(report.value);
        }
        workers_->Post(kMsgDownloadCommand,
                       CWorkerCommand::Value(downloadcmd::kColours, report.value));
        break;
    case report::kColour:
        if (report.colour) {
            colours_.push_back(std::move(report.colour));
        }
        break;
    case report::kLatency:
        ShowLatency(static_cast<int>(report.value));
        break;
    case report::kNewVersion:
        Control(1087)->show();
        break;
    case report::kPlaySound:
        PlaySound(static_cast<int>(report.value));
        break;
    default:
        break;
    }
}

void CKorvaneDlg::PlaySound(int soundId) {
    if (soundMode_ != 0 || soundId > 14) {
        workers_->Post(kMsgUtilityCommand, CWorkerCommand::Value(utilcmd::kPlaySound, soundId));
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

QColor CKorvaneDlg::ResponseTimeColour(int milliseconds) {
    if (milliseconds < 90) {
        return {0, 140, 0};
    }
    if (milliseconds > 180) {
        return {225, 0, 0};
    }
    return {200, 150, 0};
}

void CKorvaneDlg::ShowLatency(int milliseconds) {
    lastResponseMs_ = milliseconds;
    responseTime_->setText(QString("%1 ms").arg(milliseconds));
    SetTextColour(responseTime_, ResponseTimeColour(milliseconds));
}

void CKorvaneDlg::ToggleTracking() {
    auto* button = static_cast<QToolButton*>(Control(1001));
    if (tracking_) {
        button->setChecked(false);
        tracking_ = false;
        workers_->Post(kMsgMatchDetailsCommand, CWorkerCommand::Value(matchcmd::kPoll, 0));
        trackingSince_ = QDateTime(QDate(1990, 1, 1), QTime(1, 1, 1)).toSecsSinceEpoch();
    } else {
        button->setChecked(true);
        tracking_ = true;
        workers_->SetMatchId(currentMatchId_);
        workers_->Post(kMsgMatchDetailsCommand,
                       CWorkerCommand::Value(matchcmd::kPeriod, queryInterval_));
        workers_->Post(kMsgMatchDetailsCommand,
                       CWorkerCommand::WithSettings(matchcmd::kPoll, settings_));
        trackingSince_ = clock_->Now();
        StartTimer(kTimelineTimer, 60000);
    }
}

void CKorvaneDlg::SetHomeSide(int side) {
    if (side < kTeamGreen || side > kTeamRed) {
        return;
    }
    for (int team = kTeamGreen; team <= kTeamRed; ++team) {
        auto* button = static_cast<QPushButton*>(Control(1052 + team));
        button->setChecked(team == side);
        button->setIcon(team == side ? QIcon(CImageFactory::Button(CImageFactory::EButton::House))
                                     : QIcon());
    }
    homeSide_ = side;
}

bool CKorvaneDlg::IsSafeGuildId(std::u16string_view guildId) {
    if (guildId.empty() || guildId.size() > 64) {
        return false;
    }
    for (char16_t c : guildId) {
        const bool hex =
            (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex && c != u'-') {
            return false;
        }
    }
    return true;
}

void CKorvaneDlg::OnObjectiveClicked(QTreeWidgetItem* row) {
    const int id = CClaimListCtrl::RowData(row);
    if (!IsObjectiveId(id)) {
        return;
    }
    ShowLastClaim(objectives_[static_cast<std::size_t>(id)]);
}

void CKorvaneDlg::ShowLastClaim(const CWvWObjective& objective) {
    static_cast<QLabel*>(Control(1037))->setText(ToQt(objective.guildName));
    static_cast<QLabel*>(Control(1038))->setText(ToQt(objective.guildTag));
    static_cast<QLabel*>(Control(1039))
        ->setText(ToQt(objective.displayName.empty() ? objective.name : objective.displayName));
    lastClaimPicture_->ClearPicture();
    if (IsSafeGuildId(objective.guildId)) {
        const std::filesystem::path folder(settings_.emblemsFolder);
        lastClaimPicture_->LoadPicture(folder / (u"Guild-" + objective.guildId + u".png"));
    }
}

void CKorvaneDlg::LoadMatchList() {
    SetStatusIcon(CImageFactory::kListBusyIcon);
    if (!deps_.fetcher) {
        SetStatusIcon(CImageFactory::kListFailedIcon);
        StartTimer(kMatchListTimer, 5000);
        return;
    }
    if (!matchListLoader_) {
        matchListLoader_ = std::make_unique<CMatchListLoader>(
            *deps_.fetcher, [this](CMatchListDocuments documents) {
                if (ApplyMatchListDocuments(documents) == 0) {
                    StartTimer(kMatchListTimer, 5000);
                }
            });
    }
    std::u16string suffix(LanguageQuerySuffix(language_));
    const std::string query(suffix.begin(), suffix.end());
    matchListLoader_->Start(settings_.apiHost + "/v1/wvw/matches.json" + query,
                            settings_.apiHost + "/v1/world_names.json" + query);
}

int CKorvaneDlg::ApplyMatchListDocuments(const CMatchListDocuments& documents) {
    if (IsFetchFailure(documents.matchesResult)) {
        SetStatusIcon(CImageFactory::kListFailedIcon);
        return 0;
    }
    SetStatusIcon(CImageFactory::kListReadyIcon);
    return 0;
}

void CKorvaneDlg::OnHomeWorldSelected() {}

void CKorvaneDlg::OnMatchSelected() {}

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
    colours_.clear();
    if (deps_.profile) {
        if (mapWindow_) {
            deps_.profile->WriteScreen("MapX", mapWindow_->x());
            deps_.profile->WriteScreen("MapY", mapWindow_->y());
        }
        const QRect frame = frameGeometry();
        deps_.profile->WriteScreen("OriginX1", frame.left());
        deps_.profile->WriteScreen("OriginY1", frame.top());
        deps_.profile->WriteScreen("OriginX2", frame.right() + 1);
        deps_.profile->WriteScreen("OriginY2", frame.bottom() + 1);
        deps_.profile->WriteScreen("NotifyX", notifyX_);
        deps_.profile->WriteScreen("NotifyY", notifyY_);
    }
    delete mapWindow_;
    mapWindow_ = nullptr;
    delete siegeWindow_;
    siegeWindow_ = nullptr;
    for (auto& [id, timer] : timers_) {
        timer->stop();
    }
}

} // namespace velmora
