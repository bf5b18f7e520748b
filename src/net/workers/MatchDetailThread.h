#pragma once

#include "core/model/GuildResolver.h"
#include "core/time/Clock.h"
#include "net/workers/Worker.h"
#include "net/workers/WorkerFetcher.h"

#include <memory>
#include <string>

namespace velmora {

// The worker that polls the match details document and posts each snapshot.
// Commands (MessageCodes.h, namespace matchcmd): 1 settings, 4 with settings
// starts polling (one read at once, then timer 101 every query time), 4
// without settings stops it, 5 sets the period.
class CMatchDetailThread {
public:
    // Internal command: the match id travels to the worker as a copy.
    static constexpr int kSetMatchIdCommand = 0x7001;

    explicit CMatchDetailThread(IReportSink* owner, FetchFunction fetch = {},
                                std::unique_ptr<IGuildResolver> guilds = nullptr,
                                std::shared_ptr<const IClock> clock = nullptr,
                                TickSource ticks = {});

    // The match to read; takes effect before any command posted after it.
    void SetMatchId(std::u16string matchId);
    // Posts a command; settings (when given) is copied now, so later changes
    // to the caller's record do not reach the worker.
    void PostCommand(int code, std::int64_t value = 0, const COptions* settings = nullptr);

    CWorker& Worker() { return worker_; }

private:
    CWorker worker_;
};

} // namespace velmora
