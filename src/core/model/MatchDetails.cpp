#include "core/model/MatchDetails.h"

#include "core/fetch/Endpoints.h"
#include "core/messages/MessageCodes.h"
#include "core/model/MatchDetailsReader.h"

namespace velmora {

namespace {

void PostIcon(IReportSink* owner, int iconId) {
    if (owner != nullptr) {
        owner->Post(CReport::Value(report::kStatusIcon, iconId));
    }
}

} // namespace

CMatchDetails::CMatchDetails(std::unique_ptr<IGuildResolver> guilds) {
    SetGuildResolver(std::move(guilds));
}

void CMatchDetails::SetGuildResolver(std::unique_ptr<IGuildResolver> guilds) {
    guilds_ = guilds ? std::move(guilds) : std::make_unique<CIdOnlyGuildResolver>();
}

int CMatchDetails::ReadMatchDetails(const COptions* settings, IDocumentFetcher& fetcher,
                                    IReportSink* owner, const IClock& clock) {
    if (settings == nullptr) {
        return kNoSettingsOrText;
    }
    if (matchId_.empty()) {
        return kNoMatchId;
    }
    PostIcon(owner, icon::kWorking);

    std::u16string text;
    const int result = fetcher.Fetch(CEndpoints(*settings).MatchDetails(matchId_), text);
    if (IsFetchFailure(result)) {
        PostIcon(owner, icon::kFailed);
        return result;
    }
    PostIcon(owner, icon::kWorking);
    if (text.empty()) {
        PostIcon(owner, icon::kFailed);
        return kNoSettingsOrText;
    }

    auto snapshot = CMatchDetailsReader::ReadDocument(std::move(text), clock.Now(), *guilds_);
    if (owner != nullptr) {
        CReport report;
        report.code = report::kSnapshot;
        report.snapshot = std::move(snapshot);
        owner->Post(std::move(report));
    }
    return kOk;
}

} // namespace velmora
