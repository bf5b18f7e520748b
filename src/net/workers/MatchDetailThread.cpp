/*
 * Polls match details on a worker thread and backs off when the service answers too many requests.
 * A poll command with settings starts polling: one read at once, then a repeating poll timer. A
 * poll command without settings stops it. A too-many-requests result from the catalogue or the
 * match read turns into a wait: the poll timer is killed and a retry timer is set, whose end reads
 * again and re-arms the poll timer. polling_, waiting_, timer_ and period_ carry this state
 * between commands and timers. For the V2 protocol each read first makes sure an objective
 * catalogue is loaded, and the guild resolver is rebuilt only when its folders, host or protocol
 * change.
 */
#include "net/workers/MatchDetailThread.h"

#include "core/emblems/GuildRegistry.h"
#include "core/fetch/Endpoints.h"
#include "core/fetch/RetryAfter.h"
#include "core/messages/MessageCodes.h"
#include "core/model/MatchDetails.h"
#include "core/v2/V2CatalogueSource.h"

#include <algorithm>

namespace velmora {

namespace {

class CMatchDetailWork final : public IWorkerHandler {
public:
    // A null clock is replaced by the system clock; a V2 reader is installed only when a slot rule
    // was given.
    CMatchDetailWork(FetchFunction fetch, CMatchDetailThread::GuildResolverFactory guilds,
                     std::shared_ptr<const IClock> clock, CMatchDetailThread::CV2Sources v2)
        : fetch_(std::move(fetch)), guildFactory_(std::move(guilds)),
          clock_(clock ? std::move(clock) : std::make_shared<CSystemClock>()),
          catalogueSource_(std::move(v2.cacheFolder)) {
        if (v2.slotRule) {
            details_.SetV2Reader(std::make_unique<CV2MatchReader>(std::move(*v2.slotRule)));
        }
    }

    void OnCommand(CWorkerMessage& message, IWorkerContext& context) override {
        switch (message.code) {
        case CMatchDetailThread::kSetMatchIdCommand:
            details_.SetMatchId(std::move(message.text));
            break;
        case matchcmd::kSettings:
            if (message.settings) {
                settings_ = std::move(message.settings);
                // New settings take effect on the poll period at once.
                FollowQueryTime(context);
            }
            break;
        case matchcmd::kPoll:
            if (message.settings) {
                StartPolling(std::move(message.settings), context);
            } else {
                StopPolling(context);
            }
            break;
        case matchcmd::kPeriod:
            // The period is only kept here; the running timer picks it up the next time ArmTimer
            // runs.
            period_ = static_cast<int>(std::clamp<std::int64_t>(message.value, 0, 86400));
            break;
        default:
            break;
        }
    }

    void OnTimer(int timerId, IWorkerContext& context) override {
        if (timerId == matchcmd::kRetryTimerId) {
            if (waiting_) {
                EndWait(context);
            }
        } else if (timer_ != 0 && timerId == timer_) {
            Read(context);
        }
    }

private:
    // Seconds between the catalogue attempts that found none.
    static constexpr TimeSec kCatalogueRetrySeconds = 600;

    void StartPolling(std::unique_ptr<COptions> settings, IWorkerContext& context) {
        polling_ = true;
        settings_ = std::move(settings);
        period_ = settings_->queryTime;
        if (waiting_) {
            // A poll command during a wait takes effect when the wait ends.
            return; // the end of the wait reads and arms the timer
        }
        Read(context);
        if (timer_ == 0 && !waiting_) {
            ArmTimer(context);
        }
    }

    void ArmTimer(IWorkerContext& context) {
        // A period below one second would poll the service without pause.
        const std::int64_t seconds = std::clamp(period_, 1, 86400);
        context.SetTimer(matchcmd::kPollTimerId, seconds * 1000);
        timer_ = matchcmd::kPollTimerId;
    }

    // New settings while polling: a changed query time takes effect at once,
    // as it does for the window's statistics. During a wait the service asked
    // for, the timer stays off; the end of the wait arms it with the new period.
    void FollowQueryTime(IWorkerContext& context) {
        // Nothing to do when the period is unchanged or polling is idle (no timer and no wait).
        if (settings_->queryTime == period_ || (timer_ == 0 && !waiting_)) {
            return;
        }
        period_ = settings_->queryTime;
        if (!waiting_) {
            ArmTimer(context);
        }
    }

