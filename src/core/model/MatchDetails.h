#pragma once

#include "core/fetch/DocumentFetcher.h"
#include "core/messages/Report.h"
#include "core/model/GuildResolver.h"
#include "core/settings/Options.h"
#include "core/time/Clock.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmora {

// What the match-details worker keeps between reads: the match it follows and
// the guild resolver, and the read of one snapshot.
class CMatchDetails {
public:
    // Builds the address of the match details document.
    using UrlBuilder = std::function<std::string(const COptions&, std::u16string_view matchId)>;

    // Result codes of ReadMatchDetails besides the fetch's own failing result.
    static constexpr int kOk = 0;
    static constexpr int kNoSettingsOrText = -1;
    static constexpr int kNoMatchId = -2;

    explicit CMatchDetails(std::unique_ptr<IGuildResolver> guilds = nullptr);

    void SetMatchId(std::u16string matchId) { matchId_ = std::move(matchId); }
    const std::u16string& MatchId() const { return matchId_; }
    void SetGuildResolver(std::unique_ptr<IGuildResolver> guilds);
    void SetUrlBuilder(UrlBuilder builder) { urlBuilder_ = std::move(builder); }

    // Fetches the match details and posts the new snapshot (code 4) to the
    // owner, with status icons 132 and 138 along the way. No owner: nothing is
    // posted and the snapshot is dropped.
    int ReadMatchDetails(const COptions* settings, IDocumentFetcher& fetcher, IReportSink* owner,
                         const IClock& clock);

    // apiHost + "/v1/wvw/match_details.json?match_id=" + the percent-encoded id.
    static std::string DefaultMatchDetailsUrl(const COptions& settings,
                                              std::u16string_view matchId);

private:
    std::u16string matchId_;
    std::unique_ptr<IGuildResolver> guilds_;
    UrlBuilder urlBuilder_;
};

} // namespace velmora
