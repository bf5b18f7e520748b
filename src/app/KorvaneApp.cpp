#include "app/KorvaneApp.h"

#include "app/MainWindowLoop.h"
#include "app/WorkerSet.h"
#include "core/catalogue/WordTables.h"
#include "core/files/DataFolder.h"
#include "core/files/TemporaryFiles.h"
#include "core/map/PositionLinkName.h"
#include "core/messages/MessageCodes.h"
#include "core/version/VersionInfo.h"
#include "net/http/CurlFetcher.h"
#include "platform/DBusNotifier.h"
#include "platform/QSettingsProfile.h"
#include "platform/QtReportBridge.h"
#include "platform/StandardFolders.h"
#include "platform/position/PositionLink.h"
#include "ui/KorvaneDlg.h"
#include "ui/ScreenPicture.h"
#include "ui/ScreenPlacement.h"
#include "ui/SplashWnd.h"
#include "ui/dashboard/ControlIds.h"
#include "ui/lcd/VirtualDisplayWnd.h"
#include "ui/map/WvWMapDlg.h"

#include <QAbstractButton>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include <iostream>

namespace velmora {

namespace {

int PrimaryLanguageId(QLocale::Language language) {
    switch (language) {
    case QLocale::French:
        return 12;
    case QLocale::German:
        return 7;
    case QLocale::Spanish:
        return 10;
    default:
        return 9;
    }
}

// The texts of the version information in the user's language.
CProductTexts ReadProductTexts(int primaryLanguage) {
    CProductTexts texts;
    texts.major = VELMORA_VERSION_MAJOR;
    texts.minor = VELMORA_VERSION_MINOR;
    texts.build = VELMORA_VERSION_PATCH;
    const std::string built = std::string(__DATE__) + " " + __TIME__;
    texts.buildDateTime = std::u16string(built.begin(), built.end());
    CVersionInfo version;
    // A language id: the primary language with the default sub-language.
    const auto languageId = static_cast<std::uint16_t>(0x0400 | primaryLanguage);
    if (!version.Read(languageId)) {
        return texts;
    }
    texts.productName = version.GetProductName();
    texts.companyName = version.GetCompanyName();
    texts.internalName = version.GetInternalName();
    texts.productVersion = version.GetProductVersion();
    texts.legalCopyright = version.GetLegalCopyright();
    texts.comments = version.GetComments();
    const std::uint32_t high = version.fixedInfo[CVersionInfo::kFileVersionHigh];
    const std::uint32_t low = version.fixedInfo[CVersionInfo::kFileVersionLow];
    if (high != 0 || low != 0) {
        texts.major = static_cast<int>(high >> 16);
        texts.minor = static_cast<int>(high & 0xFFFF);
        texts.build = static_cast<int>(low >> 16);
    }
    return texts;
}

// Temporary files of atomic writes a killed run left behind, in the folders
// Velmora writes its caches to.
void RemoveLeftoverTemporaries(const COptions& settings, const std::u16string& sharedDataFolder) {
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const std::u16string* folder : {&sharedDataFolder, &settings.guildsFolder,
                                         &settings.emblemsFolder, &settings.coloursFolder}) {
        if (!folder->empty()) {
            CTemporaryFiles::RemoveLeftovers(std::filesystem::path(*folder), now);
        }
    }
}

} // namespace

CKorvaneApp::CKorvaneApp(int& argc, char** argv) : QApplication(argc, argv) {
    commandLine_ = CCommandLine::Parse(arguments());
}

CKorvaneApp::~CKorvaneApp() = default;

std::string CKorvaneApp::GetApplicationDirectory() {
    if (applicationDirectory_.empty()) {
        applicationDirectory_ = applicationDirPath().toStdString() + "/";
    }
    return applicationDirectory_;
}

int CKorvaneApp::Run() {
    if (commandLine_.help) {
        std::cout << CCommandLine::HelpText().toStdString();
        return 0;
    }
    if (commandLine_.version) {
        std::cout << CCommandLine::VersionText().toStdString();
        return 0;
    }
    if (!commandLine_.error.isEmpty()) {
        std::cerr << "velmora: " << commandLine_.error.toStdString() << '\n'
                  << CCommandLine::Usage().toStdString();
        return 2;
    }
    const int code = InitInstance();
    ExitInstance();
    return code;
}

