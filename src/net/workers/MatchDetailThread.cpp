#include "net/workers/MatchDetailThread.h"

#include "core/emblems/GuildRegistry.h"
#include "core/messages/MessageCodes.h"
#include "core/model/MatchDetails.h"

#include <algorithm>

namespace velmora {

namespace {

class CMatchDetailWork final : public IWorkerHandler {
public:
    CMatchDetailWork(FetchFunction fetch, CMatchDetailThread::GuildResolverFactory guilds,
                     std::shared_ptr<const IClock> clock)
        : fetch_(std::move(fetch)), guildFactory_(std::move(guilds)),
          clock_(clock ? std::move(clock) : std::make_shared<CSystemClock>()) {}

    void OnCommand(CWorkerMessage& message, IWorkerContext& context) override {
        switch (message.code) {
        case CMatchDetailThread::kSetMatchIdCommand:
            details_.SetMatchId(std::move(message.text));
            break;
        case matchcmd::kSettings:
            if (message.settings) {
                settings_ = std::move(message.settings);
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
            period_ = static_cast<int>(std::clamp<std::int64_t>(message.value, 0, 86400));
            break;
        default:
            break;
        }
    }

    void OnTimer(int timerId, IWorkerContext& context) override {
        if (timer_ != 0 && timerId == timer_) {
            Read(context);
        }
    }

private:
    void StartPolling(std::unique_ptr<COptions> settings, IWorkerContext& context) {
        polling_ = true;
        settings_ = std::move(settings);
        period_ = settings_->queryTime;
        Read(context);
        if (timer_ == 0) {
            // A period below one second would poll the service without pause.
            const std::int64_t seconds = std::clamp(period_, 1, 86400);
            context.SetTimer(matchcmd::kPollTimerId, seconds * 1000);
            timer_ = matchcmd::kPollTimerId;
        }
    }

    void StopPolling(IWorkerContext& context) {
        if (!polling_) {
            return;
        }
        if (timer_ != 0) {
            context.KillTimer(timer_);
        }
        timer_ = 0;
        polling_ = false;
    }

    void Read(IWorkerContext& context) {
        if (!fetcher_) {
            fetcher_ = std::make_unique<CWorkerFetcher>(fetch_, std::string(),
                                                        &context.CancelFlag(), &context);
        }
        if (settings_) {
            fetcher_->SetCaFile(settings_->caFile);
            UpdateGuildResolver(context);
        }
        details_.ReadMatchDetails(settings_.get(), *fetcher_,
                                  context.HasOwner() ? &context : nullptr, *clock_);
    }

    void UpdateGuildResolver(IWorkerContext& context) {
        if (!guildFactory_ || (guildSettings_ && SameGuildPlaces(*guildSettings_, *settings_))) {
            return;
        }
        details_.SetGuildResolver(
            guildFactory_(*settings_, *fetcher_, context.HasOwner() ? &context : nullptr, *clock_));
        guildSettings_ = std::make_unique<COptions>(*settings_);
    }

    static bool SameGuildPlaces(const COptions& a, const COptions& b) {
        return a.guildsFolder == b.guildsFolder && a.emblemsFolder == b.emblemsFolder &&
               a.coloursFolder == b.coloursFolder && a.apiHost == b.apiHost;
    }

    // The resolver in details_ refers to the fetcher: declared first, it goes last.
    std::unique_ptr<CWorkerFetcher> fetcher_;
    FetchFunction fetch_;
    CMatchDetailThread::GuildResolverFactory guildFactory_;
    std::unique_ptr<COptions> guildSettings_; // what the resolver was made for
    std::shared_ptr<const IClock> clock_;
    CMatchDetails details_;
    std::unique_ptr<COptions> settings_;
    bool polling_ = true;
    int period_ = 0;
    int timer_ = 0;
};

} // namespace

CMatchDetailThread::GuildResolverFactory
CMatchDetailThread::GuildRegistryFactory(std::filesystem::path layersFolder) {
    return [layersFolder](const COptions& settings, IDocumentFetcher& fetcher, IReportSink* owner,
                          const IClock& clock) -> std::unique_ptr<IGuildResolver> {
        CGuildFolders folders;
        folders.guilds = std::filesystem::path(settings.guildsFolder);
        folders.emblems = std::filesystem::path(settings.emblemsFolder);
        folders.colours = std::filesystem::path(settings.coloursFolder);
        folders.layers = layersFolder;
        return std::make_unique<CGuildRegistry>(fetcher, owner, clock, std::move(folders),
                                                settings.apiHost);
    };
}

CMatchDetailThread::CMatchDetailThread(IReportSink* owner, FetchFunction fetch,
                                       GuildResolverFactory guilds,
                                       std::shared_ptr<const IClock> clock, TickSource ticks)
    : worker_(
          std::make_shared<CMatchDetailWork>(std::move(fetch), std::move(guilds), std::move(clock)),
          owner, std::move(ticks)) {}

void CMatchDetailThread::SetMatchId(std::u16string matchId) {
    CWorkerMessage message;
    message.code = kSetMatchIdCommand;
    message.text = std::move(matchId);
    worker_.Post(std::move(message));
}

void CMatchDetailThread::PostCommand(int code, std::int64_t value, const COptions* settings) {
    worker_.Post(CWorkerMessage::Command(code, value, settings));
}

} // namespace velmora
