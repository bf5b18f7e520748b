#pragma once

#include "core/emblems/StoredBuild.h"
#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"
#include "core/settings/Options.h"
#include "net/workers/Worker.h"
#include "net/workers/WorkerFetcher.h"

#include <functional>
#include <memory>

namespace velmora {

// The reference downloads the download worker runs for commands 0xE001 (the
// game build check) and 32 (the dye colours of a build). Unset: nothing.
struct CDownloadHandlers {
    // settings is null until command 1 brought a copy.
    std::function<void(const COptions* settings, IDocumentFetcher& fetcher, IReportSink& owner)>
        buildCheck;
    std::function<void(std::int64_t build, const COptions* settings, IDocumentFetcher& fetcher,
                       IReportSink& owner)>
        colours;
};

// The worker of the reference downloads and the update check. Commands
// (MessageCodes.h, namespace downloadcmd) run one at a time in arrival order.
class CDownloadThread {
public:
    explicit CDownloadThread(IReportSink* owner, CDownloadHandlers handlers = {},
                             FetchFunction fetch = {}, TickSource ticks = {});

    // The game build check and the colours download into the settings'
    // colours folder; storedBuild is used on the worker thread only.
    static CDownloadHandlers ReferenceDownloads(std::shared_ptr<IStoredBuild> storedBuild);

    // settings (when given) is copied now.
    void PostCommand(int code, std::int64_t value = 0, const COptions* settings = nullptr);

    CWorker& Worker() { return worker_; }

private:
    CWorker worker_;
};

} // namespace velmora
