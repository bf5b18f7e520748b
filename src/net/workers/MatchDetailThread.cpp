#include "net/workers/MatchDetailThread.h"

#include "core/messages/MessageCodes.h"
#include "core/model/MatchDetails.h"
#include "net/http/Endpoints.h"

#include <algorithm>

namespace velmora {

namespace {

class CMatchDetailWork final : public IWorkerHandler {
public:
    CMatchDetailWork(FetchFunction fetch, std::unique_ptr<IGuildResolver> guilds,
                     std::shared_ptr<const IClock> clock)
        : details_(std::move(guilds)), fetch_(std::move(fetch)),
          clock_(clock ? std::move(clock) : std::make_shared<CSystemClock>()) {
        details_.SetUrlBuilder([](const COptions& settings, std::u16string_view matchId) {
            return CEndpoints(settings).MatchDetails(matchId);
        });
    }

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
        CWorkerFetcher fetcher(fetch_, settings_ ? settings_->caFile : std::string(),
                               &context.CancelFlag(), &context);
        details_.ReadMatchDetails(settings_.get(), fetcher, context.HasOwner() ? &context : nullptr,
                                  *clock_);
    }

    CMatchDetails details_;
    FetchFunction fetch_;
    std::shared_ptr<const IClock> clock_;
    std::unique_ptr<COptions> settings_;
    bool polling_ = true;
    int period_ = 0;
    int timer_ = 0;
};

} // namespace

CMatchDetailThread::CMatchDetailThread(IReportSink* owner, FetchFunction fetch,
                                       std::unique_ptr<IGuildResolver> guilds,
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
    CWorkerMessage message;
    message.code = code;
    message.value = value;
    if (settings != nullptr) {
        message.settings = std::make_unique<COptions>(*settings);
    }
    worker_.Post(std::move(message));
}

} // namespace velmora
