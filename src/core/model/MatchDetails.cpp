#include "core/model/MatchDetails.h"

#include "core/messages/MessageCodes.h"
#include "core/model/MatchDetailsReader.h"
#include "core/text/TextOps.h"

namespace velmora {

namespace {

void PostIcon(IReportSink* owner, int iconId) {
    if (owner != nullptr) {
        owner->Post(CReport::Value(report::kStatusIcon, iconId));
    }
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The match id is outside text: it must not be able to change the request.
std::string PercentEncode(std::string_view utf8) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

} // namespace

CMatchDetails::CMatchDetails(std::unique_ptr<IGuildResolver> guilds)
    : urlBuilder_(&CMatchDetails::DefaultMatchDetailsUrl) {
    SetGuildResolver(std::move(guilds));
}

void CMatchDetails::SetGuildResolver(std::unique_ptr<IGuildResolver> guilds) {
    guilds_ = guilds ? std::move(guilds) : std::make_unique<CIdOnlyGuildResolver>();
}

std::string CMatchDetails::DefaultMatchDetailsUrl(const COptions& settings,
                                                  std::u16string_view matchId) {
    std::string host = settings.apiHost;
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return host + "/v1/wvw/match_details.json?match_id=" + PercentEncode(ToUtf8(matchId));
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
    const int result = fetcher.Fetch(urlBuilder_(*settings, matchId_), text);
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