    void StopPolling(IWorkerContext& context) {
        if (!polling_) {
            return;
        }
        // A stop during a wait leaves the retry timer set; EndWait then finds polling_ false and
        // reads nothing.
        if (timer_ != 0) {
            context.KillTimer(timer_);
        }
        timer_ = 0;
        polling_ = false;
    }

    void Read(IWorkerContext& context) {
        if (waiting_) {
            return;
        }
        if (!fetcher_) {
            // The fetcher is made once with an empty CA file and keeps the context's cancel flag;
            // the settings' CA file is applied on every read.
            fetcher_ = std::make_unique<CWorkerFetcher>(fetch_, std::string(),
                                                        &context.CancelFlag(), &context);
        }
        if (settings_) {
            fetcher_->SetCaFile(settings_->caFile);
            UpdateGuildResolver(context);
        }
        IReportSink* owner = context.HasOwner() ? &context : nullptr;
        if (settings_ && settings_->protocol == EServiceProtocol::V2) {
            const int failed = FindCatalogue(owner);
            // When the catalogue fetch is throttled, the failed icon is shown and the match read
            // is skipped until the wait ends.
            if (failed == CRetryAfter::kTooManyRequests) {
                if (owner != nullptr) {
                    owner->Post(CReport::Value(report::kStatusIcon, icon::kFailed));
                }
                Wait(context);
                return;
            }
        }
        // Without settings, ReadMatchDetails receives a null pointer.
        const int result = details_.ReadMatchDetails(settings_.get(), *fetcher_, owner, *clock_);
        if (result == CRetryAfter::kTooManyRequests) {
            Wait(context);
        }
    }

    // The service asked for a pause: no read until its Retry-After (at least
    // one period) has passed.
    void Wait(IWorkerContext& context) {
        const TimeSec asked = CRetryAfter::WaitSeconds(fetcher_->RetryAfter(), clock_->Now());
        // The wait is never shorter than one poll period. For example, Retry-After of 30 s with a
        // period of 60 gives a 60 s wait; no usable header and a period of 0 gives 1 s.
        const TimeSec seconds = std::max<TimeSec>({asked, period_, 1});
        // The pause is reported only when CRetryAfter::IsCut holds for the header.
        if (context.HasOwner() && CRetryAfter::IsCut(fetcher_->RetryAfter(), clock_->Now())) {
            context.Post(CReport::Value(report::kServicePause, seconds));
        }
        // The poll timer is killed first, so only the retry timer is running during the wait.
        if (timer_ != 0) {
            context.KillTimer(timer_);
            timer_ = 0;
        }
        context.SetTimer(matchcmd::kRetryTimerId, seconds * 1000);
        waiting_ = true;
    }

    void EndWait(IWorkerContext& context) {
        context.KillTimer(matchcmd::kRetryTimerId);
        waiting_ = false;
        if (!polling_) {
            return;
        }
        Read(context);
        // A read that starts a new wait leaves the poll timer off.
        if (!waiting_) {
            ArmTimer(context);
        }
    }

    // The service's objective catalogue for the settings' language, once per
    // language (again after kCatalogueRetrySeconds while none was found).
    // The failing fetch result, 0 when nothing failed.
    int FindCatalogue(IReportSink* owner) {
        const int language = settings_->language;
        const TimeSec now = clock_->Now();
        // For example, with the same language, no catalogue found and the last try 300 s ago, 300
        // < 600 skips the load; from 600 s on it is tried again. A change of language always
        // loads.
        if (catalogueLanguage_ == language &&
            (catalogueFound_ || now - catalogueTried_ < kCatalogueRetrySeconds)) {
            return 0;
        }
        catalogueLanguage_ = language;
        catalogueTried_ = now;
        CV2CatalogueSource::CResult found =
            catalogueSource_.Load(*fetcher_, CEndpoints(*settings_), language);
        // Until one is found for this language, the last one found still names the slots.
        catalogueFound_ = found.catalogue.has_value();
        if (found.catalogue) {
            details_.SetV2Catalogue(
                std::make_unique<CV2ObjectiveCatalogue>(std::move(found.catalogue->objectives)));
            if (owner != nullptr && !found.catalogue->maps.Maps().empty()) {
                CReport report;
                report.code = report::kBattleMaps;
                report.battleMaps = std::make_unique<CV2MapRects>(std::move(found.catalogue->maps));
                owner->Post(std::move(report));
            }
        }
        return found.failedFetch;
    }

