#pragma once

#include "app/CommandLine.h"
#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"
#include "core/settings/Options.h"
#include "platform/LanguageTranslator.h"
#include "ui/ProductTexts.h"

#include <QApplication>
#include <QPointer>

#include <memory>
#include <string>

namespace velmora {

class CDBusNotifier;
class CKorvaneDlg;
class CPositionLink;
class CQSettingsProfile;
class CQtReportBridge;
class CSplashWnd;
class CVirtualDisplayWnd;
class CWorkerSet;

// The application object: prepares the process, shows the splash, creates
// the workers, runs the dashboard and, when it closes, halts the workers.
class CKorvaneApp : public QApplication {
    Q_OBJECT
public:
    CKorvaneApp(int& argc, char** argv);
    ~CKorvaneApp() override;

    // Start-up, the dashboard until it closes, then shutdown. The exit code.
    int Run();

    // A worker report, on the window thread: code 1 ignored, code 2 halts the
    // match-details and download workers, every other code goes to the dashboard.
    void OnWorkerReport(CReport report);

    std::string GetApplicationDirectory();
    const CProductTexts& Texts() const { return texts_; }

private:
    int InitInstance();
    void ExitInstance();
    // The map window's type, and the window itself for --window map.
    void OpenMapWindow(CKorvaneDlg& dashboard) const;
    void ScheduleScreenshot();
    void ApplyCommandLine(COptions& options) const;

    CCommandLine commandLine_;
    // The windows' language, installed before the first window shows.
    CLanguageTranslator translator_;
    CProductTexts texts_;
    int userLanguage_ = 9;
    std::u16string sharedDataFolder_;
    std::u16string documentsFolder_;
    std::string applicationDirectory_;
    std::unique_ptr<CQSettingsProfile> profile_;
    std::unique_ptr<IDocumentFetcher> fetcher_;
    std::unique_ptr<CQtReportBridge> bridge_;
    std::unique_ptr<CWorkerSet> workers_;
    // The game's position block, open while the dashboard runs; none without.
    std::unique_ptr<CPositionLink> positionLink_;
    // The keyboard display pages on the screen, with --virtual-display.
    std::unique_ptr<CVirtualDisplayWnd> virtualDisplay_;
    std::unique_ptr<CDBusNotifier> notifier_;
    QPointer<CSplashWnd> splash_;
    CKorvaneDlg* dashboard_ = nullptr;
};

} // namespace velmora
