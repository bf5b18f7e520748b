#include "app/KorvaneApp.h"

#include "core/messages/MessageCodes.h"
#include "net/http/UrlUtil.h"
#include "ui/KorvaneDlg.h"
#include "ui/QtWindowProfile.h"
#include "ui/SplashWnd.h"

#include <QLocale>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>

#include <iostream>

namespace velmora {

namespace {

// Documents over the libcurl fetcher, with the certificate file of the settings.
class CHttpDocumentFetcher final : public IDocumentFetcher {
public:
    explicit CHttpDocumentFetcher(std::string caFile) : caFile_(std::move(caFile)) {}
    int Fetch(const std::string& url, std::u16string& body) override {
        CFetchOptions options;
        options.caFile = caFile_;
        return CUrlUtil::GetURLSite(url, body, options);
    }

private:
    std::string caFile_;
};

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

std::u16string FromQt(const QString& text) {
    return text.toStdU16String();
}

CProductTexts BuiltInTexts() {
    CProductTexts texts;
    texts.major = VELMORA_VERSION_MAJOR;
    texts.minor = VELMORA_VERSION_MINOR;
    texts.build = VELMORA_VERSION_PATCH;
    texts.legalCopyright = u"Copyright (C) Lumenfold";
    const std::string built = std::string(__DATE__) + " " + __TIME__;
    texts.buildDateTime = std::u16string(built.begin(), built.end());
    return texts;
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
        std::cout << CCommandLine::Usage().toStdString();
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
    if (QStyle* fusion = QStyleFactory::create("Fusion")) {
        setStyle(fusion);
    }
    texts_ = BuiltInTexts();
    // The windows ask for the classic desktop faces; map them to the
    // metric-compatible ones when fontconfig has no better idea.
    QFont::insertSubstitutions("Microsoft Sans Serif", {"Arimo", "Liberation Sans"});
    QFont::insertSubstitutions("Tahoma", {"Arimo", "Liberation Sans"});
    QFont::insertSubstitutions("Arial", {"Arimo", "Liberation Sans"});

    userLanguage_ = PrimaryLanguageId(QLocale::system().language());
    const QString common = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    sharedDataFolder_ = FromQt(common) + u"/Lumenfold/" + texts_.internalName;
    documentsFolder_ = FromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    profile_ = std::make_unique<CQtWindowProfile>(sharedDataFolder_, documentsFolder_,
                                                  commandLine_.profileFile);

    if (!commandLine_.noSplash && commandLine_.screenshotFile.isEmpty()) {
        const QRect last(
            QPoint(profile_->ReadScreen("OriginX1", 0), profile_->ReadScreen("OriginY1", 0)),
            QPoint(profile_->ReadScreen("OriginX2", 0), profile_->ReadScreen("OriginY2", 0)));
        splash_ = new CSplashWnd(texts_);
        connect(splash_, &CSplashWnd::Finished, splash_, &QObject::deleteLater);
        splash_->ShowSplashScreen(last == QRect(QPoint(0, 0), QPoint(0, 0)) ? QRect() : last);
    }

    fetcher_ = std::make_unique<CHttpDocumentFetcher>(commandLine_.caFile.value_or(""));
    workers_ = std::make_unique<CNoWorkerPorts>();

    CKorvaneDeps deps;
    deps.profile = profile_.get();
    deps.workers = workers_.get();
    deps.fetcher = fetcher_.get();
    deps.dataDirectory = GetApplicationDirectory();
    deps.userLanguageId = userLanguage_;
    deps.texts = texts_;
    const CCommandLine line = commandLine_;
    deps.overrideSettings = [line](COptions& options) {
        if (line.apiHost) {
            options.apiHost = *line.apiHost;
        }
        if (line.ratingsHost) {
            options.ratingsHost = *line.ratingsHost;
        }
        if (line.updateHost) {
            options.updateHost = *line.updateHost;
        }
        if (line.caFile) {
            options.caFile = *line.caFile;
        }
    };

    CKorvaneDlg dashboard(std::move(deps));
    dashboard_ = &dashboard;
    if (!commandLine_.screenshotFile.isEmpty()) {
        ScheduleScreenshot();
    }
    if (splash_) {
        splash_->raise();
    }
    const int result = dashboard.exec();
    dashboard_ = nullptr;
    (void)result;
    return 0;
}

void CKorvaneApp::ScheduleScreenshot() {
    const int milliseconds = static_cast<int>(commandLine_.screenshotAfter * 1000);
    QTimer::singleShot(milliseconds, this, [this] {
        if (!dashboard_) {
            return;
        }
        const bool saved = dashboard_->grab().save(commandLine_.screenshotFile, "PNG");
        if (!saved) {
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
    // Workers are halted without waiting for what they have in progress.
    if (workers_) {
        workers_->HaltMatchAndDownload();
    }
    workers_.reset();
    fetcher_.reset();
    delete splash_;
}

} // namespace velmora