    void UpdateGuildResolver(IWorkerContext& context) {
        // The resolver is kept while guild, emblem and colours folders, API host and protocol
        // match the settings it was built for.
        if (!guildFactory_ || (guildSettings_ && SameGuildPlaces(*guildSettings_, *settings_))) {
            return;
        }
        details_.SetGuildResolver(
            guildFactory_(*settings_, *fetcher_, context.HasOwner() ? &context : nullptr, *clock_));
        // A copy is kept because settings_ is replaced by later commands.
        guildSettings_ = std::make_unique<COptions>(*settings_);
    }

    static bool SameGuildPlaces(const COptions& a, const COptions& b) {
        return a.guildsFolder == b.guildsFolder && a.emblemsFolder == b.emblemsFolder &&
               a.coloursFolder == b.coloursFolder && a.apiHost == b.apiHost &&
               a.protocol == b.protocol;
    }

    // The resolver in details_ refers to the fetcher: declared first, it goes last.
    std::unique_ptr<CWorkerFetcher> fetcher_;
    FetchFunction fetch_;
    CMatchDetailThread::GuildResolverFactory guildFactory_;
    std::unique_ptr<COptions> guildSettings_; // what the resolver was made for
    std::shared_ptr<const IClock> clock_;
    CV2CatalogueSource catalogueSource_;
    CMatchDetails details_;
    std::unique_ptr<COptions> settings_;
    // This starts true, so a wait that ends before any poll command still reads.
    bool polling_ = true;
    bool waiting_ = false;
    // The poll interval in seconds; queryTime is copied in unclamped, and ArmTimer clamps it.
    int period_ = 0;
    // 0 means no poll timer is set; otherwise it holds the id of that timer.
    int timer_ = 0;
    // The language the catalogue was last looked for in, when, and whether it was found.
    std::optional<int> catalogueLanguage_;
    TimeSec catalogueTried_ = 0;
    bool catalogueFound_ = false;
};

} // namespace

CMatchDetailThread::GuildResolverFactory
CMatchDetailThread::GuildRegistryFactory(std::filesystem::path layersFolder) {
    // The layers folder is captured once; the other folders come from the settings each time a
    // resolver is built.
    return [layersFolder](const COptions& settings, IDocumentFetcher& fetcher, IReportSink* owner,
                          const IClock& clock) -> std::unique_ptr<IGuildResolver> {
        CGuildFolders folders;
        folders.guilds = std::filesystem::path(settings.guildsFolder);
        folders.emblems = std::filesystem::path(settings.emblemsFolder);
        folders.colours = std::filesystem::path(settings.coloursFolder);
        folders.layers = layersFolder;
        if (settings.protocol == EServiceProtocol::V2) {
            // Only the V2 protocol gets a folder for downloaded layers, derived from the emblems
            // folder.
            folders.downloadedLayers = CGuildFolders::DownloadedLayersOf(folders.emblems);
        }
        return std::make_unique<CGuildRegistry>(fetcher, owner, clock, std::move(folders),
                                                settings.apiHost, settings.protocol,
                                                settings.emblemLayerHosts);
    };
}

CMatchDetailThread::CMatchDetailThread(IReportSink* owner, FetchFunction fetch,
                                       GuildResolverFactory guilds,
                                       std::shared_ptr<const IClock> clock, TickSource ticks,
                                       CV2Sources v2)
    : worker_(std::make_shared<CMatchDetailWork>(std::move(fetch), std::move(guilds),
                                                 std::move(clock), std::move(v2)),
              owner, std::move(ticks)) {}

void CMatchDetailThread::SetMatchId(std::u16string matchId) {
    CWorkerMessage message;
    message.code = kSetMatchIdCommand;
    message.text = std::move(matchId);
    // The match id reaches details_ on the worker thread, in order with the other commands.
    worker_.Post(std::move(message));
}

void CMatchDetailThread::PostCommand(int code, std::int64_t value, const COptions* settings) {
    worker_.Post(CWorkerMessage::Command(code, value, settings));
}

} // namespace velmora