int CKorvaneApp::InitInstance() {
    setOrganizationName("Lumenfold");
    setApplicationName("Velmora");
    // Desktops match the windows to the menu entry and its icon by this name.
    setDesktopFileName("velmora");
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        setStyle(fusion);
    }
    // The windows ask for the classic desktop faces; map them to the
    // metric-compatible ones when fontconfig has no better idea.
    QFont::insertSubstitutions("Microsoft Sans Serif", {"Arimo", "Liberation Sans"});
    QFont::insertSubstitutions("Tahoma", {"Arimo", "Liberation Sans"});
    QFont::insertSubstitutions("Arial", {"Arimo", "Liberation Sans"});

    profile_ = commandLine_.profileFile.isEmpty()
                   ? std::make_unique<CQSettingsProfile>()
                   : std::make_unique<CQSettingsProfile>(commandLine_.profileFile);
    userLanguage_ = PrimaryLanguageId(QLocale::system().language());
    texts_ = ReadProductTexts(userLanguage_);
    sharedDataFolder_ = CStandardFolders::SharedDataFolder(texts_.internalName);
    documentsFolder_ = CStandardFolders::DocumentsFolder();

    // The workers start before the window; the window hands them its settings.
    COptions settings;
    settings.LoadFromProfile(*profile_, sharedDataFolder_, documentsFolder_);
    ApplyCommandLine(settings);
    RemoveLeftoverTemporaries(settings, sharedDataFolder_);
    // The splash already speaks the language the dashboard will.
    translator_.Apply(DisplayLanguage(settings.language, userLanguage_));

    if (!commandLine_.noSplash && commandLine_.screenshotFile.isEmpty()) {
        auto screen = [this](std::u16string_view key) {
            return profile_->GetInt(u"Screen", key, 0);
        };
        // A rectangle off every screen centres the splash on the screen instead.
        const QRect last = CScreenPlacement::StoredRectangle(
            screen(u"OriginX1"), screen(u"OriginY1"), screen(u"OriginX2"), screen(u"OriginY2"));
        splash_ = new CSplashWnd(texts_);
        connect(splash_, &CSplashWnd::Finished, splash_, &QObject::deleteLater);
        splash_->ShowSplashScreen(last);
    }

    // Shipped files: beside the program in a build folder, else installed.
    const std::filesystem::path programFolder = CStandardFolders::ProgramFolder();
    const auto found = CDataFolder::Find(programFolder);
    if (!found) {
        std::cerr << "velmora: " << CDataFolder::NotFoundMessage(programFolder) << '\n';
    }
    const std::filesystem::path dataFolder = found.value_or(programFolder);

    bridge_ = std::make_unique<CQtReportBridge>(
        [this](CReport report) { OnWorkerReport(std::move(report)); });
    // The window's own fetches (match list, world names, ratings) show their
    // latency as the workers' do.
    fetcher_ = CCurlFetcher::ReportingLatency(settings.caFile, *bridge_);
    // The current service's objective catalogue is kept beside the guild records.
    workers_ = std::make_unique<CWorkerSet>(*bridge_, dataFolder, commandLine_.profileFile,
                                            std::filesystem::path(sharedDataFolder_));

    positionLink_ = std::make_unique<CPositionLink>();
    if (positionLink_->OpenPositionLink(CPositionLinkName::FromProfile(*profile_)) != 0) {
        positionLink_.reset();
    }

    if (commandLine_.virtualMono || commandLine_.virtualColour) {
        virtualDisplay_ = std::make_unique<CVirtualDisplayWnd>(commandLine_.virtualMono,
                                                               commandLine_.virtualColour);
        virtualDisplay_->setWindowIcon(windowIcon());
    }

    CKorvaneDeps deps;
    deps.profile = profile_.get();
    deps.keyboardDisplay = virtualDisplay_.get();
    deps.positionLink = positionLink_.get();
    deps.sharedDataFolder = sharedDataFolder_;
    deps.documentsFolder = documentsFolder_;
    deps.workers = workers_.get();
    deps.fetcher = fetcher_.get();
    deps.dataDirectory = dataFolder;
    deps.userLanguageId = userLanguage_;
    deps.translator = &translator_;
    deps.texts = texts_;
    deps.overrideSettings = [this](COptions& options) { ApplyCommandLine(options); };
    // A picture of the window is taken unattended: no question then.
    deps.askHomeAtFirstStart = commandLine_.screenshotFile.isEmpty();
    notifier_ = std::make_unique<CDBusNotifier>(applicationName());
    deps.desktopNotifier = notifier_.get();

    CKorvaneDlg dashboard(std::move(deps));
    dashboard_ = &dashboard;
    // A screen smaller than the default size gets a smaller window that
    // scrolls; a screenshot always shows the default size.
    if (commandLine_.screenshotFile.isEmpty()) {
        const QScreen* screen = QGuiApplication::screenAt(dashboard.pos());
        if (!screen) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen) {
            dashboard.FitInto(screen->availableGeometry());
        }
    }
    if (commandLine_.track) {
        auto* once = new QObject(&dashboard);
        connect(&dashboard, &CKorvaneDlg::MatchListLoaded, once, [&dashboard, once] {
            if (!dashboard.IsTracking()) {
                dashboard.ToggleTracking();
            }
            delete once;
        });
    }
    OpenMapWindow(dashboard);
    if (!commandLine_.screenshotFile.isEmpty()) {
        ScheduleScreenshot();
    }
    if (splash_) {
        splash_->raise();
    }
    // Closing the dashboard closes the display window too.
    connect(&dashboard, &CKorvaneDlg::Closed, this, [this] {
        if (virtualDisplay_) {
            virtualDisplay_->close();
        }
    });
    const int result = CMainWindowLoop::Run(dashboard);
    dashboard_ = nullptr;
    return result;
}

