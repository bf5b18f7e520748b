/*
 * Runs the reference downloads and the update check on a worker thread. CDownloadThread owns a
 * CWorker around one CDownloadWork handler, and PostCommand packs code, value and settings into a
 * message the worker hands to OnCommand. The settings command keeps a copy that the later commands
 * read. Build check and colours go to the injected CDownloadHandlers. ReferenceDownloads builds
 * those handlers around CReferenceDownloads and falls back to default COptions while no settings
 * have arrived.
 */
#include "net/workers/DownloadThread.h"

#include "core/emblems/ReferenceDownloads.h"
#include "core/fetch/Endpoints.h"
#include "core/messages/MessageCodes.h"
#include "core/version/UpdateCheck.h"
#include "core/version/VersionInfo.h"

namespace velmora {

namespace {

class CDownloadWork final : public IWorkerHandler {
public:
    CDownloadWork(CDownloadHandlers handlers, FetchFunction fetch)
        : handlers_(std::move(handlers)), fetch_(std::move(fetch)) {}

    void OnCommand(CWorkerMessage& message, IWorkerContext& context) override {
        // A fetcher is built for every command, so it takes the CA file of the settings stored
        // before this command; a settings command's own CA file applies from the next command on.
        CWorkerFetcher fetcher(fetch_, settings_ ? settings_->caFile : std::string(),
                               &context.CancelFlag(), &context);
        switch (message.code) {
        case downloadcmd::kSettings:
            if (message.settings) {
                // A settings command without a copy keeps the earlier settings.
                settings_ = std::move(message.settings);
            }
            break;
        case downloadcmd::kBuildCheck:
            if (handlers_.buildCheck) {
                handlers_.buildCheck(settings_.get(), fetcher, context);
            }
            break;
        case downloadcmd::kUpdateCheck:
            CheckForUpdate(fetcher, context);
            break;
        case downloadcmd::kColours:
            if (handlers_.colours) {
                handlers_.colours(message.value, settings_.get(), fetcher, context);
            }
            break;
        default:
            break;
        }
    }

private:
    void CheckForUpdate(IDocumentFetcher& fetcher, IReportSink& owner) {
        CVersionInfo version;
        version.Read(kEnglishUs);
        // Before any settings arrive, the update check runs with an empty list URL.
        const std::string listUrl = settings_ ? CEndpoints(*settings_).UpdateList() : std::string();
        CUpdateCheck::Run(listUrl, version.GetProductVersion(), fetcher, owner);
    }

    // The version numbers are the same in every translation.
    static constexpr std::uint16_t kEnglishUs = 0x0409;

    CDownloadHandlers handlers_;
    FetchFunction fetch_;
    std::unique_ptr<COptions> settings_;
};

} // namespace

CDownloadHandlers CDownloadThread::ReferenceDownloads(std::shared_ptr<IStoredBuild> storedBuild) {
    CDownloadHandlers handlers;
    handlers.buildCheck = [](const COptions* settings, IDocumentFetcher& fetcher,
                             IReportSink& owner) {
        const COptions defaults;
        const COptions& used = settings ? *settings : defaults;
        CReferenceDownloads(fetcher, &owner, used.apiHost, used.protocol).CheckBuild();
    };
    handlers.colours = [storedBuild](std::int64_t build, const COptions* settings,
                                     IDocumentFetcher& fetcher, IReportSink& owner) {
        // A build outside the int range is dropped before the narrowing cast, so it cannot wrap
        // into another build number.
        if (!storedBuild || build < INT32_MIN || build > INT32_MAX) {
            return;
        }
        const COptions defaults;
        const COptions& used = settings ? *settings : defaults;
        CReferenceDownloads(fetcher, &owner, used.apiHost, used.protocol)
            .DownloadColours(static_cast<int>(build), std::filesystem::path(used.coloursFolder),
                             *storedBuild);
    };
    return handlers;
}

CDownloadThread::CDownloadThread(IReportSink* owner, CDownloadHandlers handlers,
                                 FetchFunction fetch, TickSource ticks)
    : worker_(std::make_shared<CDownloadWork>(std::move(handlers), std::move(fetch)), owner,
              std::move(ticks)) {}

void CDownloadThread::PostCommand(int code, std::int64_t value, const COptions* settings) {
    worker_.Post(CWorkerMessage::Command(code, value, settings));
}

} // namespace velmora
