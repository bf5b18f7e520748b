#pragma once

#include "core/model/GuildResolver.h"
#include "core/time/Clock.h"
#include "core/v2/ObjectiveSlotRule.h"
#include "net/workers/Worker.h"
#include "net/workers/WorkerFetcher.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velmora {

// The worker that polls the match details document and posts each snapshot.
// Commands (MessageCodes.h, namespace matchcmd): 1 settings, 4 with settings
// starts polling (one read at once, then timer 101 every query time), 4
// without settings stops it, 5 sets the period.
//
// With the current web service (settings' protocol v2) it reads the match
// with its own CV2MatchReader and first finds the service's objective
// catalogue for the language (CV2CatalogueSource), posting the battle map
// rectangles it holds (code 56). An answer "too many requests" (429) holds
// every read until its Retry-After has passed (timer 102), never less than
// one period.
class CMatchDetailThread {
public:
    // Internal command: the match id travels to the worker as a copy.
    static constexpr int kSetMatchIdCommand = 0x7001;

    // Makes the worker's guild resolver for the settings of a read. The
    // fetcher, owner and clock stay valid as long as the resolver. Called
    // again when the folders or the service host change.
    using GuildResolverFactory = std::function<std::unique_ptr<IGuildResolver>(
        const COptions& settings, IDocumentFetcher& fetcher, IReportSink* owner,
        const IClock& clock)>;

    // The guild registry with its cache files in the settings' folders and
    // the emblem layers (GM, GMb) in layersFolder; on the current web service
    // the game's own layers are downloaded below the emblem folder.
    static GuildResolverFactory GuildRegistryFactory(std::filesystem::path layersFolder);

    // What the worker needs for the current web service: the slot rule (read
    // once from the data folder; without it every v2 read fails) and the
    // folder of the catalogue cache files (empty: no cache).
    struct CV2Sources {
        std::optional<CObjectiveSlotRule> slotRule;
        std::filesystem::path cacheFolder;
    };

    // Without a guild factory, objectives carry the guild id only.
    explicit CMatchDetailThread(IReportSink* owner, FetchFunction fetch = {},
                                GuildResolverFactory guilds = {},
                                std::shared_ptr<const IClock> clock = nullptr,
                                TickSource ticks = {}, CV2Sources v2 = {});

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