void CKorvaneApp::ApplyCommandLine(COptions& options) const {
    if (commandLine_.protocol) {
        options.protocol = *commandLine_.protocol;
    }
    if (commandLine_.apiHost) {
        options.apiHost = *commandLine_.apiHost;
    }
    if (commandLine_.ratingsHost) {
        options.ratingsHost = *commandLine_.ratingsHost;
    }
    if (commandLine_.updateHost) {
        options.updateHost = *commandLine_.updateHost;
    }
    if (commandLine_.caFile) {
        options.caFile = *commandLine_.caFile;
    }
}

void CKorvaneApp::OpenMapWindow(CKorvaneDlg& dashboard) const {
    // The map type through its buttons, so they show it too. The event map
    // button turns the event map on from the normal map and off otherwise;
    // the stored choice may be any type.
    const int wanted = commandLine_.mapType;
    for (int click = 0; click < 2 && wanted != 0 && dashboard.MapType() != wanted; ++click) {
        const int button = wanted == 2 ? ctl::kHeatMapButton : ctl::kEventMapButton;
        static_cast<QAbstractButton*>(dashboard.Control(button))->click();
    }
    if (commandLine_.mapWindow && dashboard.MapWindow()) {
        dashboard.MapWindow()->ToggleShown();
    }
}

void CKorvaneApp::ScheduleScreenshot() {
    const int milliseconds = static_cast<int>(commandLine_.screenshotAfter * 1000);
    QTimer::singleShot(milliseconds, this, [this] {
        if (!dashboard_) {
            return;
        }
        QWidget* map = dashboard_->MapWindow();
        const QImage picture = commandLine_.mapWindow && map ? map->grab().toImage()
                                                             : CScreenPicture::Compose(*dashboard_);
        if (!picture.save(commandLine_.screenshotFile, "PNG")) {
            std::cerr << "velmora: could not write " << commandLine_.screenshotFile.toStdString()
                      << '\n';
        }
        dashboard_->close();
    });
}

void CKorvaneApp::OnWorkerReport(CReport report) {
    if (report.code == 1) {
        return;
    }
    if (report.code == report::kHaltWorkers) {
        if (workers_) {
            workers_->HaltMatchAndDownload();
        }
        return;
    }
    if (dashboard_) {
        dashboard_->OnReport(std::move(report));
    }
}

void CKorvaneApp::ExitInstance() {
    // Nothing a worker still posts reaches a window; the workers are halted
    // without waiting for what they have in progress.
    if (bridge_) {
        bridge_->Close();
    }
    if (workers_) {
        workers_->Shutdown();
    }
    workers_.reset();
    virtualDisplay_.reset();
    // The dashboard and its map window are gone: nothing reads the block any more.
    positionLink_.reset();
    // The fetcher posts through the bridge: it goes first.
    fetcher_.reset();
    bridge_.reset();
    if (profile_) {
        profile_->Sync();
    }
    delete splash_;
}

} // namespace velmora
